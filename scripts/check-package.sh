#!/usr/bin/env bash
# Checks a Debian package of the program: the files it installs, its dependencies, and what
# desktop-file-validate, appstreamcli and lintian say of it. Usage: scripts/check-package.sh DEB
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/setup.sh"

deb=$(realpath "$1")
app_id=$(project_setting TRACECURRENT_APP_ID)
status=0
fail() {
    echo "package check: $*" >&2
    status=1
}

files=$(dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's|^\./|/|')
expected=(
    /usr/bin/tracecurrent
    "/usr/share/applications/$app_id.desktop"
    "/usr/share/metainfo/$app_id.metainfo.xml"
    "/usr/share/mime/packages/$app_id.xml"
    "/usr/share/icons/hicolor/scalable/apps/$app_id.svg"
    /usr/share/man/man1/tracecurrent.1.gz
    /usr/share/doc/tracecurrent/copyright
    /usr/share/doc/tracecurrent/changelog.gz
    /usr/share/doc/tracecurrent/LICENSE
    /usr/share/doc/tracecurrent/THIRD-PARTY-NOTICES.md
    /usr/share/doc/tracecurrent/fonts/title-kai.ttf
)
for size in $(project_setting TRACECURRENT_ICON_SIZES); do
    expected+=("/usr/share/icons/hicolor/${size}x$size/apps/$app_id.png")
done
for licence in ARPHICPL.TXT OFL-1.1.txt LGPL-3.0.txt GPL-3.0.txt LGPL-2.1.txt; do
    expected+=("/usr/share/doc/tracecurrent/licenses/$licence")
done
for file in "${expected[@]}"; do
    grep -qxF "$file" <<<"$files" || fail "missing $file"
done

# Loaded at run time without being linked, so no library dependency brings them.
depends=$(dpkg-deb --field "$deb" Depends)
for package in qt6-qpa-plugins qt6-translations-l10n libqt6widgets6 libqrencode4; do
    grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb --extract "$deb" "$tree"
desktop-file-validate "$tree/usr/share/applications/$app_id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --pedantic "$tree/usr/share/metainfo/$app_id.metainfo.xml" ||
    fail "appstreamcli validate"

# The path's file type: the desktop entry takes a file and is offered for the type, and the
# MIME XML, built as shared-mime-info builds it, gives the type to the path's extension.
mime_type=$(project_setting TRACECURRENT_PATH_MIME_TYPE)
extension=$(project_setting TRACECURRENT_PATH_EXTENSION)
entry="$tree/usr/share/applications/$app_id.desktop"
grep -qxE 'Exec=tracecurrent %[fF]' "$entry" || fail "the desktop entry's Exec takes no file"
grep -qx "MimeType=$mime_type;" "$entry" || fail "the desktop entry's MimeType is not $mime_type"
mime="$tree/mime"
mkdir -p "$mime/packages"
cp "$tree/usr/share/mime/packages/$app_id.xml" "$mime/packages/"
built=$(update-mime-database "$mime" 2>&1) || fail "update-mime-database: $built"
grep -qxF "50:$mime_type:*.$extension" "$mime/globs2" ||
    fail "the MIME XML gives *.$extension no $mime_type"
grep -qF "$mime_type application/json" "$mime/subclasses" ||
    fail "$mime_type is no kind of application/json"

lintian --fail-on error,warning "$deb" || fail "lintian"

[ "$status" -eq 0 ] && echo "package check: $(basename "$deb") passed"
exit "$status"
