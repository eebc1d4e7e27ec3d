#!/usr/bin/env python3
"""The Linux program as a screen reader meets it.

Starts the program given on the command line, with the arguments after it, on
the display of the environment with the accessibility bridge on, finds it on
the session's accessibility bus by its process ID and reads its window through
AT-SPI, the way Orca does: the names of the controls, the texts they show, and
the "Press" action of the "Calculate" button. Run it under a display and a
session bus of its own, on X11:

    tools/on-xvfb.sh dbus-run-session -- /usr/bin/python3 accessibility_test.py PROGRAM [ARGUMENT...]

or on Wayland, on a weston started with on-weston.sh, headless or in a window
of an X display that gives it a keyboard:

    on-weston.sh /usr/bin/python3 accessibility_test.py --platform=wayland PROGRAM [ARGUMENT...]
    tools/on-xvfb.sh env WESTON_BACKEND=x11 on-weston.sh /usr/bin/python3 accessibility_test.py --platform=wayland ...

Every wait has a deadline and ends as soon as what it waits for is there: a
busy machine makes the test slower, never wrong.
"""

import collections
import glob
import os
import pathlib
import signal
import subprocess
import sys
import tempfile
import time
import unittest
import warnings

import pyatspi
from gi.repository import Atspi, GLib
from PIL import Image

# The window's first figures, the C++ tests' own (tests/support/StartFigures.h).
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "support"))
from start_figures import START

# pyatspi calls parts of libatspi that newer versions mark as deprecated.
warnings.simplefilter("ignore", DeprecationWarning)

PROGRAM = None
PLATFORM = None
# The deadlines: a build with sanitizers on a busy machine starts, answers
# and ends slowly.
STARTUP_SECONDS = 120
ANSWER_SECONDS = 60
ENDING_SECONDS = 120
# libatspi waits 800 ms for an answer once an application has run for 15 s,
# then hands back nothing, as if the control were not there: on a busy
# machine an answer may take longer, so it waits as long as the deadline.
Atspi.set_timeout(ANSWER_SECONDS * 1000, STARTUP_SECONDS * 1000)
CONTROL_COUNT = 267
# Each channel's two results and the five totals.
CHANNEL_RESULTS = ("Data/Hour (Mbyte)", "Data/Day (Gbyte)")
RESULTS = [f"CH{channel:02} {result}" for result in CHANNEL_RESULTS for channel in range(1, 33)]
RESULTS += ["Total Data/Hour (Mbyte)", "Total Data/Day (Gbyte)", "HDD Size"]
RESULTS += ["HDD Full record time (Hour)", "HDD Full record time (Day)"]


def wait_for(what, seconds, step=0.1, done=bool):
    """The first value of what() that is done within the time, else the last one."""
    deadline = time.monotonic() + seconds
    while True:
        value = what()
        if done(value) or time.monotonic() > deadline:
            return value
        time.sleep(step)


def ask(query, what, answered=lambda value: value is not None):
    """What query() answers, asked again while it answers nothing, until the deadline.

    An accessible object without children counts as false in Python, so by
    default an answer is anything but None; a call that fails on the bus is no
    answer either.
    """

    def answer():
        try:
            return query()
        except GLib.Error:
            return None

    value = wait_for(answer, ANSWER_SECONDS, done=answered)
    if not answered(value):
        raise AssertionError(f"no answer for {what} within {ANSWER_SECONDS} s")
    return value


def window_states(window):
    return {pyatspi.stateToString(state) for state in window.getState().getStates()}


class X11:
    """Xvfb: Esc is typed through AT-SPI, which sends it to the X server with XTest."""

    name = "xcb"
    ending_status = 0

    @staticmethod
    def shows(window):
        return {"showing", "visible"} <= window_states(window)

    @staticmethod
    def end(process):
        pyatspi.Registry.generateKeyboardEvent(0xFF1B, None, pyatspi.KEY_SYM)  # Escape


