#!/usr/bin/env python3
"""Every text of the game is translated, whole, in every language it ships.

Usage: check_translations.py LUPDATE SOURCE_ROOT

Runs lupdate over the code into a scratch file, so a text added to the code and not yet
to the translations fails here too. Then, for every translations/quorrel_<lang>.ts but
the English plural file: every text has a finished translation, with every plural form;
no translation is the English text left as it was, unless its translator said it reads
the same; each keeps the source's arguments (%1 ... and %n) and its one mnemonic, a digit
staying the same digit, and the game's name; and no two captions shown together share a
mnemonic. The English
file must give both English forms of every plural text. Each fault is told in plain words,
with the part of the game the text belongs to.
"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# Texts that read the same in every language. Any other text a language writes as the
# English does is marked so by its translator, with the comment "Same as the English."
SAME_EVERYWHERE = {"Quorrel", "Quorrel %1", "OK", "Version 2.0", "&OK"}
SAME_MARK = "same as the english"
# A title bar, a taskbar or a heading that names the game names it in every language.
GAME = "Quorrel"
ARGUMENT = re.compile(r"%(\d+|n)")
MNEMONIC = re.compile(r"&([^&\s])")
# What a translator knows each context as; a context not named here is named as it is.
PLACES = {
    "AboutWindow": "the About window",
    "AccessibleNames": "the screen reader's words for the board",
    "MoveWords": "the screen reader's words after a move",
    "HelpTexts": "the help and tip pages",
    "HowWindow": "the How window",
    "KeyHelp": "the Keys box",
    "Tip7Diagram": "Tip 7's picture",
    "TipWindow": "the tip windows and the Tips menu",
    "WhatWindow": "the What window",
    "quorrel": "the command line",
    "quorrel::ui::BoardWindow": "the board window",
    "quorrel::ui::Hints": "the Hints box",
    "quorrel::ui::PileLabel": "the screen reader's words for the pile",
    "quorrel::ui::StartWindow": "the start window",
    "quorrel::ui::WinDialog": "the win dialog",
}

failures = []


def fail(where, what):
    failures.append(f"{where}: {what}")


def messages(path):
    """(context, source) -> message element."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            found[(name, message.findtext("source"))] = message
    return found


def place(context):
    return PLACES.get(context, context)


def mnemonic_group(context, message):
    """The captions a window or menu shows together: a context's, unless the code names a
    group of its own with //~ mnemonics."""
    return (context, message.findtext("extra-mnemonics") or "")


def has_letters(text):
    bare = MNEMONIC.sub(r"\1", ARGUMENT.sub("", text))
    return re.search(r"[A-Za-z]", bare) is not None


def forms(message):
    translation = message.find("translation")
    if message.get("numerus") == "yes":
        return [form.text or "" for form in translation.iter("numerusform")]
    return [translation.text or ""]


