#!/usr/bin/env python3
"""mondrel-plan as a process: its three formats read back with jq and
Python's csv module, its exit statuses and messages for bad input, and the
atomic output file.

    python3 plan_command_test.py path/to/mondrel-plan
"""
import csv
import io
import json
import os
import pathlib
import pty
import re
import shutil
import subprocess
import tempfile
import termios
import unittest

import planner
from planner import EXAMPLE, EXAMPLE_TABLE, START, command, plan_of, run


def in_shell(limits):
    """A shell that sets limits for the planner only; the arguments stay arguments."""
    return ["bash", "-c", limits + ' exec "$@"', "bash"]


def run_with_terminal_input(*args):
    """The planner with a terminal as its standard input, as when typed at a shell."""
    controller, terminal = pty.openpty()
    try:
        return subprocess.run(command(*args), stdin=terminal, capture_output=True, timeout=120)
    finally:
        os.close(terminal)
        os.close(controller)


class Formats(unittest.TestCase):
    def test_the_table_of_the_example(self):
        result = run(EXAMPLE)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout.decode(), EXAMPLE_TABLE.read_text())
        self.assertEqual(result.stderr, b"")

    def test_json_reads_back_with_jq(self):
        result = run("--format", "json", EXAMPLE)
        self.assertEqual(result.returncode, 0, result.stderr)
        jq = subprocess.run(["jq", "-c", ".recorders[0] | [.total_hour_mbyte, .capacity_gb, .disk_needed_gb]"],
                            input=result.stdout, capture_output=True, check=True)
        self.assertEqual(jq.stdout, b"[4138.09,1862.65,3133]\n")

        recorder = json.loads(result.stdout)["recorders"][0]
        self.assertEqual(list(recorder), ["name", "disk_gb", "disks", "retention_days", "channels",
                                          "total_hour_mbyte", "total_day_gbyte", "capacity_gb", "full_record_hours",
                                          "full_record_days", "disk_needed_gb", "disks_needed", "incoming_mbps",
                                          "bays_used", "over_bays", "writes_tb_per_year", "over_workload",
                                          "disks_to_buy", "disk_options", "suggested_size_gb"])
        self.assertEqual(recorder["incoming_mbps"], 9.28)  # 2048 + 64 + 7 x 1024 Kbps
        self.assertEqual(recorder["disks"], {"size_gb": 2000, "count": 1, "raid": "none", "data_disks": 1,
                                             "hot_spares": 0, "workload_tb_per_year": 180})
        self.assertEqual(len(recorder["channels"]), 9)
        self.assertEqual(recorder["channels"][0], {"channel": 1, "name": "Entrance", "bit_rate_kbps": 2048,
                                                   "audio": True, "hours_per_day": 24, "recording_percent": 100,
                                                   "hour_mbyte": 929.98, "day_gbyte": 21.8})
        self.assertEqual([c["channel"] for c in recorder["channels"]], list(range(1, 10)))
        self.assertEqual(recorder["channels"][1]["bit_rate_kbps"], 64)
        # Figures keep the window's two decimals in the text itself.
        self.assertIn(b'"day_gbyte":21.80', result.stdout)
        self.assertIn(b'"hour_mbyte":450.00', result.stdout)

    def test_json_leaves_out_a_target_not_given_and_nulls_one_not_reached(self):
        plan = plan_of({"channels": [{"bit_rate_kbps": 64}]},
                       {"retention_days": 1e12, "channels": [{"bit_rate_kbps": 64}]})
        result = run("-f", "json", "-", stdin=plan)
        self.assertEqual(result.returncode, 0, result.stderr)
        first, second = json.loads(result.stdout)["recorders"]
        self.assertNotIn("retention_days", first)
        self.assertNotIn("disk_needed_gb", first)
        self.assertNotIn("disks_needed", first)
        self.assertEqual(first["name"], None)
        self.assertEqual(second["retention_days"], 1e12)
        self.assertIsNone(second["disk_needed_gb"])
        self.assertIsNone(second["disks_needed"])

    def test_csv_reads_back_with_pythons_csv(self):
        plan = plan_of({"name": 'North, "main" gate', "disk_gb": 500, "channels": [{"bit_rate_kbps": 512,
                                                                                    "audio": False}]},
                       {"name": "Two\nlines", "retention_days": 30, "channels": [{"bit_rate_kbps": 32, "count": 16}]})
        result = run("-f", "csv", "-", stdin=plan)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertTrue(result.stdout.endswith(b"\r\n"))
        rows = list(csv.DictReader(io.StringIO(result.stdout.decode(), newline="")))
        self.assertEqual(len(rows), 2)
        self.assertEqual(rows[0], {"recorder": "1", "name": 'North, "main" gate', "channels": "1", "disk_gb": "500",
                                   "total_hour_mbyte": "225.00", "total_day_gbyte": "5.27", "capacity_gb": "465.66",
                                   "full_record_hours": "2082.87", "full_record_days": "86.79",
                                   "retention_days": "", "disk_needed_gb": "", "disks": "1", "raid": "none",
                                   "data_disks": "1", "disks_needed": "", "incoming_mbps": "0.51",
                                   "max_incoming_mbps": "", "over_incoming_mbps": "false",
                                   "writes_tb_per_year": "2.07", "workload_tb_per_year": "180",
                                   "over_workload": "false", "hot_spares": "0", "bays": "", "over_bays": "false",
                                   "disks_to_buy": "1", "suggested_size_gb": ""})
        self.assertEqual(rows[1]["name"], "Two\nlines")
        self.assertEqual((rows[1]["total_hour_mbyte"], rows[1]["retention_days"], rows[1]["disk_needed_gb"],
                          rows[1]["disks_needed"]), (START["totalHour"], "30", "541", "3"))

    def test_standard_input_reads_like_a_file(self):
        self.assertEqual(run("-", stdin=EXAMPLE.read_bytes()).stdout.decode(), EXAMPLE_TABLE.read_text())

    def test_help_describes_the_plan_with_the_example(self):
        result = run("--help")
        self.assertEqual(result.returncode, 0)
        self.assertIn(EXAMPLE.read_text(), result.stdout.decode())
        self.assertIn("retention_days", result.stdout.decode())


