#!/usr/bin/python3
"""Plays one whole game of Pellora by ear and prints what it took.

usage: play_by_ear.py GAME WORK_DIR ORCA_SPEECH_SCRIPT

Runs inside a session bus and an X server of its own (play_by_ear.sh opens both). Starts Orca, then
GAME in WORK_DIR (which holds Images/), and plays the game's own random start from the splash to the
game-over window and the quit question with keys alone. It learns the board only from what Orca says
(Orca's speech, written by ORCA_SPEECH_SCRIPT): each row read with Alt+R, then each landing's sentence
(the lines taken off with their places, the score, the new balls with their cells). It picks its moves
greedily, walks the reading cursor to the ball and to its goal with the reading keys and presses
Alt+Return on each. Every few moves it reads the board again and counts the cells where its picture
of the board and Orca's words disagree.

It prints figures and never fails on speed. Exit status: 0 played, 1 could not play (no Orca, the game
crashed or ended early, a step that brought no answer within a generous wait).
"""
import os
import re
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "tests", "app"))
from orca_session import (SILENCE, START_WAIT, STEP_WAIT, Failed, Game, Speech, key,  # noqa: E402
                          notifications, reading_keys_to, start_orca, stop_orca, tally)

SIZE = 9
LINE_LENGTH = 5
# The board is read again after this many moves, to check the picture built from the landings.
CHECK_EVERY = 5
# A game that has not ended after this many moves is not being played.
MOST_MOVES = 400
# Goals tried for one ball before the board is read again.
MOST_GOALS = 3

# The words of a turn's sentences that tell them apart: a landing closes with "Pick a ball".
PICK_A_BALL = "Pick a ball."
BALL_PICKED = "Ball picked, "
BALL_MOVING = "Ball moving."
NO_WAY = re.compile(r"No way to row (\d), column (\d)\.")
GAME_OVER = "game over"

BALL = r"[a-z][a-z ]* ball, [a-z]+"
ROW = re.compile(r"Row (\d): (.*)\.")
# A picked ball is said with ", picked" after its words.
ROW_PART = re.compile(rf"(?:(?P<ball>{BALL})(?:, picked)?|(?P<empty>empty)|(?P<run>empty to)),? column (?P<col>\d)")
CELL = re.compile(rf"(?P<content>{BALL}|empty)(?:, picked)?, row (?P<row>\d), column (?P<col>\d)")
LINE = re.compile(r"Line of (?P<length>\d) taken off, (?P<place>.*?)(?P<new>, made by a new ball)?")
POINTS = re.compile(r"(\d+) points")
SCORE = re.compile(r"Score (\d+)")
RECORD = re.compile(r"New record (\d+)")
NEW_BALL = re.compile(rf"(?P<ball>{BALL}), row (?P<row>\d), column (?P<col>\d)(?P<left>, made a line and left)?")
DIRECTIONS = ((1, 0), (0, 1), (1, 1), (1, -1))


class Board:
    """The board as heard: for each cell (col, row) the ball's words ("red ball, heart") or None."""

    def __init__(self):
        self.cells = [[None] * SIZE for _ in range(SIZE)]

    def __getitem__(self, cell):
        col, row = cell
        return self.cells[row][col]

    def __setitem__(self, cell, ball):
        col, row = cell
        self.cells[row][col] = ball

    def copy(self):
        other = Board()
        other.cells = [list(row) for row in self.cells]
        return other

    def empty(self):
        return [(c, r) for r in range(SIZE) for c in range(SIZE) if self[c, r] is None]

    def balls(self):
        return [(c, r) for r in range(SIZE) for c in range(SIZE) if self[c, r] is not None]

    def differences(self, other):
        return sum(self[c, r] != other[c, r] for r in range(SIZE) for c in range(SIZE))

    def run_through(self, cell, ball):
        """The longest run of `ball`'s kind that a ball of it on `cell` would stand in, and whether
        that direction has room for a line of five."""
        best, room_best = 0, False
        for dc, dr in DIRECTIONS:
            run, room = 1, 1
            for sign in (1, -1):
                c, r = cell[0] + sign * dc, cell[1] + sign * dr
                counting = True
                while 0 <= c < SIZE and 0 <= r < SIZE and self[c, r] in (ball, None):
                    if self[c, r] == ball and counting:
                        run += 1
                    else:
                        counting = False
                    room += 1
                    c, r = c + sign * dc, r + sign * dr
            if (run, room >= LINE_LENGTH) > (best, room_best):
                best, room_best = run, room >= LINE_LENGTH
        return best, room_best

    def reachable(self, start):
        """The empty cells a ball on `start` can walk to, by steps across and down through empty cells."""
        seen, todo = set(), [start]
        while todo:
            c, r = todo.pop()
            for nc, nr in ((c + 1, r), (c - 1, r), (c, r + 1), (c, r - 1)):
                if 0 <= nc < SIZE and 0 <= nr < SIZE and (nc, nr) not in seen and self[nc, nr] is None:
                    seen.add((nc, nr))
                    todo.append((nc, nr))
        return seen - {start}

    def text(self):
        kinds = {}
        return "\n".join("  " + "".join("." if self[c, r] is None else
                                        kinds.setdefault(self[c, r], str(len(kinds)))
                                        for c in range(SIZE)) for r in range(SIZE))


