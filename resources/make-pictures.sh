#!/bin/bash
# Regenerates the cross-section pictures shown beside the calculator from
# their SVG sources:
#   image1.svg -> image1.jpg (239x151) and image1@2x.jpg (478x302)
#   image2.svg -> image2.jpg (237x153) and image2@2x.jpg (474x306)
# The @2x files are rendered from the SVG at double resolution for 200 %
# displays. Needs rsvg-convert (librsvg2-bin) and ImageMagick.
set -euo pipefail

cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")"

for tool in rsvg-convert convert identify; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# render NAME SCALE SUFFIX WIDTH HEIGHT
render() {
    local name=$1 scale=$2 suffix=$3 width=$4 height=$5
    local png="$tmp/$name$suffix.png" jpg="$name$suffix.jpg"

    rsvg-convert --zoom "$scale" --format png --output "$png" "$name.svg"
    # 4:4:4 chroma keeps the thin white lines and the copper edges crisp.
    convert "$png" -background white -alpha remove -alpha off \
        -strip -sampling-factor 1x1 -quality 95 "$jpg"

    local size
    size=$(identify -format '%wx%h' "$jpg")
    if [ "$size" != "${width}x${height}" ]; then
        echo "$jpg: got $size, expected ${width}x${height}" >&2
        exit 1
    fi
    echo "$jpg $size"
}

render image1 1 ""    239 151
render image1 2 "@2x" 478 302
render image2 1 ""    237 153
render image2 2 "@2x" 474 306
