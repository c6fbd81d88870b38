#!/usr/bin/python3
"""Plays a whole game of Pellora as a blind player does, and checks what Orca says on the way.

usage: screen_reader_play.py GAME WORK_DIR ORCA_SPEECH_SCRIPT

Runs inside a session bus of its own and an X server of its own (screen_reader.sh makes both). Starts
Orca, then GAME in WORK_DIR (which holds Images/), and from the splash to the quit question does only
what a screen reader user can do: it reads the accessibility tree, invokes the objects' Press actions
and presses keys. After each step it checks the tree (the board read from its cells, the score, the
record, the status) and what Orca said.

The game is the staged one (StagedGame.cpp): its board and its seed are fixed, so a line, three new
balls and the end of the game come in three moves. It writes its board to its output, in nine rows
of '.' (empty) and '0'..'6' (a ball of that colour), which the test holds the cells' words against.

With PELLORA_ORCA_DEBUG_LOG=FILE in the environment, Orca writes its debug log to FILE.

exit status: 0 played, 1 failed (the reason on stdout, then what Orca said)
"""
import os
import re
import subprocess
import sys
import time

import pyatspi

from orca_session import (START_WAIT, STEP_WAIT, Failed, Game, Speech, key, notifications,
                          reading_keys_to, start_orca, stop_orca, tally)

# What the game says, as the player hears it.
STATUS_PICK, STATUS_PICKED, STATUS_MOVING = "Pick a ball", "Ball picked", "Ball moving"


def still_there(acc):
    try:
        return acc is not None and not acc.getState().contains(pyatspi.STATE_DEFUNCT)
    except Exception:
        return False


def said_all(utterances, *parts):
    """Fails unless every part is somewhere in what was said (case is ignored)."""
    spoken = " | ".join(utterances).lower()
    missing = [part for part in parts if part.lower() not in spoken]
    if missing:
        raise Failed(f"Orca did not say {missing}; it said: {utterances}")


class StagedGame(Game):
    """The staged game, which writes its board and its cells' place to its output."""

    def staged(self):
        """What the game wrote of itself, once it has written it all: its nine rows, and its cells'
        place in the main window, size and pitch, in pixels."""
        lines = [line.strip() for line in self.output()]
        rows = [line for line in lines if re.fullmatch(r"[.0-6]{9}", line)]
        cells = [re.fullmatch(r"cells at (\d+) (\d+), (\d+) pixels at a pitch of (\d+)", line)
                 for line in lines]
        cells = [tuple(int(n) for n in found.groups()) for found in cells if found]
        return (rows, cells[0]) if len(rows) == 9 and cells else None


game = None
# The words of each thing a cell holds, once learnt from the staged board.
cell_words = None


def wait_until(what, condition, seconds=STEP_WAIT):
    """Polls `condition` until it returns something other than None or False; objects that die while
    being read count as not yet. Fails after `seconds`, and at once when the game has ended meanwhile."""
    deadline = time.monotonic() + seconds
    trouble = ""
    while True:
        try:
            result = condition()
        except Failed as failure:
            result, trouble = None, f" ({failure})"
        except Exception as error:
            result, trouble = None, f" ({type(error).__name__}: {error})"
        # An accessible object without children is false in Python, as an empty list would be.
        if result is not None and result is not False:
            return result
        if game is not None and not game.running():
            raise Failed(f"the game ended (status {game.process.returncode}) while waiting for {what}")
        if time.monotonic() > deadline:
            raise Failed(f"no {what} after {seconds} s{trouble}")
        time.sleep(0.05)


