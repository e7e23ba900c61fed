#!/usr/bin/env bash
# Checks formatting and runs clang-tidy on the project's own sources, checks that the rooms
# of ui/shared include one another one way only, and runs shellcheck on its shell scripts. A missing tool is reported as skipped rather than failing the run.
# Usage: scripts/lint.sh [build-dir]
set -uo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit 1
root="$(pwd)"
build_dir="${1:-build/default}"
status=0

# Tracked and new files alike, so a change is checked before it is committed; build trees
# are ignored by git and so left out.
if ! listed=$(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h') ||
    [ -z "$listed" ]; then
    echo "lint: cannot list the sources with git"
    exit 1
fi
mapfile -t sources <<<"$listed"

if command -v clang-format >/dev/null; then
    echo "clang-format: ${#sources[@]} files"
    clang-format --dry-run --Werror "${sources[@]}" || status=1
else
    echo "skipped: clang-format not installed"
fi

echo "ui/shared rooms:"
"$root/scripts/check-shared-rooms.sh" || status=1

# The commands by their #! line, the libraries they source by their shellcheck line; -x
# follows what each sources (.shellcheckrc says where to look), so it sees their variables.
if command -v shellcheck >/dev/null; then
    scripts=()
    while IFS= read -r file; do
        if [ -f "$file" ] && head -n 1 "$file" | grep -qE '^(#!.*bash|# shellcheck shell=)'; then
            scripts+=("$file")
        fi
    done < <(git ls-files --cached --others --exclude-standard)
    echo "shellcheck: ${#scripts[@]} files"
    shellcheck -x "${scripts[@]}" || status=1
else
    echo "skipped: shellcheck not installed"
fi

if ! command -v clang-tidy >/dev/null; then
    echo "skipped: clang-tidy not installed"
    exit "$status"
fi

database="$build_dir/compile_commands.json"
if [ ! -f "$database" ]; then
    # The Qt tests include moc output, which only a build generates.
    echo "no $database: building the default preset first"
    cmake --preset default && cmake --build --preset default || exit 1
fi

units=()
for source in "${sources[@]}"; do
    [[ "$source" == *.cpp ]] || continue
    if grep -qF "\"$root/$source\"" "$database"; then
        units+=("$root/$source")
    else
        echo "clang-tidy: not in $database, not checked: $source"
    fi
done
echo "clang-tidy: ${#units[@]} files"

if command -v run-clang-tidy >/dev/null; then
    # run-clang-tidy takes regular expressions; match each path exactly.
    pattern="^($(printf '%s\n' "${units[@]}" | sed 's/[][\.*^$+?(){}|]/\\&/g' | paste -sd'|'))\$"
    run-clang-tidy -quiet -p "$build_dir" "$pattern" || status=1
else
    for unit in "${units[@]}"; do
        clang-tidy --quiet -p "$build_dir" "$unit" || status=1
    done
fi

exit "$status"
