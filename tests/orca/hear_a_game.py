#!/usr/bin/python3
"""Plays a 3:3 game of Quorrel by keys while Orca listens, and checks after every key what
Orca said: where the cursor is, a bar in a word or two, what each move did, once, the
cursor's place last after a jump and back on the board, R's and C's lines, S's count, a
refusal and a ring that say where, a tip's heading, and the win. The board's numbers are
read through the accessibility bus to plan the game; every move is a key press.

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
KEYS = dict(bus.KEYS, F1=0xFFBE, k=ord("k"), z=ord("z"), y=ord("y"), r=ord("r"), c=ord("c"), s=ord("s"), t=ord("t"), h=ord("h"),
            Home=0xFF50, End=0xFF57, Tab=0xFF09,
            **{str(d): ord(str(d)) for d in range(10)})
# Modifiers are held by their key on the X server's keyboard: Xvfb's keycodes.
HELD = {"Control": 37, "Shift": 50, "Alt": 64}
# Keys pressed by their key rather than their symbol, where a symbol would lose the held Alt.
KEYCODES = {"h": 43}
SQUARE = re.compile(r"^\d, (free|covered by \d:\d), row \d+ column \d+$")
# A bar says its state alone, in a few words; its place only after a jump.
BAR = re.compile(r"^(open|wall|locked|wall, locked|joint of \d:\d) push button( grayed)?$")


def fail(message):
    print("hear_a_game: " + message, file=sys.stderr)
    sys.exit(1)


class Ears:
    """The lines speech-dispatcher has written, each as Orca spoke it, without the full stop
    Orca ends an utterance with. speech-dispatcher hands an utterance of several sentences
    on a sentence at a time, each after the first on a line that begins with a space: they
    are joined again."""

    def __init__(self, path):
        self.path = path
        self.read = 0

    def raw(self):
        with open(self.path, encoding="utf-8", errors="replace") as f:
            f.seek(self.read)
            text = f.read()
        # Only whole lines: the module may be halfway through one.
        end = text.rfind("\n") + 1
        self.read += len(text[:end].encode("utf-8"))
        return [line for line in text[:end].splitlines() if line.strip()]

    @staticmethod
    def joined(raw):
        lines = []
        for line in raw:
            if line[:1].isspace() and lines:
                lines[-1] += line
            else:
                lines.append(line)
        return [line.strip().rstrip(".").strip() for line in lines]

    def new(self):
        return self.joined(self.raw())

    def until(self, what, test, timeout=HEAR_TIMEOUT):
        """Lines heard until test(lines) holds, then QUIET more seconds of them."""
        raw = []
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            raw += self.raw()
            if test(self.joined(raw)):
                time.sleep(QUIET)
                return self.joined(raw + self.raw())
            time.sleep(0.03)
        fail("did not hear %s; heard %r" % (what, self.joined(raw)))


def press(name):
    """A key by its name, or a chord such as "Control+Shift+z"."""
    *held, key = name.split("+")
    for modifier in held:
        pyatspi.Registry.generateKeyboardEvent(HELD[modifier], None, pyatspi.KEY_PRESS)
    if held and key in KEYCODES:
        pyatspi.Registry.generateKeyboardEvent(KEYCODES[key], None, pyatspi.KEY_PRESSRELEASE)
    else:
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
        # A square says its own number, state and place, not its row; a bar names itself
        # in a few words and nothing of where it lies.
        if target.getRole() == pyatspi.ROLE_TABLE_CELL and squares != [name]:
            fail("on %s Orca read %r" % (name, squares))
        if target.getRole() == pyatspi.ROLE_PUSH_BUTTON:
            if squares:
                fail("on %s Orca also read %r" % (name, squares))
            said = [line for line in lines if line.startswith(name)]
            if len(name.split()) > 4 or not said or not all(BAR.match(line) for line in said) \
                    or any(" column " in line for line in lines):
                fail("on the bar %r Orca said %r" % (name, lines))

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


def place_words(board):
    """What the game says of where the cursor is, as the last words after a jump: a
    square's name, or a bar's place and state."""
    target = board.spot[board.at]
    if target.getRole() == pyatspi.ROLE_TABLE_CELL:
        return target.name
    r, c = board.at
    if r % 2 == 1:
        where = "row %d column %d and row %d column %d" % ((r + 1) // 2, c // 2, (r + 1) // 2,
                                                           c // 2 + 1)
    else:
        where = "row %d column %d and row %d column %d" % (r // 2, (c + 1) // 2, r // 2 + 1,
                                                           (c + 1) // 2)
    state = target.name.replace("joint of ", "joint of domino ")
    return "bar between %s: %s" % (where, state)


def ends_with_place(ears, key, board, what):
    """A key after which the cursor's own place must be the last words heard: said by the
    game, or for a square read alone, by Orca."""
    words = place_words(board)
    last = ["notification " + words]
    if board.spot[board.at].getRole() == pyatspi.ROLE_TABLE_CELL:
        last.append(words)
    lines = key_hears(ears, key, lambda line: line in last, what)
    if lines[-1] not in last:
        fail("after %s the last words were %r, not the cursor's place %r" % (key, lines, words))
    return lines


def fits(values, covered, pair):
    """Where a domino can still go: free neighbouring squares with its two numbers, in
    reading order of the first square, across before down, as the game says them."""
    rows, cols = len(values), len(values[0])
    places = []
    for r in range(rows):
        for c in range(cols):
            for r2, c2 in ((r, c + 1), (r + 1, c)):
                if r2 >= rows or c2 >= cols or (r, c) in covered or (r2, c2) in covered:
                    continue
                if tuple(sorted((values[r][c], values[r2][c2]))) == pair:
                    places.append("row %d columns %d and %d" % (r + 1, c + 1, c2 + 1) if r == r2
                                  else "rows %d and %d column %d" % (r + 1, r2 + 1, c + 1))
    return places


def domino_place(joint):
    (r, c), (r2, c2) = joint
    return ("row %d columns %d and %d" % (r + 1, c + 1, c2 + 1) if r == r2
            else "rows %d and %d column %d" % (r + 1, r2 + 1, c + 1))


def covered_free(values, covered):
    """Every free square, (row, column) from 0."""
    return [(r, c) for r in range(len(values)) for c in range(len(values[0]))
            if (r, c) not in covered]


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
    # The board's first words tell how to start, the keys, and that Esc ends the game.
    key_hears(ears, "Return", lambda line: "An arrow key starts play; K tells the keys; Esc "
              "ends the game" in line, "the board")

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
    refused = False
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
            where = domino_place(joint)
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
        # Once: Enter on another place of a placed domino's numbers says where it lies.
        again = [(a, b) for a in covered_free(values, covered)
                 for b in ((a[0], a[1] + 1), (a[0] + 1, a[1]))
                 if b[0] < board.rows and b[1] < board.cols and b not in covered
                 and pair_of((a, b)) == pair_of(joint)]
        if again and not refused:
            refused = True
            board.go(spot_of(again[0]))
            key_says(ears, "Return", "%d:%d not placed: it lies at %s" % (
                pair_of(joint) + (domino_place(joint),)))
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
            # Its second sentence: where the domino can still go.
            rings, _, still = words[0].partition(". ")
            places = fits(values, covered, (a, b))
            want = "It can go at " + ", ".join(places) if places else "It can go nowhere now"
            if still != want:
                fail("the ring's second sentence was %r, not %r" % (still, want))
            parts = rings.split(": ", 1)[1].split("; ")
            for number, part in zip((a, b) if a != b else (a,), parts):
                want = {(r + 1, c + 1) for r in range(board.rows) for c in range(board.cols)
                        if values[r][c] == number and (r, c) not in covered}
                if ring_places(part, number) != want:
                    fail("the rings of %d were said as %r, they stand at %r" % (number, part, want))
            # R and C: the cursor's row and column, covered squares marked, then its place.
            row, col = (board.at[0] + 1) // 2, (board.at[1] + 1) // 2

            def line_of(cells):
                return ", ".join("%d%s" % (values[r][c], " covered" if (r, c) in covered else "")
                                 for r, c in cells)
            key_says(ears, "r", "row %d: %s. %s" % (
                row, line_of([(row - 1, c) for c in range(board.cols)]), place_words(board)))
            key_says(ears, "c", "column %d: %s. %s" % (
                col, line_of([(r, col - 1) for r in range(board.rows)]), place_words(board)))
            # S: the count.
            key_says(ears, "s", "placed %d, left %d, walls 0" % (len(joints) - left, left))
            # A domino on the board, asked for, says where it lies.
            first = pair_of(joints[0])
            press(str(first[1]))
            key_says(ears, str(first[0]), "%d:%d is on the board at %s" % (
                first[0], first[1], domino_place(joints[0])))
            # The keys, one key away, and back to the cursor where it was, its place last.
            key_hears(ears, "k", lambda line: line.startswith("The keys on the board"), "the keys")
            ends_with_place(ears, "Return", board, "the board again")
            # A tip's heading is heard with its window, however short: Tip 2's, by F1, How,
            # Tips and Next Tip, the buttons named without their dots.
            key_hears(ears, "F1", lambda line: line.startswith("How push button"), "How")
            key_hears(ears, "Return", lambda line: line.startswith("Tips push button"), "Tips")
            key_hears(ears, "Return", lambda line: "Tip # 1: Look for one-of-a-kinds" in line,
                      "Tip 1")
            lines = key_hears(ears, "Return", lambda line: "Tip # 2: Build Walls" in line,
                              "Tip 2's heading")
            if any(line.endswith(" -") or line == "-" or "dash" in line for line in lines):
                fail("Tip 2 was read %r" % lines)
            ends_with_place(ears, "Escape", board, "the board after the tip")
            # Tab to the buttons and back: the cursor's place, not its last news again.
            key_hears(ears, "Tab", lambda line: line.startswith("New Puzzle"), "New Puzzle")
            key_hears(ears, "Tab", lambda line: line.startswith("Exit"), "Exit")
            lines = ends_with_place(ears, "Tab", board, "the cursor again")
            if len(notifications(lines)) != 1 or any(
                    w in line for line in lines for w in (" located: ", "placed ", "dominoes left")):
                fail("back on the board Orca said %r" % lines)
            # Esc hides the cursor and says only that, and what a second one does; an arrow
            # brings it back where it was, with its place.
            lines = key_says(ears, "Escape", "cursor hidden; Esc again ends the game")
            if len(lines) != 2:
                fail("Esc brought %r" % lines)
            ends_with_place(ears, "Down", board, "the cursor back")
            # From the last row to the first: the whole first row is read, the cursor's own
            # square last; Ctrl+Home once there says it again.
            board.at = (2 * board.rows - 1, 2 * board.cols - 1)
            ends_with_place(ears, "Control+End", board, "the last square")
            board.at = (1, 1)
            ends_with_place(ears, "Control+Home", board, "the first square")
            ends_with_place(ears, "Control+Home", board, "the first square again")
            # An arrow into the edge says which.
            key_says(ears, "Up", "top edge")
            board.down = False

    if not refused:
        print("hear_a_game: no placed domino's numbers stood side by side elsewhere")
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