def the_app():
    """The game's application object on the bus, None until it is there."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == game.process.pid:
            return app
    return None


def showing_windows():
    return [w for w in the_app() or [] if still_there(w) and w.getState().contains(pyatspi.STATE_SHOWING)]


def find(root, predicate):
    """The first object under `root`, depth first, for which `predicate` is true. Unlike pyatspi's own
    search it lets errors through, to be reported."""
    for index in range(root.childCount):
        child = root.getChildAtIndex(index)
        if child is None:
            continue
        if predicate(child):
            return child
        found = find(child, predicate)
        if found is not None:
            return found
    return None


def find_named(root, role, name):
    return find(root, lambda acc: acc.getRole() == role and acc.name == name)


def text_of(acc):
    """What the object shows as text: its text, or failing that its name."""
    try:
        text = acc.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return acc.name


def words(acc):
    """All an object says of itself: its name and its description."""
    return f"{acc.name}. {acc.description}" if acc.description else acc.name


def all_words(root):
    """Everything a window says, its objects' words one after the other."""
    said = [words(root)]
    for index in range(root.childCount):
        said.append(all_words(root.getChildAtIndex(index)))
    return " ".join(said)


def press(acc):
    action = acc.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    if "press" not in names:
        raise Failed(f"{acc.name!r} has no Press action, only {names}")
    action.doAction(names.index("press"))


def window_showing(predicate):
    """The first showing window for which `predicate` gives True or an object."""
    return next((w for w in showing_windows() if predicate(w) not in (None, False)), None)


# ---- the board ---------------------------------------------------------------------------------

def board_of(window):
    board = find(window, lambda acc: acc.getRole() == pyatspi.ROLE_TABLE and acc.name == "Board")
    if board is None:
        raise Failed("no table named Board in the main window")
    return board


def cell(board, col, row):
    return board.queryTable().getAccessibleAt(row, col)


def content(board, col, row):
    """What a cell's words say it holds, without where it is and whether it is picked. Fails when the
    words do not end with the cell's place, row and column counted from 1."""
    name = cell(board, col, row).name
    place = f", row {row + 1}, column {col + 1}"
    if not name.endswith(place):
        raise Failed(f"the words of cell ({col}, {row}) do not end with {place!r}: {name!r}")
    return name[:-len(place)].replace(", picked", "")


class Words:
    """What the cells say for each thing a cell can hold, '.' (empty) and '0'..'6' (a colour), learnt
    from the staged board: every cell that holds the same says the same, and no two things are said
    alike."""

    def __init__(self, board, rows):
        self.said = {}
        for row in range(9):
            for col in range(9):
                said = content(board, col, row)
                held = self.said.setdefault(rows[row][col], said)
                if held != said:
                    raise Failed(f"cells holding {rows[row][col]!r} say both {held!r} and {said!r}")
        if len(set(self.said.values())) != len(self.said):
            raise Failed(f"two things a cell holds are said alike: {self.said}")
        if len(self.said) != 8:
            raise Failed(f"the staged board holds other than 8 kinds of cell: {sorted(self.said)}")
        self.held = {said: held for held, said in self.said.items()}

    def board(self, board):
        """The board as nine rows of '.' and '0'..'6', read from the cells' words."""
        rows = []
        for row in range(9):
            line = ""
            for col in range(9):
                said = content(board, col, row)
                if said not in self.held:
                    raise Failed(f"cell ({col}, {row}) says {said!r}, which no cell said at first")
                line += self.held[said]
            rows.append(line)
        return rows


def board_text(rows):
    return "\n  ".join(rows)


def focused_cell(board):
    for index in range(board.childCount):
        child = board.getChildAtIndex(index)
        if child.getState().contains(pyatspi.STATE_FOCUSED):
            return index % 9, index // 9
    return None


