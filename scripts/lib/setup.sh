# shellcheck shell=bash
# Shared by the scripts: installs the Debian packages that are missing, then configures
# (once) and builds a preset. Sourced, not run.

PROJECT_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

# What the program needs to build and run: the compiler and build tools, Qt with its X11
# platform plugin and Chinese translations, the QR encoder, and Eigen's headers, which the
# overload model's linear algebra is compiled from. Its fonts are built in from the cuts kept
# in resources/fonts.
# shellcheck disable=SC2034 # for the scripts that source this
RUN_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-qpa-plugins qt6-translations-l10n
    libqrencode-dev libeigen3-dev
)
# What making the Debian package needs on top: dpkg-shlibdeps, and file, with which CPack
# finds the binaries to ask it about.
# shellcheck disable=SC2034 # for the scripts that source this
PACKAGE_PACKAGES=(dpkg-dev file)
# What the test suite needs on top of both: GoogleTest, the QR decoder, a locale source for
# the number tests, the linters (and git, which lists the sources they check), clang with its
# sanitizer runtimes for the fuzzer, the validators the package is checked with (and
# shared-mime-info, which builds its MIME type), pdftotext and pdftoppm, which read and draw
# the reports, what the benchmarks build with, so the linters check them too, and the two
# fonts the built-in cuts are made from, with fontTools, so the default preset cuts them
# afresh to check the kept ones. fontTools asks for SciPy or munkres; naming munkres keeps SciPy and its numeric stack
# (some 50 MB) off the machine.
# shellcheck disable=SC2034 # for the scripts that source this
TEST_PACKAGES=(
    libgtest-dev libzbar-dev locales libbenchmark-dev libxcb-damage0-dev
    git clang-format clang-tidy shellcheck
    clang libclang-rt-14-dev
    desktop-file-utils appstream lintian shared-mime-info poppler-utils
    fonts-noto-cjk fonts-arphic-ukai python3-fonttools python3-munkres
)

# What the start-up benchmarks in bench/ build with: the startup_bench watches X windows
# through XCB and its DAMAGE extension.
# shellcheck disable=SC2034 # for the scripts that source this
BENCH_PACKAGES=(pkg-config libxcb1-dev libxcb-damage0-dev)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

install_missing() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    if [ "${#missing[@]}" -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root apt-get update -q
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
            "${missing[@]}"
    fi
}

# Configures a preset when it is new or the presets changed since it was last generated (a
# build notices changed CMakeLists, not changed presets), then builds it.
build_preset() {
    local preset="$1"
    cd "$PROJECT_ROOT" || return
    local build="build/$preset"
    if [ ! -f "$build/CMakeCache.txt" ] || [ CMakePresets.json -nt "$build/build.ninja" ]; then
        cmake --preset "$preset"
    fi
    cmake --build --preset "$preset"
}

# One of the program's constants, which the top CMakeLists.txt sets, each in a set() line of
# its own: the words after the name, without quotes.
project_setting() {
    local value
    value="$(sed -n "s/^set($1 \(.*\))\$/\1/p" "$PROJECT_ROOT/CMakeLists.txt" | tr -d '"')"
    if [ -z "$value" ]; then
        echo "CMakeLists.txt sets no $1" >&2
        return 1
    fi
    echo "$value"
}
