#!/usr/bin/python3
"""Starts the game with LANG=C, de_DE.UTF-8, fr_FR.UTF-8 and es_ES.UTF-8 and reads what its
start window and its 3:3 board show, from outside the game: the windows' titles from the
X server, every control's name and description through the accessibility bus. In the C
locale each text must be an English text of the translations word for word (or an
instance of one of their templates); in German, French and Spanish the text at the same
place must be that text's translation, as translations/quorrel_<language>.ts gives it. Digits
and domino names stay as they are, and the puzzle differs from run to run, so digits are
compared as digits only.

usage: language_by_bus.py <path to quorrel>
"""
import itertools
import os
import re
import shutil
import subprocess
import sys
import time
import xml.etree.ElementTree as ElementTree

import play_by_bus as bus
import pyatspi

HERE = os.path.dirname(os.path.abspath(__file__))
TRANSLATIONS = os.path.join(HERE, "..", "..", "translations")
RUNS = (("C", "en"), ("de_DE.UTF-8", "de"), ("fr_FR.UTF-8", "fr"), ("es_ES.UTF-8", "es"))
PLACEHOLDER = re.compile(r"%(\d|n)")
# Texts that are not words: digits, domino names, their punctuation.
NOT_WORDS = re.compile(r"^[\d\s:,;.]*$")


def fail(message):
    print("language_by_bus: " + message, file=sys.stderr)
    sys.exit(1)


def plain(text):
    """A text as Qt names the control that shows it: without the & that marks an access
    key (&& stands for a single &)."""
    return re.sub(r"&(.)", r"\1", text)


class Table:
    """The texts of one translation file: each English source, with and without its
    access key marks, against its translations (the source itself where a translation is
    unfinished, as the build leaves those out). With english=True, each source stands for
    itself: the table of the English game."""

    def __init__(self, code, english=False):
        path = os.path.join(TRANSLATIONS, "quorrel_%s.ts" % code)
        self.exact = {}
        self.templates = []
        for message in ElementTree.parse(path).iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            if english or translation is None or translation.get("type") in (
                    "unfinished", "vanished", "obsolete"):
                forms = [source]
            else:
                forms = [f.text or "" for f in translation.findall("numerusform")] or \
                        [translation.text or ""]
                forms = [f or source for f in forms]
            for key, values in ((source, forms), (plain(source), [plain(f) for f in forms])):
                self.exact.setdefault(key, set()).update(values)
                if PLACEHOLDER.search(key):
                    self.templates.append((tokens(key), values))

    def expected(self, text, depth=0):
        """Every text the translations allow where the English game shows `text`; empty
        when no text of the translations gives it."""
        if text in self.exact:
            return set(self.exact[text])
        if NOT_WORDS.match(text):
            return {text}
        found = set()
        if depth > 3:
            return found
        for template, forms in self.templates:
            for bound in bindings(template, text):
                choices = {}
                for name, value in bound.items():
                    choices[name] = {value} if name == "n" else self.expected(value, depth + 1)
                    if not choices[name]:
                        break
                else:
                    names = sorted(choices)
                    for values in itertools.islice(
                            itertools.product(*(choices[n] for n in names)), 64):
                        given = dict(zip(names, values))
                        for form in forms:
                            found.add(PLACEHOLDER.sub(lambda m: given.get(m.group(1), m.group(0)),
                                                      form))
        return found


def tokens(template):
    """A template as literal pieces and placeholder names: "%1 in %2" -> [("%", "1"),
    ("", " in "), ("%", "2")]."""
    out = []
    at = 0
    for m in PLACEHOLDER.finditer(template):
        if m.start() > at:
            out.append(("", template[at:m.start()]))
        out.append(("%", m.group(1)))
        at = m.end()
    if at < len(template):
        out.append(("", template[at:]))
    return out


def bindings(template, text, at=0, bound=None):
    """Every way the template's placeholders can stand for pieces of `text`."""
    bound = bound or {}
    if not template:
        if at == len(text):
            yield dict(bound)
        return
    (kind, value), rest = template[0], template[1:]
    if kind == "":
        if text.startswith(value, at):
            yield from bindings(rest, text, at + len(value), bound)
        return
    if value in bound:
        if text.startswith(bound[value], at):
            yield from bindings(rest, text, at + len(bound[value]), bound)
        return
    for end in range(at + 1, len(text) + 1):
        bound[value] = text[at:end]
        yield from bindings(rest, text, end, bound)
    bound.pop(value, None)


def x_titles():
    """The titles of the windows the window manager has, as the X server holds them."""
    root = subprocess.run(["xprop", "-root", "_NET_CLIENT_LIST"], capture_output=True,
                          text=True).stdout
    titles = []
    for window in re.findall(r"0x[0-9a-f]+", root):
        said = subprocess.run(["xprop", "-id", window, "_NET_WM_NAME"], capture_output=True,
                              text=True).stdout
        m = re.search(r'= "(.*)"$', said.strip())
        if m:
            titles.append(re.sub(r'\\(.)', r"\1", m.group(1)))
    return titles


