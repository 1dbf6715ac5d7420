#!/usr/bin/env python3
"""Every manual page says what the English one says, whole.

Usage: check_manual_translations.py PO4A SOURCE_ROOT

Brings a scratch copy of every dist/man/po/<lang>.po up to date with dist/quorrel.6.in,
as update_man_translations would (po4a with dist/man/po4a.cfg), so a paragraph added to
the English page or changed in it fails here until it is translated: an untranslated
paragraph, or a fuzzy one (its English changed since it was translated), is named with
the command that fixes it. Each translation keeps the page's @...@ fields (CMake fills in
the version and the date there), and its Alt+<letter> keys are the mnemonics that the
game's captions in that language give the English keys of the paragraph. (That every
language the game speaks has a page, translations.language_files sees.)
"""
import glob
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

FIELD = re.compile(r"@[A-Z_]+@")
ALT_KEY = re.compile(r"Alt\+(\w)")
MNEMONIC = re.compile(r"&([^&\s])")
FIX = "run `cmake --build build --target update_man_translations` and translate it in"

failures = []


def fail(where, what):
    failures.append(f"{where}: {what}")


def unquote(text):
    return bytes(text, "utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8")


def entries(path):
    """The .po's live entries, as (flags, msgid, msgstr), the header left out."""
    found = []
    flags, field, parts = set(), None, {}

    def close():
        nonlocal flags, field, parts
        if "msgid" in parts and parts["msgid"]:
            found.append((flags, parts["msgid"], parts.get("msgstr", "")))
        flags, field, parts = set(), None, {}

    with open(path, encoding="utf-8") as po:
        for line in po:
            line = line.rstrip("\n")
            if line.startswith("#~"):
                continue
            if not line.strip():
                close()
            elif line.startswith("#,"):
                flags |= {flag.strip() for flag in line[2:].split(",")}
            elif line.startswith("#"):
                continue
            elif line.startswith('"'):
                parts[field] += unquote(line[1:-1])
            else:
                keyword, _, rest = line.partition(" ")
                field = keyword
                parts[field] = unquote(rest[1:-1])
    close()
    return found


def mnemonic_images(root, lang):
    """English mnemonic letter -> the letters the language's captions give it instead: the
    &P of "Create &Puzzle" becomes the &R of "&Rätsel erstellen"."""
    path = os.path.join(root, "translations", f"quorrel_{lang}.ts")
    images = {}
    for message in ET.parse(path).getroot().iter("message"):
        source = MNEMONIC.findall(message.findtext("source") or "")
        translation = message.find("translation")
        texts = [translation.text or ""] + [f.text or "" for f in translation.iter("numerusform")]
        for text in texts:
            for english, key in zip(source, MNEMONIC.findall(text)):
                images.setdefault(english.upper(), set()).add(key.upper())
    return images


def short(text):
    text = " ".join(text.split())
    return text if len(text) <= 70 else text[:67] + "..."


def main():
    po4a, root = sys.argv[1], sys.argv[2]
    config = os.path.join(root, "dist", "man", "po4a.cfg")
    languages = sorted(os.path.basename(p)[:-3] for p in glob.glob(os.path.join(root, "dist", "man", "po", "*.po")))
    game = sorted(os.path.basename(p)[len("quorrel_"):-3]
                  for p in glob.glob(os.path.join(root, "translations", "quorrel_*.ts")))
    with tempfile.TemporaryDirectory() as scratch:
        os.makedirs(os.path.join(scratch, "dist", "man", "po"))
        run = subprocess.run([po4a, "--force", "--no-translations", "--srcdir", root,
                              "--destdir", scratch, config], capture_output=True, text=True)
        if run.returncode != 0:
            fail("po4a", run.stderr.strip() or run.stdout.strip())
        for lang in languages:
            path = os.path.join(scratch, "dist", "man", "po", f"{lang}.po")
            if not os.path.exists(path):
                fail(lang, "po4a did not bring the .po up to date")
                continue
            images = mnemonic_images(root, lang) if lang in game else {}
            for flags, source, translation in entries(path):
                where = f"{lang} manual page {short(source)!r}"
                if not translation:
                    fail(where, f"untranslated: {FIX}")
                    continue
                if "fuzzy" in flags:
                    fail(where, f"the English changed since it was translated: {FIX}, "
                                "then drop its fuzzy mark")
                    continue
                if sorted(FIELD.findall(translation)) != sorted(FIELD.findall(source)):
                    fail(where, f"fields {FIELD.findall(translation)} in the translation, "
                                f"the English has {FIELD.findall(source)}")
                # Alt+<letter> stands where the English has one, for a caption that has it.
                english = [key.upper() for key in ALT_KEY.findall(source)]
                keys = [key.upper() for key in ALT_KEY.findall(translation)]
                allowed = set().union(*(images.get(key, set()) for key in english))
                for key in keys:
                    if key not in allowed:
                        fail(where, f"Alt+{key} is not what any caption with the English "
                                    f"Alt+{'/'.join(english) or '(none)'} has in {lang}: "
                                    f"those have Alt+{'/'.join(sorted(allowed)) or '(none)'}")
                for key in english:
                    if not images.get(key, set()) & set(keys):
                        fail(where, f"the English Alt+{key} is missing: its captions have "
                                    f"Alt+{'/'.join(sorted(images.get(key, set())))} in {lang}")
    for line in failures:
        print(line)
    print(f"{len(languages)} manual page translations: "
          f"{'all whole' if not failures else f'{len(failures)} faults'}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