class BadInput(unittest.TestCase):
    CASES = [
        (b'{"recorders": [\n  {"channels": [}]}', r":2:17: syntax error"),
        (plan_of({"channels": [{"bit_rate_kbps": 64}]}, {"channels": [{"bitrate_kbps": 64}]}),
         r': recorders\[1\].channels\[0\]: unknown key "bitrate_kbps"; did you mean "bit_rate_kbps"\?'),
        (plan_of({"disk_gb": "big", "channels": [{"bit_rate_kbps": 64}]}),
         r": recorders\[0\].disk_gb: expected a whole number from 1 to 2147483647, got \"big\""),
        (plan_of({"channels": [{"bit_rate_kbps": 100001}]}),
         r": recorders\[0\].channels\[0\].bit_rate_kbps: expected a whole number from 32 to 100000, got 100001"),
        (plan_of(), r": recorders: the list is empty"),
        (plan_of({"disks": {"size_gb": 4000, "count": 2, "raid": "5"}, "channels": [{"bit_rate_kbps": 64}]}),
         r": recorders\[0\].disks.count: RAID 5 needs 3 disks at least, got 2"),
    ]

    def test_bad_plans_exit_2_with_a_message_and_no_output(self):
        for plan, message in self.CASES:
            with self.subTest(message=message), tempfile.TemporaryDirectory() as folder:
                path = pathlib.Path(folder, "plan.json")
                path.write_bytes(plan)
                output = pathlib.Path(folder, "out.txt")
                output.write_text("before")
                for extra in ([], ["-o", output]):
                    result = run(path, *extra)
                    self.assertEqual(result.returncode, 2)
                    self.assertEqual(result.stdout, b"")
                    self.assertRegex(result.stderr.decode(), "^mondrel-plan: " + re.escape(str(path)) + message)
                    self.assertEqual(output.read_text(), "before")

    def test_a_plan_that_cannot_be_read_exits_1_with_the_reason(self):
        with tempfile.TemporaryDirectory() as folder:
            for path, reason in ((pathlib.Path(folder, "none.json"), "No such file or directory"),
                                 (pathlib.Path(folder), "Is a directory")):
                result = run(path)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stdout, b"")
                self.assertEqual(result.stderr.decode(), f"mondrel-plan: cannot read {path}: {reason}\n")


