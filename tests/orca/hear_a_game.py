#!/usr/bin/python3
"""Plays a 3:3 game of Quorrel by keys while Orca listens, and checks after every key what
Orca said: where the cursor is, what each move did, once, and the win. The board's numbers
are read through the accessibility bus to plan the game; every move is a key press.

usage: hear_a_game.py <path to quorrel> <file that speech-dispatcher writes>
"""
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "atspi"))
import play_by_bus as bus  # noqa: E402
import pyatspi  # noqa: E402

HEAR_TIMEOUT = 15.0
# After the words a key should bring, how long to listen for more (a second saying).
QUIET = 0.4
KEYS = dict(bus.KEYS, k=ord("k"), z=ord("z"), y=ord("y"), Tab=0xFF09,
            **{str(d): ord(str(d)) for d in range(10)})
# Modifiers are held by their key on the X server's keyboard: Xvfb's keycodes.
HELD = {"Control": 37, "Shift": 50}
SQUARE = re.compile(r"^\d, (free|covered), row \d+ column \d+$")


def fail(message):
    print("hear_a_game: " + message, file=sys.stderr)
    sys.exit(1)


class Ears:
    """The lines speech-dispatcher has written, each as Orca spoke it, without the full stop
    Orca ends an utterance with."""

    def __init__(self, path):
        self.path = path
        self.read = 0

    def new(self):
        with open(self.path, encoding="utf-8", errors="replace") as f:
            f.seek(self.read)
            text = f.read()
        # Only whole lines: the module may be halfway through one.
        end = text.rfind("\n") + 1
        self.read += len(text[:end].encode("utf-8"))
        return [line.strip().rstrip(".").strip() for line in text[:end].splitlines() if line.strip()]

    def until(self, what, test, timeout=HEAR_TIMEOUT):
        """Lines heard until test(lines) holds, then QUIET more seconds of them."""
        lines = []
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            lines += self.new()
            if test(lines):
                time.sleep(QUIET)
                return lines + self.new()
            time.sleep(0.03)
        fail("did not hear %s; heard %r" % (what, lines))


def press(name):
    """A key by its name, or a chord such as "Control+Shift+z"."""
    *held, key = name.split("+")
    for modifier in held:
        pyatspi.Registry.generateKeyboardEvent(HELD[modifier], None, pyatspi.KEY_PRESS)
    pyatspi.Registry.generateKeyboardEvent(KEYS[key], None, pyatspi.KEY_SYM)
    for modifier in reversed(held):
        pyatspi.Registry.generateKeyboardEvent(HELD[modifier], None, pyatspi.KEY_RELEASE)


def notifications(lines):
    return [line[len("notification "):] for line in lines if line.startswith("notification ")]


def key_says(ears, key, words):
    """Presses a key that plays and checks that Orca says its result once."""
    press(key)
    lines = ears.until(repr(words), lambda ls: words in notifications(ls))
    if notifications(lines) != [words]:
        fail("after %s Orca said %r, not once %r" % (key, notifications(lines), words))
    return lines


def key_hears(ears, key, test, what):
    press(key)
    return ears.until(what, lambda ls: any(test(line) for line in ls))


class HeardBoard(bus.Board):
    """The cursor walks by keys; after each one Orca must say where it is."""

    def __init__(self, table, ears):
        super().__init__(table)
        self.ears = ears
        self.down = False

    def move(self, key):
        self.step(key)
        if key in ("Up", "Down"):
            self.down = key == "Down"
        self.expect_at(key)

    def expect_at(self, key):
        target = self.spot[self.at]
        name = target.name
        lines = key_hears(self.ears, key, lambda line: line.startswith(name), name)
        squares = [line for line in lines if SQUARE.match(line)]
        # A square says its own number, state and place, not its row; a bar names itself.
        if target.getRole() == pyatspi.ROLE_TABLE_CELL and squares != [name]:
            fail("on %s Orca read %r" % (name, squares))
        if target.getRole() == pyatspi.ROLE_PUSH_BUTTON and squares:
            fail("on %s Orca also read %r" % (name, squares))

    def go(self, spot):
        if self.at is None:
            self.at = (1, 1)
            self.expect_at("Right")
            # Down a column and back up it: each square is read alone either way.
            for key in ("Down", "Down", "Up", "Up"):
                self.move(key)
        # Off a bar between two rows onwards, as a player walking a column would: the bar
        # lies in the row ahead, so turning back on it would bring that row's reading.
        if self.at[0] % 2 == 0 and self.at[0] < 2 * self.rows and self.down:
            self.move("Down")
        return super().go(spot)


def ring_places(words, number):
    """{(row, column)} that a ring's words give for one number."""
    m = re.match(r"^%d (in|on no free square)(.*)$" % number, words)
    if not m:
        fail("the ring's words %r" % words)
    places = set()
    for row, cols in re.findall(r"row (\d+) columns? ([\d and]+?)(?=, row|$)", m.group(2)):
        for col in cols.split(" and "):
            places.add((int(row), int(col)))
    return places


