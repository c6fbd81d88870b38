# Sourced by the release tests that start an installed game in a real X server, as a desktop starts
# it: a private Xvfb, the checks on the running game, the splash clicked through, the main window
# closed as from its title bar. The test that sources this defines fail MESSAGE, which must not
# return.

source "$(dirname -- "${BASH_SOURCE[0]}")/../support/PrivateXServer.sh"

# start_x_server WORK_FOLDER: a private X server, its output in WORK_FOLDER/xvfb.log; sets DISPLAY
# (exported) and x_server_pid.
start_x_server() {
    start_private_x_server "$1/xvfb.log" || fail "no X server of our own could be started"
}

stop_x_server() {
    stop_private_x_server
}

# expect_game_in_folder PID GAME FOLDER: PID is the program GAME (the launcher replaced itself with
# it), working in FOLDER, holding FOLDER's record open, and that record is a fresh 0.
expect_game_in_folder() {
    local pid=$1 game=$2 folder=$3
    [ "$(readlink "/proc/$pid/exe")" = "$game" ] ||
        fail "the launcher did not start $game but $(readlink "/proc/$pid/exe")"
    [ "$(readlink "/proc/$pid/cwd")" = "$folder" ] || fail "the game runs in $(readlink "/proc/$pid/cwd")"
    ls -l "/proc/$pid/fd" | grep -qF -- "-> $folder/Images/Rec.txt" ||
        fail "the game does not hold the player's record open"
    [ "$(od -An -c "$folder/Images/Rec.txt" | tr -s ' ')" = " 0 \r \n" ] || fail "the new record is not 0"
}

# wait_for_splash PID: sets splash_window to the first window of PID's to be visible, within 20 s.
# Qt marks its windows with the process's id.
wait_for_splash() {
    splash_window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$1" | head -n 1) ||
        fail "no window within 20 s"
}

# click_through_splash PID: the logo, a click, the tutorial, a click; the clicks apart, so that they
# are not one double click. Sets main_window to the next window of PID's to be visible (the splash
# is hidden by then) and checks its title. Names will not find it: xdotool matches them without
# regard to case, and the splash is "pellora".
click_through_splash() {
    local pid=$1 WIDTH HEIGHT X Y SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$splash_window")"
    for _ in 1 2; do
        xdotool mousemove --window "$splash_window" $((WIDTH / 2)) $((HEIGHT / 2)) click 1
        sleep 0.7
    done
    main_window=
    for _ in $(seq 200); do
        main_window=$(xdotool search --onlyvisible --pid "$pid" | grep -vx "$splash_window" | head -n 1) && break
        sleep 0.1
    done
    [ -n "$main_window" ] || fail "no main window after the splash"
    [ "$(xdotool getwindowname "$main_window")" = Pellora ] ||
        fail "the window after the splash is $(xdotool getwindowname "$main_window")"
}

# close_main_window PID CLOSE_WINDOW_PROGRAM: closes main_window as from its title bar's close box
# (there is no window manager here to ask it, so the helper sends the request a window manager
# would) and waits for the game, a child of the caller, to end. Sets game_status.
close_main_window() {
    local pid=$1 close_window=$2
    "$close_window" "$main_window"
    timeout 20 tail --pid="$pid" -f /dev/null ||
        fail "the game did not end when its main window was closed; its windows:" \
            "$(xdotool search --onlyvisible --pid "$pid" | tr '\n' ' ')$(grep State "/proc/$pid/status")"
    game_status=0
    wait "$pid" || game_status=$?
}
