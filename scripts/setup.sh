# Shared by scripts/run and scripts/test: installs the Debian packages that are missing,
# then configures (once) and builds the default preset. Sourced, not run.

PROJECT_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# What the program needs to build and run.
RUN_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-qpa-plugins qt6-translations-l10n
    fonts-noto-cjk fonts-arphic-ukai python3-fonttools
    libqrencode-dev
    libgtest-dev
)
# What the test suite needs on top: the QR decoder, a locale source for the number tests,
# the linters, and clang with its sanitizer runtimes for the fuzzer.
TEST_PACKAGES=(
    libzbar-dev locales
    clang-format clang-tidy
    clang libclang-rt-14-dev
)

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
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q \
            "${missing[@]}"
    fi
}

build_preset() {
    local preset="$1"
    cd "$PROJECT_ROOT"
    if [ ! -f "build/$preset/CMakeCache.txt" ]; then
        cmake --preset "$preset"
    fi
    cmake --build --preset "$preset"
}
