#!/bin/bash
# Renders the program's icon from icon.svg into the PNG sizes the desktop uses
# (hicolor/NxN/apps): 16, 32, 48, 64, 128 and 256 px. Needs rsvg-convert (librsvg2-bin).
set -euo pipefail

cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")"
command -v rsvg-convert >/dev/null || { echo "missing tool: rsvg-convert" >&2; exit 1; }

for size in 16 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" --output "icon-$size.png" icon.svg
    echo "icon-$size.png"
done
