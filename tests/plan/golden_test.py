#!/usr/bin/env python3
"""Every format of the recorded plans, byte for byte: golden/plan.json, which
uses no schedule, no disks and no camera, and the example plan of --help
(disks in RAID, a schedule, cameras, a maximum bandwidth, targets). A change
of these outputs must be meant; record them again with

    mondrel-plan -f FORMAT tests/plan/golden/plan.json > tests/plan/golden/today.FORMAT
    mondrel-plan -f FORMAT plan/example-plan.json > tests/plan/golden/example.FORMAT
    SOURCE_DATE_EPOCH=0 mondrel-plan -f html plan/example-plan.json > tests/plan/golden/example.html.in

and write @PROJECT_VERSION@ for the version in the report.

    python3 golden_test.py path/to/mondrel-plan
"""
import os
import unittest

import planner
from planner import EXAMPLE, HERE, output_of

GOLDEN = HERE / "golden"

# (plan, the name of its outputs in golden/, the formats recorded)
RECORDED = [
    (GOLDEN / "plan.json", "today", ("table", "json", "csv")),
    (EXAMPLE, "example", ("table", "json", "csv", "html")),
]


def recorded(name, output_format):
    """The recorded output; a report's version is this build's."""
    if output_format != "html":
        return (GOLDEN / f"{name}.{output_format}").read_bytes()
    version = output_of("--version").decode().split()[-1]
    return (GOLDEN / f"{name}.html.in").read_bytes().replace(b"@PROJECT_VERSION@", version.encode())


class RecordedOutputs(unittest.TestCase):
    def test_every_format_is_the_recorded_output(self):
        # A report is dated by SOURCE_DATE_EPOCH: 1970-01-01.
        dated = {**os.environ, "SOURCE_DATE_EPOCH": "0"}
        for plan, name, formats in RECORDED:
            for output_format in formats:
                with self.subTest(f"{name}.{output_format}"):
                    self.assertEqual(output_of("-f", output_format, plan, env=dated), recorded(name, output_format))


if __name__ == "__main__":
    planner.main()
