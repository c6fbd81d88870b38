#!/bin/bash
# The check NoGameStateWrites.sh against its sample: it must fail, and report exactly the sample's
# lines that end in "// caught".
# Usage: NoGameStateWritesTest.sh GAME_HEADER
set -uo pipefail

here=$(dirname "$0")
sample=$here/NoGameStateWritesSample.txt

report=$(bash "$here/NoGameStateWrites.sh" "$1" "$sample" 2>/dev/null)
status=$?
if ((status != 1)); then
  echo "the check ended with $status on the sample, not 1"
  exit 1
fi
reported=$(sed -n 's/^[^:]*:\([0-9]*\):.*/\1/p' <<<"$report")
expected=$(grep -n '// caught$' "$sample" | cut -d: -f1)
if [[ $reported != "$expected" ]]; then
  echo "lines reported (<) against lines that write (>):"
  diff <(echo "$reported") <(echo "$expected")
  exit 1
fi
echo "the check reports the $(wc -l <<<"$expected") writes of the sample and nothing else"
