#!/usr/bin/env bash
# The start-up benchmark for Windows: builds tracecurrent.exe and bare_window.exe with the
# windows preset (the same cached static Qt, toolchain and flags), and the benchmark itself
# for Linux, then times cold starts of both exes under Wine in a fresh Xvfb, in four cases:
#   - Wine's server warm (kept running, as a Windows desktop's font system is) or cold (stopped
#     before every start, so each start brings up the server and Wine's services again);
#   - with the host's CJK fonts (fonts-noto-cjk and fonts-arphic-ukai, which Wine offers the
#     exes as installed fonts) or without them (hidden from Wine through a fontconfig file
#     that names only the host's other fonts).
# Each exe runs in the process that startup_bench starts Wine's loader in, so its peak
# resident memory is the Wine process's. Arguments go to startup_bench, e.g. --runs 40.
set -euo pipefail
shopt -s inherit_errexit
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib/setup.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib/windows.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib/wine.sh"

install_missing "${RUN_PACKAGES[@]}" "${WINDOWS_BUILD_PACKAGES[@]}" "${WINE_PACKAGES[@]}" \
    "${BENCH_PACKAGES[@]}" fontconfig fonts-noto-cjk fonts-arphic-ukai

# The benchmark, in the lightest Linux preset, configured again so that its target appears
# once its packages are installed. Built first: the Windows libraries' pkg-config settings
# would hide the host's XCB from it.
cmake --preset run >/dev/null
cmake --build --preset run --target startup_bench

qt="$(build_windows_qt)"
qrencode="$(build_windows_qrencode)"
use_windows_libraries "$qt" "$qrencode"
build_windows_preset windows
cmake --build --preset windows --target bare_window

# A fontconfig file for the host's fonts less every font that covers Chinese, linked into a
# folder of their own: Wine reads whole font folders, so naming files to reject is not enough.
no_cjk="$(mktemp -d)"
mkdir "$no_cjk/fonts"
while IFS= read -r font; do
    ln -s "$font" "$no_cjk/fonts/"
done < <(comm -23 <(fc-list : file | cut -d: -f1 | sort -u) \
    <(fc-list :lang=zh file | cut -d: -f1 | sort -u))
cat >"$no_cjk/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><dir>$no_cjk/fonts</dir><cachedir>$no_cjk/cache</cachedir></fontconfig>
CONF

finish() {
    stop_wine
    rm -rf "$no_cjk"
}
trap finish EXIT

exes="$PROJECT_ROOT/build/windows"
for fonts in with without; do
    if [ "$fonts" = without ]; then
        export FONTCONFIG_FILE="$no_cjk/fonts.conf"
    fi
    start_wine 1280x1024
    # At 100 %, whatever scale scripts/test-windows left the Wine prefix at.
    "$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1
    for server in warm cold; do
        before=()
        if [ "$server" = cold ]; then
            before=(--before "'$WINESERVER' -k; '$WINESERVER' -w")
        fi
        printf '\n== Wine server %s, %s the host'"'"'s CJK fonts\n' "$server" "$fonts"
        "$PROJECT_ROOT/build/run/bench/startup_bench" --via "$WINE" "${before[@]}" "$@" \
            "$exes/tracecurrent.exe" "$exes/bench/bare_window.exe"
    done
    stop_wine
    unset FONTCONFIG_FILE
done
