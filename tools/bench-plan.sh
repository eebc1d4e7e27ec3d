#!/usr/bin/env bash
# mondrel-plan against jq on a large plan: 10,000 recorders of 32 channels,
# every channel written out as its own object (about 28 MB, from
# tools/make-big-plan.py). Times `mondrel-plan --format json` and
# `jq -c .` on the same file as whole processes, side by side (hyperfine),
# measures the peak memory of each (GNU time, alternating runs), and prints
# both ratios. The goal: at most half of jq's time, less memory than jq.
#
#   bash tools/bench-plan.sh        # MONDREL_BENCH_ROUNDS=10 by default
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-missing.sh cmake make g++ nlohmann-json3-dev libcli11-dev jq hyperfine time python3

rounds="${MONDREL_BENCH_ROUNDS:-10}"
cmake --preset release >/dev/null
cmake --build --preset release -j 2 --target mondrel-plan >/dev/null

work=build/bench-plan
mkdir -p "$work"
plan="$work/plan.json"
[ -f "$plan" ] || python3 tools/make-big-plan.py "$plan"
planner=build/release/plan/mondrel-plan
planner_command="$planner --format json $plan > /dev/null"
jq_command="jq -c . $plan > /dev/null"
echo "Plan: $plan, $(du -m "$plan" | cut -f1) MB"

hyperfine --warmup 1 --runs "$rounds" --export-json "$work/times.json" \
  --command-name mondrel-plan "$planner_command" --command-name jq "$jq_command"

# Peak resident memory in KB, alternating the two programs.
: > "$work/memory.txt"
for _ in $(seq "$rounds"); do
  /usr/bin/time -f "mondrel-plan %M" -a -o "$work/memory.txt" "$planner" --format json "$plan" > /dev/null
  /usr/bin/time -f "jq %M" -a -o "$work/memory.txt" jq -c . "$plan" > /dev/null
done

python3 - "$work/times.json" "$work/memory.txt" <<'PY'
import json, statistics, sys
times = {r["command"]: statistics.median(r["times"]) for r in json.load(open(sys.argv[1]))["results"]}
memory = {}
for line in open(sys.argv[2]):
    name, kb = line.split()
    memory.setdefault(name, []).append(int(kb))
peak = {name: statistics.median(values) / 1024 for name, values in memory.items()}
print()
print(f"{'':14}{'time (median)':>15}{'peak memory (median)':>22}")
for name in ("mondrel-plan", "jq"):
    print(f"{name:14}{times[name]:>13.2f} s{peak[name]:>19.1f} MB")
time_ratio = times["mondrel-plan"] / times["jq"]
memory_ratio = peak["mondrel-plan"] / peak["jq"]
print(f"{'ratio':14}{time_ratio:>15.2f}{memory_ratio:>22.2f}")
met = time_ratio <= 0.5 and memory_ratio < 1
print(f"goal (time ratio at most 0.50, memory ratio below 1): {'met' if met else 'NOT met'}")
PY
