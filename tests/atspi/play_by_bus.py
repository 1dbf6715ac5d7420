#!/usr/bin/python3
"""Plays a 3:3 game of Quorrel through the accessibility bus alone, as a screen reader
user would: reads the board's table, moves the cursor with keys, reads what changed,
and wins. Knows nothing of the game but what the bus tells it.

usage: play_by_bus.py <path to quorrel>
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

TIMEOUT = 20.0
KEYS = {"Right": 0xFF53, "Left": 0xFF51, "Up": 0xFF52, "Down": 0xFF54,
        "Return": 0xFF0D, "space": 0x20, "Escape": 0xFF1B}


def fail(message):
    print("play_by_bus: " + message, file=sys.stderr)
    sys.exit(1)


# What the game announced, as a reader receives it: the kind of event, its source, its
# first detail, what it carries (any_data), and the source's name read on receipt.
heard = []
NEWS = "object:state-changed:showing"


def listen():
    def record(event):
        try:
            name = event.source.name
        except Exception:  # a source may go while its window closes
            name = None
        heard.append((event.type, event.source, event.detail1, event.any_data, name))
    listener = Atspi.EventListener.new(record)
    for kind in ("object:state-changed:focused", "object:property-change:accessible-name",
                 "object:property-change:accessible-description", NEWS):
        listener.register(kind)
    return listener


def heard_on(kind, obj, detail=None):
    return any(k.startswith(kind) and source == obj and (detail is None or d == detail)
               for k, source, d, _, _ in heard)


def news():
    """The words of every notification shown since the last look, as a reader reads them
    when it is told; the events are then forgotten."""
    said = []
    for kind, source, detail, data, name in heard:
        if kind.startswith(NEWS) and source.getRole() == pyatspi.ROLE_NOTIFICATION:
            if detail != 1:
                fail("the news was hidden rather than shown")
            said.append(name)
    return said


def check_carried():
    """What a change of name or description carries must be the new text, or nothing a
    reader could take for one (Qt 6.4 sends the object itself; a reader then reads the
    name afresh). A change of description on a board control would be old news."""
    for kind, source, detail, data, name in heard:
        if kind.startswith("object:property-change:accessible-description"):
            fail("a description changed on %r: %r" % (name, data))
        if kind.startswith("object:property-change:accessible-name") and isinstance(data, str) \
                and data != name:
            fail("a change of name carried %r, the name is %r" % (data, name))


def expect_news(words):
    wait_for("the news %r" % words, lambda: news_seen(words))


_seen = []


def news_seen(words):
    _seen.extend(news())
    check_carried()
    del heard[:]
    if words in _seen:
        # Said once: no second notification follows for the same key.
        said = list(_seen)
        del _seen[:]
        if said != [words]:
            fail("after one key the news was %r" % said)
        return True
    return False


def forget_news():
    """What the walk to a bar said (a square's place where a reader would read a whole row)
    is not the news of the key that follows."""
    end = time.monotonic() + 0.3
    while time.monotonic() < end:
        while GLib.MainContext.default().iteration(False):
            pass
        time.sleep(0.02)
    del heard[:]
    del _seen[:]


def wait_for(what, check, timeout=TIMEOUT):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        while GLib.MainContext.default().iteration(False):
            pass
        try:
            found = check()
        except Exception:  # an object may vanish or not be ready while a window changes
            found = None
        if found:
            return found
        time.sleep(0.02)
    fail("timed out waiting for " + what)


def press(name):
    pyatspi.Registry.generateKeyboardEvent(KEYS[name], None, pyatspi.KEY_SYM)


def find(node, test, depth=0):
    if node is None or depth > 12:
        return None
    if test(node):
        return node
    for i in range(node.childCount):
        found = find(node.getChildAtIndex(i), test, depth + 1)
        if found:
            return found
    return None


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name.lower() == "quorrel":
            return app
    return None


def window(app, title):
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        if w is not None and w.name == title and w.getState().contains(pyatspi.STATE_SHOWING):
            return w
    return None


def focused(obj):
    return obj.getState().contains(pyatspi.STATE_FOCUSED)


def solve(values, rows, cols):
    """A tiling of the board by dominoes, each pair of numbers used once: a list of
    ((row, col), (row, col)) pairs, counted from 0."""
    covered = [[False] * cols for _ in range(rows)]
    used = set()
    joints = []

    def run():
        for r in range(rows):
            for c in range(cols):
                if not covered[r][c]:
                    for dr, dc in ((0, 1), (1, 0)):
                        r2, c2 = r + dr, c + dc
                        if r2 >= rows or c2 >= cols or covered[r2][c2]:
                            continue
                        pair = tuple(sorted((values[r][c], values[r2][c2])))
                        if pair in used:
                            continue
                        covered[r][c] = covered[r2][c2] = True
                        used.add(pair)
                        joints.append(((r, c), (r2, c2)))
                        if run():
                            return True
                        joints.pop()
                        used.discard(pair)
                        covered[r][c] = covered[r2][c2] = False
                    return False
        return True

    return joints if run() else None


class Board:
    """The table as read from the bus, and the cursor as this client moves it. Grid
    positions count from 1 as the cursor walks: odd row and column a square, an odd row
    and even column the bar between two squares of a row, the other way round the bar
    between two squares of a column."""

    def __init__(self, table):
        self.table = table
        self.cells = table.queryTable()
        self.rows = self.cells.nRows
        self.cols = self.cells.nColumns
        self.at = None  # the cursor is hidden until the first arrow
        # Children in reading order, bars among the squares: place each by its grid spot.
        self.spot = {}
        # First the cell of the button that holds the keyboard until the cursor shows.
        hidden = table.getChildAtIndex(0)
        if hidden.getRole() != pyatspi.ROLE_TABLE_CELL or hidden.childCount != 1 or \
                not hidden.getChildAtIndex(0).name.startswith("3:3 puzzle"):
            fail("the table does not start with the hidden button's cell")
        for i in range(1, table.childCount):
            child = table.getChildAtIndex(i)
            if child.getRole() != pyatspi.ROLE_TABLE_CELL:
                fail("table child %d is a %s" % (i, child.getRoleName()))
            if child.childCount:
                # A bar stands in a cell of its own.
                bar = child.getChildAtIndex(0)
                if bar.getRole() != pyatspi.ROLE_PUSH_BUTTON or bar.parent != child:
                    fail("table child %d holds %r" % (i, bar.getRoleName()))
                child = bar
            self.spot_child(i - 1, child)

    def spot_child(self, i, child):
        # Reading order: a row of horizontal bars (cols of them), then a row of squares
        # with a vertical bar before, between and after them (2 cols + 1), and so on.
        per_pair = self.cols + 2 * self.cols + 1
        row_pair, k = divmod(i, per_pair)
        if k < self.cols:
            self.spot[(2 * row_pair, 2 * k + 1)] = child
        else:
            self.spot[(2 * row_pair + 1, k - self.cols)] = child

    def square(self, r, c):
        return self.cells.getAccessibleAt(r, c)

    def value(self, r, c):
        cell = self.square(r, c)
        # The table tells where the cell is, its name what it shows.
        index = self.cells.getIndexAt(r, c)
        if (self.cells.getRowAtIndex(index), self.cells.getColumnAtIndex(index)) != (r, c):
            fail("cell %d, %d does not know its place" % (r, c))
        return int(cell.name.split(",")[0])

    def step(self, key):
        """Follows the cursor one arrow on: a spot at a time along a column that holds
        squares, two along a column of bars alone (bar to bar), and the same along a row."""
        r, c = self.at
        step_row = 1 if c % 2 == 1 else 2
        step_col = 1 if r % 2 == 1 else 2
        r += {"Up": -step_row, "Down": step_row}.get(key, 0)
        c += {"Left": -step_col, "Right": step_col}.get(key, 0)
        self.at = (r, c)

    def move(self, key):
        press(key)
        self.step(key)
        target = self.spot[self.at]
        wait_for("the focus on %s" % (self.at,), lambda: focused(target))
        wait_for("the focus announced on %s" % (self.at,),
                 lambda: heard_on("object:state-changed:focused", target, 1))

    def go(self, spot):
        if self.at is None:
            press("Right")
            self.at = (1, 1)
            wait_for("the cursor on the first square", lambda: focused(self.spot[(1, 1)]))
        # To the square at or before the spot, along the square's row and column, then
        # onto the bar.
        square = (spot[0] - (spot[0] % 2 == 0), spot[1] - (spot[1] % 2 == 0))
        if self.at[0] % 2 == 0:
            self.move("Up")
        if self.at[1] % 2 == 0:
            self.move("Left")
        while self.at[0] < square[0]:
            self.move("Down")
        while self.at[0] > square[0]:
            self.move("Up")
        while self.at[1] < square[1]:
            self.move("Right")
        while self.at[1] > square[1]:
            self.move("Left")
        if spot[0] != square[0]:
            self.move("Down")
        if spot[1] != square[1]:
            self.move("Right")
        return self.spot[spot]


def main():
    # The registry is up before the game starts, as a desktop session has it: started at
    # once on a busy machine, the game now and then never showed on the bus.
    wait_for("the accessibility registry", lambda: pyatspi.Registry.getDesktop(0).childCount >= 0)
    game = subprocess.Popen([sys.argv[1]], env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                                                    QT_QPA_PLATFORM="xcb"))
    try:
        play(game)
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()


def play(game):
    listener = listen()  # noqa: F841 (kept alive while the game is played)
    app = wait_for("the game on the bus", application)
    start = wait_for("the start window", lambda: window(app, "Welcome to Quorrel"))
    sizes = wait_for("the list of sizes",
                     lambda: find(start, lambda o: o.getRole() == pyatspi.ROLE_LIST))
    if sizes.name != "What is the highest double you want to use ? 6:6 is selected.":
        fail("the list of sizes is named %r" % sizes.name)
    wait_for("the focus in the list", lambda: focused(sizes))
    for _ in range(3):
        press("Up")  # from 6:6 to 3:3
    press("Return")

    board_window = wait_for("the board", lambda: window(app, "Quorrel"))
    table = wait_for("the board's table",
                     lambda: find(board_window, lambda o: o.getRole() == pyatspi.ROLE_TABLE))
    board = Board(table)
    if (board.rows, board.cols) != (4, 5):
        fail("a 3:3 board of %d rows and %d columns" % (board.rows, board.cols))
    first = board.square(0, 0)
    if not first.name.endswith(", free, row 1 column 1"):
        fail("the first square says %r" % first.name)
    values = [[board.value(r, c) for c in range(board.cols)] for r in range(board.rows)]
    joints = solve(values, board.rows, board.cols)
    if not joints:
        fail("no tiling of the board read from the bus: %r" % values)

    def spot_of(joint):
        (r, c), (r2, c2) = joint
        return (2 * r + 1 + (r2 > r), 2 * c + 1 + (c2 > c))

    left = 10
    for n, joint in enumerate(joints):
        bar = board.go(spot_of(joint))
        forget_news()
        (r, c), (r2, c2) = joint
        pair = "%d:%d" % tuple(sorted((values[r][c], values[r2][c2])))
        if n == 0:
            # A wall first: Enter is refused and says why; Space takes the wall away.
            del heard[:]
            press("space")
            wait_for("a wall", lambda: bar.name == "wall")
            expect_news("wall")
            press("Return")
            expect_news("%s not placed: wall" % pair)
            press("space")
            wait_for("the wall removed", lambda: bar.name == "open")
            expect_news("wall removed")
        last = n == len(joints) - 1
        press("Return")
        if last:
            expect_news("placed %s, the pile is empty" % pair)
            break
        left -= 1
        wait_for("%s placed" % pair, lambda: bar.name == "joint of " + pair)
        expect_news("placed %s, %d %s left" % (pair, left, "domino" if left == 1 else "dominoes"))
        # Nothing on the bar but its name: not the news, nor a place a reader would say on
        # every step.
        if bar.description:
            fail("the bar's description is %r" % bar.description)
        for rr, cc in ((r, c), (r2, c2)):
            square = board.square(rr, cc)
            wait_for("a covered square", lambda: square.name.startswith(
                "%d, covered by %s, row %d column %d" % (values[rr][cc], pair, rr + 1, cc + 1)))

    dialog = wait_for("the win dialog", lambda: window(app, "Yaaaaayyyy  !!!!!!"))
    same = wait_for("Same Size", lambda: find(dialog, lambda o: o.name == "Same Size"))
    wait_for("the focus in the win dialog", lambda: focused(same))
    press("Escape")  # Quit
    end = time.monotonic() + TIMEOUT
    while game.poll() is None and time.monotonic() < end:
        time.sleep(0.05)
    if game.returncode != 0:
        fail("the game did not end after Quit (%r)" % game.returncode)
    print("play_by_bus: won a 3:3 game through the bus")


if __name__ == "__main__":
    main()
