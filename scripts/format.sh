#!/usr/bin/env bash
# Formats the C++ and QML files. With --changed, only those that differ from HEAD; with --check, changes
# nothing and fails when a file is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-}

files() {
    if [ "$mode" = --changed ]; then
        git diff --name-only --diff-filter=d HEAD -- "$@"
        git ls-files --others --exclude-standard -- "$@"
    else
        for pattern; do find . -name build -prune -o -name "$pattern" -print; done
    fi
}
each() { xargs -r -d '\n' -P "${JOBS:-$(nproc)}" "$@"; }

export QMLFORMAT=/usr/lib/qt6/bin/qmlformat LC_ALL=C.UTF-8
if [ "$mode" = --check ]; then
    files '*.h' '*.cpp' | each -n 20 clang-format --dry-run --Werror
    files '*.qml' | each -n 1 sh -c '$QMLFORMAT "$0" | cmp -s - "$0" || { echo "$0 is not formatted"; exit 1; }'
else
    files '*.h' '*.cpp' | each -n 20 clang-format -i
    files '*.qml' | each -n 1 sh -c 'text=$($QMLFORMAT "$0") && { echo "$text" | cmp -s - "$0" || echo "$text" >"$0"; }'
fi
