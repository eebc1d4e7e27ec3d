#!/usr/bin/env bash
# mondrel-plan against jq on three large plans from tools/make-big-plan.py,
# every channel written out as its own object:
#   many-channels:    10,000 recorders of 32 channels (about 28 MB)
#   many-recorders:   100,000 recorders of one channel (about 17 MB)
#   one-recorder:     one recorder of 100,000 channels (about 9 MB)
# each without retention targets and with a target on every recorder (whose
# JSON then holds the disk options of 14 sizes). For each, times
# `mondrel-plan --format json` and `jq -c .` on the same file as whole
# processes, side by side (hyperfine), measures the peak memory of each (GNU
# time, alternating runs), and prints both ratios. The goals: at most half of
# jq's time without targets, at most jq's time with them, and less memory
# than jq on every plan. Last, the HTML report of the first plan (without
# targets) against its JSON output: at most twice the time, and memory that
# follows the plan as the JSON's does.
#
#   bash tools/bench-plan.sh        # MONDREL_BENCH_ROUNDS=10 by default
#   MONDREL_BENCH_BUILD=build/mine bash tools/bench-plan.sh   # another release build folder
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-missing.sh cmake make g++ nlohmann-json3-dev libcli11-dev jq hyperfine time python3

rounds="${MONDREL_BENCH_ROUNDS:-10}"
build="${MONDREL_BENCH_BUILD:-build/release}"
cmake --preset release -B "$build" >/dev/null
cmake --build "$build" -j 2 --target mondrel-plan >/dev/null
planner="$build/plan/mondrel-plan"

work=build/bench-plan
mkdir -p "$work"
shapes=("many-channels 10000 32" "many-recorders 100000 1" "one-recorder 1 100000")
# Without targets, and with a target on every recorder; the time each may take of jq's.
targets=("none 0.5" "every 1.0")

# compare NAME LABEL_A COMMAND_A LABEL_B COMMAND_B: the two commands' times
# side by side (hyperfine), then their peak resident memory in KB in
# alternating runs of the very same commands, into $work/NAME-*.
compare() {
  local name=$1 label_a=$2 command_a=$3 label_b=$4 command_b=$5
  hyperfine --warmup 1 --runs "$rounds" --export-json "$work/$name-times.json" \
    --command-name "$label_a" "$command_a" --command-name "$label_b" "$command_b"
  : > "$work/$name-memory.txt"
  for _ in $(seq "$rounds"); do
    /usr/bin/time -f "$label_a %M" -a -o "$work/$name-memory.txt" sh -c "exec $command_a"
    /usr/bin/time -f "$label_b %M" -a -o "$work/$name-memory.txt" sh -c "exec $command_b"
  done
}

plans=()
for shape in "${shapes[@]}"; do
  read -r name recorders channels <<<"$shape"
  for target in "${targets[@]}"; do
    read -r which goal <<<"$target"
    plan="$work/$name-targets-$which.json"
    [ -f "$plan" ] || python3 tools/make-big-plan.py "$plan" "$recorders" "$channels" --targets "$which"
    echo
    echo "== $name, targets: $which: $recorders recorders of $channels channels, $plan, $(du -m "$plan" | cut -f1) MB"
    compare "$name-targets-$which" mondrel-plan "$planner --format json $plan > /dev/null" \
      jq "jq -c . $plan > /dev/null"
    plans+=("$name-targets-$which $goal")
  done
done

# The report of the largest plan beside its JSON, as whole processes writing files.
report_plan="$work/many-channels-targets-none.json"
export SOURCE_DATE_EPOCH=0
echo
echo "== report of many-channels"
compare report json "$planner --format json $report_plan -o $work/report.json" \
  html "$planner --format html $report_plan -o $work/report.html"

python3 - "$work" "${plans[@]}" <<'PY'
import json, statistics, sys
work, plans = sys.argv[1], [plan.split() for plan in sys.argv[2:]]


def medians(name):
    """The median time in s and peak memory in MB of each command of one comparison."""
    runs = json.load(open(f"{work}/{name}-times.json"))["results"]
    times = {r["command"]: statistics.median(r["times"]) for r in runs}
    memory = {}
    for line in open(f"{work}/{name}-memory.txt"):
        command, kb = line.split()
        memory.setdefault(command, []).append(int(kb))
    return times, {command: statistics.median(values) / 1024 for command, values in memory.items()}


print()
print(f"{'plan':30}{'mondrel-plan':>14}{'jq':>10}{'time ratio':>12}{'goal':>6}{'MB':>8}{'jq MB':>8}"
      f"{'memory ratio':>14}")
all_met = True
planner_times = {}
for name, goal in plans:
    times, peak = medians(name)
    planner_times[name] = times["mondrel-plan"]
    time_ratio = times["mondrel-plan"] / times["jq"]
    memory_ratio = peak["mondrel-plan"] / peak["jq"]
    all_met = all_met and time_ratio <= float(goal) and memory_ratio < 1
    print(f"{name:30}{times['mondrel-plan']:>12.3f} s{times['jq']:>8.3f} s{time_ratio:>12.2f}{goal:>6}"
          f"{peak['mondrel-plan']:>8.1f}{peak['jq']:>8.1f}{memory_ratio:>14.2f}")
print(f"goal (time ratio at most the goal, memory ratio below 1, on every plan): {'met' if all_met else 'NOT met'}")
print()
for name in sorted({name.rsplit("-targets-", 1)[0] for name, _ in plans}):
    cost = planner_times[f"{name}-targets-every"] / planner_times[f"{name}-targets-none"]
    print(f"{name}: a target on every recorder takes {cost:.2f} times the planner's time without targets")

times, peak = medians("report")
ratio = times["html"] / times["json"]
print()
print(f"report of many-channels: html {times['html']:.3f} s, json {times['json']:.3f} s, time ratio {ratio:.2f}; "
      f"peak {peak['html']:.1f} MB, json {peak['json']:.1f} MB")
print(f"goal (html at most twice the json's time): {'met' if ratio <= 2 else 'NOT met'}")
PY
