#!/usr/bin/python3
"""Asks the running game every question an assistive client can ask of its texts and its board, at
every edge and past it, through the real accessibility bus; then checks that the game still answers.

usage: bus_questions.py GAME WORK_DIR

Runs inside a session bus of its own and an X server of its own (bus_questions.sh makes both), with
no screen reader: the game registers on the bus because QT_LINUX_ACCESSIBILITY_ALWAYS_ON is set.
GAME is the staged game (StagedGame.cpp), whose board is full but for the top row's fifth cell.

Every call must be answered within CALL_LIMIT seconds: an answer that never comes is a game frozen
for good, a game that ends is one that crashed. Refusals (an error for a place off the board) are
answers. The words of the answers are held against what any answer must be.

exit status: 0 all answered, 1 failed (the reason on stdout)
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

START_WAIT = 30
STEP_WAIT = 20
# The right answers come in a millisecond; this only has to tell a hang from a busy machine.
CALL_LIMIT = 5

# AT-SPI's text boundaries, by name.
BOUNDARIES = {
    "character": Atspi.TextBoundaryType.CHAR,
    "word start": Atspi.TextBoundaryType.WORD_START,
    "word end": Atspi.TextBoundaryType.WORD_END,
    "sentence start": Atspi.TextBoundaryType.SENTENCE_START,
    "sentence end": Atspi.TextBoundaryType.SENTENCE_END,
    "line start": Atspi.TextBoundaryType.LINE_START,
    "line end": Atspi.TextBoundaryType.LINE_END,
}
LINES = ("line start", "line end")
BOARD_SIZE = 9
# Rows and columns asked about: the board and two past either side, and more.
PLACES = range(-2, 12)


class Failed(Exception):
    pass


class Game:
    def __init__(self, program, folder):
        env = {k: v for k, v in os.environ.items()
               if k not in ("QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ACCESSIBILITY")}
        env["QT_QPA_PLATFORM"] = "xcb"
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.log = open(os.path.join(folder, "game.log"), "w")
        self.process = subprocess.Popen([program], cwd=folder, env=env, stdout=self.log,
                                        stderr=subprocess.STDOUT)

    def check_running(self, after):
        if self.process.poll() is not None:
            raise Failed(f"the game ended (status {self.process.returncode}) after {after}")

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


game = None
# How many questions were asked and the slowest answer, for the closing line.
asked = 0
slowest = (0.0, "")


def ask(question, call, *args):
    """The answer to one call, or the error it was refused with; fails on no answer in time or a game
    that ended."""
    global asked, slowest
    asked += 1
    started = time.monotonic()
    try:
        answer = call(*args)
    except GLib.Error as error:
        answer = error
    took = time.monotonic() - started
    slowest = max(slowest, (took, question))
    game.check_running(question)
    unanswered = isinstance(answer, GLib.Error) and any(
        sign in str(answer).lower() for sign in ("timeout", "did not receive a reply", "noreply"))
    if unanswered or took > CALL_LIMIT:
        raise Failed(f"no answer within {CALL_LIMIT} s to {question} ({took:.1f} s: {answer})")
    return answer


def wait_until(what, condition, seconds=STEP_WAIT):
    deadline = time.monotonic() + seconds
    trouble = ""
    while True:
        try:
            result = condition()
        except Exception as error:
            result, trouble = None, f" ({type(error).__name__}: {error})"
        if result is not None and result is not False:
            return result
        game.check_running(f"waiting for {what}")
        if time.monotonic() > deadline:
            raise Failed(f"no {what} after {seconds} s{trouble}")
        time.sleep(0.05)


def the_app():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == game.process.pid:
            return app
    return None


def showing(acc):
    try:
        return acc.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def find(root, predicate):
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


def press(acc):
    action = acc.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    action.doAction(names.index("press"))


def showing_window(predicate):
    return next((w for w in the_app() or [] if showing(w) and predicate(w)), None)


def main_window():
    return showing_window(lambda w: find(w, lambda a: a.getRole() == pyatspi.ROLE_TABLE) is not None)


def past_the_pictures():
    """The main window, once the splash and the tutorial have each been pressed away: each picture
    pressed once, and the next looked for once it says something else or has gone."""
    window = main_window()
    if window is not None:
        return window
    picture = find(the_app(), lambda a: showing(a) and "Action" in pyatspi.listInterfaces(a)
                   and "click" in (a.description or "").lower())
    if picture is not None:
        said = picture.description
        press(picture)
        wait_until("the picture gone or changed", lambda: main_window() is not None or not showing(picture)
                   or picture.description != said)
    return None


# ---- the text questions ------------------------------------------------------------------------

def text_questions(acc, offsets, one_line):
    """Every text question at `offsets` (None: from two before the start to two past the end)."""
    name = acc.name
    text = acc.queryText()
    whole = ask(f"{name}: the whole text", Atspi.Text.get_text, text.obj, 0, -1)
    length = len(whole)
    if offsets is None:
        offsets = range(-2, length + 3)
    for boundary, kind in BOUNDARIES.items():
        for offset in offsets:
            for question, call in (("at", Atspi.Text.get_text_at_offset),
                                   ("before", Atspi.Text.get_text_before_offset),
                                   ("after", Atspi.Text.get_text_after_offset)):
                asking = f"{name!r}: the {boundary} {question} offset {offset} of {length}"
                answer = ask(asking, call, text.obj, offset, kind)
                if isinstance(answer, GLib.Error):
                    raise Failed(f"{asking} was refused: {answer}")
                said, start, end = answer.content, answer.start_offset, answer.end_offset
                if not 0 <= start <= end <= length or said != whole[start:end]:
                    raise Failed(f"{asking} is {said!r} from {start} to {end}, not a part of {whole!r}")
                if one_line and question == "at" and boundary in LINES and said != whole:
                    raise Failed(f"{asking} is {said!r}, not the whole line {whole!r}")
    # Orca reads a line run by run of its attributes: the run at the start is the whole text.
    run = ask(f"{name!r}: the attribute run at 0", Atspi.Text.get_attribute_run, text.obj, 0, True)
    if isinstance(run, GLib.Error) or (run[1], run[2]) != (0, length):
        raise Failed(f"{name!r}: the attribute run at 0 is {run}, not the whole text of {length}")
    for offset in (-2, -1, length, length + 2):
        ask(f"{name!r}: the character at {offset}", Atspi.Text.get_character_at_offset, text.obj, offset)
        ask(f"{name!r}: the attributes at {offset}", Atspi.Text.get_attribute_run, text.obj, offset, True)
        ask(f"{name!r}: the extents of the character at {offset}", Atspi.Text.get_character_extents, text.obj,
            offset, Atspi.CoordType.SCREEN)
    return whole


def box(window, name):
    found = find(window, lambda a: a.name == name and a.getRole() != pyatspi.ROLE_PUSH_BUTTON)
    if found is None:
        raise Failed(f"no box named {name!r} in the main window")
    return found


def texts_in(window):
    """Every object in the window with a text."""
    found = []

    def walk(acc):
        for index in range(acc.childCount):
            child = acc.getChildAtIndex(index)
            if child is None:
                continue
            if "Text" in pyatspi.listInterfaces(child):
                found.append(child)
            walk(child)

    walk(window)
    return found


def every_text_asked(window, wanted):
    """Asks every object with a text in the window, `wanted` among them by name: a text of one line
    at every offset from two before its start to two past its end, a longer one at its edges and
    its middle."""
    texts = texts_in(window)
    missing = set(wanted) - {acc.name for acc in texts}
    if missing:
        raise Failed(f"no text named {sorted(missing)} among {[acc.name for acc in texts]}")
    for acc in texts:
        if acc.getState().contains(pyatspi.STATE_MULTI_LINE):
            length = acc.queryText().characterCount
            text_questions(acc, [-2, -1, 0, 1, length // 2, length - 1, length, length + 1, length + 2],
                           one_line=False)
        else:
            text_questions(acc, None, one_line=True)


# ---- the board's questions ---------------------------------------------------------------------

def table_questions(board):
    table = board.queryTable().obj
    cells = BOARD_SIZE * BOARD_SIZE
    for row in PLACES:
        for col in PLACES:
            on_board = 0 <= row < BOARD_SIZE and 0 <= col < BOARD_SIZE
            place = f"row {row}, column {col}"
            extents = (ask(f"the row extent at {place}", Atspi.Table.get_row_extent_at, table, row, col),
                       ask(f"the column extent at {place}", Atspi.Table.get_column_extent_at, table, row, col))
            if extents != ((1, 1) if on_board else (0, 0)):
                raise Failed(f"the extents at {place} are {extents}")
            selected = ask(f"whether {place} is selected", Atspi.Table.is_selected, table, row, col)
            if not on_board and selected is True:
                raise Failed(f"{place}, off the board, is selected")
            index = ask(f"the index at {place}", Atspi.Table.get_index_at, table, row, col)
            if index != (row * BOARD_SIZE + col if on_board else -1) and not (
                    not on_board and isinstance(index, GLib.Error)):
                raise Failed(f"the index at {place} is {index}")
            cell = ask(f"the cell at {place}", Atspi.Table.get_accessible_at, table, row, col)
            if on_board and (isinstance(cell, GLib.Error) or cell is None
                             or not cell.get_name().endswith(f"row {row + 1}, column {col + 1}")):
                raise Failed(f"the cell at {place} is {cell}")
        ask(f"the description of row {row}", Atspi.Table.get_row_description, table, row)
        ask(f"the description of column {row}", Atspi.Table.get_column_description, table, row)
        ask(f"the header of row {row}", Atspi.Table.get_row_header, table, row)
        ask(f"the header of column {row}", Atspi.Table.get_column_header, table, row)
        ask(f"whether row {row} is selected", Atspi.Table.is_row_selected, table, row)
        ask(f"whether column {row} is selected", Atspi.Table.is_column_selected, table, row)
    for index in range(-2, cells + 3):
        ask(f"the row of child {index}", Atspi.Table.get_row_at_index, table, index)
        ask(f"the column of child {index}", Atspi.Table.get_column_at_index, table, index)
        ask(f"the place of child {index}", Atspi.Table.get_row_column_extents_at_index, table, index)
        child = ask(f"child {index}", Atspi.Accessible.get_child_at_index, board, index)
        if 0 <= index < cells and (isinstance(child, GLib.Error) or child is None
                                   or child.get_index_in_parent() != index):
            raise Failed(f"child {index} of the board is {child}")
    for question, call in (("the selected rows", Atspi.Table.get_selected_rows),
                           ("the selected columns", Atspi.Table.get_selected_columns),
                           ("the caption", Atspi.Table.get_caption),
                           ("the summary", Atspi.Table.get_summary)):
        ask(question, call, table)
    at = board.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    for x, y in ((at.x - 1, at.y - 1), (at.x + at.width + 5, at.y), (at.x + at.width - 1, at.y + at.height - 1)):
        ask(f"the cell at the point {x}, {y}", Atspi.Component.get_accessible_at_point, board, x, y,
            Atspi.CoordType.SCREEN)


# ---- the play ----------------------------------------------------------------------------------

def play(folder):
    global game
    Atspi.set_timeout(CALL_LIMIT * 1000, CALL_LIMIT * 1000)
    game = Game(sys.argv[1], folder)
    wait_until("game on the accessibility bus", the_app, START_WAIT)
    window = wait_until("main window", past_the_pictures, START_WAIT)
    board = find(window, lambda a: a.getRole() == pyatspi.ROLE_TABLE)

    every_text_asked(window, ("Score", "Record"))
    table_questions(board)

    # The help's texts, and whatever else has a text in its window.
    help_button = find(window, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name.startswith("Help"))
    if help_button is None:
        raise Failed("no Help button in the main window")
    press(help_button)
    help_window = wait_until("help window", lambda: showing_window(
        lambda w: find(w, lambda a: a.name == "Help for the game:") is not None))
    every_text_asked(help_window, ("About authors:", "Help for the game:"))
    press(find(help_window, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON))
    wait_until("the help window gone", lambda: showing_window(
        lambda w: find(w, lambda a: a.name == "Help for the game:") is not None) is None)

    # The game still answers and still plays: the score read, a ball picked by a press.
    score = box(window, "Score").queryText().getText(0, -1)
    if not score.endswith("0"):
        raise Failed(f"the score box reads {score!r} after the questions")
    picked = board.queryTable().getAccessibleAt(1, 0)
    press(picked)
    wait_until("the pressed ball picked", lambda: "picked" in picked.name.lower())


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    folder = os.path.realpath(sys.argv[2])
    status = 0
    started = time.monotonic()
    try:
        play(folder)
        print(f"in {time.monotonic() - started:.1f} s: {asked} questions answered, the slowest in "
              f"{slowest[0] * 1000:.0f} ms ({slowest[1]}); the game then read its score and picked a ball")
    except Failed as failure:
        print(f"FAILED: {failure}")
        status = 1
    finally:
        if game is not None:
            game.stop()
    return status


if __name__ == "__main__":
    sys.exit(main())