class OutputFile(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(tempfile.mkdtemp())

    def tearDown(self):
        shutil.rmtree(self.folder)

    def assertOnlyFiles(self, *names):
        self.assertEqual(sorted(p.name for p in self.folder.iterdir()), sorted(names))

    def test_writes_a_new_file_with_the_usual_permissions(self):
        target = self.folder / "out.txt"
        result = run(EXAMPLE, "-o", target, prefix=in_shell("umask 027;"))
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, b"", b""))
        self.assertEqual(target.read_text(), EXAMPLE_TABLE.read_text())
        self.assertEqual(target.stat().st_mode & 0o777, 0o640)
        self.assertOnlyFiles("out.txt")

    def test_replaces_a_file_keeping_its_permissions(self):
        target = self.folder / "out.json"
        target.write_text("old")
        target.chmod(0o604)
        self.assertEqual(run("-f", "json", "--output", target, EXAMPLE).returncode, 0)
        self.assertEqual(json.loads(target.read_text())["recorders"][0]["disk_gb"], 2000)
        self.assertEqual(target.stat().st_mode & 0o777, 0o604)
        self.assertOnlyFiles("out.json")

    def test_a_failed_rename_leaves_no_temporary_file(self):
        (self.folder / "taken").mkdir()
        result = run(EXAMPLE, "-o", self.folder / "taken")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr.decode(), f"mondrel-plan: cannot write {self.folder / 'taken'}: Is a directory\n")
        self.assertOnlyFiles("taken")

    def test_a_missing_folder_exits_1(self):
        result = run(EXAMPLE, "-o", self.folder / "no" / "out.txt")
        self.assertEqual(result.returncode, 1)
        self.assertIn(b"No such file or directory", result.stderr)
        self.assertOnlyFiles()

    def test_a_write_that_fails_halfway_leaves_nothing(self):
        # A file size limit of 4 KB (ignoring the signal, so that write() fails
        # with EFBIG) stops the output of a long plan partway.
        plan = plan_of(*[{"channels": [{"bit_rate_kbps": 64, "count": 32}]}] * 20)
        (self.folder / "plan.json").write_bytes(plan)
        target = self.folder / "out.txt"
        target.write_text("before")
        result = run(self.folder / "plan.json", "-o", target, prefix=in_shell("trap '' XFSZ; ulimit -f 4;"))
        self.assertEqual(result.returncode, 1)
        self.assertIn(b"File too large", result.stderr)
        self.assertEqual(target.read_text(), "before")
        self.assertOnlyFiles("plan.json", "out.txt")

    @unittest.skipIf(os.geteuid() == 0, "root may write into any folder")
    def test_a_folder_without_write_permission_exits_1(self):
        locked = self.folder / "locked"
        locked.mkdir(mode=0o555)
        result = run(EXAMPLE, "-o", locked / "out.txt")
        self.assertEqual(result.returncode, 1)
        self.assertIn(b"Permission denied", result.stderr)
        self.assertEqual(list(locked.iterdir()), [])

    def test_a_full_standard_output_exits_1(self):
        with open("/dev/full", "wb") as full:
            result = subprocess.run(command(EXAMPLE), stdout=full, stderr=subprocess.PIPE, timeout=60)
        self.assertEqual(result.returncode, 1)
        self.assertIn(b"No space left on device", result.stderr)


