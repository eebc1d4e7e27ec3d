#!/usr/bin/env python3
"""Draws the Mondrel application icon and writes shell/NewMondrel.ico.

The symbol is a hard-disk drive seen from above: a slate body, a silver
platter whose hub is a camera lens, the read/write arm, and a red
"recording" dot.  Every size is rendered from the same vector shapes with
anti-aliasing by coverage (pixels on an edge are supersampled), so no image
is a rescaled copy of another.

Usage:
  make-icon.py                 write shell/NewMondrel.ico (next to tools/)
  make-icon.py --out PATH      write the icon to PATH
  make-icon.py --check PATH    print the icon's directory; exit 1 unless it
                               holds exactly the expected eleven images
  make-icon.py --preview DIR   also write PNG previews into DIR

Python 3 standard library only.  The output is the same bytes on every run.
"""

import math
import os
import struct
import sys
import zlib

# Image order in the icon: (size, stored as PNG, directory bit count).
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

# ---------------------------------------------------------------- shapes
# Each shape is a signed distance function in unit coordinates (0..1 across
# the icon, y pointing down): negative inside, positive outside, and never
# larger in magnitude than the true distance to the edge.


def circle(cx, cy, r):
    def d(x, y):
        return math.hypot(x - cx, y - cy) - r
    return d, (cx - r, cy - r, cx + r, cy + r)


def ring(cx, cy, r, w):
    def d(x, y):
        return abs(math.hypot(x - cx, y - cy) - r) - w / 2
    e = r + w / 2
    return d, (cx - e, cy - e, cx + e, cy + e)


def rounded_rect(x0, y0, x1, y1, rad):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - rad, (y1 - y0) / 2 - rad

    def d(x, y):
        qx = abs(x - cx) - hx
        qy = abs(y - cy) - hy
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - rad
    return d, (x0, y0, x1, y1)


def capsule(ax, ay, bx, by, r):
    vx, vy = bx - ax, by - ay
    vv = vx * vx + vy * vy

    def d(x, y):
        px, py = x - ax, y - ay
        t = min(max((px * vx + py * vy) / vv, 0.0), 1.0)
        return math.hypot(px - vx * t, py - vy * t) - r
    return d, (min(ax, bx) - r, min(ay, by) - r,
               max(ax, bx) + r, max(ay, by) + r)


def intersect(a, b):
    fa, ba = a
    fb, bb = b

    def d(x, y):
        return max(fa(x, y), fb(x, y))
    return d, (max(ba[0], bb[0]), max(ba[1], bb[1]),
               min(ba[2], bb[2]), min(ba[3], bb[3]))


def hexrgb(s, a=1.0):
    return (int(s[1:3], 16), int(s[3:5], 16), int(s[5:7], 16), a)


# ---------------------------------------------------------------- artwork

BODY_EDGE = hexrgb("#1E2730")
BODY = hexrgb("#3B4A5A")
PLATTER_RIM = hexrgb("#8E9BA9")
PLATTER = hexrgb("#E3E8EE")
TRACK = hexrgb("#CBD3DC")
LENS_BARREL = hexrgb("#151C23")
LENS_GLASS = hexrgb("#2F7FD6")
LENS_DEEP = hexrgb("#1A4F8F")
GLINT = hexrgb("#FFFFFF", 0.9)
ARM_EDGE = hexrgb("#1E2730")
ARM = hexrgb("#F0A030")
PIVOT = hexrgb("#C9D2DC")
REC = hexrgb("#E53935")
REC_EDGE = hexrgb("#7A1411")


# Geometry in unit coordinates for the regular sizes, and in pixels for the
# 16 px image, which is drawn on the pixel grid so it stays crisp.
GEOMETRY = {
    "body": (0.10, 0.03, 0.90, 0.97, 0.11),
    "platter": (0.5, 0.43, 0.345),
    "arm": (0.745, 0.815, 0.655, 0.52, 0.045),
    "pivot": 0.075,
    "rec": (0.29, 0.84, 0.075),
}
GEOMETRY_16PX = {
    "body": (1.0, 0.0, 15.0, 16.0, 2.0),
    "platter": (8.0, 7.0, 5.75),
    "arm": (11.6, 13.2, 9.9, 9.2, 1.0),
    "pivot": 1.3,
    "rec": (4.6, 13.1, 1.9),
}


