#!/usr/bin/env bash
# Fails when a C++ source of the project differs from what clang-format makes of it.
# Run `scripts/check-format.sh --fix` to format them in place.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "clang-format is not installed"; exit 1; }
mapfile -t files < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find src tests -name '*.cpp' -o -name '*.h')
# One clang-format per core, each over an equal share of the files: on one core the check is
# the longest test of a run.
jobs=$(nproc)
per=$(((${#files[@]} + jobs - 1) / jobs))
if [ "${1:-}" = "--fix" ]; then
    printf '%s\0' "${files[@]}" | xargs -0 -P "$jobs" -n "$per" clang-format -i
else
    printf '%s\0' "${files[@]}" | xargs -0 -P "$jobs" -n "$per" clang-format --dry-run --Werror
fi
