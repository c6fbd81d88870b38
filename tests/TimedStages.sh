#!/usr/bin/env bash
# Runs the stages of `make test` one after another, stopping at the first that fails, and prints at
# the end how long each one took: the wall time, and the processor time (user + system) of all it ran.
#
#   TimedStages.sh NAME COMMAND [NAME COMMAND ...]
#
# Exits with the status of the stage that failed, or 0.
set -u

# The processor time of this shell's finished children so far, in seconds, into `cpu`. `times` must
# run in this shell itself: in a command substitution it would count the subshell's children only.
times_file=$(mktemp)
children_seconds() {
    times >"$times_file"
    cpu=$(tail -n 1 "$times_file" | awk '{
        total = 0
        for (i = 1; i <= 2; ++i) { split($i, part, "m"); total += part[1] * 60 + part[2] }
        printf "%.1f", total
    }')
}

now() { date +%s.%N; }

rows=()
print_rows() {
    printf '\n%-34s %10s %16s\n' "stage of make test" "wall (s)" "processor (s)"
    local row
    for row in "${rows[@]}"; do printf '%s\n' "$row"; done
}
trap 'print_rows; rm -f "$times_file"' EXIT

status=0
while [ $# -ge 2 ]; do
    name=$1 command=$2
    shift 2
    children_seconds
    wall_start=$(now) cpu_start=$cpu
    bash -c "$command" || status=$?
    wall=$(awk -v a="$wall_start" -v b="$(now)" 'BEGIN { print b - a }')
    children_seconds
    cpu=$(awk -v a="$cpu_start" -v b="$cpu" 'BEGIN { print b - a }')
    verdict=""
    [ "$status" -eq 0 ] || verdict="  (failed)"
    rows+=("$(printf '%-34s %10.1f %16.1f%s' "$name" "$wall" "$cpu" "$verdict")")
    [ "$status" -eq 0 ] || exit "$status"
done
exit 0