def texts(window):
    """Every control's role, name and description, in the order of the tree."""
    out = []

    def walk(node, depth):
        if node is None or depth > 12:
            return
        name, description = node.name or "", node.description or ""
        if name or description:
            out.append((node.getRoleName(), name, description))
        for i in range(node.childCount):
            walk(node.getChildAtIndex(i), depth + 1)

    walk(window, 0)
    return out


def steady(window):
    """The window's texts once two looks a moment apart find the same."""
    last = None
    for _ in range(50):
        now = texts(window)
        if now == last:
            return now
        last = now
        time.sleep(0.3)
    fail("the window's texts kept changing")


def showing(app, test):
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        if w is not None and w.getState().contains(pyatspi.STATE_SHOWING) and \
                bus.find(w, test):
            return w
    return None


def numbered(board):
    """Whether the generator is done: every square's name starts with its number."""
    cells = bus.find(board, lambda o: o.getRole() == pyatspi.ROLE_TABLE).queryTable()
    return all(re.match(r"\d, ", cells.getAccessibleAt(r, c).name)
               for r in range(cells.nRows) for c in range(cells.nColumns))


def look(code, locale):
    """What the game shows in the locale: for the start window and the board, the title
    the X server has and the controls' texts."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES")}
    env.update(LANG=locale, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    bus.wait_for("the game of the run before to leave the bus", lambda: not bus.application())
    game = subprocess.Popen([sys.argv[1]], env=env)
    try:
        app = bus.wait_for("the game on the bus", bus.application)
        start = bus.wait_for("the start window", lambda: showing(
            app, lambda o: o.getRole() == pyatspi.ROLE_LIST))
        sizes = bus.find(start, lambda o: o.getRole() == pyatspi.ROLE_LIST)
        bus.wait_for("the focus in the list", lambda: bus.focused(sizes))
        seen = {"start": (bus.wait_for("the start window's title on the X server",
                                       lambda: [t for t in x_titles() if t == start.name]),
                          steady(start))}
        for _ in range(3):
            bus.press("Up")  # from 6:6 to 3:3
        bus.press("Return")
        board = bus.wait_for("the board", lambda: showing(
            app, lambda o: o.getRole() == pyatspi.ROLE_TABLE))
        bus.wait_for("the puzzle's numbers on every square", lambda: numbered(board))
        seen["board"] = (bus.wait_for("the board's title on the X server",
                                      lambda: [t for t in x_titles() if t == board.name]),
                         steady(board))
        print("language_by_bus: %s (LANG=%s): %d texts on the start window, %d on the board"
              % (code, locale, len(seen["start"][1]), len(seen["board"][1])))
        return seen
    finally:
        game.terminate()
        game.wait()


def digits_as_digits(text):
    return re.sub(r"\d", "0", text)


def main():
    if not shutil.which("xprop"):
        if os.environ.get("QUORREL_REQUIRE_ATSPI") == "1":
            fail("no xprop (x11-utils), and this run requires the accessibility test")
        print("language_by_bus: skipped: no xprop (x11-utils)")
        sys.exit(77)
    english = Table("de", english=True)
    looks = {code: look(code, locale) for locale, code in RUNS}

    for window, (titles, controls) in looks["en"].items():
        for role, name, description in [("title", titles[0], "")] + controls:
            for text in (name, description):
                if text and text not in english.expected(text):
                    fail("the English %s shows %r on a %s, which is no English text of the "
                         "translations" % (window, text, role))

    for code in (code for _, code in RUNS if code != "en"):
        table = Table(code)
        for window, (titles, controls) in looks[code].items():
            en_titles, en_controls = looks["en"][window]
            if len(controls) != len(en_controls):
                fail("the %s %s has %d texts, the English one %d:\n%r\n%r" % (
                    code, window, len(controls), len(en_controls), controls, en_controls))
            pairs = [(("title", titles[0], ""), ("title", en_titles[0], ""))] + \
                list(zip(controls, en_controls))
            for (role, name, description), (en_role, en_name, en_description) in pairs:
                if role != en_role:
                    fail("the %s %s has a %s where the English one has a %s" % (
                        code, window, role, en_role))
                for text, en_text in ((name, en_name), (description, en_description)):
                    allowed = {digits_as_digits(t) for t in table.expected(en_text)}
                    if digits_as_digits(text) not in allowed:
                        fail("the %s %s shows %r on a %s where the English one shows %r; "
                             "the translation is %r" % (code, window, text, role, en_text,
                                                         sorted(allowed)))
    print("language_by_bus: the start window and the board speak English, German, French "
          "and Spanish")


if __name__ == "__main__":
    main()