def moves_by_worth(board, cursor):
    """Every move the board allows, best first: a line (the longer the better) before anything else,
    then the longest run of one colour made or lengthened with room to grow, less the run the ball
    leaves; among equals, the fewest keys from the reading cursor."""
    moves = []
    for ball in board.balls():
        kind = board[ball]
        without = board.copy()
        without[ball] = None
        left_behind, _ = board.run_through(ball, kind)
        for goal in without.reachable(ball):
            run, room = without.run_through(goal, kind)
            if run >= LINE_LENGTH:
                worth = 1000 + run
            else:
                worth = 10 * run + (5 if room else 0) - 4 * (left_behind - 1)
            keys = len(reading_keys_to(cursor, ball)) + len(reading_keys_to(ball, goal))
            moves.append((-worth, keys, ball, goal))
    moves.sort()
    return [(ball, goal) for _, _, ball, goal in moves]


def parse_row(sentence):
    """The row number (from 0) and its nine cells from Alt+R's sentence; None when it is no row."""
    found = ROW.fullmatch(sentence)
    if not found:
        return None
    cells, col = [], 0
    for part in found.group(2).split("; "):
        found_part = ROW_PART.fullmatch(part)
        if not found_part:
            raise Failed(f"a part of a row that says no cell: {part!r} in {sentence!r}")
        last = int(found_part.group("col")) - 1
        if found_part.group("ball"):
            cells.append(found_part.group("ball"))
        else:
            cells += [None] * (last - col + 1)
        col = last + 1
        if len(cells) != col:
            raise Failed(f"the row's parts do not follow each other: {sentence!r}")
    if col != SIZE:
        raise Failed(f"a row of other than {SIZE} cells: {sentence!r}")
    return int(found.group(1)) - 1, cells


def line_cells(place):
    """The cells of a line taken off from its place in words, from its first cell to its last."""
    for pattern, cells in (
            (r"row (\d), columns (\d) to (\d)", lambda r, c1, c2: [(c, r) for c in range(c1, c2 + 1)]),
            (r"column (\d), rows (\d) to (\d)", lambda c, r1, r2: [(c, r) for r in range(r1, r2 + 1)]),
            (r"row (\d), column (\d) to row (\d), column (\d)", lambda r1, c1, r2, c2: [
                (c1 + i * (1 if c2 > c1 else -1), r1 + i) for i in range(r2 - r1 + 1)])):
        found = re.fullmatch(pattern, place)
        if found:
            return cells(*(int(n) - 1 for n in found.groups()))
    raise Failed(f"a line's place that names no cells: {place!r}")