def cells_on_screen(board, cells):
    """Where the cells say they are on the screen, held against where the X server has the main window
    and the cells' place in it, for a magnifier to follow. `cells` is the game's word for that place:
    left, top, size and pitch in pixels. Returns what is wrong, or nothing."""
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(game.process.pid),
                             "--name", "^Pellora$"], capture_output=True, text=True).stdout.split()
    if len(window) != 1:
        return f"not one window named Pellora on the screen but {window}"
    geometry = dict(line.split("=") for line in subprocess.run(
        ["xdotool", "getwindowgeometry", "--shell", window[0]],
        capture_output=True, text=True).stdout.split())
    left, top, size, pitch = cells
    left, top = left + int(geometry["X"]), top + int(geometry["Y"])
    for col, row in ((0, 0), (4, 0), (8, 3), (2, 8), (8, 8)):
        box = cell(board, col, row).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        wanted = (left + pitch * col, top + pitch * row, size, size)
        if (box.x, box.y, box.width, box.height) != wanted:
            return f"cell ({col}, {row}) says it is at {(box.x, box.y, box.width, box.height)}, not {wanted}"
    return ""


def makes_line(rows, col, row, colour):
    """Whether a ball of `colour` on (col, row) would stand in five or more of its colour in a row."""
    for dc, dr in ((1, 0), (0, 1), (1, 1), (1, -1)):
        run = 1
        for sign in (1, -1):
            c, r = col + sign * dc, row + sign * dr
            while 0 <= c < 9 and 0 <= r < 9 and rows[r][c] == str(colour):
                run += 1
                c, r = c + sign * dc, r + sign * dr
        if run >= 5:
            return True
    return False


# ---- keys alone: the side windows, the commands and the reading cursor ---------------------------

# What the measures of play by keys came to, printed with the result.
measures = {}


def board_pixels(cells):
    """The board's pixels as the X server has them on the screen, row by row, from the game's word
    for its cells' place (left, top, size, pitch) in the main window."""
    import gi
    gi.require_version("Gdk", "3.0")
    from gi.repository import Gdk
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(game.process.pid),
                             "--name", "^Pellora$"], capture_output=True, text=True).stdout.split()
    if len(window) != 1:
        raise Failed(f"not one window named Pellora on the screen but {window}")
    geometry = dict(line.split("=") for line in subprocess.run(
        ["xdotool", "getwindowgeometry", "--shell", window[0]],
        capture_output=True, text=True).stdout.split())
    left, top, _, pitch = cells
    root = Gdk.get_default_root_window()
    shot = Gdk.pixbuf_get_from_window(root, left + int(geometry["X"]), top + int(geometry["Y"]),
                                      9 * pitch, 9 * pitch)
    if shot is None:
        raise Failed("the screen could not be read")
    return shot.get_pixels()


def side_window_by_return(speech, what, *expected):
    """Return on the window that has the keys, as a click on its picture."""
    return speech.after(f"Return on {what}", lambda: key("Return"), *expected)


def commands_by_keys(speech, window, board):
    """Tab to each command, where Orca says its shortcut with its name; then help by F1, restart and
    quit by Ctrl+N and Ctrl+Q, each question refused with Escape: the board stays as it was."""
    rows = Turn(window, board).rows
    speech.after("Tab to the score", lambda: key("Tab"), "Score")
    for name, shortcut in (("Record", None), ("Restart", "Ctrl+N"), ("Help", "F1"), ("Quit", "Ctrl+Q")):
        speech.after(f"Tab to {name}", lambda: key("Tab"), name, *([shortcut] if shortcut else []))
    speech.after("Tab back to the board", lambda: key("Tab"), "row")
    if focused_cell(board) is None:
        raise Failed("Tab around the window did not come back to the board's current cell")

    speech.after("F1", lambda: key("F1"), "Help")
    help_window = wait_until("help window after F1", lambda: window_showing(
        lambda w: find(w, lambda a: a.name == "Help for the game:")))
    ok = find(help_window, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON)
    speech.after("the help's button", lambda: press(ok), "Pellora")
    wait_until("the help window gone after F1",
               lambda: window_showing(lambda w: w.name == help_window.name) is None)
    for keys, asked in (("ctrl+n", "restart"), ("ctrl+q", "quit")):
        speech.after(keys, lambda: key(keys), "Confirm", asked)
        question = wait_until(f"question after {keys}", lambda: window_showing(
            lambda w: w.getRole() == pyatspi.ROLE_DIALOG and w.name == "Confirm"))
        if asked not in all_words(question).lower():
            raise Failed(f"the question after {keys} reads {all_words(question)!r}")
        key("Escape")
        wait_until(f"the question after {keys} gone",
                   lambda: window_showing(lambda w: w.name == "Confirm") is None)
    settled(window, board, "the commands by keys, refused", rows=rows)