def artwork(size):
    """The layers of the icon at one pixel size, bottom first.

    Outline widths are given in pixels so that small sizes keep crisp
    edges; finer detail (tracks, glint, screws) appears only where it has
    room.
    """
    px = 1.0 / size
    big = size >= 48
    mid = size >= 32
    if size <= 16:
        g = {k: (tuple(v / size for v in val) if isinstance(val, tuple)
                 else val / size) for k, val in GEOMETRY_16PX.items()}
    else:
        g = GEOMETRY
    layers = []

    # Body of the drive: a rounded, slightly tall slab with a dark edge.
    bx0, by0, bx1, by1, rad = g["body"]
    if size > 16 and size <= 32:
        # Put the body's straight edges on pixel boundaries.
        bx0, by0 = round(bx0 * size) / size, round(by0 * size) / size
        bx1, by1 = round(bx1 * size) / size, round(by1 * size) / size
    edge = max(px, 0.012)
    layers.append((rounded_rect(bx0, by0, bx1, by1, rad), BODY_EDGE))
    layers.append((rounded_rect(bx0 + edge, by0 + edge, bx1 - edge,
                                by1 - edge, rad - edge), BODY))

    # Screws in the top corners on the larger sizes.
    if big:
        for sx, sy in ((0.19, 0.11), (0.81, 0.11)):
            layers.append((circle(sx, sy, 0.022), BODY_EDGE))

    # Platter with a darker rim, and recording tracks when there is room.
    cx, cy, r = g["platter"]
    rim = max(px, 0.014)
    layers.append((circle(cx, cy, r), PLATTER_RIM))
    layers.append((circle(cx, cy, r - rim), PLATTER))
    if big:
        for tr in (0.285, 0.225):
            layers.append((ring(cx, cy, tr, max(px, 0.008)), TRACK))

    # Camera lens as the spindle hub.
    if size <= 16:
        lr, gr = 2.6 * px, 1.5 * px
    else:
        lr = 0.15
        gr = lr * (0.62 if mid else 0.58)
    layers.append((circle(cx, cy, lr), LENS_BARREL))
    layers.append((circle(cx, cy, gr), LENS_GLASS))
    if mid:
        layers.append((circle(cx, cy, gr * 0.45), LENS_DEEP))
    if size > 16:
        glint_r = max(gr * 0.32, 0.9 * px)
        layers.append((circle(cx - gr * 0.42, cy - gr * 0.42, glint_r),
                       GLINT))

    # Read/write arm from a pivot in the lower right to the outer tracks.
    pvx, pvy, hx, hy, aw = g["arm"]
    aw = max(aw, 1.1 * px) if size > 16 else aw
    aedge = edge if size > 16 else 0.7 * px
    layers.append((capsule(pvx, pvy, hx, hy, aw + aedge), ARM_EDGE))
    layers.append((capsule(pvx, pvy, hx, hy, aw), ARM))
    pr = g["pivot"] if size <= 16 else max(g["pivot"], 2.0 * px)
    layers.append((circle(pvx, pvy, pr + aedge), ARM_EDGE))
    layers.append((circle(pvx, pvy, pr), PIVOT))

    # Red recording dot in the lower left.
    rx, ry, rr = g["rec"]
    if 16 < size <= 24:
        rr = max(rr, 1.6 * px)
    layers.append((circle(rx, ry, rr + aedge * 0.8), REC_EDGE))
    layers.append((circle(rx, ry, rr), REC))
    return layers


# ---------------------------------------------------------------- rendering

SUPERSAMPLE = 8  # samples per axis on edge pixels