class Landing:
    """What a landing's sentence says: the lines taken off, each with its cells and whether a new ball
    made it; the points and the score; a new record; the new balls, each with its cell and whether it
    left with a line."""

    def __init__(self, sentence):
        self.lines, self.new_balls = [], []
        self.points = self.score = self.record = None
        for part in sentence.rstrip(".").split(". "):
            if not part:
                continue
            if part.startswith("New balls: "):
                for ball in part[len("New balls: "):].split("; "):
                    found = NEW_BALL.fullmatch(ball)
                    if not found:
                        raise Failed(f"a new ball without its cell: {ball!r} in {sentence!r}")
                    self.new_balls.append((found.group("ball"),
                                           (int(found.group("col")) - 1, int(found.group("row")) - 1),
                                           bool(found.group("left"))))
            elif LINE.fullmatch(part):
                found = LINE.fullmatch(part)
                cells = line_cells(found.group("place"))
                if len(cells) != int(found.group("length")):
                    raise Failed(f"a line whose place holds other than its length: {part!r}")
                self.lines.append((cells, bool(found.group("new"))))
            elif POINTS.fullmatch(part):
                self.points = int(POINTS.fullmatch(part).group(1))
            elif SCORE.fullmatch(part):
                self.score = int(SCORE.fullmatch(part).group(1))
            elif RECORD.fullmatch(part):
                self.record = int(RECORD.fullmatch(part).group(1))
            elif part != PICK_A_BALL.rstrip("."):
                raise Failed(f"a landing's part that says nothing known: {part!r} in {sentence!r}")

    def apply(self, board, ball, goal):
        """The board after the ball on `ball` has landed on `goal` and this landing has happened."""
        board[goal], board[ball] = board[ball], None
        for cells, by_new_ball in self.lines:
            if not by_new_ball:
                for cell in cells:
                    board[cell] = None
        # A new ball's line leaves before the next new ball arrives, which may take one of its cells.
        lines_left = [cells for cells, by_new_ball in self.lines if by_new_ball]
        for words, cell, left in self.new_balls:
            board[cell] = words
            if left:
                for cells in [cells for cells in lines_left if cell in cells]:
                    lines_left.remove(cells)
                    for taken in cells:
                        board[taken] = None
        for cells in lines_left:
            for taken in cells:
                board[taken] = None


def is_landing(sentence):
    return (sentence.endswith(PICK_A_BALL) or sentence.startswith(("Line of ", "New balls: ", "New record "))
            or SCORE.search(sentence) is not None)