def row_sentence(rows, row):
    """What Alt+R says of a row: each ball with its column, each run of empty cells once."""
    parts, col = [], 0
    while col < 9:
        if rows[row][col] != ".":
            parts.append(f"{cell_words.said[rows[row][col]]}, column {col + 1}")
            col += 1
            continue
        last = col
        while last + 1 < 9 and rows[row][last + 1] == ".":
            last += 1
        parts.append(f"empty, column {last + 1}" if last == col else f"empty to column {last + 1}")
        col = last + 1
    return f"Row {row + 1}: " + "; ".join(parts) + "."


def reading_survey(speech, window, board, cells):
    """The whole board read with the reading keys alone: row by row with Alt+R, then every cell with
    Alt and the arrows, to and fro, and the cursor brought back to the current cell. Orca says each
    row and the last cell; nothing of the game changes, and the board's pixels are as they were."""
    turn = Turn(window, board)
    current = wait_until("the current cell", lambda: focused_cell(board))
    pixels = board_pixels(cells)

    # Row by row, from the top, each row said before the next key: the seconds from the first key to
    # the last row said.
    started = time.monotonic()
    for row in range(9):
        keys = ["alt+ctrl+Home"] if row == 0 else ["alt+Down"]
        speech.after(f"the reading cursor to row {row + 1} and Alt+R", lambda: key(*keys, "alt+r"),
                     row_sentence(turn.rows, row).rstrip("."))
    said_at = [at for at, text in speech.all() if "row 9:" in text.lower()]
    measures["seconds to read the board by rows"] = round(said_at[-1] - started, 1)

    # Then cell by cell, to and fro, at a brisk player's pace, and back to the current cell: the ring
    # shows on the screen while the cursor is apart, and leaves no pixel behind.
    walk = ["alt+ctrl+Home"]
    for row in range(9):
        walk += ["alt+Right" if row % 2 == 0 else "alt+Left"] * 8
        if row < 8:
            walk.append("alt+Down")
    speech.after("every cell with the reading keys",
                 lambda: subprocess.run(["xdotool", "key", "--delay", "100", *walk], check=True),
                 "row 9, column 9")
    if focused_cell(board) != (8, 8):
        raise Failed(f"the focus is on {focused_cell(board)} after the survey, not on the last cell")
    if current != (8, 8):
        if board_pixels(cells) == pixels:
            raise Failed("the reading cursor apart from the current cell shows nowhere on the screen")
        back = reading_keys_to((8, 8), current)
        speech.after("the reading cursor back", lambda: key(*back),
                     f"row {current[1] + 1}, column {current[0] + 1}")
    after = Turn(window, board)
    if (after.rows, after.score, after.record, after.status) != \
            (turn.rows, turn.score, turn.record, turn.status):
        raise Failed("the survey changed the game")
    wait_until("the board's pixels as they were before the survey", lambda: board_pixels(cells) == pixels, 5)


