#!/bin/sh
# Runs one libFuzzer target for $FUZZ_SECONDS seconds (60 unless set) and fails on any finding.
#
#   RunFuzzer.sh FUZZER SEED_CORPUS WORK_FOLDER [libFuzzer options...]
#
# What the fuzzer adds to its corpus goes to WORK_FOLDER/corpus, kept between runs so that each run
# starts where the last one stopped; the seeds in the repository are only read. A crash, a leak, a
# timeout or running out of memory leaves its input in WORK_FOLDER/findings, makes the run fail and
# shows the end of the fuzzer's log. Prints one line: executions, time, corpus size.
set -u

fuzzer=$1
seeds=$2
work=$3
shift 3
seconds=${FUZZ_SECONDS:-60}
case $seconds in
""|*[!0-9]*|0) echo "FUZZ_SECONDS must be a whole number of seconds above 0" >&2; exit 2 ;;
esac
name=$(basename "$fuzzer")

mkdir -p "$work/corpus" "$work/findings"
rm -f "$work/summary"
rm -f "$work/findings/"*
log="$work/fuzz.log"

# -timeout: one input that takes this long is a hang worth reporting.
"$fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$work/findings/" "$@" "$work/corpus" "$seeds" >"$log" 2>&1
status=$?

runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
findings=$(ls -A "$work/findings")
if [ "$status" -ne 0 ] || [ -n "$findings" ] || [ -z "$runs" ]; then
    tail -n 60 "$log"
    echo "$name: FAILED (exit status $status) after ${runs:-an unknown number of} executions; findings in $work/findings: ${findings:-none}"
    exit 1
fi
corpus=$(ls -A "$work/corpus" | wc -l)
echo "$name: $runs executions in $seconds s, $((runs / seconds)) per second, $corpus inputs in its corpus, no finding" | tee "$work/summary"
