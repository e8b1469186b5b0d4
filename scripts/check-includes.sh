#!/usr/bin/env bash
# Each layer includes only the layers below it: engine/ nothing of game/ or app/, game/ nothing
# of app/, and none of them tests/ or bench/. Every library sees the whole repository as its
# include folder, so the compiler would not object.
#
# Usage: check-includes.sh [ROOT]   (ROOT defaults to the repository holding this script)
# Prints FILE:LINE for each include that breaks the rule and exits 1; exits 0 when none does.
set -euo pipefail

root=${1:-"$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"}
cd "$root"

declare -A refused=(
    [engine]="game app tests bench"
    [game]="app tests bench"
    [app]="tests bench"
)

# Sets `target` to the path without "." and ".." steps; empty when it climbs out of the root.
normalise() {
    local -a parts=() kept=()
    local part
    target=
    IFS=/ read -ra parts <<<"$1"
    for part in "${parts[@]}"; do
        case $part in
            "" | .) ;;
            ..)
                ((${#kept[@]} > 0)) || return 0
                unset 'kept[-1]'
                ;;
            *) kept+=("$part") ;;
        esac
    done
    local IFS=/
    target="${kept[*]}"
}

status=0
include_line='^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^>"]+)[>"]'
for layer in engine game app; do
    [[ -d $layer ]] || continue
    while IFS= read -r -d '' file; do
        while IFS= read -r hit; do
            line=${hit%%:*}
            text=${hit#*:}
            [[ $text =~ $include_line ]] || continue
            path=${BASH_REMATCH[2]}
            # A quoted include is looked for beside the file first, then from the root.
            if [[ ${BASH_REMATCH[1]} == '"' && -e "${file%/*}/$path" ]]; then
                path="${file%/*}/$path"
            fi
            normalise "$path"
            top=${target%%/*}
            [[ $target == */* ]] || continue
            for other in ${refused[$layer]}; do
                if [[ $top == "$other" ]]; then
                    echo "$file:$line: $layer/ must not include $other/ ($target)"
                    status=1
                fi
            done
        done < <(grep -nE "$include_line" "$file" || true)
    done < <(find "$layer" -type f \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' \) -print0 |
        sort -z)
done
exit $status