class Wayland:
    """Weston: a headless one has no seat, and no keyboard exists there to type Esc on.

    AT-SPI types keys through X11 only, and a headless weston offers neither a
    virtual keyboard nor an input method without a seat: there the program
    ends as a session ends its programs when the user logs out, with SIGTERM.
    A weston in a window on an X display (on-weston.sh with WESTON_BACKEND=x11)
    takes its keyboard from that display, so Esc typed there with XTest
    (xdotool; AT-SPI's own typing is not for a process that has a Wayland
    display) reaches the program as a Wayland key.
    """

    name = "wayland"
    has_keyboard = "DISPLAY" in os.environ
    ending_status = 0 if has_keyboard else -signal.SIGTERM

    @staticmethod
    def shows(window):
        # Weston shows a surface once its program has committed a painted
        # buffer to it; its screenshot is black while the desktop is empty.
        if not {"showing", "visible"} <= window_states(window):
            return False
        with tempfile.TemporaryDirectory() as folder:
            subprocess.run(["weston-screenshooter"], cwd=folder, check=True)
            (shot,) = glob.glob(os.path.join(folder, "*.png"))
            with Image.open(shot) as screen:
                return screen.convert("RGB").getbbox() is not None

    @staticmethod
    def end(process):
        if Wayland.has_keyboard:
            subprocess.run(["xdotool", "key", "Escape"], check=True)
        else:
            process.terminate()


PLATFORMS = {platform.name: platform for platform in (X11, Wayland)}


def text_of(accessible):
    """The text a control shows, or None where it has no text to read."""
    try:
        text = accessible.queryText()
    except NotImplementedError:
        return None
    return ask(lambda: text.getText(0, -1), "a control's text")


# A control of the window as a screen reader first reads it; its role and
# name stay as they are while the program runs.
Control = collections.namedtuple("Control", "accessible role name")


class Program:
    """The program, started with the accessibility bridge on and found on the bus."""

    def __init__(self, command):
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM=PLATFORM.name)
        self.process = subprocess.Popen(command, env=environment)
        found = lambda value: value is not None
        self.application = wait_for(self._find_application, STARTUP_SECONDS, done=found)
        if self.application is None:
            self.process.kill()
            self.process.wait()
            raise RuntimeError("the program did not appear on the accessibility bus")
        self.window = wait_for(self._find_window, STARTUP_SECONDS, done=found)
        if self.window is None:
            self.close()
            raise RuntimeError("the program's window did not appear with all its controls")
        if not wait_for(lambda: PLATFORM.shows(self.window), STARTUP_SECONDS, step=0.5):
            self.close()
            raise RuntimeError("the program's window did not show on the screen")
        self.children = [self._read_control(index) for index in range(CONTROL_COUNT)]

    def _find_application(self):
        if self.process.poll() is not None:
            raise RuntimeError(f"the program ended with status {self.process.returncode}")
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.get_process_id() == self.process.pid:
                return application
        return None

    def _find_window(self):
        for window in self.application:
            if window is not None and window.getRoleName() == "dialog" and window.childCount == CONTROL_COUNT:
                return window
        return None

    def _read_control(self, index):
        accessible = ask(lambda: self.window.getChildAtIndex(index), f"the window's control {index}")
        role = ask(accessible.getRoleName, f"the role of control {index}", lambda role: role not in (None, "", "invalid"))
        return Control(accessible, role, ask(lambda: accessible.name, f"the name of control {index}"))

    def controls(self, role):
        return [control for control in self.children if control.role == role]

    def named(self, name, role):
        """The one control of the role with the name."""
        found = [control.accessible for control in self.controls(role) if control.name == name]
        if len(found) != 1:
            raise AssertionError(f"{len(found)} controls of the role {role} named {name!r}")
        return found[0]

    def close(self):
        """Ends the program as the platform lets a user; the status is the program's."""
        PLATFORM.end(self.process)
        try:
            return self.process.wait(timeout=ENDING_SECONDS)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            return None


