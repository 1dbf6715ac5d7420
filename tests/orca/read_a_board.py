#!/usr/bin/python3
"""Reads a whole 6:6 board by keys while Orca listens, and counts the keys and the words
Orca spoke for them: how long a blind player takes to know the board.

  snake: square, bar, square along each row, down to the next, and back along it: every
         number heard where the cursor passes it.
  rows:  R on the first row, then Down, Down and R for each row after it.

usage: read_a_board.py <path to quorrel> <file that speech-dispatcher writes> <way>
Prints one line: the way, the keys, the words, and the words per key.
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hear_a_game as hear  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "atspi"))
import play_by_bus as bus  # noqa: E402

ROWS, COLS = 7, 8
# Orca has said all a key brings once it has been quiet this long.
SETTLED = 0.8


def snake():
    keys = ["Right"]  # shows the cursor on row 1 column 1
    for row in range(ROWS):
        keys += [("Right" if row % 2 == 0 else "Left")] * (2 * (COLS - 1))
        if row < ROWS - 1:
            keys += ["Down", "Down"]
    return keys


def rows():
    keys = ["r"]
    for _ in range(ROWS - 1):
        keys += ["Down", "Down", "r"]
    return keys


WAYS = {"snake": snake, "rows": rows}


def settle(ears, silence_ok=False):
    """The lines Orca speaks after a key, once it has fallen quiet."""
    lines = []
    last = time.monotonic()
    end = last + hear.HEAR_TIMEOUT
    while time.monotonic() < end:
        new = ears.new()
        if new:
            lines += new
            last = time.monotonic()
        elif (lines or silence_ok) and time.monotonic() - last > SETTLED:
            return lines
        time.sleep(0.03)
    hear.fail("Orca said nothing after a key")


def main():
    game_path, spoken, way = sys.argv[1], sys.argv[2], sys.argv[3]
    ears = hear.Ears(spoken)
    orca = subprocess.Popen(["orca"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    game = None
    try:
        ears.until("Orca start", lambda ls: any(l.startswith("Screen reader on") for l in ls),
                   timeout=60)
        game = subprocess.Popen([game_path], env=dict(
            os.environ, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
            QT_QPA_PLATFORM="xcb"))
        bus.wait_for("the game on the bus", bus.application)
        ears.until("the start window", lambda ls: any("6:6 is selected" in l for l in ls))
        hear.press("Return")
        ears.until("the board", lambda ls: any("K tells the keys" in l for l in ls))
        settle(ears, silence_ok=True)
        keys = WAYS[way]()
        words = 0
        for key in keys:
            hear.press(key)
            heard = settle(ears)
            words += sum(len(line.split()) for line in heard)
            if os.environ.get("QUORREL_SHOW_SPOKEN"):
                print(key, "->", heard, file=sys.stderr)
    finally:
        for p in (game, orca):
            if p is not None and p.poll() is None:
                p.kill()
                p.wait()
    print("read_a_board: %s: %d keys, %d words, %.1f words a key" % (
        way, len(keys), words, words / len(keys)))


if __name__ == "__main__":
    main()
