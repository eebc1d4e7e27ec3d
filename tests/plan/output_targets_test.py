#!/usr/bin/env python3
"""mondrel-plan -o onto every kind of thing a name can stand for, compared
with what the shell's > does there: regular files are replaced whole (their
links, owner and permissions kept), devices, FIFOs and pipes are written
straight into, and a signal that ends the program leaves no temporary file.
Devices are used only in a private mount namespace with its own /dev.

    python3 output_targets_test.py path/to/mondrel-plan
"""
import json
import os
import pathlib
import shutil
import signal
import stat
import subprocess
import tempfile
import unittest

import planner
from planner import EXAMPLE, EXAMPLE_TABLE, command, run

TABLE = EXAMPLE_TABLE.read_bytes()  # the example's output
NOBODY = 65534  # nobody:nogroup on Debian
AS_NOBODY = ["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups"]


def hidden_names(folder):
    return sorted(name for name in os.listdir(folder) if name.startswith("."))


class Folder(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(tempfile.mkdtemp())

    def tearDown(self):
        shutil.rmtree(self.folder)

    def assertWrote(self, result, *paths):
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, b"", b""))
        for path in paths:
            self.assertEqual(path.read_bytes(), TABLE)
        self.assertEqual(hidden_names(self.folder), [])


class RegularFiles(Folder):
    def test_a_replaced_file_keeps_its_permissions(self):
        for mode in (0o644, 0o600, 0o640, 0o604):
            with self.subTest(mode=oct(mode)):
                target = self.folder / f"out-{mode:o}.txt"
                target.write_text("before")
                target.chmod(mode)
                self.assertWrote(run(EXAMPLE, "-o", target), target)
                self.assertEqual(stat.S_IMODE(target.stat().st_mode), mode)

    def test_a_symbolic_link_stays_a_link_to_the_new_content(self):
        elsewhere = self.folder / "elsewhere"
        elsewhere.mkdir()
        for name, target_exists in (("link", True), ("dangling", False)):
            with self.subTest(name=name):
                target = elsewhere / f"{name}.txt"
                if target_exists:
                    target.write_text("before")
                link = self.folder / name
                link.symlink_to(pathlib.Path("elsewhere", target.name))
                self.assertWrote(run(EXAMPLE, "-o", link), target)
                self.assertEqual(os.readlink(link), f"elsewhere/{target.name}")
                self.assertEqual(hidden_names(elsewhere), [])

    def test_every_name_of_a_hard_linked_file_sees_the_new_content(self):
        # As with >: the file stays one file of two names. Replacing it would
        # leave the other name with the old content, unnoticed.
        target, other = self.folder / "out.txt", self.folder / "other.txt"
        target.write_text("before")
        os.link(target, other)
        inode = target.stat().st_ino
        self.assertWrote(run(EXAMPLE, "-o", target), target, other)
        self.assertEqual((target.stat().st_ino, other.stat().st_ino), (inode, inode))

    def test_names_up_to_255_bytes(self):
        for name in ("n" * 255, "é" * 127 + "n", "n" * 248):
            with self.subTest(length=len(name.encode())):
                target = self.folder / name
                target.write_text("before")
                self.assertWrote(run(EXAMPLE, "-o", target), target)
        result = run(EXAMPLE, "-o", self.folder / ("n" * 256))
        self.assertEqual(result.returncode, 1)
        self.assertIn(b": File name too long\n", result.stderr)


def folder_everyone_may_enter():
    """The folder for temporary files where every folder on its path may be
    entered by anyone; else /tmp, which may always be."""
    temporary = pathlib.Path(tempfile.gettempdir()).resolve()
    everyone_enters = all(folder.stat().st_mode & stat.S_IXOTH for folder in (temporary, *temporary.parents))
    return temporary if everyone_enters else pathlib.Path("/tmp")


@unittest.skipUnless(os.geteuid() == 0, "root makes files of two users")
class OtherUsers(Folder):
    """What root and another user (nobody) may write: the planner succeeds
    exactly where > succeeds for the same user, and otherwise exits 1 with the
    system's reason, leaving the file as it was."""

    # (case, the file's owner and mode, the folder's owner and mode)
    CASES = [
        ("a read-only file of the user's own", "user", 0o444, "user", 0o755),
        ("a file of the user's own, in a folder they may not write", "user", 0o644, "other", 0o755),
        ("another user's file all may write, in the user's folder", "other", 0o666, "user", 0o755),
        ("another user's file all may write, in their sticky folder", "other", 0o666, "other", 0o1777),
        ("another user's file only they may write", "other", 0o644, "user", 0o755),
    ]

    def setUp(self):
        # The other user may not reach the checkout (a clone in a private
        # folder), so the test gives them a planner and a plan of their own,
        # in a folder everyone may enter.
        self.folder = pathlib.Path(tempfile.mkdtemp(dir=folder_everyone_may_enter()))
        self.folder.chmod(0o755)
        self.planner = self.folder / "mondrel-plan"
        self.plan = self.folder / "plan.json"
        shutil.copy(planner.PLANNER, self.planner)
        shutil.copy(EXAMPLE, self.plan)
        self.planner.chmod(0o755)
        self.plan.chmod(0o644)

    def check(self, user, prefix):
        other = 0 if user == NOBODY else NOBODY
        for case, owner, mode, folder_owner, folder_mode in self.CASES:
            with self.subTest(case=case, user=user):
                folder = self.folder / f"{user}-{folder_owner}-{folder_mode:o}-{owner}-{mode:o}"
                folder.mkdir()
                folder_uid = user if folder_owner == "user" else other
                os.chown(folder, folder_uid, folder_uid)
                folder.chmod(folder_mode)
                uid = user if owner == "user" else other
                target, by_shell = folder / "out.txt", folder / "by-shell.txt"
                for path in (target, by_shell):
                    path.write_text("before")
                    os.chown(path, uid, uid)
                    path.chmod(mode)
                shell = subprocess.run([*prefix, "sh", "-c", 'echo after > "$1"', "sh", by_shell],
                                       capture_output=True, timeout=60)
                result = subprocess.run([*prefix, self.planner, self.plan, "-o", target],
                                        capture_output=True, timeout=300)
                if shell.returncode == 0:
                    self.assertEqual((result.returncode, result.stderr), (0, b""))
                    self.assertEqual(target.read_bytes(), TABLE)
                else:
                    self.assertEqual(result.returncode, 1)
                    refusal = f"mondrel-plan: cannot write {target}: Permission denied\n"
                    self.assertEqual(result.stderr.decode(), refusal)
                    self.assertEqual(target.read_text(), "before")
                # Only root may give a file away: a file the user replaces in
                # their own folder becomes theirs.
                replaced_by_user = shell.returncode == 0 and user != 0 and folder_owner == "user"
                info = target.stat()
                self.assertEqual((info.st_uid, info.st_gid), (user, user) if replaced_by_user else (uid, uid))
                self.assertEqual(stat.S_IMODE(info.st_mode), mode)
                self.assertEqual(hidden_names(folder), [])

    def test_root(self):
        self.check(0, [])

    def test_another_user(self):
        self.check(NOBODY, AS_NOBODY)


