#!/usr/bin/env bash
# Plays Pellora for real: an X server, the real program, real clicks and keys.
#
# Starts the game in a fresh folder holding the generated pictures and a record of 0, checks that the
# splash came up without loading a font, clicks the splash and the tutorial away, moves a ball and waits for it to land, refuses a restart with Esc, quits
# through the quit picture and Enter, and checks that the game ended with status 0 and left the record
# file as it was.
#
# There is no window manager: every window stands where the program puts it, and the program gives the
# keyboard to the window it activates. What the screen shows is read from Xvfb's frame buffer, which
# it keeps in a file.
#
# usage: play_for_real.sh GAME IMAGES_DIR
# exit status: 0 played and quit cleanly, 1 failed, 77 skipped (Xvfb, xdotool or xdpyinfo is not installed)
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 GAME IMAGES_DIR" >&2
    exit 2
fi
skip=77
for tool in Xvfb xdotool xdpyinfo; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed"
        exit $skip
    fi
done
# The game runs in a folder of its own.
game=$(realpath "$1")
images=$(realpath "$2")

# The main window's layout: client size, the board's corner and pitch, the quit picture's middle.
readonly splash_size="331 251" main_size="550 402"
readonly board_left=10 board_top=15 pitch=41 restart_x=430 restart_y=285 quit_x=429 quit_y=352
# Bounds for every wait, in seconds: well under the test's own time limit.
readonly start_wait=20 step_wait=5

