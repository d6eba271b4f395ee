#!/usr/bin/env python3
"""Reports, per interface language, the texts of resources/translations/<code>.ts
that are still untranslated and the entries left obsolete, and the untranslated
texts of the program's complement of Qt's own translations
(resources/translations/qtbase/); exits 1 when there is any.

The check also runs lupdate over a temporary copy of the .ts files (the same
options as scripts/update-translations.sh) and compares the source texts: a
text added to or removed from src/ without a refresh of the .ts files fails too.
The .ts files of the source tree are only read.

Usage: scripts/check-translations.py [--list] [--no-sources] [--lupdate PATH] [--ts-dir DIR] [code ...]
  --list        every text, not only the first ten of each language
  --no-sources  skip the comparison with the sources (no lupdate needed)
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

LANGUAGES = ["cs", "de", "en", "es", "hr", "it", "ro", "ru", "sk", "sl"]
SHOWN = 10


def read_ts(path):
    """[(context, source, state)] with state "done", "untranslated" or "obsolete"."""
    entries = []
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            source = message.findtext("source", "")
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "unfinished"
            if kind in ("vanished", "obsolete"):
                state = "obsolete"
            elif kind == "unfinished":
                state = "untranslated"
            else:
                forms = translation.findall("numerusform")
                texts = [f.text or "" for f in forms] if forms else [translation.text or ""]
                state = "done" if all(t != "" for t in texts) else "untranslated"
            entries.append((name, source, state))
    return entries


def live_sources(entries):
    return {(c, s) for c, s, state in entries if state != "obsolete"}


def refreshed_copies(lupdate, repo, ts_dir, codes):
    """Runs lupdate over copies of the .ts files; {code: entries} of the copies."""
    result = {}
    with tempfile.TemporaryDirectory() as temp:
        for code in codes:
            copy = os.path.join(temp, code + ".ts")
            original = os.path.join(ts_dir, code + ".ts")
            if os.path.exists(original):
                shutil.copyfile(original, copy)
            command = [lupdate, "-silent", "-locations", "none", "-source-language", "fr", "-target-language",
                       code, "-extensions", "cpp,h,ui", "-I", "src", "src", "-ts", copy]
            done = subprocess.run(command, cwd=repo, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                  universal_newlines=True)
            if done.returncode != 0 or not os.path.exists(copy):
                raise RuntimeError("lupdate failed for " + code + ":\n" + done.stdout)
            result[code] = read_ts(copy)
    return result


def show(title, texts, list_all):
    print(f"  {title}: {len(texts)}")
    for context, source in (texts if list_all else texts[:SHOWN]):
        print(f"    [{context}] {source!r}")
    if not list_all and len(texts) > SHOWN:
        print(f"    ... {len(texts) - SHOWN} more (--list shows them all)")


def main():
    repo = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser()
    parser.add_argument("codes", nargs="*")
    parser.add_argument("--list", action="store_true")
    parser.add_argument("--no-sources", action="store_true")
    parser.add_argument("--lupdate", default=os.environ.get("LUPDATE", "lupdate"))
    parser.add_argument("--ts-dir", default=os.path.join(repo, "resources", "translations"))
    args = parser.parse_args()
    codes = args.codes or LANGUAGES
    unknown = [c for c in codes if c not in LANGUAGES]
    if unknown:
        print("not a translated language: " + ", ".join(unknown) + " (French is the source language)")
        return 2

    refreshed = {}
    if not args.no_sources:
        try:
            refreshed = refreshed_copies(args.lupdate, repo, args.ts_dir, codes)
        except (OSError, RuntimeError) as error:
            print(f"cannot compare with the sources: {error}")
            return 2

    failed = False
    for code in codes:
        path = os.path.join(args.ts_dir, code + ".ts")
        if not os.path.exists(path):
            print(f"{code}: {path} is missing (scripts/update-translations.sh creates it)")
            failed = True
            continue
        try:
            entries = read_ts(path)
        except ET.ParseError as error:
            print(f"{code}: {path} cannot be read: {error}")
            failed = True
            continue
        untranslated = [(c, s) for c, s, state in entries if state == "untranslated"]
        obsolete = [(c, s) for c, s, state in entries if state == "obsolete"]
        added, removed = [], []
        if code in refreshed:
            now, before = live_sources(refreshed[code]), live_sources(entries)
            added = sorted(now - before)
            removed = sorted(before - now)
        problems = len(untranslated) + len(obsolete) + len(added) + len(removed)
        print(f"{code}: {len(entries)} texts, {len(untranslated)} untranslated, {len(obsolete)} obsolete"
              + (f", not up to date with the sources" if added or removed else "")
              + ("" if problems else ": complete"))
        if untranslated:
            show("untranslated", untranslated, args.list)
        if obsolete:
            show("obsolete (scripts/update-translations.sh --drop-obsolete once reviewed)", obsolete, args.list)
        if added:
            show("in the sources but not in the file (run scripts/update-translations.sh)", added, args.list)
        if removed:
            show("in the file but no longer in the sources (run scripts/update-translations.sh)", removed, args.list)
        failed = failed or problems > 0

    # The program's complement of Qt's own translations (Qt's texts, not
    # the program's: no comparison with src/).
    qt_dir = os.path.join(args.ts_dir, "qtbase")
    for name in sorted(os.listdir(qt_dir)) if os.path.isdir(qt_dir) else []:
        if not name.endswith(".ts"):
            continue
        try:
            entries = read_ts(os.path.join(qt_dir, name))
        except ET.ParseError as error:
            print(f"qtbase/{name} cannot be read: {error}")
            failed = True
            continue
        untranslated = [(c, s) for c, s, state in entries if state != "done"]
        print(f"qtbase/{name}: {len(entries)} texts, {len(untranslated)} untranslated"
              + ("" if untranslated else ": complete"))
        if untranslated:
            show("untranslated", untranslated, args.list)
        failed = failed or bool(untranslated)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
