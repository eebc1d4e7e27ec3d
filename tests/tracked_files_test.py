#!/usr/bin/env python3
"""Git tracks no file that a build or a test run leaves behind: Python's
bytecode, npm's packages, a build tree, or an empty file (an output
redirected by mistake) outside the fuzz corpora, whose empty inputs are cases
of their own. A tree that is not a Git checkout has nothing to check.

    python3 tracked_files_test.py PROJECT-ROOT
"""
import pathlib
import re
import shutil
import subprocess
import sys
import unittest

ROOT = pathlib.Path(sys.argv.pop(1))
LEFT_BEHIND = re.compile(r"(^|/)(__pycache__|node_modules|build)/|\.py[co]$")


def tracked():
    listing = subprocess.run(["git", "-c", "safe.directory=*", "-C", ROOT, "ls-files", "-z"], capture_output=True, check=True).stdout
    return [name.decode(errors="surrogateescape") for name in listing.split(b"\0") if name]


@unittest.skipUnless(shutil.which("git") and (ROOT / ".git").exists(), "not a Git checkout")
class TrackedFiles(unittest.TestCase):
    def test_nothing_a_build_or_a_test_leaves_behind(self):
        self.assertEqual([name for name in tracked() if LEFT_BEHIND.search(name)], [])

    def test_no_empty_file_outside_the_fuzz_corpora(self):
        def empty(name):
            path = ROOT / name
            return path.is_file() and not path.is_symlink() and path.stat().st_size == 0

        self.assertEqual([name for name in tracked() if not name.startswith("fuzz/corpus/") and empty(name)], [])


if __name__ == "__main__":
    unittest.main(verbosity=2)