def render(size):
    """RGBA rows (list of bytearrays, top row first, straight alpha)."""
    layers = artwork(size)
    s = float(size)
    n = SUPERSAMPLE
    offsets = [((i + 0.5) / n - 0.5) / s for i in range(n)]
    limit = 0.7072 / s  # half a pixel diagonal, in unit coordinates

    # Per layer: the pixel range its bounding box touches.
    prepared = []
    for (fn, box), (r, g, b, a) in layers:
        x0 = max(0, int(math.floor(box[0] * s)) - 1)
        y0 = max(0, int(math.floor(box[1] * s)) - 1)
        x1 = min(size, int(math.ceil(box[2] * s)) + 1)
        y1 = min(size, int(math.ceil(box[3] * s)) + 1)
        prepared.append((fn, x0, y0, x1, y1, r, g, b, a))

    rows = []
    for py in range(size):
        row = bytearray(4 * size)
        y = (py + 0.5) / s
        for px_ in range(size):
            x = (px_ + 0.5) / s
            pr = pg = pb = pa = 0.0  # premultiplied, 0..1 alpha
            for fn, x0, y0, x1, y1, r, g, b, a in prepared:
                if not (x0 <= px_ < x1 and y0 <= py < y1):
                    continue
                dist = fn(x, y)
                if dist >= limit:
                    continue
                if dist <= -limit:
                    cov = 1.0
                else:
                    hits = 0
                    for oy in offsets:
                        for ox in offsets:
                            if fn(x + ox, y + oy) < 0.0:
                                hits += 1
                    cov = hits / (n * n)
                    if cov == 0.0:
                        continue
                k = cov * a
                pr = r * k + pr * (1.0 - k)
                pg = g * k + pg * (1.0 - k)
                pb = b * k + pb * (1.0 - k)
                pa = k + pa * (1.0 - k)
            alpha = int(round(pa * 255))
            o = 4 * px_
            if alpha:
                row[o] = min(255, int(round(pr / pa)))
                row[o + 1] = min(255, int(round(pg / pa)))
                row[o + 2] = min(255, int(round(pb / pa)))
                row[o + 3] = alpha
        rows.append(row)
    return rows


# ---------------------------------------------------------------- encoders


def _png_chunk(kind, data):
    crc = zlib.crc32(kind + data) & 0xFFFFFFFF
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", crc)


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def _filter_rows(rows, bpp=4):
    """Each row with the PNG filter whose output has the smallest sum."""
    out = bytearray()
    prev = bytearray(len(rows[0]))
    for row in rows:
        n = len(row)
        cands = []
        cands.append((0, bytes(row)))
        sub = bytearray(n)
        up = bytearray(n)
        avg = bytearray(n)
        pae = bytearray(n)
        for i in range(n):
            left = row[i - bpp] if i >= bpp else 0
            above = prev[i]
            ul = prev[i - bpp] if i >= bpp else 0
            v = row[i]
            sub[i] = (v - left) & 0xFF
            up[i] = (v - above) & 0xFF
            avg[i] = (v - ((left + above) >> 1)) & 0xFF
            pae[i] = (v - _paeth(left, above, ul)) & 0xFF
        cands += [(1, sub), (2, up), (3, avg), (4, pae)]

        def cost(c):
            return sum(x if x < 128 else 256 - x for x in c[1])
        kind, data = min(cands, key=lambda c: (cost(c), c[0]))
        out.append(kind)
        out += data
        prev = row
    return bytes(out)


def encode_png(rows):
    size_y = len(rows)
    size_x = len(rows[0]) // 4
    ihdr = struct.pack(">IIBBBBB", size_x, size_y, 8, 6, 0, 0, 0)
    idat = zlib.compress(_filter_rows(rows), 9)
    return (b"\x89PNG\r\n\x1a\n" + _png_chunk(b"IHDR", ihdr)
            + _png_chunk(b"IDAT", idat) + _png_chunk(b"IEND", b""))


def encode_dib(rows):
    """BITMAPINFOHEADER + bottom-up BGRA rows + 1-bpp AND mask."""
    size = len(rows)
    mask_stride = ((size + 31) // 32) * 4
    xor = bytearray()
    mask = bytearray()
    for row in reversed(rows):
        for i in range(0, len(row), 4):
            r, g, b, a = row[i:i + 4]
            xor += bytes((b, g, r, a))
        bits = bytearray(mask_stride)
        for x in range(size):
            if row[4 * x + 3] == 0:
                bits[x >> 3] |= 0x80 >> (x & 7)
        mask += bits
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0,
                         len(xor) + len(mask), 0, 0, 0, 0)
    return header + bytes(xor) + bytes(mask)


def encode_ico(images):
    """images: list of (size, bitcount, data)."""
    count = len(images)
    head = struct.pack("<HHH", 0, 1, count)
    offset = 6 + 16 * count
    entries = b""
    blobs = b""
    for size, bitcount, data in images:
        dim = 0 if size >= 256 else size
        entries += struct.pack("<BBBBHHII", dim, dim, 0, 0, 1, bitcount,
                               len(data), offset)
        blobs += data
        offset += len(data)
    return head + entries + blobs


