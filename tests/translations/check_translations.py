#!/usr/bin/env python3
"""Every text of the game is translated, whole, in every language it ships.

Usage: check_translations.py LUPDATE SOURCE_ROOT

Runs lupdate over the code into a scratch file, so a text added to the code and not yet
to the translations fails here too. Then, for every translations/quorrel_<lang>.ts but
the English plural file: every text has a finished translation, with every plural form;
no translation is the English text left as it was, unless its translator said it reads
the same; each keeps the source's arguments (%1 ... and %n) and its one mnemonic, a digit
staying the same digit. The English file must give both English forms of every plural
text.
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
ARGUMENT = re.compile(r"%(\d+|n)")
MNEMONIC = re.compile(r"&([^&\s])")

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
    have = messages(path)
    for key in sorted(set(wanted) - set(have)):
        fail(lang, f"not in the file (run update_translations): {key}")
    for key in sorted(set(have) - set(wanted)):
        fail(lang, f"no longer in the code (run update_translations): {key}")
    form_counts = set()
    for key in sorted(set(have) & set(wanted)):
        context, source = key
        message = have[key]
        where = f"{lang} {context} {source!r}"
        translation = message.find("translation")
        if translation.get("type"):
            fail(where, f"translation is {translation.get('type')}")
            continue
        texts = forms(message)
        if message.get("numerus") == "yes":
            form_counts.add(len(texts))
            if not texts:
                fail(where, "a plural text without its forms")
        source_args = set(ARGUMENT.findall(source))
        source_keys = MNEMONIC.findall(source)
        for text in texts:
            if not text.strip():
                fail(where, "an empty translation")
                continue
            marked_same = SAME_MARK in (message.findtext("translatorcomment") or "").lower()
            if (text == source and has_letters(source) and source not in SAME_EVERYWHERE
                    and not marked_same):
                fail(where, "left in English")
            if set(ARGUMENT.findall(text)) != source_args:
                fail(where, f"arguments {sorted(ARGUMENT.findall(text))} in {text!r}, "
                            f"the source has {sorted(source_args)}")
            keys = MNEMONIC.findall(text)
            if len(keys) != len(source_keys):
                fail(where, f"{len(keys)} mnemonics in {text!r}, the source has {len(source_keys)}")
            elif source_keys and source_keys[0].isdigit() and keys[0] != source_keys[0]:
                fail(where, f"mnemonic {keys[0]!r} in {text!r}: the digit stays {source_keys[0]!r}")
    if len(form_counts) > 1:
        fail(lang, f"plural texts with different numbers of forms: {sorted(form_counts)}")


def check_english(path, wanted):
    have = messages(path)
    for key, message in sorted(wanted.items()):
        if message.get("numerus") != "yes":
            continue
        mine = have.get(key)
        if mine is None or mine.find("translation").get("type"):
            fail("en", f"no English plural forms for {key}")
            continue
        texts = forms(mine)
        if len(texts) != 2 or not all("%n" in t for t in texts):
            fail("en", f"English needs one and many, each with %n: {key} -> {texts}")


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
          f"{'all translated' if not failures else f'{len(failures)} faults'}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
