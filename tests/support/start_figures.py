"""What Calculate shows on the window as it starts, for the Python tests: the
figures of StartFigures.h beside this file, read from its lines
`.name = "text",`, so that C++ and Python tests hold the programs to one set
of texts.

    START["totalHour"]  ->  "704.74"
"""
import pathlib
import re

NAMES = ("channelHour", "channelDay", "totalHour", "totalDay", "capacity", "fullHours", "fullDays")


def _read():
    header = pathlib.Path(__file__).resolve().with_name("StartFigures.h").read_text()
    figures = dict(re.findall(r'^ +\.(\w+) = "([^"]*)",$', header, re.MULTILINE))
    if tuple(figures) != NAMES:
        raise ImportError(f"StartFigures.h gives {sorted(figures)}, not the figures {NAMES}")
    return figures


START = _read()
