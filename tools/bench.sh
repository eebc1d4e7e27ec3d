#!/usr/bin/env bash
# Builds and runs every benchmark, installing what is missing first:
#   1. the dialog handlers over the in-memory window (Google Benchmark);
#   2. the same handlers over the real Win32 window under Wine;
#   3. start-up until the dialog is shown and closed again, and peak working
#      set, of NewMondrel.exe against a minimal dialog program and against
#      the calculator's own window shown bare, in alternating runs;
#   4. the same start-up as whole Wine processes, timed by hyperfine;
#   5. the size of each executable.
# The machine may be shared: every comparison alternates its runs and
# reports medians and ratios. MONDREL_BENCH_ROUNDS sets the rounds of step 3.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-missing.sh cmake make g++ libgtest-dev libgmock-dev libbenchmark-dev hyperfine python3 \
  nlohmann-json3-dev libcli11-dev \
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 fonts-wine xvfb xauth

rounds=${MONDREL_BENCH_ROUNDS:-15}
jobs=$(nproc)
cmake --preset bench >/dev/null
cmake --build --preset bench -j "$jobs"
cmake --preset bench-windows >/dev/null
cmake --build --preset bench-windows -j "$jobs"

win=build/bench-windows
program=$win/shell/NewMondrel.exe
minimal=$win/bench/win32/MinimalDialog.exe
bare=$win/bench/win32/TemplateOnlyDialog.exe
driver=$win/bench/win32/MondrelStartupDriver.exe
# A Wine prefix of the benchmarks' own, so that no test run shares its server.
export MONDREL_WINEPREFIX="$PWD/build/wineprefix-bench"

echo "== 1. Handlers over the in-memory window"
build/bench/bench/handler_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

echo "== 2. Handlers over the real Win32 window, under Wine"
bash tools/wine-run.sh "$win/bench/win32/MondrelHandlerTimings.exe"

echo "== 3a. Start-up and peak working set: NewMondrel.exe (A) against the minimal dialog (B)"
bash tools/wine-run.sh "$driver" "$rounds" "$program" "$minimal" | tail -4
echo "== 3b. Start-up and peak working set: NewMondrel.exe (A) against its own window shown bare (B)"
bash tools/wine-run.sh "$driver" "$rounds" "$program" "$bare" | tail -4

echo "== 4. Whole Wine processes (driver and program), hyperfine"
source tools/wine-env.sh
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  wineserver -p
  hyperfine --warmup 1 --runs "$0" --export-json build/bench/hyperfine.json \
    -n NewMondrel "wine $1 1 $2" -n minimal "wine $1 1 $3"
  wineserver -k' "$(( (rounds + 1) / 2 ))" "$driver" "$program" "$minimal"
python3 -c '
import json, sys
results = {r["command"]: r for r in json.load(open("build/bench/hyperfine.json"))["results"]}
a, b = results["NewMondrel"]["median"], results["minimal"]["median"]
print(f"median NewMondrel {a:.3f} s   minimal {b:.3f} s   ratio {a / b:.3f}")'

echo "== 5. Executable sizes (as built, and without symbol tables)"
for exe in "$program" "$minimal" "$bare"; do
  x86_64-w64-mingw32-strip -o build/bench/stripped.exe "$exe"
  printf '%-45s %9d bytes   stripped %9d bytes\n' "$exe" "$(stat -c %s "$exe")" "$(stat -c %s build/bench/stripped.exe)"
done
