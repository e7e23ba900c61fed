#!/usr/bin/python3
"""Packs square PNG pictures into a Windows .ico file, each kept as PNG (Windows Vista on).

Usage: make-ico.py OUTPUT PNG...
"""
import struct
import sys

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def png_size(data, path):
    # The IHDR chunk comes first: width and height are its first two fields.
    if data[:8] != PNG_SIGNATURE or data[12:16] != b"IHDR":
        sys.exit(f"{path}: not a PNG picture")
    width, height = struct.unpack(">II", data[16:24])
    if width != height or width > 256:
        sys.exit(f"{path}: {width}x{height}, an icon is square and at most 256 pixels")
    return width


def main():
    output, *paths = sys.argv[1:]
    if not paths:
        sys.exit(__doc__)
    pictures = []
    for path in paths:
        with open(path, "rb") as file:
            data = file.read()
        pictures.append((png_size(data, path), data))
    pictures.sort(key=lambda picture: picture[0])

    header = struct.pack("<HHH", 0, 1, len(pictures))
    directory = b""
    offset = len(header) + 16 * len(pictures)
    for size, data in pictures:
        # 0 stands for 256; colour count, reserved, planes 1, 32 bits per pixel.
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(output, "wb") as file:
        file.write(header + directory + b"".join(data for _, data in pictures))


if __name__ == "__main__":
    main()
