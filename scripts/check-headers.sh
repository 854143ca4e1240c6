#!/usr/bin/env bash
# Compiles every header of src/ on its own (syntax only), so that none leans on what an earlier
# file of its unity batch happened to include: a new file that reorders a batch cannot then break
# the build. A project header that is not included where it is used fails. Runs from the test
# build's flags (scripts/build.sh test first) and before a stop with scripts/check-sanitizers.sh.
#   scripts/check-headers.sh [header...]     only these headers (all of src/ when none is named)
#   scripts/check-headers.sh --changed       the headers changed since the branch left main (commits
#                                            and the working tree) and the headers that include
#                                            them by name: what the test run checks (test
#                                            header_check), a few seconds a header; on main itself
#                                            nothing. Exits 77 (skipped) outside a git checkout.
# ZENTAVO_HEADER_BUILD=dir takes the flags of another build folder; ZENTAVO_HEADER_JOBS=N the jobs;
# ZENTAVO_HEADER_LIMIT=N (default 40) the most headers --changed checks with their includers
# (past it, the changed headers alone).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${ZENTAVO_HEADER_BUILD:-build-test}"
[ -f "$build/build.ninja" ] || { echo "Build the tests first: scripts/build.sh test" >&2; exit 2; }
work="$build/header-check"
[ "${1:-}" != "--changed" ] || work="$build/header-check-changed"
mkdir -p "$work"
if [ "${1:-}" = "--changed" ]; then
    git rev-parse --git-dir >/dev/null 2>&1 || { echo "Not a git checkout: header check skipped."; exit 77; }
    base=""
    for ref in main origin/main; do
        if git rev-parse --verify -q "$ref" >/dev/null; then
            base=$(git merge-base HEAD "$ref")
            break
        fi
    done
    [ -n "$base" ] || { echo "No main branch to compare with: header check skipped."; exit 77; }
    { git diff --name-only --diff-filter=d "$base" -- 'src/*.h'
      git ls-files --others --exclude-standard -- 'src/*.h'; } | sort -u > "$work/changed"
    cp "$work/changed" "$work/list"
    if [ -s "$work/changed" ]; then
        # "Name.h" and "folder/Name.h" alike
        sed 's|.*/||; s|$|"|' "$work/changed" > "$work/patterns"
        grep -rlF --include='*.h' -f "$work/patterns" src | sort -u > "$work/includers" || true
        sort -u "$work/changed" "$work/includers" > "$work/with-includers"
        if [ "$(wc -l < "$work/with-includers")" -le "${ZENTAVO_HEADER_LIMIT:-40}" ]; then
            cp "$work/with-includers" "$work/list"
        else
            echo "Many headers include the changed ones: checking the changed headers alone."
        fi
    fi
elif [ $# -gt 0 ]; then
    printf '%s\n' "$@" > "$work/list"
else
    find src -name '*.h' | sort > "$work/list"
fi
if [ ! -s "$work/list" ]; then
    echo "No header to check."
    exit 0
fi
# The include folders and definitions of the program, which links every library.
# grep stops at the first match, so ninja may end on a closed pipe: that is no failure.
flags=$({ ninja -C "$build" -t commands zentavo 2>/dev/null || true; } | grep -m1 -E ' -c [^ ]*src/app/' |
    grep -oE '(-I|-isystem |-D)[^ ]+' | tr '\n' ' ')
pch=()
# A whole run takes Qt's headers from one precompiled header; a few headers are faster without.
if [ "$(wc -l < "$work/list")" -gt 60 ]; then
    cat > "$work/qt.h" <<'QT'
#include <QtCore>
#include <QtGui>
#include <QtPrintSupport>
#include <QtSql>
#include <QtWidgets>
QT
    # shellcheck disable=SC2086
    g++ -std=c++20 $flags -fPIC -x c++-header "$work/qt.h" -o "$work/qt.h.gch"
    pch=(-include "$work/qt.h")
fi
pchflags="${pch[*]:-}"
export flags pchflags
# shellcheck disable=SC2016
xargs -P "${ZENTAVO_HEADER_JOBS:-$(nproc)}" -I{} sh -c 'g++ -std=c++20 $flags -fPIC -w $pchflags -fsyntax-only -x c++ {} 2>&1 >/dev/null | grep -m1 "error" | sed "s|^|{}: |"' < "$work/list" > "$work/errors"
if [ -s "$work/errors" ]; then
    cat "$work/errors"
    echo "Headers that do not compile on their own: $(cut -d: -f1 "$work/errors" | sort -u | wc -l)" >&2
    exit 1
fi
echo "$(wc -l < "$work/list") headers compile on their own."
