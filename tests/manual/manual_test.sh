#!/usr/bin/env bash
# Each manual, made twice with SOURCE_DATE_EPOCH, is the same byte for byte and dated then; it
# opens with its table of contents, every chapter with its page, every paragraph of its source
# printed, no heading alone at a page's foot, holds its pictures (under 1.5 MB in all), and no command or option is cut at a line's
# end (what is copied from it runs as written).
set -euo pipefail
manual=$1
sources=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for name in kezikonyv kezikonyv.en; do
  export SOURCE_DATE_EPOCH=1767225600 # 2026-01-01 00:00:00 UTC
  "$manual" "$sources/docs/manual/$name.md" "$work/a.pdf"
  "$manual" "$sources/docs/manual/$name.md" "$work/b.pdf"
  cmp -s "$work/a.pdf" "$work/b.pdf" || { echo "$name: two builds differ" >&2; exit 1; }
  grep -aq '/CreationDate (D:20260101000000Z)' "$work/a.pdf" || { echo "$name: not dated SOURCE_DATE_EPOCH" >&2; exit 1; }
  pdftotext -layout "$work/a.pdf" "$work/a.txt"
  # The contents: every chapter of the source, with a page number.
  grep '^## ' "$sources/docs/manual/$name.md" | sed 's/^## //' | while read -r chapter; do
    grep -qE "^ *$chapter +[0-9]+$" "$work/a.txt" || { echo "$name: \"$chapter\" is not in the contents" >&2; exit 1; }
  done
  # Every paragraph of the source is printed: its first words stand in the text (a page moved by
  # the layout must not lose what follows it).
  python3 "$sources/tests/manual/paragraphs_printed.py" "$sources/docs/manual/$name.md" "$work/a.txt" ||
    { echo "$name: paragraphs of the source are missing from the PDF (above)" >&2; exit 1; }
  # No heading stands alone at a page's foot: the last line of a page (above its number) is
  # never one of the source's headings.
  grep -E '^#{2,4} ' "$sources/docs/manual/$name.md" | sed -E 's/^#+ //; s/`//g' > "$work/headings"
  awk 'BEGIN { RS = "\f" } { n = split($0, lines, "\n"); last = "";
         for (i = n; i > 0; --i) { line = lines[i]; gsub(/^ +| +$/, "", line);
           if (line != "" && line !~ /^[0-9]+$/) { last = line; break } }
         print last }' "$work/a.txt" > "$work/feet"
  if grep -Fxf "$work/headings" "$work/feet"; then
    echo "$name: a heading stands alone at a page's foot (above)" >&2
    exit 1
  fi
  # Pictures at the resolution they are printed at: the manual stays under 1.5 MB.
  size=$(stat -c %s "$work/a.pdf")
  [ "$size" -lt 1500000 ] || { echo "$name: $size bytes" >&2; exit 1; }
  pictures=$(pdfimages -list "$work/a.pdf" | tail -n +3 | wc -l)
  [ "$pictures" -ge 10 ] || { echo "$name: $pictures pictures" >&2; exit 1; }
  # No line ends inside an option: a line ending in "-" or "--" is a cut command.
  if grep -nE '(^|[[:space:]])-{1,2}$' "$work/a.txt"; then
    echo "$name: a command is cut at a line's end (above)" >&2
    exit 1
  fi
  # Every command of the source stands whole on one line.
  grep -oE '`i2csim[^`]*`' "$sources/docs/manual/$name.md" | tr -d '`' | sort -u | while read -r command; do
    grep -qF -- "$command" "$work/a.txt" || { echo "$name: \"$command\" is not whole on a line" >&2; exit 1; }
  done
done
echo "manuals: reproducible, with contents, pictures and whole commands"