def reading_move(speech, window, board):
    """A move made with the reading keys alone: to a ball, Alt+Return; to an empty cell it can reach,
    Alt+Return. Counts the keys."""
    turn = Turn(window, board)
    start = wait_until("the current cell", lambda: focused_cell(board))
    ball = next((c, r) for r in range(9) for c in range(9) if turn.rows[r][c] != ".")
    goal = next(((c, r) for r in range(9) for c in range(9) if turn.rows[r][c] == "."
                 and (c, r) != start and not makes_line(turn.rows, c, r, turn.rows[ball[1]][ball[0]])
                 and abs(c - ball[0]) + abs(r - ball[1]) >= 6), None)
    if goal is None:
        raise Failed(f"no empty cell far from {ball} on\n  {board_text(turn.rows)}")
    to_ball = reading_keys_to(start, ball) + ["alt+Return"]
    speech.after("the reading keys onto a ball and Alt+Return", lambda: key(*to_ball), STATUS_PICKED)
    settled(window, board, "a pick by the reading keys", status=STATUS_PICKED)
    to_goal = reading_keys_to(ball, goal) + ["alt+Return"]
    speech.after("the reading keys onto an empty cell and Alt+Return", lambda: key(*to_goal), "new balls")
    colour = turn.rows[ball[1]][ball[0]]
    settled(window, board, "a move by the reading keys")
    if Turn(window, board).rows[goal[1]][goal[0]] != colour:
        raise Failed(f"the ball moved by the reading keys is not on {goal}")
    measures["keys for a move by the reading keys"] = len(to_ball) + len(to_goal)


# ---- the boxes, read by Tab ----------------------------------------------------------------------

# Tabs from the board to the furthest box, at most: the board, the boxes and the commands.
MOST_TABS = 8


def boxes_read_by_tab(speech, score, record):
    """Tabs from the board to the score box and on to the record box, as a player would, and checks
    that Orca reads each with its whole number (Orca reads a box's line run by run of its text's
    attributes: a short run once cut "10" to "1"); then Shift+Tabs back to the board."""
    wanted = [("score", re.compile(rf"\b{score}\b")), ("record", re.compile(rf"record:?\s*{record}\b", re.I))]
    tabs = 0
    while wanted:
        if tabs == MOST_TABS:
            raise Failed(f"{MOST_TABS} Tabs from the board never reached the {wanted[0][0]} box")
        said = speech.after(f"Tab {tabs + 1} from the board", lambda: key("Tab"))
        tabs += 1
        spoken = " | ".join(said)
        name, number = wanted[0]
        if name in spoken.lower():
            if not number.search(spoken):
                raise Failed(f"Orca read the {name} box without its whole number ({number.pattern}): {said}")
            wanted.pop(0)
    for back in range(tabs):
        speech.after(f"Shift+Tab {back + 1} back to the board", lambda: key("shift+Tab"))


# ---- the play ----------------------------------------------------------------------------------

def main_window():
    """The main window: the frame "Pellora" that holds the board (the splash's frame has the same name)."""
    return window_showing(lambda w: w.getRole() == pyatspi.ROLE_FRAME and w.name == "Pellora"
                          and find(w, lambda a: a.getRole() == pyatspi.ROLE_TABLE) is not None)


def box_text(window, name):
    """The number a box shows, as its text ends with it."""
    box = find(window, lambda a: a.name == name and a.getRole() != pyatspi.ROLE_PUSH_BUTTON)
    if box is None:
        raise Failed(f"no box named {name!r} in the main window")
    number = re.search(r"-?\d+$", text_of(box).strip())
    if number is None:
        raise Failed(f"the box {name!r} shows no number: {text_of(box)!r}")
    return number.group()


def status_of(window):
    statuses = (STATUS_PICK, STATUS_PICKED, STATUS_MOVING)
    status = find(window, lambda a: a.name in statuses)
    if status is None:
        raise Failed(f"the main window names none of {statuses}")
    return status.name


def command(window, name):
    button = find_named(window, pyatspi.ROLE_PUSH_BUTTON, name)
    if button is None:
        raise Failed(f"no button named {name!r} in the main window")
    return button


