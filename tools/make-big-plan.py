#!/usr/bin/env python3
"""Writes a large plan for mondrel-plan's benchmark (tools/bench-plan.sh):
by default 10,000 recorders of 32 channels, every channel written out as its
own object (about 28 MB); the benchmark also asks for 100,000 recorders of one
channel and for one recorder of 100,000 channels. Every third recorder has a
retention target, or none (--targets none) or every one (--targets every).
The choices come from a fixed seed, so every run writes the same file.

    python3 tools/make-big-plan.py plan.json [recorders] [channels] [--targets third|none|every]
"""
import argparse
import random

RESOLUTIONS = ["D1", "HD1", "CIF", "WD1", "WHD1", "WCIF"]
BIT_RATES = [32, 64, 128, 256, 512, 768, 1024, 1536, 2048, 4096]
PLACES = ["north gate", "south gate", "car park", "lobby", "loading bay", "stairs"]


def channel(rng, number):
    name = f'"name": "Camera {number:02d} at the {rng.choice(PLACES)}", '
    audio = "true" if rng.random() < 0.5 else "false"
    if rng.random() < 0.25:
        return (f'{{{name}"resolution": "{rng.choice(RESOLUTIONS)}", '
                f'"fps": {rng.randint(1, 30)}, "audio": {audio}}}')
    return f'{{{name}"bit_rate_kbps": {rng.choice(BIT_RATES)}, "audio": {audio}}}'


# Which recorders have a retention target.
HAS_TARGET = {"third": lambda number: number % 3 == 0, "none": lambda number: False, "every": lambda number: True}


def recorder(rng, number, channels, has_target):
    head = f'    {{"name": "Site {number // 10 + 1} recorder {number % 10 + 1}", "disk_gb": {rng.choice([500, 1000, 2000, 4000, 8000])}'
    # The same choices are drawn whichever recorders have a target, so that the plans differ in that alone.
    days = rng.choice([7, 14, 30, 90])
    if has_target(number):
        head += f', "retention_days": {days}'
    rows = ",\n".join("        " + channel(rng, k + 1) for k in range(channels))
    return f'{head},\n      "channels": [\n{rows}]}}'


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("path", help="the plan file to write")
    parser.add_argument("recorders", nargs="?", type=int, default=10000, help="how many recorders")
    parser.add_argument("channels", nargs="?", type=int, default=32, help="channels of each recorder")
    parser.add_argument("--targets", choices=sorted(HAS_TARGET), default="third",
                        help="which recorders have a retention target (default: every third)")
    args = parser.parse_args()
    rng = random.Random(12)
    with open(args.path, "w", encoding="utf-8") as out:
        out.write('{"recorders": [\n')
        out.write(",\n".join(recorder(rng, r, args.channels, HAS_TARGET[args.targets]) for r in range(args.recorders)))
        out.write("\n]}\n")


if __name__ == "__main__":
    main()