class CommandLine(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(tempfile.mkdtemp())
        self.plan = self.folder / "plan.json"
        shutil.copyfile(EXAMPLE, self.plan)

    def tearDown(self):
        shutil.rmtree(self.folder)

    def test_a_pipe_is_read_when_no_plan_is_named(self):
        for args in ([], ["-"], ["-f", "json"]):
            with self.subTest(args=args):
                cat = subprocess.Popen(["cat", self.plan], stdout=subprocess.PIPE)
                result = subprocess.run(command(*args), stdin=cat.stdout, capture_output=True, timeout=120)
                cat.stdout.close()
                self.assertEqual(cat.wait(), 0)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stdout, run(*[a for a in args if a != "-"], self.plan).stdout)
                self.assertEqual(result.stderr, b"")

    def test_no_plan_and_a_terminal_gives_the_usage(self):
        result = run_with_terminal_input()
        self.assertEqual(result.returncode, 2)
        self.assertEqual(result.stdout, b"")
        self.assertIn(b"Usage: mondrel-plan ", result.stderr)
        self.assertIn(b"--help", result.stderr)

    USAGE_ERRORS = [
        # (arguments, what the message names)
        (["--frob"], "unknown option '--frob'"),
        (["--frob", "PLAN"], "unknown option '--frob'"),
        (["PLAN", "--colour"], "unknown option '--colour'"),
        (["-V"], "unknown option '-V'"),
        (["-V", "PLAN"], "unknown option '-V'"),
        (["--format", "xml", "PLAN"], "unknown format 'xml'"),
        (["-o", "", "PLAN"], "empty file name for --output"),
        (["PLAN", "PLAN"], "a second plan"),
        (["PLAN", "-f"], "option '-f' needs a value"),
        (["PLAN", "--output"], "option '--output' needs a value"),
        ([""], "empty file name for the plan"),
        (["--check", "-o", "OUT", "PLAN"], "--check writes nothing"),
    ]

    def test_usage_errors_exit_2_naming_the_fault(self):
        for args, named in self.USAGE_ERRORS:
            args = [{"PLAN": self.plan, "OUT": self.folder / "out.txt"}.get(a, a) for a in args]
            for how, start in (("pipe", lambda *a: run(*a, stdin=b"")), ("terminal", run_with_terminal_input)):
                with self.subTest(args=args, stdin=how):
                    result = start(*args)
                    self.assertEqual(result.returncode, 2)
                    self.assertEqual(result.stdout, b"")
                    message, hint = result.stderr.decode().splitlines()
                    self.assertTrue(message.startswith("mondrel-plan: "), message)
                    self.assertIn(named, message)
                    self.assertIn("'mondrel-plan --help'", hint)
        self.assertEqual(sorted(p.name for p in self.folder.iterdir()), ["plan.json"])

    def test_the_output_file_name_chooses_the_format(self):
        formats = {name: run("-f", name, self.plan).stdout for name in ("table", "json", "csv")}
        for args, name in ((["-o", "x.csv"], "csv"), (["-o", "x.JSON"], "json"), (["-o", "x.Json"], "json"),
                           (["-o", "x.txt"], "table"), (["-o", "x"], "table"), (["-o", "x.csv.bak"], "table"),
                           (["--format", "table", "-o", "x.csv"], "table"),
                           (["-o", "x.json", "-f", "csv"], "csv")):
            with self.subTest(args=args):
                target = self.folder / args[args.index("-o") + 1]
                result = run(self.plan, *[self.folder / a if a == target.name else a for a in args])
                self.assertEqual((result.returncode, result.stdout, result.stderr), (0, b"", b""))
                self.assertEqual(target.read_bytes(), formats[name])
                target.unlink()

    def test_check_reads_the_plan_and_writes_nothing(self):
        for plan, status, message in ((EXAMPLE.read_bytes(), 0, b""),
                                      (plan_of(), 2, b"mondrel-plan: (standard input): recorders: the list is empty"),
                                      (b'{"recorders": [', 2, b"mondrel-plan: (standard input):1:")):
            for args in (["--check"], ["--check", "-"], ["-f", "json", "--check"]):
                with self.subTest(plan=plan[:20], args=args), open("/dev/full", "wb") as full:
                    result = subprocess.run(command(*args), input=plan, stdout=full, stderr=subprocess.PIPE,
                                            timeout=120)
                    self.assertEqual(result.returncode, status)
                    self.assertTrue(result.stderr.startswith(message), result.stderr)
                    self.assertEqual(result.stderr == b"", status == 0)
        result = run("--check", self.plan)
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, b"", b""))

    def test_the_plan_is_never_its_own_output(self):
        (self.folder / "link.json").symlink_to("plan.json")
        os.link(self.plan, self.folder / "hard.json")
        (self.folder / "sub").mkdir()
        for plan, output in (("plan.json", "plan.json"), ("plan.json", "./plan.json"), ("./plan.json", "plan.json"),
                             ("plan.json", "link.json"), ("link.json", "plan.json"), ("plan.json", "hard.json"),
                             ("plan.json", "sub/../plan.json"), ("plan.json", self.plan)):
            with self.subTest(plan=plan, output=output):
                result = run("-o", output, plan, cwd=self.folder)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, b"")
                self.assertRegex(result.stderr.decode(), "^mondrel-plan: .*are the same file\n")
                self.assertEqual(self.plan.read_bytes(), EXAMPLE.read_bytes())
                self.assertTrue((self.folder / "link.json").is_symlink())
                self.assertEqual(sorted(p.name for p in self.folder.iterdir()),
                                 ["hard.json", "link.json", "plan.json", "sub"])

    def test_a_terminal_may_be_both_plan_and_output(self):
        controller, terminal = pty.openpty()
        try:
            attributes = termios.tcgetattr(terminal)
            attributes[3] &= ~termios.ECHO
            termios.tcsetattr(terminal, termios.TCSANOW, attributes)
            process = subprocess.Popen(command("/dev/stdin", "-o", "/dev/stdout"), stdin=terminal, stdout=terminal,
                                       stderr=subprocess.PIPE)
            # The plan's lines, then Ctrl-D at the start of a line: the end of the input.
            os.write(controller, EXAMPLE.read_bytes() + b"\x04")
            _, errors = process.communicate(timeout=120)
            self.assertEqual((process.returncode, errors), (0, b""))
        finally:
            os.close(terminal)
        shown = b""
        try:
            while chunk := os.read(controller, 65536):
                shown += chunk
        except OSError:  # the terminal's last user has gone
            pass
        finally:
            os.close(controller)
        self.assertEqual(shown.replace(b"\r\n", b"\n").decode(), EXAMPLE_TABLE.read_text())

    def test_v_and_version_print_the_version(self):
        answers = {run(option).stdout for option in ("-v", "--version")}
        self.assertEqual(len(answers), 1)
        self.assertRegex(answers.pop().decode(), r"^mondrel-plan \d+(\.\d+)+\n$")

    def test_help_fits_80_columns_and_states_the_channel_limit(self):
        result = run("--help")
        self.assertEqual(result.returncode, 0)
        lines = result.stdout.decode().splitlines()
        self.assertEqual([line for line in lines if len(line) > 80], [])
        self.assertRegex(result.stdout.decode(), r"at most 100000\s+in\s+all\s+\(counts included\)")
        for option in ("-v,--version", "--check", "-o,--output", "-f,--format"):
            self.assertIn(option, result.stdout.decode())

if __name__ == "__main__":
    planner.main()
