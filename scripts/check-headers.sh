#!/usr/bin/env bash
# Compiles every header of src/ on its own (syntax only), so that none leans on what an earlier
# file of its unity batch happened to include: a new file that reorders a batch cannot then break
# the build. Qt's headers come from one precompiled header, which keeps the run to about a minute;
# a project header that is not included where it is used still fails. Runs from the test build's
# flags (scripts/build.sh test first) and before a stop with scripts/check-sanitizers.sh.
#   scripts/check-headers.sh [header...]     only these headers
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-test
[ -f "$build/build.ninja" ] || { echo "Build the tests first: scripts/build.sh test" >&2; exit 2; }
work="$build/header-check"
mkdir -p "$work"
# The include folders and definitions of the program, which links every library.
flags=$(ninja -C "$build" -t commands zentavo 2>/dev/null | grep -m1 -E ' -c [^ ]*src/app/' |
    grep -oE '(-I|-isystem |-D)[^ ]+' | tr '\n' ' ')
cat > "$work/qt.h" <<'QT'
#include <QtCore>
#include <QtGui>
#include <QtPrintSupport>
#include <QtSql>
#include <QtWidgets>
QT
# shellcheck disable=SC2086
g++ -std=c++20 $flags -fPIC -x c++-header "$work/qt.h" -o "$work/qt.h.gch"
if [ $# -gt 0 ]; then printf '%s\n' "$@"; else find src -name '*.h' | sort; fi > "$work/list"
export flags work
# shellcheck disable=SC2016
xargs -P "${ZENTAVO_HEADER_JOBS:-$(nproc)}" -I{} sh -c 'g++ -std=c++20 $flags -fPIC -w -include "$work/qt.h" -fsyntax-only -x c++ {} 2>&1 >/dev/null | grep -m1 "error" | sed "s|^|{}: |"' < "$work/list" > "$work/errors"
if [ -s "$work/errors" ]; then
    cat "$work/errors"
    echo "Headers that do not compile on their own: $(cut -d: -f1 "$work/errors" | sort -u | wc -l)" >&2
    exit 1
fi
echo "$(wc -l < "$work/list") headers compile on their own."
