# shellcheck shell=bash
# Packs the Windows exe for users, with everything its licences ask to come with it. Sourced
# after windows.sh, not run.

# Makes the zip beside the exe, holding one folder named after the version, and prints its
# path. The folder holds the exe, the licences and notices, the font cuts the program carries,
# the program's source, and SOURCES.txt: where the libraries linked into the exe come from.
make_windows_zip() {
    local exe="$1" qt="$2" qrencode="$3"
    refuse_untracked_files || return 1
    local build
    build="$(dirname "$exe")"
    local version
    version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
    local name="tracecurrent-$version-windows-x64"
    local stage="$build/zip/$name"
    rm -rf "$build/zip" "$build/$name.zip"
    mkdir -p "$stage/fonts"

    cp "$exe" "$PROJECT_ROOT/LICENSE" "$PROJECT_ROOT/THIRD-PARTY-NOTICES.md" "$stage/"
    cp -r "$PROJECT_ROOT/licenses" "$stage/"
    cp "$PROJECT_ROOT/resources/fonts/OFL-1.1.txt" "$PROJECT_ROOT/resources/fonts/ARPHICPL.TXT" \
        "$stage/licenses/"
    cp "$qt/share/doc/qt-third-party-notices.txt" "$stage/licenses/"
    cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$stage/licenses/mingw-w64-runtime.txt"
    cp "$PROJECT_ROOT"/resources/fonts/*.ttf "$PROJECT_ROOT"/resources/fonts/*.otf "$stage/fonts/"
    pack_source "$stage/tracecurrent-$version-source.tar.gz" "tracecurrent-$version"
    describe_sources "$version" "$qt" "$qrencode" >"$stage/SOURCES.txt"

    (cd "$build/zip" && zip -q -r -X "../$name.zip" "$name")
    echo "$build/$name.zip"
}

# The source packed from a checkout is what git tracks. A file it does not track may have
# gone into the build (CMake globs the sources) but would be missing from the zip's source,
# so packing stops until it is added or removed. Ignored files (build/) do not count.
refuse_untracked_files() {
    git -C "$PROJECT_ROOT" rev-parse --git-dir >/dev/null 2>&1 || return 0
    local untracked
    mapfile -t untracked < <(git -C "$PROJECT_ROOT" ls-files --others --exclude-standard)
    if [ "${#untracked[@]}" -gt 0 ]; then
        echo "Not packing the zip: these files are not tracked by git, so the source in the" \
            "zip would lack them, though the build may have used them:" >&2
        printf '  %s\n' "${untracked[@]}" >&2
        echo "Add them (git add) or remove them, then build again." >&2
        return 1
    fi
}

# The program's source as built: the checkout with its uncommitted changes, or the tree.
pack_source() {
    local output="$1" folder="$2"
    if git -C "$PROJECT_ROOT" rev-parse --git-dir >/dev/null 2>&1; then
        local tree
        tree="$(git -C "$PROJECT_ROOT" stash create)"
        git -C "$PROJECT_ROOT" archive --prefix="$folder/" -o "$output" "${tree:-HEAD}"
    else
        tar -czf "$output" -C "$PROJECT_ROOT" --exclude=./build --transform="s,^\.,$folder," .
    fi
}

describe_sources() {
    local version="$1" qt="$2" qrencode="$3"
    cat <<TEXT
tracecurrent $version for Windows (x64) is one statically linked program. It was built from:

- its own source: tracecurrent-$version-source.tar.gz, beside this file;
- Qt: $(cat "$qt/ORIGIN"),
  configured with: ${QT_OPTIONS[*]}
- libqrencode: $(cat "$qrencode/ORIGIN");
- Eigen's headers, compiled in: Debian's libeigen3-dev, version
  $(dpkg-query -W -f='${Version}' libeigen3-dev);
- the compiler and its runtime: Debian's g++-mingw-w64-x86-64-posix, version
  $(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix).

On Debian 12, \`apt-get source qt6-base=$(source_version_of qt6-base-dev-tools)\` fetches that exact Qt source.
To link the program with a Qt or libqrencode of your own, unpack its source and run
scripts/build-windows: it builds both libraries from those Debian sources (see
scripts/lib/windows.sh, where your own sources or options can take their place) and links
tracecurrent.exe against them.
TEXT
}
