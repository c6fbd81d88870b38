"""What a program that plays Pellora with Orca listening needs, whatever it plays: Orca started with
its speech written to a file, that speech read back, the game started with every sentence it sends
to screen readers in its log, keys pressed in the X server, and the count of sentences Orca lost or
said twice.

Used inside a session bus and an X server of the caller's own (tests/support/AccessibilityBusSession.sh
opens both), by Debian's /usr/bin/python3.
"""
import collections
import os
import re
import subprocess
import time

# Bounds for every wait, in seconds: generous, as Orca is slow to answer on a busy machine, and a
# wait that is met ends at once.
START_WAIT = 30
STEP_WAIT = 20
# Orca has finished speaking once it has said nothing for this long.
SILENCE = 0.8

# How Orca begins a notification's words.
NOTIFICATION = "notification "


class Failed(Exception):
    pass


class Speech:
    """Orca's utterances, read from the file that orca_speech.py writes."""

    LINE = re.compile(r"^(\d+\.\d+) SPEECH OUTPUT: '(.*?)'(?: \{.*\}| voice=\w+)*$")

    def __init__(self, path):
        self.path = path
        self.heard = []
        # What has been read of the file so far: a whole game writes thousands of lines, and a wait
        # reads the file twenty times a second.
        self._said = []
        self._read = 0

    def all(self):
        """Every utterance so far, in order: (Orca's monotonic clock in seconds, the words)."""
        try:
            with open(self.path, "rb") as lines:
                lines.seek(self._read)
                fresh = lines.read()
        except FileNotFoundError:
            return []
        # A line Orca is still writing is read once it is whole.
        whole = fresh[:fresh.rfind(b"\n") + 1]
        self._read += len(whole)
        for line in whole.decode("utf-8", errors="replace").splitlines():
            found = self.LINE.match(line)
            if found:
                self._said.append((float(found.group(1)), found.group(2)))
        return list(self._said)

    def after(self, what, action, *expected):
        """Does `action`, waits until Orca has said every part of `expected` (case is ignored) and
        then fallen silent; returns what it said. A step whose news comes late (a ball walking
        before it lands, a cell's words after a pick) names that news, so that a pause in between
        does not end the step. A part may be a function that gives the words as they are by now
        (a cell renamed by the step itself)."""
        mark = len(self.all())
        started = time.monotonic()
        action()
        deadline = time.monotonic() + STEP_WAIT
        while True:
            said = self.all()[mark:]
            spoken = " | ".join(text for _, text in said).lower()
            parts = [words_now(part) for part in expected]
            missing = [part for part in parts if part.lower() not in spoken]
            now = time.monotonic()
            if said and not missing and now - said[-1][0] >= SILENCE:
                break
            if now > deadline:
                if missing:
                    raise Failed(f"Orca did not say {missing} after {what}; it said: "
                                 f"{[text for _, text in said]}")
                if said:
                    raise Failed(f"Orca never fell silent after {what}")
                raise Failed(f"Orca said nothing after {what}")
            time.sleep(0.05)
        utterances = [text for _, text in said]
        self.heard.append((f"{what} ({time.monotonic() - started:.1f} s)", utterances))
        return utterances

    def wait_for(self, text, seconds=STEP_WAIT):
        """Waits until Orca has said `text` (case is ignored), at any time since it started."""
        deadline = time.monotonic() + seconds
        while not any(text.lower() in said.lower() for _, said in self.all()):
            if time.monotonic() > deadline:
                raise Failed(f"Orca never said {text!r}")
            time.sleep(0.05)


def words_now(part):
    """A part of what a step waits for: its words, or its function's words by now; words that cannot
    be read yet are missing."""
    if not callable(part):
        return part
    try:
        return part()
    except Exception as error:
        return f"<unreadable: {type(error).__name__}>"


def notifications(utterances):
    """The notifications' words among what Orca said, in order."""
    return [text[len(NOTIFICATION):] for text in utterances if text.startswith(NOTIFICATION)]


