"""What the planner's process tests share: the program under test, named first
on each test's command line, the ways they run it, and the plans they run it on.

    python3 tests/plan/<name>_test.py path/to/mondrel-plan

Each test imports this module from its own folder, the first place Python
looks for a script's imports.
"""
import json
import os
import pathlib
import subprocess
import sys
import unittest

HERE = pathlib.Path(__file__).resolve().parent
EXAMPLE = HERE.parents[1] / "plan" / "example-plan.json"
EXAMPLE_TABLE = HERE / "golden" / "example.table"

# The window's first figures, which the planner gives sixteen channels at
# 32 Kbps on a 250 GB disk; the C++ tests' own (tests/support/StartFigures.h).
sys.path.insert(0, str(HERE.parent / "support"))
from start_figures import START

PLANNER = None  # the program under test, set by main()


def command(*args):
    """The planner's command line with these arguments."""
    return [PLANNER, *map(str, args)]


def run(*args, stdin=None, prefix=(), timeout=300, **options):
    """The planner run to its end, with stdin (bytes) as its standard input,
    through the command prefix when one is given (such as a shell that sets
    limits, or another user); its output and messages captured."""
    return subprocess.run([*prefix, *command(*args)], input=stdin, capture_output=True, timeout=timeout, **options)


def output_of(*args, stdin=None, **options):
    """What the planner writes; a failed run fails the test with its message."""
    result = run(*args, stdin=stdin, **options)
    if result.returncode != 0:
        raise AssertionError(f"{args} exited with {result.returncode}: {result.stderr.decode(errors='replace')}")
    return result.stdout


def plan_of(*recorders):
    """A plan of these recorders, as the planner reads it."""
    return json.dumps({"recorders": list(recorders)}).encode()


def main():
    """Runs the calling test's cases on the planner its command line names."""
    global PLANNER
    PLANNER = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
