#!/usr/bin/python3
"""Renders the Mondrel icon from its one drawing, icons/mondrel.svg.

rsvg-convert renders the SVG at every size below into icons/mondrel-<size>.png
(the Linux program's icons), and shell/NewMondrel.ico is assembled from those
PNGs: the two 256-pixel images stored as PNG, the first of them with 8 in the
icon directory's bit count, and the other sizes as 32-bit bitmaps with their
AND mask, in the order the Windows program's icon resource holds them.

Usage:
  make-icon.py           write the PNGs and the icon
  make-icon.py --check   exit 1 unless the committed PNGs show what the SVG
                         renders to now, pixel for pixel, and the icon is the
                         one they make

Needs rsvg-convert (Debian's librsvg2-bin) and Pillow (python3-pil).
"""

import io
import os
import struct
import subprocess
import sys
import tempfile

from PIL import Image

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir))
SVG = os.path.join(ROOT, "icons", "mondrel.svg")
ICON = os.path.join(ROOT, "shell", "NewMondrel.ico")

# The icon's images in order: (size, stored as PNG, directory bit count).
LAYOUT = [
    (256, True, 8),
    (256, True, 32),
    (128, False, 32),
    (96, False, 32),
    (80, False, 32),
    (72, False, 32),
    (64, False, 32),
    (48, False, 32),
    (32, False, 32),
    (24, False, 32),
    (16, False, 32),
]
SIZES = sorted({size for size, _, _ in LAYOUT})


def png_path(folder, size):
    return os.path.join(folder, "mondrel-%d.png" % size)


def render(folder):
    for size in SIZES:
        subprocess.run(["rsvg-convert", "--width", str(size), "--height", str(size),
                        "--output", png_path(folder, size), SVG], check=True)


def bitmap(png):
    """BITMAPINFOHEADER, bottom-up BGRA rows and the 1-bit AND mask (set
    where the image is fully transparent), as an icon stores a bitmap."""
    image = Image.open(io.BytesIO(png)).convert("RGBA")
    size = image.width
    upside_down = image.transpose(Image.Transpose.FLIP_TOP_BOTTOM)
    colour = upside_down.tobytes("raw", "BGRA")
    alpha = upside_down.getchannel("A").tobytes()
    stride = (size + 31) // 32 * 4
    mask = bytearray(stride * size)
    for y in range(size):
        for x in range(size):
            if alpha[y * size + x] == 0:
                mask[y * stride + x // 8] |= 0x80 >> (x % 8)
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0, len(colour) + len(mask), 0, 0, 0, 0)
    return header + colour + bytes(mask)


def assemble(folder):
    pngs = {}
    for size in SIZES:
        with open(png_path(folder, size), "rb") as f:
            pngs[size] = f.read()
    images = [(size, bits, pngs[size] if as_png else bitmap(pngs[size])) for size, as_png, bits in LAYOUT]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    for size, bits, data in images:
        side = 0 if size >= 256 else size
        directory += struct.pack("<BBBBHHII", side, side, 0, 0, 1, bits, len(data), offset)
        offset += len(data)
    return directory + b"".join(data for _, _, data in images)


def same_pixels(path_a, path_b):
    with Image.open(path_a) as a, Image.open(path_b) as b:
        return a.size == b.size and a.convert("RGBA").tobytes() == b.convert("RGBA").tobytes()


def check():
    stale = []
    with tempfile.TemporaryDirectory() as fresh:
        render(fresh)
        for size in SIZES:
            committed = png_path(os.path.join(ROOT, "icons"), size)
            if not os.path.exists(committed) or not same_pixels(committed, png_path(fresh, size)):
                stale.append(os.path.relpath(committed, ROOT))
    with open(ICON, "rb") as f:
        if f.read() != assemble(os.path.join(ROOT, "icons")):
            stale.append(os.path.relpath(ICON, ROOT))
    for path in stale:
        print("%s is not what icons/mondrel.svg gives: run tools/make-icon.py" % path)
    if not stale:
        print("the icon's PNGs and %s are up to date with icons/mondrel.svg" % os.path.relpath(ICON, ROOT))
    return 1 if stale else 0


def write():
    folder = os.path.join(ROOT, "icons")
    render(folder)
    with open(ICON, "wb") as f:
        f.write(assemble(folder))
    print("wrote %s and the PNGs in icons/" % os.path.relpath(ICON, ROOT))
    return 0


def main(args):
    if args == ["--check"]:
        return check()
    if not args:
        return write()
    print(__doc__.strip(), file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