# ---------------------------------------------------------------- checking


def check(path):
    """Print the directory of an .ico; return a list of problems."""
    with open(path, "rb") as f:
        blob = f.read()
    problems = []
    if len(blob) < 6:
        return ["file too short for an icon header"]
    reserved, kind, count = struct.unpack_from("<HHH", blob, 0)
    print("%s: %d bytes, %d images" % (path, len(blob), count))
    if reserved != 0 or kind != 1:
        problems.append("header is not an icon (reserved %d, type %d)"
                        % (reserved, kind))
    if count != len(LAYOUT):
        problems.append("holds %d images, expected %d" % (count, len(LAYOUT)))
    if len(blob) < 6 + 16 * count:
        return problems + ["directory runs past the end of the file"]
    print("  #  size     bits planes colors format    bytes   offset  detail")
    end_of_dir = 6 + 16 * count
    for i in range(count):
        w, h, colors, res, planes, bits, nbytes, off = struct.unpack_from(
            "<BBBBHHII", blob, 6 + 16 * i)
        w = w or 256
        h = h or 256
        data = blob[off:off + nbytes]
        detail = ""
        fmt = "?"
        where = "image %d" % i
        if off < end_of_dir or off + nbytes > len(blob) or nbytes == 0:
            problems.append("%s: data out of bounds" % where)
        elif data[:8] == b"\x89PNG\r\n\x1a\n":
            fmt = "PNG"
            pw, ph, depth, ctype = struct.unpack_from(">IIBB", data, 16)
            detail = "IHDR %dx%d depth %d type %d" % (pw, ph, depth, ctype)
            if data[12:16] != b"IHDR":
                problems.append("%s: PNG does not start with IHDR" % where)
            if (pw, ph) != (w, h):
                problems.append("%s: PNG is %dx%d, directory says %dx%d"
                                % (where, pw, ph, w, h))
            if depth != 8 or ctype != 6:
                problems.append("%s: PNG is not 8-bit RGBA" % where)
            problems += _check_png_chunks(data, where)
        elif len(data) >= 40:
            fmt = "BMP"
            (hsize, bw, bh, bplanes, bbits, comp, _simg, _xp, _yp, _cu,
             _ci) = struct.unpack_from("<IiiHHIIiiII", data, 0)
            detail = "DIB %dx%d/2 %d bpp comp %d" % (bw, bh, bbits, comp)
            if hsize != 40:
                problems.append("%s: header size %d, expected 40"
                                % (where, hsize))
            if (bw, bh) != (w, 2 * h):
                problems.append("%s: DIB %dx%d for a %dx%d entry"
                                % (where, bw, bh, w, h))
            if bplanes != 1 or bbits != 32 or comp != 0:
                problems.append("%s: DIB is not 32-bit BI_RGB" % where)
            stride = ((w + 31) // 32) * 4
            want = 40 + 4 * w * h + stride * h
            if len(data) != want:
                problems.append("%s: DIB is %d bytes, expected %d"
                                % (where, len(data), want))
            else:
                problems += _check_mask(data, w, h, where)
        else:
            problems.append("%s: data is neither PNG nor a DIB" % where)
        print("  %-2d %3dx%-3d  %4d %6d %6d  %-4s %9d %8d  %s"
              % (i, w, h, bits, planes, colors, fmt, nbytes, off, detail))
        if i < len(LAYOUT):
            size, as_png, want_bits = LAYOUT[i]
            if (w, h) != (size, size):
                problems.append("%s: is %dx%d, expected %dx%d"
                                % (where, w, h, size, size))
            if fmt != ("PNG" if as_png else "BMP"):
                problems.append("%s: stored as %s, expected %s"
                                % (where, fmt, "PNG" if as_png else "BMP"))
            if bits != want_bits:
                problems.append("%s: directory bit count %d, expected %d"
                                % (where, bits, want_bits))
            if planes != 1 or colors != 0 or res != 0:
                problems.append("%s: planes %d, colors %d, reserved %d; "
                                "expected 1, 0, 0"
                                % (where, planes, colors, res))
    return problems


def _check_png_chunks(data, where):
    problems = []
    pos = 8
    kinds = []
    while pos + 12 <= len(data):
        (length,) = struct.unpack_from(">I", data, pos)
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        (crc,) = struct.unpack_from(">I", data, pos + 8 + length)
        if zlib.crc32(kind + body) & 0xFFFFFFFF != crc:
            problems.append("%s: bad CRC in %s chunk"
                            % (where, kind.decode("latin-1")))
        kinds.append(kind)
        pos += 12 + length
        if kind == b"IEND":
            break
    if not kinds or kinds[-1] != b"IEND" or pos != len(data):
        problems.append("%s: PNG does not end with IEND" % where)
    return problems


def _check_mask(data, w, h, where):
    stride = ((w + 31) // 32) * 4
    xor_at = 40
    mask_at = 40 + 4 * w * h
    for y in range(h):
        for x in range(w):
            alpha = data[xor_at + 4 * (y * w + x) + 3]
            bit = (data[mask_at + y * stride + (x >> 3)] >> (7 - (x & 7))) & 1
            if bit != (1 if alpha == 0 else 0):
                return ["%s: AND mask disagrees with alpha at (%d, %d)"
                        % (where, x, h - 1 - y)]
    return []


# ---------------------------------------------------------------- previews


def _flatten(rows, background):
    out = []
    for row in rows:
        o = bytearray(len(row))
        for i in range(0, len(row), 4):
            a = row[i + 3]
            for c in range(3):
                o[i + c] = (row[i + c] * a + background[c] * (255 - a)
                            + 127) // 255
            o[i + 3] = 255
        out.append(o)
    return out


def _scale(rows, k):
    out = []
    for row in rows:
        wide = bytearray()
        for i in range(0, len(row), 4):
            wide += row[i:i + 4] * k
        out += [bytearray(wide) for _ in range(k)]
    return out


def _sheet(renders, background):
    """All sizes side by side at 1:1 on a flat background."""
    sizes = sorted(renders, reverse=True)
    gap = 8
    width = sum(sizes) + gap * (len(sizes) + 1)
    height = max(sizes) + 2 * gap
    canvas = [bytearray(bytes(background) + b"\xff") * width
              for _ in range(height)]
    x = gap
    for s in sizes:
        flat = _flatten(renders[s], background)
        for y in range(s):
            canvas[gap + y][4 * x:4 * (x + s)] = flat[y]
        x += s + gap
    return canvas


def write_previews(renders, folder):
    def save(name, rows):
        with open(os.path.join(folder, name), "wb") as f:
            f.write(encode_png(rows))
    save("icon-preview.png", renders[256])
    light, dark = (240, 240, 240), (32, 32, 32)
    save("icon-32-x8.png", _scale(_flatten(renders[32], light), 8))
    save("icon-16-x16.png", _scale(_flatten(renders[16], light), 16))
    save("icon-24-x10.png", _scale(_flatten(renders[24], light), 10))
    save("icon-sheet-light.png", _sheet(renders, light))
    save("icon-sheet-dark.png", _sheet(renders, dark))


# ---------------------------------------------------------------- main


def build():
    renders = {}
    for size, _, _ in LAYOUT:
        if size not in renders:
            renders[size] = render(size)
    images = []
    for size, as_png, bits in LAYOUT:
        rows = renders[size]
        data = encode_png(rows) if as_png else encode_dib(rows)
        images.append((size, bits, data))
    return encode_ico(images), renders


def main(argv):
    args = list(argv)
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir,
                       "shell", "NewMondrel.ico")
    preview = None
    while args:
        a = args.pop(0)
        if a == "--check" and args:
            problems = check(args.pop(0))
            for p in problems:
                print("error: " + p)
            print("ok" if not problems else "FAILED (%d problems)"
                  % len(problems))
            return 1 if problems else 0
        if a == "--out" and args:
            out = args.pop(0)
        elif a == "--preview" and args:
            preview = args.pop(0)
        else:
            print(__doc__.strip(), file=sys.stderr)
            return 2
    out = os.path.normpath(out)
    blob, renders = build()
    os.makedirs(os.path.dirname(out) or ".", exist_ok=True)
    with open(out, "wb") as f:
        f.write(blob)
    print("wrote %s (%d bytes)" % (out, len(blob)))
    if preview:
        write_previews(renders, preview)
        print("previews in %s" % preview)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