class Turn:
    """The main window read after a turn: the board, the score, the record and the status."""

    def __init__(self, window, board):
        self.rows = cell_words.board(board)
        self.score = box_text(window, "Score")
        self.record = box_text(window, "Record")
        self.status = status_of(window)

    def expect(self, what, rows=None, score=None, record=None, status=STATUS_PICK):
        if rows is not None and self.rows != rows:
            raise Failed(f"after {what} the cells say\n  {board_text(self.rows)}\n"
                         f"not\n  {board_text(rows)}")
        for name, found, wanted in (("score", self.score, score), ("record", self.record, record),
                                    ("status", self.status, status)):
            if wanted is not None and found != wanted:
                raise Failed(f"after {what} the {name} reads {found!r}, not {wanted!r}")


def settled(window, board, what, **expected):
    """The main window once the turn has ended: read until it reads as expected, or fail with the last
    reading."""
    last = []

    def reading():
        last[:] = [Turn(window, board)]
        last[0].expect(what, **expected)
        return last[0]

    try:
        return wait_until(what, reading)
    except Failed:
        if last:
            last[0].expect(what, **expected)
        raise


def with_cells(rows, changes):
    rows = [list(row) for row in rows]
    for (col, row), value in changes.items():
        rows[row][col] = value
    return ["".join(row) for row in rows]


def once(said, sent, *wanted):
    """Fails unless every sentence `sent` is among the notifications `said` exactly once, and some
    sentence sent begins with each of `wanted` (case is ignored)."""
    heard = notifications(said)
    for part in wanted:
        if not any(sentence.lower().startswith(part.lower()) for sentence in sent):
            raise Failed(f"the game sent no sentence beginning {part!r}, only {sent}")
    for sentence in sent:
        if heard.count(sentence) != 1:
            raise Failed(f"Orca said {sentence!r} {heard.count(sentence)} times, not once; it said: {said}")