def start_orca(speech, speech_script, folder):
    """Orca, writing what it says to `speech`'s file through `speech_script` (orca_speech.py) and its
    own output to orca.log in `folder`, once it has said that it is on. With PELLORA_ORCA_DEBUG_LOG=FILE
    in the environment, Orca writes its debug log to FILE."""
    debug_log = os.environ.get("PELLORA_ORCA_DEBUG_LOG")
    orca_options = [f"--debug-file={os.path.realpath(debug_log)}"] if debug_log else []
    orca = subprocess.Popen(["/usr/bin/python3", speech_script, speech.path, *orca_options],
                            stdout=open(os.path.join(folder, "orca.log"), "w"),
                            stderr=subprocess.STDOUT)
    try:
        speech.wait_for("Screen reader on.", START_WAIT)
    except Failed:
        stop_orca(orca)
        raise
    return orca


def stop_orca(orca):
    # Orca answers SIGTERM only once its event loop next runs Python code, which an idle Orca may
    # never do; its state dies with the buses anyway.
    orca.kill()
    orca.wait()


class Game:
    """The game's program, started in `folder` (which holds Images/) in the X server, its output and
    every sentence it sends to screen readers in game.log there."""

    def __init__(self, program, folder):
        env = {k: v for k, v in os.environ.items()
               if k not in ("QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_ACCESSIBILITY")}
        env["QT_QPA_PLATFORM"] = "xcb"
        env["PELLORA_LOG_ANNOUNCEMENTS"] = "1"
        self.log = open(os.path.join(folder, "game.log"), "w")
        self.process = subprocess.Popen([program], cwd=folder, env=env, stdout=self.log,
                                        stderr=subprocess.STDOUT)

    def output(self):
        """The lines the game has written so far."""
        with open(self.log.name, encoding="utf-8", errors="replace") as output:
            return [line.rstrip("\n") for line in output]

    def announced(self):
        """Every sentence the game has sent to screen readers so far, in order."""
        return [line[len("announced: "):] for line in self.output() if line.startswith("announced: ")]

    def running(self):
        return self.process.poll() is None

    def stop(self):
        if self.running():
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def key(*names):
    """Presses and releases each key, xdotool's names, in turn, in the window that has the keys."""
    subprocess.run(["xdotool", "key", *names], check=True)


def tally(speech, game):
    """Sentences the game sent that Orca never said, and those it said more often than they were
    sent, over the whole run, as counters of sentences; waits a step's time for sentences not yet said.
    Returns (sent, lost, doubled)."""
    def counts():
        sent = collections.Counter(game.announced())
        heard = collections.Counter(notifications(text for _, text in speech.all()))
        return sent, sent - heard, heard - sent

    deadline = time.monotonic() + STEP_WAIT
    sent, lost, doubled = counts()
    while lost and time.monotonic() < deadline:
        time.sleep(0.05)
        sent, lost, doubled = counts()
    return sent, lost, doubled


def reading_keys_to(start, goal):
    """The reading keys that walk the reading cursor from `start` to `goal`, (col, row) each: the
    fewest a player needs, with Home, End, Page Up and Page Down where they save steps."""
    keys = []
    col, row = start
    goal_col, goal_row = goal
    if abs(goal_col - col) > goal_col:
        keys.append("alt+Home")
        col = 0
    elif abs(goal_col - col) > 8 - goal_col:
        keys.append("alt+End")
        col = 8
    if abs(goal_row - row) > goal_row:
        keys.append("alt+Prior")
        row = 0
    elif abs(goal_row - row) > 8 - goal_row:
        keys.append("alt+Next")
        row = 8
    keys += ["alt+Right" if goal_col > col else "alt+Left"] * abs(goal_col - col)
    keys += ["alt+Down" if goal_row > row else "alt+Up"] * abs(goal_row - row)
    return keys
