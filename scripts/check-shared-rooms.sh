#!/usr/bin/env bash
# Checks that the rooms of ui/shared (one folder and library each) include one another one
# way only. Reads every #include "room/Header.h" of a room's sources and fails when
#   - a room includes another that its CMakeLists.txt does not link (shared<room>),
#   - a room includes a header of its own room or another without naming the room, or
#   - the includes between rooms run in a circle.
# Prints what each room uses. Usage: scripts/check-shared-rooms.sh
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/../ui/shared"
mapfile -t rooms < <(find . -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort)
status=0
declare -A uses

for room in "${rooms[@]}"; do
    uses[$room]=""
    while IFS=: read -r file included; do
        if [[ "$included" != */* ]]; then
            if compgen -G "*/$included" >/dev/null; then
                echo "$room/$file includes \"$included\" without its room"
                status=1
            fi
            continue
        fi
        other="${included%%/*}"
        if [ ! -d "$other" ] || [ "$other" = "$room" ]; then
            continue
        fi
        if ! grep -qw "shared$other" "$room/CMakeLists.txt"; then
            echo "$room/$file includes \"$included\", but $room does not link shared$other"
            status=1
        fi
        [[ " ${uses[$room]} " == *" $other "* ]] || uses[$room]+=" $other"
    done < <(cd "$room" && grep -o '^#include "[^"]*"' -- *.h *.cpp | sed 's/#include "\(.*\)"/\1/')
    echo "$room uses:${uses[$room]:- nothing}"
done

# Takes away, round by round, the rooms that use no room still left; what stays uses itself
# through a circle.
left=("${rooms[@]}")
while [ "${#left[@]}" -gt 0 ]; do
    next=()
    for room in "${left[@]}"; do
        for other in ${uses[$room]}; do
            if [[ " ${left[*]} " == *" $other "* ]]; then
                next+=("$room")
                break
            fi
        done
    done
    if [ "${#next[@]}" -eq "${#left[@]}" ]; then
        echo "includes run in a circle through, or up to one, among: ${left[*]}"
        exit 1
    fi
    left=("${next[@]}")
done

exit "$status"
