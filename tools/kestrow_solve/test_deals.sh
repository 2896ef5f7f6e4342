#!/usr/bin/env bash
# Fills data/catalogue/test_deals.txt, the chooser's chance of winning: kestrow-solve tries every game on
# the same few game numbers for the same few seconds each, and the table records per game how many of
# those deals it won and how many it played. With games named (ids or names), only their lines are made
# again; the others stay as they are.
#
# usage: tools/kestrow_solve/test_deals.sh [--dir PROGRAM_FOLDER] [--table FILE] [--jobs N] [GAME ...]
#   --dir    the program folder holding GAMES.DAT, kestrow-solve and kestrow-play (default build/release/bin)
#   --table  the table to write (default data/catalogue/test_deals.txt)
#   --jobs   solver processes at once (default 3)
set -euo pipefail

# Every game gets the same trial, so the figures compare across the catalogue. Changing these means
# running the whole catalogue again.
readonly NUMBERS=(1 2000000000000 4000000000000 6000000000000 8000000000000)
readonly SECONDS_EACH=5
readonly SOLVER_OPTIONS=(--budget 100000000 --seconds "$SECONDS_EACH")

root=$(cd "$(dirname "$0")/../.." && pwd)
program_folder=$root/build/release/bin
table=$root/data/catalogue/test_deals.txt
jobs=3
wanted=()
while (($#)); do
    case $1 in
        --dir) program_folder=$2; shift 2 ;;
        --table) table=$2; shift 2 ;;
        --jobs) jobs=$2; shift 2 ;;
        -h | --help) sed -n '2,10s/^# \{0,1\}//p' "$0"; exit 0 ;;
        -*) echo "test_deals.sh: unknown option $1" >&2; exit 2 ;;
        *) wanted+=("$1"); shift ;;
    esac
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The catalogue as "id<TAB>name", narrowed to the games named.
"$program_folder/kestrow-play" --dir "$program_folder" --list | cut -f1,3 > "$work/catalogue"
if ((${#wanted[@]})); then
    for game in "${wanted[@]}"; do
        awk -F'\t' -v g="$game" '$1 == g || tolower($2) == tolower(g)' "$work/catalogue" > "$work/match"
        if [[ ! -s $work/match ]]; then
            echo "test_deals.sh: no game \"$game\" in $program_folder" >&2
            exit 1
        fi
        cat "$work/match" >> "$work/games"
    done
    sort -u -o "$work/games" "$work/games"
else
    cp "$work/catalogue" "$work/games"
fi

# One deal: "id won", "id lost", or nothing when the game cannot be dealt. A search stopped from outside
# counts as lost.
try_deal() {
    local id=$1 number=$2 log status=0
    log=$(timeout $((SECONDS_EACH * 5 + 30)) "$SOLVER" --dir "$PROGRAM_FOLDER" --game "$id" --number "$number" \
        $SOLVER_OPTIONS_TEXT 2>&1 >/dev/null) || status=$?
    if ((status == 0)); then
        echo "$id won"
    elif ((status == 124)) || grep -q "^game $id number " <<< "$log"; then
        echo "$id lost"
    fi
}
export -f try_deal
export SOLVER=$program_folder/kestrow-solve PROGRAM_FOLDER=$program_folder SECONDS_EACH
export SOLVER_OPTIONS_TEXT="${SOLVER_OPTIONS[*]}"

cut -f1 "$work/games" | while read -r id; do
    for number in "${NUMBERS[@]}"; do echo "$id $number"; done
done | xargs -P "$jobs" -L 1 bash -c 'try_deal "$0" "$1"' > "$work/results"

# The new lines, "name | won | played", and the old lines of the games not tried again.
awk -F'\t' -v results="$work/results" '
    BEGIN { while ((getline line < results) > 0) { split(line, f, " "); played[f[1]]++; if (f[2] == "won") won[f[1]]++ } }
    { printf "%s | %d | %d\n", $2, won[$1], played[$1] }' "$work/games" > "$work/lines"
if [[ -f $table ]] && ((${#wanted[@]})); then
    awk -F'\t' '{ print tolower($2) }' "$work/games" > "$work/names"
    awk -F' [|] ' -v names="$work/names" '
        BEGIN { while ((getline name < names) > 0) redone[name] = 1 }
        !/^#/ && NF && !(tolower($1) in redone)' "$table" >> "$work/lines"
fi

{
    echo "# The chance of winning the game chooser shows: name | deals won | deals played."
    echo "# Made by tools/kestrow_solve/test_deals.sh: kestrow-solve ${SOLVER_OPTIONS[*]} on the game numbers"
    echo "# ${NUMBERS[*]} of every game."
    LC_ALL=C sort -f "$work/lines"
} > "$table"
