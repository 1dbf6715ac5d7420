#!/usr/bin/env python3
"""Every language the game speaks is spoken beside it too: in the desktop entry, the
AppStream metainfo and the manual page.

Usage: check_language_files.py SOURCE_ROOT

A language is one that has translations/quorrel_<lang>.ts (English, the source, needs
none of this). For each: the desktop entry translates every key it translates for any
language; the metainfo translates every element it translates for any language, and every
paragraph of the description; the manual page has its translation, dist/man/po/<lang>.po
(translations.manual sees that it is whole).
"""
import configparser
import os
import re
import sys
import xml.etree.ElementTree as ET

DESKTOP = "dist/org.quorrel.Quorrel.desktop"
METAINFO = "dist/org.quorrel.Quorrel.metainfo.xml"
LANG_ATTRIBUTE = "{http://www.w3.org/XML/1998/namespace}lang"
MANUAL_PO = "dist/man/po"


def languages(root):
    found = (re.fullmatch(r"quorrel_(\w+)\.ts", f) for f in os.listdir(f"{root}/translations"))
    return sorted(m.group(1) for m in found if m and m.group(1) != "en")


def desktop_faults(root, langs):
    entry = configparser.RawConfigParser(delimiters=("=",), interpolation=None)
    entry.optionxform = str
    entry.read(f"{root}/{DESKTOP}", encoding="utf-8")
    keys = entry["Desktop Entry"]
    translated = sorted({m.group(1) for k in keys if (m := re.fullmatch(r"(\w+)\[.+\]", k))})
    for lang in langs:
        for key in translated:
            if f"{key}[{lang}]" not in keys:
                yield lang, f"{DESKTOP} has no {key}[{lang}]= line, the {key} in {lang}"


def metainfo_faults(root, langs):
    component = ET.parse(f"{root}/{METAINFO}").getroot()
    by_tag = {}
    # The component's own texts; the releases' notes are not translated.
    for element in [*component, *component.iterfind("description/p"),
                    *component.iterfind("keywords/keyword")]:
        by_tag.setdefault(element.tag, []).append(element.get(LANG_ATTRIBUTE))
    for tag, langs_of_tag in sorted(by_tag.items()):
        if all(lang is None for lang in langs_of_tag):
            continue
        english = langs_of_tag.count(None)
        for lang in langs:
            have = langs_of_tag.count(lang)
            # The description's paragraphs are each translated; of the keywords, any.
            if have == 0 or (tag == "p" and have != english):
                wanted = f"all {english}" if tag == "p" else "at least one"
                yield lang, (f"{METAINFO} has {have} <{tag} xml:lang=\"{lang}\"> where it needs "
                             f"{wanted}")


def manual_faults(root, langs):
    for lang in langs:
        if not os.path.exists(f"{root}/{MANUAL_PO}/{lang}.po"):
            yield lang, (f"no manual page: no {MANUAL_PO}/{lang}.po (copy "
                         f"{MANUAL_PO}/quorrel.pot there and translate it)")


def main():
    root = sys.argv[1]
    langs = languages(root)
    faults = [*desktop_faults(root, langs), *metainfo_faults(root, langs),
              *manual_faults(root, langs)]
    for lang, what in faults:
        print(f"{lang}: {what}")
    print(f"{len(langs)} languages ({', '.join(langs)}): "
          f"{'each in the desktop entry, the metainfo and a manual page' if not faults else f'{len(faults)} faults'}")
    return 1 if faults or not langs else 0


if __name__ == "__main__":
    sys.exit(main())