program = None


def assert_texts(test, role, expected):
    """Each control of the role named in expected shows the text given there."""
    for name, text in expected.items():
        with test.subTest(name=name):
            test.assertEqual(text_of(program.named(name, role)), text)


def setUpModule():
    global program
    program = Program(PROGRAM)


def tearDownModule():
    status = program.close()
    if status != PLATFORM.ending_status:
        raise RuntimeError(f"the program ended with status {status}, not {PLATFORM.ending_status}")


class Names(unittest.TestCase):
    def test_every_picker_and_check_box_has_a_name_of_its_own_that_is_not_its_value(self):
        pickers = program.controls("combo box")
        check_boxes = program.controls("check box")
        self.assertEqual(len(pickers), 135)
        self.assertEqual(len(check_boxes), 32)
        for picker in pickers:
            value = text_of(picker.accessible)
            self.assertTrue(value, picker.name)
            self.assertTrue(picker.name)
            self.assertNotEqual(picker.name, value)
        for check_box in check_boxes:
            self.assertTrue(check_box.name)
        names = [control.name for control in pickers + check_boxes]
        self.assertEqual(len(names), len(set(names)))

    def test_every_result_is_read_by_its_name(self):
        for name in RESULTS:
            with self.subTest(name=name):
                self.assertIsNotNone(text_of(program.named(name, "label")))

    def test_named_controls_from_the_window_texts(self):
        pickers = {
            "CH05 Bit Rate (Kbps)": "32",
            "CH21 Resolution": "D1",
            "CH32 Audio": "ON",
            "All CH01 to CH16 Resolution": "D1",
            "All CH17 to CH32 FPS": "1",
            "HDD Size (GB)": "250",
        }
        assert_texts(self, "combo box", pickers)
        self.assertEqual(program.named("CH05", "check box").description,
                         "When checked, CH05 takes part in the calculation")
        program.named("16CH", "radio button")
        # Column headings are read on one line, as they are meant.
        headings = [label.name for label in program.controls("label")]
        self.assertEqual(headings.count("Bit Rate (Kbps)"), 2)
        self.assertFalse([name for name in headings if "\n" in name])
        for name in ("CH05 Data/Hour (Mbyte)", "CH17 Data/Day (Gbyte)", "Total Data/Hour (Mbyte)", "HDD Size"):
            with self.subTest(name=name):
                self.assertIsNotNone(text_of(program.named(name, "label")))


class Calculate(unittest.TestCase):
    def test_the_results_report_their_figures_after_calculate(self):
        button = program.named("Calculate", "push button")
        action = button.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        self.assertIn("Press", names)
        action.doAction(names.index("Press"))
        total = program.named("Total Data/Hour (Mbyte)", "label")
        self.assertEqual(wait_for(lambda: text_of(total) == START["totalHour"], ANSWER_SECONDS), True, text_of(total))
        figures = {
            "Total Data/Day (Gbyte)": START["totalDay"],
            "HDD Size": START["capacity"] + " GB",
            "HDD Full record time (Hour)": START["fullHours"],
            "HDD Full record time (Day)": START["fullDays"],
            "CH01 Data/Hour (Mbyte)": START["channelHour"],
            "CH16 Data/Day (Gbyte)": START["channelDay"],
        }
        assert_texts(self, "label", figures)


if __name__ == "__main__":
    arguments = sys.argv[1:]
    platform = "xcb"
    if arguments and arguments[0].startswith("--platform="):
        platform = arguments.pop(0).partition("=")[2]
    if not arguments or platform not in PLATFORMS:
        sys.exit(__doc__)
    PLATFORM = PLATFORMS[platform]
    PROGRAM = arguments
    unittest.main(argv=sys.argv[:1], verbosity=2)
