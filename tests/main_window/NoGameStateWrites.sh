#!/bin/bash
# The main window hands every pick and tick to the rules and changes no game state itself; this check
# keeps it so. It fails, naming file and line, wherever a source writes a variable that the rules'
# header declares `extern` (Score, Selected, Balls…) or a field of a ball (Picture, Phase…): an
# assignment, plain or compound, also through an index or a member; ++ or --; a changing call such
# as .fill( or .reset(; std::swap or std::exchange. Reads, comparisons and names that only contain a
# variable's name (SetScoreText, bestScore) pass. Comments are not read.
#
# Usage: NoGameStateWrites.sh GAME_HEADER PATH...   (a PATH is a folder of .cpp and .h files, or a file)
set -euo pipefail

header=$1
shift

# `extern std::int32_t Score; // …` gives Score.
variables=$(sed -n 's/^extern [^;]*[^A-Za-z0-9_]\([A-Za-z_][A-Za-z0-9_]*\);.*/\1/p' "$header" | paste -sd'|')
# The data fields of class TBall: `Type Name = …;` and `Type Name{};` lines of its body.
fields=$(sed -n '/^class TBall/,/^};/{s://.*::;/[()]/d;s/^.*[^A-Za-z0-9_]\([A-Za-z_][A-Za-z0-9_]*\) *\(= *[^;]*\|{}\);.*/\1/p}' \
  "$header" | paste -sd'|')
if [[ -z $variables || -z $fields ]]; then
  echo "no game variables or ball fields found in $header" >&2
  exit 2
fi

variable="(?<![\\w.])(?<!->)(?:$variables)\\b"     # the variable itself, not a member of something else
field="(?:\\.|->)\\s*(?:$fields)\\b"                 # a ball's field, reached through . or ->
reach="(?:\\s*\\[[^\\]]*\\]|\\s*(?:\\.|->)\\s*\\w+)*" # then any indexes and members
change="\\s*(?:(?:[-+*/%&|^]|<<|>>)?=(?!=)|\\+\\+|--|(?:\\.|->)\\s*(?:fill|reset|swap|release|assign|emplace|clear|push_back)\\s*\\()"
write="(?:$variable|$field)$reach$change"
write+="|(?:\\+\\+|--)\\s*(?:$variable|[\\w\\[\\]]*$field)"
write+="|std::(?:swap|exchange)\\s*\\([^;]*(?:$variable|$field)"

found=0
while IFS= read -r file; do
  # Line numbers stay those of the file: each comment is cut from its line, the line is kept.
  while IFS=: read -r line _; do
    echo "$file:$line: $(sed -n "${line}p" "$file")"
    found=1
  done < <(sed 's://.*$::' "$file" | grep -nP "$write" || true)
done < <(for path in "$@"; do
           if [[ -d $path ]]; then find "$path" -name '*.cpp' -o -name '*.h' | sort; else echo "$path"; fi
         done)

if ((found)); then
  echo "The lines above change the game's state; only the rules may (rules/Pick.cpp, rules/Turn.cpp…)." >&2
  exit 1
fi
echo "No game state written in: $*"