class Player:
    def __init__(self, speech, game):
        self.speech = speech
        self.game = game
        self.board = Board()
        # Where the reading cursor stands, (col, row); the main window opens with it on the first cell.
        self.cursor = (0, 0)
        self.keys_per_move = []
        # Keys pressed for the move under way.
        self.keys = 0
        self.board_readings = []
        self.mismatches = 0
        self.lines = 0
        self.score = 0
        self.moves = 0
        # Moves since the board was last read.
        self.unchecked = 0
        self.no_way = 0
        self.over = False
        # Where Orca's words for the last move began.
        self.last_move = 0

    # ---- listening ----------------------------------------------------------------------------

    def mark(self):
        return len(self.speech.all())

    def wait(self, what, found, since, seconds=STEP_WAIT):
        """Polls `found` with Orca's utterances since the mark `since`, (clock, words) each, until it
        returns something other than None; fails after `seconds`, or at once when the game has ended."""
        deadline = time.monotonic() + seconds
        while True:
            result = found(self.speech.all()[since:])
            if result is not None:
                return result
            if not self.game.running():
                raise Failed(f"the game ended (status {self.game.process.returncode}) while waiting for {what}")
            if time.monotonic() > deadline:
                said = [text for _, text in self.speech.all()[since:]]
                raise Failed(f"no {what} within {seconds} s; Orca said: {said}")
            time.sleep(0.02)

    def silence(self, since):
        """Waits until Orca has said nothing for a while; returns the clock of its last utterance since
        the mark, or None."""
        def quiet(said):
            last = said[-1][0] if said else None
            return (last,) if time.monotonic() - (last or 0) >= SILENCE else None
        return self.wait("silence", quiet, since)[0]

    def press(self, *keys):
        key(*keys)
        self.keys += len(keys)

    # ---- the board read by rows -------------------------------------------------------------------

    def read_board(self):
        """Reads all nine rows with Alt+R, each heard before the next key; returns the board heard and
        the seconds from the first key until Orca fell silent after the last row."""
        heard = Board()
        started = time.monotonic()
        since = self.mark()
        for row in range(SIZE):
            # The row is read once Orca has said where the cursor went, as a player listens before
            # the next key (Alt+R read the row the cursor left when it came close behind Alt+Down).
            self.walk_to((0, row) if row == 0 else (self.cursor[0], row),
                         ["alt+ctrl+Home"] if row == 0 else ["alt+Down"])
            mark = self.mark()
            key("alt+r")

            def row_said(said, row=row):
                for sentence in notifications(text for _, text in said):
                    parsed = parse_row(sentence)
                    if parsed and parsed[0] == row:
                        return parsed[1]
                return None
            for col, ball in enumerate(self.wait(f"row {row + 1} said after Alt+R", row_said, mark)):
                heard[col, row] = ball
        last = self.silence(since)
        self.board_readings.append(last - started)
        return heard

    def check_board(self):
        """Reads the board again and counts the cells where the picture built from the landings was
        wrong; the board heard is the picture from now on."""
        heard = self.read_board()
        wrong = self.board.differences(heard)
        if wrong:
            print(f"  the board as heard differs from the reading in {wrong} cells:\n"
                  f"{self.board.text()}\n  read:\n{heard.text()}")
        self.mismatches += wrong
        self.board = heard
        self.unchecked = 0

    # ---- a move ------------------------------------------------------------------------------------

    def walk_to(self, cell, walk=None):
        """Walks the reading cursor to `cell`, by `walk` or else by the fewest reading keys, and waits
        until Orca says the cell it reached; returns its words without the place, or None when the
        cursor was there already."""
        if self.cursor == cell:
            return None
        mark = self.mark()
        self.press(*(walk or reading_keys_to(self.cursor, cell)))
        self.cursor = cell

        def reached(said):
            for _, text in reversed(said):
                found = CELL.search(text)
                if found and (int(found.group("col")) - 1, int(found.group("row")) - 1) == cell:
                    return found.group("content")
            return None
        return self.wait(f"the reading cursor's words on row {cell[1] + 1}, column {cell[0] + 1}",
                         reached, mark)

    def pick(self, ball):
        """Walks to `ball` and picks it with Alt+Return; false when Orca says otherwise."""
        self.walk_to(ball)
        mark = self.mark()
        self.press("alt+Return")

        def picked(said):
            for sentence in notifications(text for _, text in said):
                if sentence.startswith(BALL_PICKED):
                    return sentence[len(BALL_PICKED):].rstrip(".")
            return None
        try:
            words = self.wait("\"Ball picked\" after Alt+Return on a ball", picked, mark, STEP_WAIT / 4)
        except Failed:
            if not self.game.running():
                raise
            return False
        return words == self.board[ball]

    def send(self, goal):
        """Walks to `goal` and sends the picked ball there with Alt+Return: returns the landing, or
        None when Orca says there is no way there."""
        self.walk_to(goal)
        mark = self.mark()
        self.press("alt+Return")

        def answered(said):
            texts = [text for _, text in said]
            sentences = notifications(texts)
            for sentence in sentences:
                found = NO_WAY.fullmatch(sentence)
                if found and (int(found.group(2)) - 1, int(found.group(1)) - 1) == goal:
                    return ("no way", None)
            if BALL_MOVING.rstrip(".") not in [s.rstrip(".") for s in sentences]:
                return None
            after = sentences[[s.rstrip(".") for s in sentences].index(BALL_MOVING.rstrip(".")) + 1:]
            landing = next((s for s in after if is_landing(s)), None)
            if landing is not None and landing.endswith(PICK_A_BALL):
                return ("landed", landing)
            if any(GAME_OVER in text.lower() for text in texts):
                return ("over", None)
            return None
        self.last_move = mark
        outcome, landing = self.wait("the landing's sentence after Alt+Return on the goal", answered, mark)
        self.cursor = goal
        if outcome == "no way":
            return None
        if outcome == "over":
            # The window's own words come before or after the landing's: all of it, then silence.
            self.silence(mark)
            texts = [text for _, text in self.speech.all()[mark:]]
            sentences = notifications(texts)
            after = sentences[[s.rstrip(".") for s in sentences].index(BALL_MOVING.rstrip(".")) + 1:]
            landing = next((s for s in after if is_landing(s)), "")
            self.over = True
        return Landing(landing)

    def move(self):
        """One move: the best ball picked and sent to its best goal, or to its next best while Orca
        says there is no way there. The board is read again instead when the pick or every goal tried
        tells of a board other than the one heard."""
        self.keys = 0
        moves = moves_by_worth(self.board, self.cursor)
        if not moves:
            raise Failed(f"no move on the board as heard:\n{self.board.text()}")
        ball = moves[0][0]
        if not self.pick(ball):
            print(f"  Alt+Return on row {ball[1] + 1}, column {ball[0] + 1} picked no {self.board[ball]}")
            self.check_board()
            return
        for goal in [goal for start, goal in moves if start == ball][:MOST_GOALS]:
            landing = self.send(goal)
            if landing is None:
                self.no_way += 1
                continue
            self.moves += 1
            self.unchecked += 1
            self.keys_per_move.append(self.keys)
            landing.apply(self.board, ball, goal)
            self.lines += len(landing.lines)
            if landing.score is not None:
                self.score = landing.score
            return
        self.check_board()

    # ---- the whole game ------------------------------------------------------------------------------

    def play(self):
        """Plays from the splash to the quit question; returns the seconds from the first Return on the
        splash to the game-over window heard, and to the game's end after the quit question."""
        self.speech.wait_for("click to continue", START_WAIT)
        started = time.monotonic()
        for what, expected in (("the splash", "4."), ("the tutorial", "Board")):
            self.after_key("Return", f"Return on {what}", expected, START_WAIT)
        self.silence(self.mark())
        self.board = self.read_board()
        while not self.over:
            if self.unchecked >= CHECK_EVERY:
                self.check_board()
            if self.moves >= MOST_MOVES:
                raise Failed(f"no end of the game after {MOST_MOVES} moves")
            self.move()
        to_game_over = time.monotonic() - started

        # Return on the game-over window, which the new game's "Pick a ball" follows; then the quit
        # question, whose default answer is Yes.
        self.after_key("Return", "Return on the game-over window", PICK_A_BALL.rstrip("."))
        self.after_key("ctrl+q", "Ctrl+Q", "quit")
        key("Return")
        try:
            self.game.process.wait(STEP_WAIT)
        except subprocess.TimeoutExpired:
            raise Failed("the game did not end after Return on the quit question")
        if self.game.process.returncode != 0:
            raise Failed(f"the game ended with status {self.game.process.returncode}")
        return to_game_over, time.monotonic() - started

    def after_key(self, name, what, expected, seconds=STEP_WAIT):
        """Presses the key `name` and waits until Orca says `expected` (case is ignored)."""
        mark = self.mark()
        key(name)
        self.wait(f"{expected!r} after {what}",
                  lambda said: True if any(expected.lower() in text.lower() for _, text in said) else None,
                  mark, seconds)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    folder = os.path.realpath(sys.argv[2])
    speech = Speech(os.path.join(folder, "speech.log"))
    orca = game = None
    status = 0
    try:
        orca = start_orca(speech, sys.argv[3], folder)
        game = Game(sys.argv[1], folder)
        player = Player(speech, game)
        to_game_over, to_quit = player.play()
        sent, lost, doubled = tally(speech, game)
        keys = player.keys_per_move
        print("A whole game played by ear, keys only, the board learnt from Orca's words:")
        print(f"  moves played                          {player.moves}")
        print(f"  lines made                            {player.lines}")
        print(f"  final score                           {player.score}")
        print(f"  whole game, splash to game over       {to_game_over:.1f} s (to the quit question's"
              f" end {to_quit:.1f} s)")
        print(f"  sentences sent                        {sum(sent.values())}")
        print(f"  sentences Orca never said             {sum(lost.values())}")
        print(f"  sentences said more often than sent   {sum(doubled.values())}")
        print(f"  keys per move, median and max         {statistics.median(keys):g}, {max(keys)}"
              " (Alt+Return included)")
        print(f"  seconds to read the board (9 Alt+R)   first {player.board_readings[0]:.1f},"
              f" median {statistics.median(player.board_readings):.1f}"
              f" of {len(player.board_readings)} readings")
        print(f"  cells heard wrong at the next reading {player.mismatches}")
        print(f"  goals with no way there               {player.no_way}")
        print("The end of the game as Orca said it, from the last move's Alt+Return to the quit question:")
        for _, text in speech.all()[player.last_move:]:
            print(f"  {text}")
        for sentence in lost.elements():
            print(f"  never said: {sentence!r}")
        for sentence in doubled.elements():
            print(f"  said too often: {sentence!r}")
    except Failed as failure:
        print(f"COULD NOT PLAY: {failure}")
        status = 1
    finally:
        if game is not None:
            game.stop()
        if orca is not None:
            stop_orca(orca)
    if status != 0:
        print("--- the last things Orca said")
        for _, text in speech.all()[-40:]:
            print("  " + text)
    return status


if __name__ == "__main__":
    sys.exit(main())
