#!/usr/bin/env python3
"""Start-up rounds of two Qt probes on one display and one session bus.

Each round starts both probes once, in a shuffled order, one after the
other. A probe prints "first-paint-ns N" (monotonic clock) when its window
has painted for the first time and then quits. Per run this measures the
time from the start of the process to its first paint, the time until the
process has ended, and its peak resident memory. Per round it takes the
ratios of the probe to the baseline; rounds run close together share the
machine's load, so the ratios hold still where the absolute times swing.

usage: qt-startup-rounds.py ROUNDS WARMUP BASELINE PROBE [CSV]
"""

import os
import random
import statistics
import subprocess
import sys
import time


def run_once(path):
    """First paint and whole process in ms, peak resident memory in KiB."""
    start = time.monotonic_ns()
    child = subprocess.Popen([path], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    output = child.stdout.read().decode()
    _, status, usage = os.wait4(child.pid, 0)
    end = time.monotonic_ns()
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        sys.exit(f"{path} ended with status {child.returncode}")
    painted = [int(line.split()[1]) for line in output.splitlines() if line.startswith("first-paint-ns ")]
    if not painted:
        sys.exit(f"{path} reported no first paint")
    return (painted[0] - start) / 1e6, (end - start) / 1e6, usage.ru_maxrss


def spread(values):
    """Median and interquartile range."""
    q1, median, q3 = statistics.quantiles(values, n=4, method="inclusive")
    return median, q1, q3


def main():
    if len(sys.argv) not in (5, 6):
        sys.exit(__doc__)
    rounds, warmup = int(sys.argv[1]), int(sys.argv[2])
    probes = {"baseline": sys.argv[3], "probe": sys.argv[4]}
    seed = int.from_bytes(os.urandom(4), "little")
    shuffle = random.Random(seed)
    results = {name: [] for name in probes}
    for number in range(warmup + rounds):
        order = list(probes)
        shuffle.shuffle(order)
        measured = {name: run_once(probes[name]) for name in order}
        if number >= warmup:
            for name in probes:
                results[name].append(measured[name])

    if len(sys.argv) == 6:
        with open(sys.argv[5], "w") as csv:
            csv.write("round,baseline_paint_ms,baseline_process_ms,baseline_peak_kib,"
                      "probe_paint_ms,probe_process_ms,probe_peak_kib\n")
            for number, (base, probe) in enumerate(zip(results["baseline"], results["probe"])):
                csv.write(",".join(str(v) for v in (number, *base, *probe)) + "\n")

    load = os.getloadavg()
    print(f"{rounds} rounds after {warmup} warm-up rounds, shuffle seed {seed}, "
          f"load average {load[0]:.2f} {load[1]:.2f} {load[2]:.2f} on {os.cpu_count()} cores")
    measures = [("to first paint", 0, "ms"), ("whole process", 1, "ms"), ("peak memory", 2, "KiB")]
    print(f"{'':16}{'baseline median':>18}{'probe median':>18}   ratio median [IQR]")
    for label, index, unit in measures:
        base = [run[index] for run in results["baseline"]]
        probe = [run[index] for run in results["probe"]]
        ratios = [p / b for p, b in zip(probe, base)]
        median, q1, q3 = spread(ratios)
        print(f"{label:16}{statistics.median(base):>14.1f} {unit:3}{statistics.median(probe):>14.1f} {unit:3}"
              f"   {median:.3f} [{q1:.3f} .. {q3:.3f}]")


if __name__ == "__main__":
    main()