work=$(mktemp -d)
game_pid=
x_server_wait=$start_wait
source "$(dirname -- "$0")/../support/PrivateXServer.sh"
cleanup() {
    if [ -n "$game_pid" ]; then
        kill "$game_pid" 2>/dev/null || true
        wait "$game_pid" 2>/dev/null || true
    fi
    stop_private_x_server
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

fail() {
    echo "FAILED: $*"
    if [ -s "$work/game.log" ]; then
        echo "--- the game's output"
        cat "$work/game.log"
    fi
    if [ -s "$work/xvfb.log" ]; then
        echo "--- the X server's output"
        cat "$work/xvfb.log"
    fi
    exit 1
}

running() { [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; }

# wait_until SECONDS WHAT COMMAND...: runs COMMAND until it succeeds. Fails after SECONDS, and at once
# when the game has ended meanwhile.
wait_until() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        if [ -n "$game_pid" ] && ! running; then
            fail "the game ended while waiting for $what"
        fi
        [ "$SECONDS" -lt "$deadline" ] || fail "no $what after $seconds s"
        sleep 0.05
    done
}

[ -x "$game" ] || fail "no program at $game: build the project first"
for picture in "$images"/*.bmp; do
    [ -e "$picture" ] || fail "no pictures in $images: build the project first"
done
mkdir "$work/Images"
cp "$images"/*.bmp "$work/Images/"
printf '0\r\n' >"$work/Images/Rec.txt"
cp "$work/Images/Rec.txt" "$work/record-before"
files_in() { (cd "$1" && printf '%s\n' *); }
files_in "$work/Images" >"$work/files-before"

# Xvfb keeps its frame buffer in a file in the work folder, which is how this test reads the screen.
start_private_x_server "$work/xvfb.log" -fbdir "$work" || fail "no display of our own for the X server"

# The frame buffer file: an XWD header, a colour map, then the rows of the screen.
frame=$work/Xvfb_screen0
header_field() { od -An -tu4 --endian=big -j $(($1 * 4)) -N 4 "$frame" | tr -d ' '; }
if [ "$(header_field 7)" != 0 ] || [ "$(header_field 11)" != 32 ]; then
    fail "the frame buffer is not 32-bit pixels in LSB-first order"
fi
pixels_at=$(($(header_field 0) + 12 * $(header_field 19)))
row_bytes=$(header_field 12)

# pixel X Y: the screen's colour there, as rrggbb.
pixel() {
    local blue green red
    read -r blue green red < <(od -An -tx1 -j $((pixels_at + $2 * row_bytes + $1 * 4)) -N 3 "$frame")
    echo "$red$green$blue"
}

click() {
    xdotool mousemove --sync "$1" "$2" click 1
}

# The game's visible windows, one a line: id, width, height, left, top.
visible_windows() {
    local id WIDTH HEIGHT X Y
    for id in $(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null || true); do
        eval "$(xdotool getwindowgeometry --shell "$id")"
        echo "$id $WIDTH $HEIGHT $X $Y"
    done
}

# only_window "WIDTH HEIGHT": succeeds when the one visible window of the game has this size, and sets
# win_id to it and win_x and win_y to its top-left corner. Any other window (an error box) fails the test at once.
only_window() {
    local windows id width height x y
    windows=$(visible_windows)
    [ -n "$windows" ] || return 1
    [ "$(wc -l <<<"$windows")" = 1 ] || fail "more than one window: $windows"
    read -r id width height x y <<<"$windows"
    if [ "$width $height" != "$1" ]; then
        # The splash may still be seen for a moment while it gives way to the main window.
        [ "$width $height" = "$splash_size" ] && return 1
        fail "a window of $width × $height showed: $(xdotool getwindowname "$id")"
    fi
    win_id=$id
    win_x=$x
    win_y=$y
}

(cd "$work" && exec env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS QT_QPA_PLATFORM=xcb "$game") \
    >"$work/game.log" 2>&1 &
game_pid=$!

# The splash first, alone: the logo, the tutorial after one click, closed by a second click elsewhere
# on the picture (the same place twice in quick succession would be a double click).
wait_until $start_wait "splash window" only_window "$splash_size"
splash_x=$win_x
splash_y=$win_y
splash_picture() {
    local x y
    while read -r x y; do
        pixel $((splash_x + x)) $((splash_y + y))
    done <<<$'60 60\n166 124\n280 200'
}
shows_other_than() { [ "$(splash_picture)" != "$1" ]; }
logo=$(splash_picture)
# The splash shows no text, and reaching it must not wake the font database, the largest cost of
# starting (the start-up benchmark measures the time): the fonts come with the main window.
fonts_mapped() { grep -qE '/fontconfig/|/fonts/' "/proc/$game_pid/maps"; }
if fonts_mapped; then
    fail "the fonts were loaded before the splash window showed"
fi
click $((splash_x + 100)) $((splash_y + 100))
wait_until $step_wait "tutorial" shows_other_than "$logo"
click $((splash_x + 220)) $((splash_y + 160))
wait_until $step_wait "main window after the splash" only_window "$main_size"
main_id=$win_id
main_x=$win_x
main_y=$win_y
wait_until $step_wait "fonts for the main window's boxes" fonts_mapped
# The board is played with the keys as well: the main window takes the keyboard as it shows.
has_keyboard() { [ "$(xdotool getwindowfocus)" = "$1" ]; }
wait_until $step_wait "keyboard for the main window" has_keyboard "$main_id"

cell_x() { echo $((main_x + board_left + $1 * pitch + 20)); }
cell_y() { echo $((main_y + board_top + $1 * pitch + 20)); }

# The board as 81 characters, row by row: '.' an empty cell, 'o' a ball. Empty cells are the ones
# showing the colour most cells show.
read_board() {
    local col row colours
    colours=$(for row in $(seq 0 8); do
        for col in $(seq 0 8); do
            pixel "$(cell_x "$col")" "$(cell_y "$row")"
        done
    done)
    local empty
    empty=$(sort <<<"$colours" | uniq -c | sort -rn | head -n 1 | awk '{print $2}')
    board=$(while read -r colour; do [ "$colour" = "$empty" ] && printf . || printf o; done <<<"$colours")
    balls=$(tr -cd o <<<"$board" | wc -c)
}
# read_board until two reads in a row agree: a repaint reaches the screen in pieces.
read_settled_board() {
    local previous
    read_board
    for _ in $(seq 20); do
        previous=$board
        read_board
        [ "$board" != "$previous" ] || return 0
    done
    fail "the board never settled"
}
ball_at() { [ "${board:$(($2 * 9 + $1)):1}" = o ]; }
board_drawn() {
    read_settled_board
    [ "$balls" -ge 1 ] && [ "$balls" -le 5 ]
}
wait_until $step_wait "balls on the board" board_drawn

# A ball and an empty neighbour: a move of one step always has a route.
move=
for row in $(seq 0 8); do
    for col in $(seq 0 8); do
        ball_at "$col" "$row" || continue
        for step in "1 0" "-1 0" "0 1" "0 -1"; do
            read -r step_col step_row <<<"$step"
            goal_col=$((col + step_col))
            goal_row=$((row + step_row))
            if [ $goal_col -ge 0 ] && [ $goal_col -le 8 ] && [ $goal_row -ge 0 ] && [ $goal_row -le 8 ] &&
                ! ball_at $goal_col $goal_row; then
                move="$col $row $goal_col $goal_row"
                break 3
            fi
        done
    done
done
[ -n "$move" ] || fail "no ball with an empty neighbour on $board"
read -r from_col from_row to_col to_row <<<"$move"
balls_before=$balls
click "$(cell_x "$from_col")" "$(cell_y "$from_row")"
click "$(cell_x "$to_col")" "$(cell_y "$to_row")"
# Landed: the ball on its goal and three new balls, or a line taken off.
landed() {
    read_settled_board
    { [ "$balls" = $((balls_before + 3)) ] && ball_at "$to_col" "$to_row"; } || [ "$balls" -lt "$balls_before" ]
}
wait_until $step_wait "landing of the ball moved from ($from_col, $from_row) to ($to_col, $to_row)" landed
only_window "$main_size" || fail "the main window has gone"

question_shown() { xdotool search --onlyvisible --pid "$game_pid" --name '^Confirm$' >/dev/null 2>&1; }

# Restart asked and refused with Esc: the board stays as it was, and the keys come back to the board.
board_before=$board
click $((main_x + restart_x)) $((main_y + restart_y))
wait_until $step_wait "question after the restart picture" question_shown
xdotool key Escape
wait_until $step_wait "keyboard back for the main window after the question" has_keyboard "$main_id"
# The question stood over the board; what it hid shows again once the game has repainted it.
shows_board() {
    read_settled_board
    [ "$board" = "$1" ]
}
wait_until $step_wait "board as before the refused restart" shows_board "$board_before"

# Quit: the picture asks, Enter on the fresh question answers Yes.
click $((main_x + quit_x)) $((main_y + quit_y))
wait_until $step_wait "question after the quit picture" question_shown
xdotool key Return
pid=$game_pid
game_pid=
deadline=$((SECONDS + step_wait))
while kill -0 "$pid" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || { game_pid=$pid; fail "the game did not end after the quit"; }
    sleep 0.05
done
status=0
wait "$pid" || status=$?
[ "$status" = 0 ] || fail "the game ended with status $status"

cmp -s "$work/record-before" "$work/Images/Rec.txt" ||
    fail "the record file changed: $(od -An -c "$work/Images/Rec.txt")"
files_in "$work/Images" | cmp -s "$work/files-before" - ||
    fail "the Images folder changed: $(files_in "$work/Images" | tr '\n' ' ')"
echo "played: a ball moved from ($from_col, $from_row) to ($to_col, $to_row), restart refused, quit with" \
    "status 0, record intact"
