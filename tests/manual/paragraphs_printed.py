#!/usr/bin/env python3
"""paragraphs_printed.py MANUAL.md MANUAL.txt: every paragraph of the Markdown source (but its
pictures, tables and code) is in the PDF's text: its first four words stand there in order."""
import re
import sys
import unicodedata


def words(text):
    # NFKC: the PDF's ligatures ("ﬁ") read as their letters.
    text = unicodedata.normalize("NFKC", text)
    return re.sub(r"[\W_]+", " ", text.lower()).split()


source, text = sys.argv[1], sys.argv[2]
printed = " " + " ".join(words(open(text, encoding="utf-8").read())) + " "
lost = []
for paragraph in open(source, encoding="utf-8").read().split("\n\n"):
    if paragraph.lstrip().startswith(("![", "|", "```", "<!--")):
        continue
    first = words(re.sub(r"\]\([^)]*\)|[`*\[\]]", "", paragraph))[:4]
    if len(first) == 4 and " " + " ".join(first) + " " not in printed:
        lost.append(paragraph.strip()[:70])
for paragraph in lost:
    print("not printed:", paragraph, file=sys.stderr)
sys.exit(1 if lost else 0)
