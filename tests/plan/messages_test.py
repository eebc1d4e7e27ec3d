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
import tempfile
import unittest

import planner
from planner import run

SMALL_PLAN = '{"recorders": [{"channels": [{"bit_rate_kbps": 64}]}]}'


def exactly(text):
    """A message as a regular expression that matches this text only."""
    return re.escape(text)


class PlanFile(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.path = pathlib.Path(self.folder.name, "plan.json")

    def tearDown(self):
        self.folder.cleanup()

    def run_on(self, content, *args):
        self.path.write_bytes(content)
        return run(*args, self.path)


class Messages(PlanFile):
    # (what the plan holds, the plan, the exit status, the whole message after
    # "mondrel-plan: PLAN" as a regular expression, or None for no message)
    CASES = [
        ("a number of a million digits", b'{"recorders": [{"retention_days": ' + b"9" * 1000000 + b"}]}", 2,
         exactly(":1:1000034: number overflow parsing '" + "9" * 60 + "…'")),
        ("a long name ending in a control character", b'{"recorders": [{"name": "\xc3\x96' + b"a" * 10000000 + b"\x01",
         2, r":1:10000027: .*; last read: '…a{59}\\x01'"),
        ("a control character after a letter with an accent", '{"recorders": [{"name": "Öst\x1b[31m"}]}'.encode(), 2,
         r":1:29: .*; last read: '\"Öst\\x1B'"),
        ("a direction control in a value",
         '{"recorders": [{"disks": {"size_gb": 1000, "raid": "\u202e5"}, "channels": []}]}'.encode(), 2,
         exactly(r': recorders[0].disks.raid: expected one of "none", "0", "1", "5", "6", "10", got "\xE2\x80\xAE5"')),
        ("a direction control in a key", '{"recorders": [{"\u2066name": "x"}]}'.encode(), 2,
         r': recorders\[0\]: unknown key "\\xE2\\x81\\xA6name".*'),
        ("bytes that are not UTF-8", b'{"recorders": [{"name": "Tor \xff\xfe"}]}', 2,
         r":1:30: .*ill-formed UTF-8 byte; last read: '\"Tor \\xFF'"),
        ("a NUL byte", b'{"recorders":\n  [{"channels": [{"bit_rate_kbps": 64}]}]}\x00 trailing', 2,
         exactly(r":2:43: syntax error - unexpected '\x00' (a NUL byte)")),
        ("UTF-16", SMALL_PLAN.encode("utf-16-le"), 2, exactly(": the plan is not UTF-8 (it looks like UTF-16)")),
        ("UTF-16 after a byte order mark", SMALL_PLAN.encode("utf-16"), 2,
         exactly(": the plan is not UTF-8 (it looks like UTF-16)")),
        ("UTF-32", SMALL_PLAN.encode("utf-32-be"), 2, exactly(": the plan is not UTF-8 (it looks like UTF-32)")),
        ("the same plan in UTF-8", SMALL_PLAN.encode(), 0, None),
    ]

    def test_one_short_line_with_nothing_raw_a_terminal_would_act_on(self):
        for what, plan, status, message in self.CASES:
            with self.subTest(what):
                result = self.run_on(plan)
                self.assertEqual(result.returncode, status, result.stderr[:300])
                if message is None:
                    self.assertEqual(result.stderr, b"")
                    continue
                self.assertEqual(result.stdout, b"")
                prefix = f"mondrel-plan: {self.path}".encode()
                self.assertTrue(result.stderr.startswith(prefix), result.stderr[:300])
                self.assertTrue(result.stderr.endswith(b"\n"))
                self.assertLess(len(result.stderr), 300, result.stderr[:300])
                line = result.stderr[len(prefix):-1]
                self.assertIsNone(re.search(rb"[\x00-\x1f\x7f]", line), line)
                # Valid UTF-8: nothing of the plan is copied raw that is not.
                self.assertRegex(line.decode(), f"^{message}$")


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
    planner.main()