class StraightInto(Folder):
    def test_a_fifo_feeds_its_reader(self):
        fifo = self.folder / "fifo"
        os.mkfifo(fifo)
        with subprocess.Popen(["cat", fifo], stdout=subprocess.PIPE) as reader:
            try:
                result = run(EXAMPLE, "-o", fifo)
                read = reader.communicate(timeout=60)[0]
            finally:
                reader.kill()  # a reader no one writes to waits for ever
        self.assertEqual(read, TABLE)
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        self.assertTrue(stat.S_ISFIFO(fifo.lstat().st_mode))

    def test_a_process_substitution_reads_the_output(self):
        # The substituted cat shares standard output: it is read to its end.
        result = subprocess.run(["bash", "-c", '"$1" -o >(cat) "$2"', "bash", *command(EXAMPLE)],
                                capture_output=True, timeout=60)
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, TABLE, b""))


# A /dev of its own: a tmpfs with the devices and links a test needs, seen by
# nothing outside the mount namespace.
PRIVATE_DEV = """mount -t tmpfs tmpfs /dev && mknod /dev/null c 1 3 && mknod /dev/full c 1 7 &&
ln -s /proc/self/fd /dev/fd && ln -s /proc/self/fd/1 /dev/stdout && exec "$@" """


def in_private_dev(*command):
    return subprocess.run(["unshare", "-m", "--propagation", "private", "sh", "-c", PRIVATE_DEV, "sh", *command],
                          capture_output=True, timeout=60)


class Devices(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if in_private_dev("true").returncode != 0:
            raise unittest.SkipTest("unshare may not make a mount namespace with its own /dev here")

    def test_dev_null_stays_the_device(self):
        result = in_private_dev("sh", "-c", '"$1" -o /dev/null "$2"; echo $?; stat -c "%F %t,%T" /dev/null', "sh",
                                *command(EXAMPLE))
        self.assertEqual((result.stdout, result.stderr), (b"0\ncharacter special file 1,3\n", b""))

    def test_a_full_device_fails(self):
        result = in_private_dev(*command("-o", "/dev/full", EXAMPLE))
        self.assertEqual((result.returncode, result.stdout), (1, b""))
        self.assertEqual(result.stderr, b"mondrel-plan: cannot write /dev/full: No space left on device\n")

    def test_standard_output_by_name(self):
        for name in ("/dev/stdout", "/dev/fd/1"):
            with self.subTest(name=name):
                result = in_private_dev(*command("-o", name, EXAMPLE))
                self.assertEqual((result.returncode, result.stdout, result.stderr), (0, TABLE, b""))


class Signals(Folder):
    ENDING = (signal.SIGINT, signal.SIGTERM, signal.SIGHUP)

    def test_a_signal_mid_write_leaves_no_temporary_file(self):
        plan = self.folder / "plan.json"
        plan.write_text(json.dumps({"recorders": [{"channels": [{"bit_rate_kbps": 64, "count": 100000}]}] * 4}))
        whole = run(plan).stdout
        for ending in self.ENDING:
            with self.subTest(signal=ending.name):
                target = self.folder / "out.txt"
                target.write_text("before")
                status = self.end_while_writing(plan, target, ending)
                # The shell reports this as 128 + the signal's number (130, 143, 129).
                self.assertEqual(status, -ending)
                self.assertEqual(hidden_names(self.folder), [])
                # A signal a moment after the rename would find the file whole.
                self.assertIn(target.read_bytes(), (b"before", whole))

    def end_while_writing(self, plan, target, ending):
        """Sends the signal once the temporary file is there; a run that ends
        before is tried again."""
        for _ in range(20):
            # The test's own handlers and ignored signals are not the planner's.
            with subprocess.Popen(command(plan, "-o", target), stdout=subprocess.DEVNULL,
                                  preexec_fn=lambda: [signal.signal(s, signal.SIG_DFL) for s in self.ENDING]) as p:
                while p.poll() is None and not hidden_names(self.folder):
                    pass
                p.send_signal(ending)
                status = p.wait(timeout=120)
            if status != 0:
                return status
        self.fail("every run ended before the signal")


if __name__ == "__main__":
    planner.main()
