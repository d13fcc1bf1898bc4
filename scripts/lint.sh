#!/usr/bin/env bash
# Runs clang-tidy over the C++ files of a built preset, and qmllint over the templates:
#   lint.sh [PRESET] [--qml | --changed | FILE...]
# Without files, every file of the preset's compile database, which takes about an hour at two jobs; with
# --changed, the .cpp files that differ from HEAD; with --qml, no C++ at all. Fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=release
case "${1:-}" in release | dev | asan) preset=$1 && shift ;; esac
build=build/$preset
[ -f "$build/compile_commands.json" ] || { echo "Build the $preset preset first" >&2; exit 2; }

# clang cannot read g++'s precompiled headers, so it reads the headers themselves, under another name.
lint=$build/lint
mkdir -p "$lint"
python3 - "$build" "$lint" <<'PYTHON'
import json, re, shutil, sys
from pathlib import Path

build, lint = Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve()
commands = []
for entry in json.loads((build / "compile_commands.json").read_text()):
    if "/_deps/" in entry["file"] or "_autogen/" in entry["file"] or entry["file"].startswith(str(build)):
        continue

    def plain(match):
        header = Path(match.group(1))
        copy = lint / (header.parent.name.removesuffix(".dir") + ".hxx")
        if not copy.exists() or copy.read_bytes() != header.read_bytes():
            shutil.copyfile(header, copy)
        return f"-include {copy}"

    command = re.sub(r"-include (\S+/cmake_pch\.hxx)", plain, entry["command"])
    entry["command"] = command.replace(" -Winvalid-pch", "").replace(" -Werror", "")
    commands.append(entry)
(lint / "compile_commands.json").write_text(json.dumps(commands, indent=1))
PYTHON

files=("$@")
[ "${1:-}" != --changed ] ||
    mapfile -t files < <(git diff --name-only --diff-filter=d HEAD -- '*.cpp' && git ls-files --others --exclude-standard -- '*.cpp')

status=0
if [ "${1:-}" = --qml ]; then
    :
elif (($#)); then
    ((${#files[@]} == 0)) || clang-tidy -p "$lint" --quiet "${files[@]}" || status=1
else
    run-clang-tidy -p "$lint" -j "${JOBS:-2}" -quiet >"$lint/clang-tidy.txt" 2>&1 || status=1
    sed 's/\x1b\[[0-9;]*m//g' "$lint/clang-tidy.txt" | grep -E '(warning|error): ' | sort -u || true
fi

# The templates meet in one folder, as they do in the application's resources, so that one finds another.
rm -rf "$lint/templates"
find src -path '*/templates/*.qml' | while read -r template; do
    below=${template#*/templates/}
    mkdir -p "$lint/templates/$(dirname "$below")"
    # Qt's own names (Qt.AlignLeft) come with QtQml, which the application has without asking, and which an
    # import in the module would make slower. It goes on the first line, so that the findings keep their lines.
    if grep -q 'Qt\.' "$template"; then
        sed '1s/$/; import QtQml/' "$template" >"$lint/templates/$below"
    else
        cp "$template" "$lint/templates/$below"
    fi
done
find "$lint/templates" -name '*.qml' -print0 | xargs -0 /usr/lib/qt6/bin/qmllint --unused-imports disable -I "$build/qml" || status=1
exit $status