def play(game, ears):
    app = bus.wait_for("the game on the bus", bus.application)
    ears.until("the start window", lambda ls: any("6:6 is selected" in l for l in ls))
    for size in ("5:5", "4:4", "3:3"):
        key_hears(ears, "Up", lambda line, s=size: line == s, size)
    key_hears(ears, "Return", lambda line: "An arrow key starts play; K tells the keys" in line,
              "the board")

    board_window = bus.wait_for("the board", lambda: bus.window(app, "Quorrel"))
    table = bus.wait_for("the board's table", lambda: bus.find(
        board_window, lambda o: o.getRole() == pyatspi.ROLE_TABLE))
    board = HeardBoard(table, ears)
    values = [[board.value(r, c) for c in range(board.cols)] for r in range(board.rows)]
    joints = bus.solve(values, board.rows, board.cols)
    if not joints:
        fail("no tiling of the board read from the bus: %r" % values)
    covered = set()

    def spot_of(joint):
        (r, c), (r2, c2) = joint
        return (2 * r + 1 + (r2 > r), 2 * c + 1 + (c2 > c))

    def pair_of(joint):
        (r, c), (r2, c2) = joint
        return tuple(sorted((values[r][c], values[r2][c2])))

    left = len(joints)
    for n, joint in enumerate(joints):
        board.go(spot_of(joint))
        pair = "%d:%d" % pair_of(joint)
        if n == 0:
            key_says(ears, "space", "wall")
            key_says(ears, "Return", "%s not placed: wall" % pair)
            key_says(ears, "space", "wall removed")
            key_says(ears, "Return", "placed %s, %d dominoes left" % (pair, left - 1))
            key_says(ears, "space", "taken back %s, %d dominoes left" % (pair, left))
            # Undo and redo say what they did and where, once each.
            (r, c), (r2, c2) = joint
            where = ("row %d columns %d and %d" % (r + 1, c + 1, c2 + 1) if r == r2
                     else "rows %d and %d column %d" % (r + 1, r2 + 1, c + 1))
            key_says(ears, "Control+z", "undone: taken back %s at %s, %d dominoes left" % (
                pair, where, left - 1))
            key_says(ears, "Control+Shift+z", "redone: taken back %s at %s, %d dominoes left" % (
                pair, where, left))
            key_says(ears, "Control+y", "nothing to redo")
        if n == len(joints) - 1:
            # The last placement, then the win dialog with its words.
            lines = key_says(ears, "Return", "placed %s, the pile is empty" % pair)
            won = lambda ls: any(l.startswith("Yaaaaayyyy") and "Congratulations" in l
                                 for l in lines + ls)
            if not won([]):
                ears.until("the win dialog", won)
            break
        left -= 1
        key_says(ears, "Return", "placed %s, %s left" % (
            pair, "1 domino" if left == 1 else "%d dominoes" % left))
        covered.update(joint)
        if n == 1:
            # Ring the next domino: its words say where its numbers stand on free squares.
            a, b = pair_of(joints[n + 1])
            press(str(a))
            press(str(b))
            said = ears.until("the rings", lambda ls: any(
                w.startswith("%d:%d located: " % (a, b)) for w in notifications(ls)))
            words = [w for w in notifications(said) if w.startswith("%d:%d located: " % (a, b))]
            if len(notifications(said)) != 1:
                fail("the ring was said as %r" % notifications(said))
            parts = words[0].split(": ", 1)[1].split("; ")
            for number, part in zip((a, b) if a != b else (a,), parts):
                want = {(r + 1, c + 1) for r in range(board.rows) for c in range(board.cols)
                        if values[r][c] == number and (r, c) not in covered}
                if ring_places(part, number) != want:
                    fail("the rings of %d were said as %r, they stand at %r" % (number, part, want))
            # The keys, one key away, and back to the cursor where it was.
            key_hears(ears, "k", lambda line: line.startswith("The keys on the board"), "the keys")
            name = board.spot[board.at].name
            key_hears(ears, "Return", lambda line: line.startswith(name), "the board again")
            # Tab to the buttons and back: the bar says what it is, not its last news again.
            key_hears(ears, "Tab", lambda line: line.startswith("New Puzzle"), "New Puzzle")
            key_hears(ears, "Tab", lambda line: line.startswith("Exit"), "Exit")
            lines = key_hears(ears, "Tab", lambda line: line.startswith(name), "the cursor again")
            if notifications(lines) or any(w in line for line in lines
                                           for w in (" located: ", "placed ", "dominoes left")):
                fail("back on the board Orca said %r" % lines)
            # Esc hides the cursor and says what a second one does; an arrow brings it back.
            key_says(ears, "Escape", "cursor hidden; Esc again ends the game")
            key_hears(ears, "Down", lambda line: line.startswith(name), "the cursor back")

    bus.wait_for("the win dialog", lambda: bus.window(app, "Yaaaaayyyy  !!!!!!"))
    press("Escape")  # Quit
    end = time.monotonic() + bus.TIMEOUT
    while game.poll() is None and time.monotonic() < end:
        time.sleep(0.05)
    if game.returncode != 0:
        fail("the game did not end after Quit (%r)" % game.returncode)


def main():
    game_path, spoken = sys.argv[1], sys.argv[2]
    ears = Ears(spoken)
    orca = subprocess.Popen(["orca"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    game = None
    try:
        def started(lines):
            if orca.poll() is not None:
                fail("Orca ended at start (status %r)" % orca.returncode)
            return any(line.startswith("Screen reader on") for line in lines)
        ears.until("Orca start", started, timeout=60)
        game = subprocess.Popen([game_path], env=dict(
            os.environ, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
            QT_QPA_PLATFORM="xcb"))
        play(game, ears)
    finally:
        for p in (game, orca):
            if p is not None and p.poll() is None:
                p.kill()
                p.wait()
    print("hear_a_game: Orca heard a 3:3 game won by keys")


if __name__ == "__main__":
    main()
