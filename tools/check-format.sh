#!/usr/bin/env bash
# Checks every C++ source against .clang-format and names each file that
# differs; `clang-format -i FILE` mends one. Installs clang-format if missing.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-missing.sh clang-format

unformatted=()
while IFS= read -r -d '' file; do
  clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done < <(git ls-files -z '*.cpp' '*.h')

if [ ${#unformatted[@]} -gt 0 ]; then
  echo "These files differ from the project's style (.clang-format); run clang-format -i on them:" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
echo "Formatting: every C++ source follows .clang-format."