def check_language(path, wanted):
    lang = os.path.basename(path)[len("quorrel_"):-len(".ts")]
    file = f"translations/{os.path.basename(path)}"
    have = messages(path)
    for key in sorted(set(wanted) - set(have)):
        fail(f"{lang}, {place(key[0])}", f"{key[1]!r} is not in {file} yet: run "
             f"`cmake --build build --target update_translations`, then translate it")
    for key in sorted(set(have) - set(wanted)):
        fail(f"{lang}, {place(key[0])}", f"{key[1]!r} is in {file} but no longer in the code: "
             f"run `cmake --build build --target update_translations`")
    form_counts = set()
    shown_together = {}
    for key in sorted(set(have) & set(wanted)):
        context, source = key
        message = have[key]
        where = f"{lang}, {place(context)}: {source!r}"
        translation = message.find("translation")
        kind = translation.get("type")
        if kind == "unfinished":
            started = any(text.strip() for text in forms(message))
            fail(where, "translated, but not marked finished in Linguist" if started
                 else "not translated yet")
            continue
        if kind:
            fail(where, f"its translation is marked {kind}")
            continue
        texts = forms(message)
        if message.get("numerus") == "yes":
            form_counts.add(len(texts))
            if not texts:
                fail(where, "a text that counts, but its translation has no plural forms")
        source_args = set(ARGUMENT.findall(source))
        source_keys = MNEMONIC.findall(source)
        for text in texts:
            if not text.strip():
                fail(where, "its translation is empty")
                continue
            marked_same = SAME_MARK in (message.findtext("translatorcomment") or "").lower()
            if (text == source and has_letters(source) and source not in SAME_EVERYWHERE
                    and not marked_same):
                fail(where, "still in English; if it really reads the same in this language, "
                            "give it the translator comment \"Same as the English.\"")
            if GAME in source and GAME not in text:
                fail(where, f"the translation {text!r} drops the game's name, {GAME}")
            if set(ARGUMENT.findall(text)) != source_args:
                fail(where, f"the translation {text!r} has the placeholders "
                            f"{sorted(ARGUMENT.findall(text))}, the English "
                            f"{sorted(source_args)}: each must come back, once or more")
            keys = MNEMONIC.findall(text)
            if len(keys) != len(source_keys):
                fail(where, f"the translation {text!r} has {len(keys)} mnemonics (& before the "
                            f"letter Alt presses), the English {len(source_keys)}")
            elif source_keys and source_keys[0].isdigit() and keys[0] != source_keys[0]:
                fail(where, f"the mnemonic of {text!r} is {keys[0]!r}: the digit stays "
                            f"{source_keys[0]!r}, the same key on every keyboard")
            elif keys:
                group = mnemonic_group(context, wanted[key])
                shown_together.setdefault(group, []).append((source_keys[0], keys[0], text))
    # Two captions shown together need two keys. Captions that share one in English take
    # turns in one place (Back to How in Tip 1, Back in the others) and may share it.
    for (context, group), captions in sorted(shown_together.items()):
        for i, (english, key, text) in enumerate(captions):
            for other_english, other_key, other in captions[i + 1:]:
                if key.lower() == other_key.lower() and english.lower() != other_english.lower():
                    fail(f"{lang}, {group or place(context)}",
                         f"{text!r} and {other!r} have the same mnemonic {key!r}: Alt+{key.upper()} "
                         f"can choose only one; give one of them another letter")
    if len(form_counts) > 1:
        fail(lang, f"plural texts with different numbers of forms: {sorted(form_counts)}")


def check_english(path, wanted):
    have = messages(path)
    for key, message in sorted(wanted.items()):
        if message.get("numerus") != "yes":
            continue
        mine = have.get(key)
        where = f"en, {place(key[0])}: {key[1]!r}"
        if mine is None or mine.find("translation").get("type"):
            fail(where, "counts, but translations/quorrel_en.ts gives no English plural forms")
            continue
        texts = forms(mine)
        if len(texts) != 2 or not all("%n" in t for t in texts):
            fail(where, f"English needs one and many, each with %n: {texts}")


def main():
    lupdate, root = sys.argv[1], sys.argv[2]
    folder = os.path.join(root, "translations")
    with tempfile.TemporaryDirectory() as scratch:
        fresh = os.path.join(scratch, "quorrel_xx.ts")
        sources = [os.path.join(root, d) for d in ("app", "board", "board/windowing", "windows")]
        subprocess.run([lupdate, "-silent", "-locations", "none", "-no-recursive", *sources,
                        "-ts", fresh], check=True)
        wanted = messages(fresh)
    if not wanted:
        fail("code", "lupdate found no texts")
    languages = sorted(f for f in os.listdir(folder) if re.fullmatch(r"quorrel_\w+\.ts", f))
    for name in languages:
        path = os.path.join(folder, name)
        if name == "quorrel_en.ts":
            check_english(path, wanted)
        else:
            check_language(path, wanted)
    if len(languages) < 2:
        fail("translations", "no language besides English")
    for line in failures:
        print(line)
    print(f"{len(wanted)} texts, {len(languages) - 1} languages: "
          f"{'all translated' if not failures else f'{len(failures)} faults, each named above with its language and where the text is shown or heard'}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