def play(speech, folder):
    global game, cell_words
    game = StagedGame(sys.argv[1], folder)
    wait_until("game on the accessibility bus", the_app, START_WAIT)

    # The splash: the game's name and how to go on, pressed like a click; then the tutorial's steps,
    # pressed away in turn.
    def picture_saying(*parts):
        return lambda: find(the_app(), lambda a: still_there(a)
                            and "Action" in pyatspi.listInterfaces(a)
                            and all(part in words(a).lower() for part in parts))

    splash = wait_until("splash saying \"click to continue\"", picture_saying("click to continue"),
                        START_WAIT)
    if "pellora" not in words(splash).lower():
        raise Failed(f"the splash does not name the game: {words(splash)!r}")
    speech.wait_for("click to continue")
    said = side_window_by_return(speech, "the splash", "4.")
    tutorial = wait_until("tutorial after the splash", picture_saying("1.", "2.", "3.", "4."))
    said_all(said, *re.findall(r"[1-4]\. [^.!?]*", words(tutorial)))
    said = side_window_by_return(speech, "the tutorial", "Pellora", "Board")
    said_all(said, "Pellora", "Board")

    window = wait_until("main window \"Pellora\"", main_window, START_WAIT)
    board = board_of(window)
    if board.queryTable().nRows != 9 or board.queryTable().nColumns != 9:
        raise Failed("the board is no table of 9 rows and 9 columns")
    staged, cells = wait_until("the staged board in the game's output", game.staged)
    cell_words = wait_until("the cells' words", lambda: Words(board, staged))
    settled(window, board, "the start", rows=staged, score="0", record="0")
    on_screen = cells_on_screen(board, cells)
    if on_screen:
        raise Failed(on_screen)
    at = wait_until("current cell on the board", lambda: focused_cell(board))
    if at != (0, 0):
        raise Failed(f"the current cell starts on {at}, not on (0, 0)")

    # Turn 1 with the keys: onto a ball picks it; the ball of colour 0 under the free cell, moved up
    # onto it, takes the top row off.
    speech.after("Down onto a ball", lambda: key("Down"), STATUS_PICKED, lambda: cell(board, 0, 1).name)
    settled(window, board, "Down onto a ball", status=STATUS_PICKED)
    speech.after("Right four times, each onto a ball",
                 lambda: key("Right", "Right", "Right", "Right"), STATUS_PICKED,
                 lambda: cell(board, 4, 1).name)
    # The last key changes the row: Orca reads the new row while the ball sets off, and the move's
    # start and its landing are each heard once all the same.
    sent = len(game.announced())
    said = speech.after("Up onto the free cell, completing the top row", lambda: key("Up"),
                         STATUS_MOVING, "line of 5 taken off, row 1, columns 1 to 5", "10 points", "score 10")
    once(said, game.announced()[sent:], STATUS_MOVING, "line of 5")
    turn = settled(window, board, "a line", score="10", record="0",
                   rows=with_cells(staged, {(c, 0): "." for c in range(5)} | {(4, 1): "."}))
    boxes_read_by_tab(speech, score="10", record="0")

    # An empty cell, and the turn that brings three new balls: (5, 0) one cell left.
    speech.after("Left onto an empty cell", lambda: key("Left"), lambda: cell(board, 3, 0).name)
    speech.after("Right onto an empty cell", lambda: key("Right"))
    speech.after("Right onto a ball", lambda: key("Right"), STATUS_PICKED, lambda: cell(board, 5, 0).name)
    before = with_cells(turn.rows, {(4, 0): turn.rows[0][5], (5, 0): "."})
    said = speech.after("Left onto the free cell: no line", lambda: key("Left"), "new balls")

    def three_cells_left():
        after = Turn(window, board)
        return after if sum(row.count(".") for row in after.rows) == 3 else None

    turn = wait_until("three new balls", three_cells_left)
    new_cells = [(c, r) for r in range(9) for c in range(9)
                 if before[r][c] == "." and turn.rows[r][c] != "."]
    if len(new_cells) != 3:
        raise Failed(f"not three new balls but {new_cells}:\n  {board_text(turn.rows)}")
    turn.expect("three new balls", score="10", record="0")
    said_all(said, *[cell(board, c, r).name for c, r in new_cells])

    # Turn 3 through the tree alone: a ball next to a free cell pressed, then the free cell. The board
    # is then full: the game is over.
    move = next(((c + dc, r + dr, c, r) for r in range(9) for c in range(9) if turn.rows[r][c] == "."
                 for dc, dr in ((0, 1), (1, 0), (-1, 0), (0, -1))
                 if 0 <= c + dc < 9 and 0 <= r + dr < 9 and turn.rows[r + dr][c + dc] != "."
                 and not makes_line(with_cells(turn.rows, {(c + dc, r + dr): "."}), c, r,
                                    turn.rows[r + dr][c + dc])), None)
    if move is None:
        raise Failed(f"no move that takes nothing off on\n  {board_text(turn.rows)}")
    from_col, from_row, to_col, to_row = move
    said = speech.after("a press on a ball", lambda: press(cell(board, from_col, from_row)),
                         STATUS_PICKED)
    settled(window, board, "a press on a ball", status=STATUS_PICKED)
    picked = cell(board, from_col, from_row).name
    if "picked" not in picked.lower():
        raise Failed(f"the pressed ball's cell does not say it is picked: {picked!r}")
    speech.after("a press on the last free cells", lambda: press(cell(board, to_col, to_row)),
                         "game over", "10")
    game_over = wait_until("game-over window", lambda: window_showing(
        lambda w: find(w, lambda a: "game over" in words(a).lower())))
    picture = find(game_over, lambda a: "game over" in words(a).lower())
    shown = all_words(game_over)
    if not re.search(r"\b10\b", shown):
        raise Failed(f"the game-over window does not give the score 10: {shown!r}")
    side_window_by_return(speech, "the game-over window", STATUS_PICK)
    settled(window, board, "the new game", score="0", record="10")
    if sum(r.count(".") for r in Turn(window, board).rows) != 81 - 5:
        raise Failed("the new game does not start with five balls")

    reading_survey(speech, window, board, cells)
    reading_move(speech, window, board)
    commands_by_keys(speech, window, board)

    # The help: both texts readable in full, closed with its button.
    speech.after("the help picture's press", lambda: press(command(window, "Help")), "Help")
    help_window = wait_until("help window", lambda: window_showing(
        lambda w: find(w, lambda a: a.name == "Help for the game:")))
    for heading in ("About authors:", "Help for the game:"):
        box = find(help_window, lambda a: a.name == heading and a.getRole() != pyatspi.ROLE_LABEL)
        if box is None:
            raise Failed(f"no box named by the heading {heading!r} in the help window")
        text = text_of(box)
        if len(text.splitlines()) < 5:
            raise Failed(f"the help's box {heading!r} holds only {text!r}")
    ok = find(help_window, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON)
    speech.after("the help's button", lambda: press(ok), "Pellora")
    wait_until("the help window gone",
               lambda: window_showing(lambda w: w.name == help_window.name) is None)

    # Restart asked and refused: the board stays. Then quit.
    rows = Turn(window, board).rows
    for picture, answer in (("Restart", "No"), ("Quit", "Yes")):
        speech.after(f"the {picture} picture's press", lambda: press(command(window, picture)),
                     "Confirm", picture)
        question = wait_until(f"question after {picture}", lambda: window_showing(
            lambda w: w.getRole() == pyatspi.ROLE_DIALOG and w.name == "Confirm"))
        if picture.lower() not in all_words(question).lower():
            raise Failed(f"the question after {picture} reads {all_words(question)!r}")
        button = find_named(question, pyatspi.ROLE_PUSH_BUTTON, answer)
        if button is None:
            raise Failed(f"the question has no button {answer!r}")
        press(button)
        if answer == "No":
            wait_until("the question gone",
                       lambda: window_showing(lambda w: w.name == "Confirm") is None)
            settled(window, board, "a refused restart", rows=rows, score="0", record="10")
    try:
        game.process.wait(STEP_WAIT)
    except subprocess.TimeoutExpired:
        raise Failed("the game did not end after Yes to the quit question")
    if game.process.returncode != 0:
        raise Failed(f"the game ended with status {game.process.returncode}")
    with open(os.path.join(folder, "Images", "Rec.txt"), "rb") as record:
        if record.read() != b"10\r\n":
            raise Failed("the record file does not hold the new record 10")


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    folder = os.path.realpath(sys.argv[2])
    speech = Speech(os.path.join(folder, "speech.log"))
    orca = None
    status = 0
    try:
        orca = start_orca(speech, sys.argv[3], folder)
        started = time.monotonic()
        play(speech, folder)
        print(f"in {time.monotonic() - started:.1f} s:", end=" ")
        print("played: splash, tutorial, a line, three new balls, the end of a game, the board read",
              "and a move made by the reading keys, the commands by keys, help, restart refused, quit")
        print("measured:", ", ".join(f"{name} {value}" for name, value in measures.items()))
        sent, lost, doubled = tally(speech, game)
        print(f"sentences sent {sum(sent.values())}, never said {sum(lost.values())},",
              f"said more often than sent {sum(doubled.values())}")
        if lost or doubled:
            raise Failed(f"never said: {list(lost.elements())}; said too often: {list(doubled.elements())}")
    except Failed as failure:
        print(f"FAILED: {failure}")
        status = 1
    finally:
        if game is not None:
            game.stop()
        if orca is not None:
            stop_orca(orca)
    print("--- what Orca said, step by step")
    for what, said in speech.heard:
        print(f"{what}: {said}")
    if status != 0:
        print("--- everything Orca said")
        for _, text in speech.all():
            print("  " + text)
        if game is not None:
            print("--- every sentence the game sent")
            for sentence in game.announced():
                print("  " + sentence)
    return status


if __name__ == "__main__":
    sys.exit(main())
