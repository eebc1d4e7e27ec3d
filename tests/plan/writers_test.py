#!/usr/bin/env python3
"""mondrel-plan's writers as a person and a spreadsheet meet them, run as a
process: memory that follows the plan rather than the output, the table's
columns aligned on a terminal, and names kept from running as formulas.

    python3 tests/plan/writers_test.py path/to/mondrel-plan
"""
import csv
import io
import os
import subprocess
import tempfile
import unicodedata
import unittest

import planner
from planner import command, output_of, plan_of

MEGABYTE = 1024 * 1024


def peak_memory_of(args, plan):
    """The planner's peak resident memory in bytes, its output thrown away."""
    with tempfile.TemporaryFile() as source:
        source.write(plan)
        source.seek(0)
        child = subprocess.Popen(command(*args), stdin=source, stdout=subprocess.DEVNULL)
        _, status, usage = os.wait4(child.pid, 0)
        child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        raise AssertionError(f"{args} exited with {child.returncode}")
    return usage.ru_maxrss * 1024  # Linux gives kilobytes


def columns_of(text):
    """The columns a terminal gives a text, from Python's own Unicode data."""
    width = 0
    for character in text:
        if unicodedata.category(character) in ("Mn", "Me", "Cf"):
            continue
        width += 2 if unicodedata.east_asian_width(character) in ("W", "F") else 1
    return width


class Memory(unittest.TestCase):
    def test_a_small_plan_of_a_long_output_takes_little_memory_in_every_format(self):
        # 10 KB of plan, a gigabyte of table or JSON: the output is streamed.
        plan = plan_of({"channels": [{"name": "x" * 10240, "bit_rate_kbps": 512, "count": 99999}]})
        self.assertLess(len(plan), 11000)
        for format in ("table", "json", "csv"):
            with self.subTest(format=format):
                self.assertLess(peak_memory_of(["--format", format, "-"], plan), 50 * MEGABYTE)


class Table(unittest.TestCase):
    def test_columns_line_up_on_a_terminal_whatever_the_names(self):
        names = ["Gate", "\u5165\u53e3\u30ab\u30e1\u30e9", "Cafe\u0301", "\U0001F600 lobby", "\uff2c\uff4f\uff42"]
        plan = plan_of({"channels": [{"name": name, "bit_rate_kbps": 512} for name in names]})
        lines = output_of("-", stdin=plan).decode().splitlines()
        rows = lines[1:2 + len(names)]
        # Every row, the heading too, ends in the same column.
        self.assertEqual({columns_of(row) for row in rows}, {columns_of(rows[0])}, "\n".join(rows))
        # The Bit Rate column ends in the same column on every line.
        ends = {columns_of(row[:row.index("512") + 3]) for row in rows[1:]}
        self.assertEqual(ends, {columns_of(rows[0][:rows[0].index(")") + 1])}, "\n".join(rows))

    def test_a_name_cannot_move_the_cursor_or_reorder_the_line(self):
        plan = plan_of({"name": "\x1b[2J\u202Eevil", "channels": [{"name": "a\u2066b\nc\u009b", "bit_rate_kbps": 64}]})
        table = output_of("-", stdin=plan).decode()
        self.assertIn("Recorder 1: \ufffd[2J\ufffdevil\n", table)
        self.assertIn("a\ufffdb\ufffdc\ufffd", table)
        forbidden = {chr(c) for c in [*range(0x20), *range(0x7F, 0xA0), 0x202E, 0x2066]} - {"\n"}
        self.assertFalse(forbidden & set(table))


class Csv(unittest.TestCase):
    def test_a_name_that_would_run_as_a_formula_reads_back_as_text(self):
        names = ['=HYPERLINK("http://example.invalid","open")', "+1", "-2 floor", "@SUM(A1)", "Gate, north"]
        plan = plan_of(*({"name": name, "channels": [{"bit_rate_kbps": 64}]} for name in names))
        rows = list(csv.DictReader(io.StringIO(output_of("-f", "csv", "-", stdin=plan).decode(), newline="")))
        self.assertEqual([row["name"] for row in rows],
                         ["'" + name for name in names[:4]] + ["Gate, north"])
        self.assertEqual({row["total_hour_mbyte"] for row in rows}, {"58.11"})


if __name__ == "__main__":
    planner.main()
