#!/usr/bin/env python3
"""Writes plan/text/DisplayWidthTable.h, the code point ranges that a terminal
shows in no column or in two, from the Unicode Character Database of Debian's
unicode-data package (apt-get install unicode-data).

    python3 tools/make-display-width-table.py [plan/text/DisplayWidthTable.h]

No columns: nonspacing and enclosing marks (Mn, Me), format characters (Cf)
but the soft hyphen, which terminals show, and the Hangul vowels and final
consonants that join a syllable (U+1160..U+11FF). Two columns: East Asian Wide
and Fullwidth characters (W, F), with the unassigned code points that
EastAsianWidth.txt gives W by default. A code point of both kinds takes none.
"""
import pathlib
import subprocess
import sys

UNICODE = pathlib.Path("/usr/share/unicode")
ZERO_CATEGORIES = {"Mn", "Me", "Cf"}
SOFT_HYPHEN = 0x00AD
JOINING_JAMO = (0x1160, 0x11FF)
WIDE_BY_DEFAULT = [(0x3400, 0x4DBF), (0x4E00, 0x9FFF), (0xF900, 0xFAFF), (0x20000, 0x2FFFD), (0x30000, 0x3FFFD)]


def code_points(field):
    first, _, last = field.partition("..")
    return int(first, 16), int(last or first, 16)


def zero_width():
    points = set(range(JOINING_JAMO[0], JOINING_JAMO[1] + 1))
    range_start = None
    for line in (UNICODE / "UnicodeData.txt").read_text().splitlines():
        fields = line.split(";")
        point, name, category = int(fields[0], 16), fields[1], fields[2]
        if name.endswith(", First>"):
            range_start = point
            continue
        first = range_start if name.endswith(", Last>") else point
        range_start = None
        if category in ZERO_CATEGORIES:
            points.update(range(first, point + 1))
    points.discard(SOFT_HYPHEN)
    return points


def double_width():
    points = set()
    for first, last in WIDE_BY_DEFAULT:
        points.update(range(first, last + 1))
    for line in (UNICODE / "EastAsianWidth.txt").read_text().splitlines():
        data = line.split("#")[0].strip()
        if not data:
            continue
        field, width = (part.strip() for part in data.split(";"))
        first, last = code_points(field)
        if width in ("W", "F"):
            points.update(range(first, last + 1))
        else:
            points.difference_update(range(first, last + 1))
    return points


def ranges(points):
    result = []
    for point in sorted(points):
        if result and result[-1][1] == point - 1:
            result[-1][1] = point
        else:
            result.append([point, point])
    return result


def table(name, points):
    rows = [f"    CodePointRange{{0x{first:04X}, 0x{last:04X}}}," for first, last in ranges(points)]
    return (f"inline constexpr std::array<CodePointRange, {len(rows)}> {name} = {{{{\n" + "\n".join(rows) +
            "\n}};\n")


def main():
    target = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "plan/text/DisplayWidthTable.h")
    version = (UNICODE / "EastAsianWidth.txt").read_text().splitlines()[0].lstrip("# ")
    zero = zero_width()
    double = double_width() - zero
    target.write_text(f"""#pragma once

// Written by tools/make-display-width-table.py from {version} and the
// UnicodeData.txt beside it; run it again rather than editing by hand.

#include <array>

namespace mondrel {{

struct CodePointRange {{
    char32_t first;
    char32_t last;
}};

// Code points a terminal shows in no column: marks, format characters.
{table("kZeroWidthRanges", zero)}
// Code points a terminal shows in two columns: East Asian wide and fullwidth.
{table("kDoubleWidthRanges", double)}
}}  // namespace mondrel
""")
    # The project's style packs the ranges several to a line.
    subprocess.run(["clang-format", "-i", str(target)], check=True)


if __name__ == "__main__":
    main()
