#!/usr/bin/env python3
"""mondrel-plan's messages about a bad plan as a terminal receives them: one
short line, whatever the plan holds, with nothing raw a terminal would act
on; and a retention target echoed with the plan's own digits.

    python3 messages_test.py path/to/mondrel-plan
"""
import csv
import io
import json
import pathlib
import re
import subprocess
import sys
import tempfile
import unittest

PLANNER = None
SMALL_PLAN = '{"recorders": [{"channels": [{"bit_rate_kbps": 64}]}]}'


class PlanFile(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.path = pathlib.Path(self.folder.name, "plan.json")

    def tearDown(self):
        self.folder.cleanup()

    def run_on(self, content, *args):
        self.path.write_bytes(content)
        return subprocess.run([PLANNER, *args, self.path], capture_output=True, timeout=120)

    def refused(self, content):
        """The message for a bad plan, after checking it is refused as one."""
        result = self.run_on(content)
        self.assertEqual(result.returncode, 2, result.stderr[:300])
        self.assertEqual(result.stdout, b"")
        prefix = f"mondrel-plan: {self.path}".encode()
        self.assertTrue(result.stderr.startswith(prefix), result.stderr[:300])
        self.assertTrue(result.stderr.endswith(b"\n"))
        line = result.stderr[len(prefix):-1]
        self.assertLess(len(result.stderr), 300, result.stderr[:300])
        self.assertIsNone(re.search(rb"[\x00-\x1f\x7f]", line), line)
        return line.decode()  # valid UTF-8: nothing of the plan is copied raw that is not


class Messages(PlanFile):
    def test_a_number_of_a_million_digits(self):
        line = self.refused(b'{"recorders": [{"retention_days": ' + b"9" * 1000000 + b"}]}")
        self.assertEqual(line, ":1:1000034: number overflow parsing '" + "9" * 60 + "…'")

    def test_a_long_name_ending_in_a_control_character(self):
        line = self.refused(b'{"recorders": [{"name": "\xc3\x96' + b"a" * 10000000 + b"\x01")
        self.assertRegex(line, r"^:1:10000027: .*; last read: '…a{59}\\x01'$")

    def test_a_control_character_after_a_letter_with_an_accent(self):
        line = self.refused('{"recorders": [{"name": "Öst\x1b[31m"}]}'.encode())
        self.assertRegex(line, r"^:1:29: .*; last read: '\"Öst\\x1B'$")

    def test_direction_controls_in_a_value_or_a_key(self):
        line = self.refused('{"recorders": [{"disks": {"size_gb": 1000, "raid": "\u202e5"}, "channels": []}]}'.encode())
        self.assertEqual(line, r': recorders[0].disks.raid: expected one of "none", "0", "1", "5", "6", "10", got "\xE2\x80\xAE5"')
        line = self.refused('{"recorders": [{"\u2066name": "x"}]}'.encode())
        self.assertRegex(line, r'^: recorders\[0\]: unknown key "\\xE2\\x81\\xA6name"')

    def test_bytes_that_are_not_utf8(self):
        line = self.refused(b'{"recorders": [{"name": "Tor \xff\xfe"}]}')
        self.assertRegex(line, r"^:1:30: .*ill-formed UTF-8 byte; last read: '\"Tor \\xFF'$")

    def test_a_nul_byte_at_its_position(self):
        line = self.refused(b'{"recorders":\n  [{"channels": [{"bit_rate_kbps": 64}]}]}\x00 trailing')
        self.assertEqual(line, r":2:43: syntax error - unexpected '\x00' (a NUL byte)")

    def test_a_plan_in_utf16_or_utf32(self):
        for encoding, name in (("utf-16-le", "UTF-16"), ("utf-16", "UTF-16"), ("utf-32-be", "UTF-32")):
            with self.subTest(encoding=encoding):
                line = self.refused(SMALL_PLAN.encode(encoding))
                self.assertEqual(line, f": the plan is not UTF-8 (it looks like {name})")


class RetentionTargets(PlanFile):
    TARGETS = ["18446744073709551615", "100000", "30.5"]

    def plan(self):
        recorders = ", ".join('{"retention_days": %s, "channels": [{"bit_rate_kbps": 64}]}' % days
                              for days in self.TARGETS)
        return f'{{"recorders": [{recorders}]}}'.encode()

    def output(self, form):
        result = self.run_on(self.plan(), "--format", form)
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        return result.stdout.decode()

    def test_the_table_echoes_the_plans_digits(self):
        shown = re.findall(r"^Retention \(Day\) +(\S+)$", self.output("table"), re.MULTILINE)
        self.assertEqual(shown, self.TARGETS)

    def test_json_holds_them_as_numbers_with_the_plans_digits(self):
        text = self.output("json")
        self.assertEqual(re.findall(r'"retention_days":([^,]+),', text), self.TARGETS)
        jq = subprocess.run(["jq", "-c", "[.recorders[].retention_days | type]"], input=text.encode(),
                            capture_output=True, check=True)
        self.assertEqual(jq.stdout, b'["number","number","number"]\n')
        jq = subprocess.run(["jq", ".recorders[1].retention_days"], input=text.encode(), capture_output=True,
                            check=True)
        self.assertEqual(jq.stdout, b"100000\n")
        days = [r["retention_days"] for r in json.loads(text)["recorders"]]
        self.assertEqual(days, [18446744073709551615, 100000, 30.5])

    def test_csv_echoes_the_plans_digits(self):
        rows = csv.DictReader(io.StringIO(self.output("csv"), newline=""))
        self.assertEqual([row["retention_days"] for row in rows], self.TARGETS)


if __name__ == "__main__":
    PLANNER = sys.argv.pop(1)
    unittest.main(verbosity=2)
