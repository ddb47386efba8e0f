#!/usr/bin/env python3
"""Extracts the texts the sources compose in the user's language (tr(), translate(),
QT_TR_NOOP, QT_TRANSLATE_NOOP) with Qt's lupdate into resources/i18n/i2csim_en.ts, keeping the
English already written there; the build compiles it with lrelease.

  python3 scripts/update_catalogue.py          update the catalogue from the sources
  python3 scripts/update_catalogue.py --check  exit 1 if it is out of date or any English is missing

A new text comes in unfinished: write its English in the .ts (Qt Linguist, or by hand) and run
the script again.
"""
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = pathlib.Path(__file__).resolve().parent.parent
CATALOGUE = ROOT / 'resources/i18n/i2csim_en.ts'


def lupdate():
    for candidate in (shutil.which('lupdate6'), '/usr/lib/qt6/bin/lupdate', shutil.which('lupdate')):
        if candidate and os.access(candidate, os.X_OK):
            return candidate
    sys.exit('lupdate is missing (Debian: qt6-l10n-tools)')


def extract(target):
    """Runs lupdate over the sources into `target` (updated in place, vanished texts dropped)."""
    subprocess.run([lupdate(), str(ROOT / 'src'), '-extensions', 'cpp,h', '-locations', 'none',
                    '-no-obsolete', '-source-language', 'hu_HU', '-target-language', 'en_GB',
                    '-silent', '-ts', str(target)], check=True, stdout=subprocess.DEVNULL)


def tidy(target):
    """Writes the catalogue in one layout. Returns the texts still unfinished as (context, source)."""
    tree = ET.parse(target)
    root = tree.getroot()
    unfinished = []
    for context in root.findall('context'):
        name = context.findtext('name')
        for message in context.findall('message'):
            if message.find('translation').get('type') == 'unfinished':
                unfinished.append((name, message.findtext('source')))
    ET.indent(tree, space='    ')
    body = ET.tostring(root, encoding='unicode')
    target.write_text('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + '\n', encoding='utf-8')
    return unfinished


def main():
    check = '--check' in sys.argv[1:]
    with tempfile.TemporaryDirectory() as tmp:
        work = pathlib.Path(tmp) / CATALOGUE.name
        if CATALOGUE.exists():
            shutil.copyfile(CATALOGUE, work)
        extract(work)
        unfinished = tidy(work)
        current = CATALOGUE.exists() and work.read_text(encoding='utf-8') == CATALOGUE.read_text(encoding='utf-8')
        if not check:
            shutil.copyfile(work, CATALOGUE)
    for context, source in unfinished:
        print(f'unfinished: [{context}] {source}', file=sys.stderr)
    if check and not current:
        print(f'{CATALOGUE.relative_to(ROOT)} is out of date: run python3 scripts/update_catalogue.py',
              file=sys.stderr)
    return 1 if unfinished or (check and not current) else 0


if __name__ == '__main__':
    sys.exit(main())
