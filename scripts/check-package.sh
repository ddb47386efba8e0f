#!/usr/bin/env bash
# Builds the Debian package from a finished build folder and has lintian check it: no error
# and no warning, the binaries stripped, the manual and manual pages inside.
set -euo pipefail
build=$(realpath "${1:-build}")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
deb=$(ls "$out"/*.deb)
report=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v 'root privileges' || true)
[ -n "$report" ] && echo "$report"
status=0
if grep -q '^[EW]:' <<<"$report"; then
  echo "lintian reports errors or warnings"
  status=1
fi
size=$(stat -c %s "$deb")
# The program and its tools take some 2 MB; the two manuals with their screenshots some 4 MB.
if [ "$size" -gt 8000000 ]; then
  echo "the package has $size bytes: are the binaries stripped?"
  status=1
fi
contents=$(dpkg-deb -c "$deb")
for f in usr/share/doc/i2csim/kezikonyv.pdf usr/share/doc/i2csim/kezikonyv.en.pdf usr/share/doc/i2csim/copyright usr/share/doc/i2csim/changelog.gz \
         usr/share/man/man1/i2csim.1.gz usr/share/man/man1/i2csim-export.1.gz \
         usr/libexec/i2csim/i2csim-export-pictures; do
  grep -q "$f" <<<"$contents" || { echo "missing from the package: $f"; status=1; }
done
# The desktop entry and the AppStream file are valid; the entry's MIME types are the ones the
# package defines, with their globs.
root="$out/root"
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/i2csim.desktop" || { echo "the desktop entry is not valid"; status=1; }
appstreamcli validate --no-net "$root/usr/share/metainfo/io.github.i2csim.metainfo.xml" ||
  { echo "the AppStream file is not valid"; status=1; }
mime="$out/mime"
mkdir -p "$mime/packages"
cp "$root/usr/share/mime/packages/i2csim.xml" "$mime/packages/"
update-mime-database "$mime" || { echo "the MIME types do not compile"; status=1; }
for type in $(sed -n 's/^MimeType=//p' "$root/usr/share/applications/i2csim.desktop" | tr ';' ' '); do
  grep -q "^[0-9]*:$type:\*\." "$mime/globs2" || { echo "the package does not define $type"; status=1; }
done
# The command line finds its picture program where the package puts it.
if ! "$out/root/usr/bin/i2csim-export" timing --mode fm --format svg --output "$out/timing.svg" ||
   ! grep -q '<svg' "$out/timing.svg"; then
  echo "the packaged i2csim-export cannot draw a picture"
  status=1
fi
exit $status
