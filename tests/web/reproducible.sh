#!/usr/bin/env bash
# Builds the browser build again from a copy of this checkout in another folder, libraries and all,
# and checks that the two sites hold the same files under the same names, byte for byte: a release
# then changes only the names (and downloads) of what really changed.
#   tests/web/reproducible.sh [SITE-FOLDER]     (default build-web/site, built by scripts/web)
set -euo pipefail
cd "$(dirname "$0")/../.."
site=$(realpath "${1:-build-web/site}")
[ -f "$site/pastime.html" ] || { echo "reproducible: no site in $site: run ./scripts/web first" >&2; exit 1; }
copy=$(mktemp -d /tmp/pastime-reproduce-XXXXXX)
trap 'rm -rf "$copy"' EXIT
mkdir -p "$copy/checkout/build-web/deps"
git ls-files -z --cached --others --exclude-standard | tar --null -T - -cf - | tar -xf - -C "$copy/checkout"
# Debian's source packages as downloaded for the first build: the same versions, not fetched again.
[ -d build-web/deps/src ] && cp -r build-web/deps/src "$copy/checkout/build-web/deps/src"
if ! (cd "$copy/checkout" && ./scripts/web > "$copy/web.log" 2>&1); then
  echo "reproducible: the second build failed:"; tail -n 30 "$copy/web.log"; exit 1
fi
if diff -r -q "$site" "$copy/checkout/build-web/site"; then
  echo "reproducible: $(ls "$site" | wc -l) files, the same names and bytes from $copy/checkout"
else
  echo "reproducible: two builds of the same source differ"; exit 1
fi
