#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root outside the build folder and checks the
# installed layout: the files where menus look for them, the library dependencies, and the binary
# finding its own assets from anywhere and running a few frames headless.
set -u
cpack=$1; build=$2; pixel_at=$3
work=$(mktemp -d /tmp/pastime-install.XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "install test: $*"; exit 1; }

(cd "$work" && "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg") > "$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/pkg/*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no .deb in $work/pkg"

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 libbullet; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done

root=$work/root
dpkg -x "$deb" "$root" || fail "dpkg -x failed"
for file in usr/bin/pastime usr/share/pastime/fonts/DejaVuSans.ttf usr/share/pastime/fonts/Comfortaa-Bold.ttf \
            usr/share/applications/pastime.desktop usr/share/icons/hicolor/scalable/apps/pastime.svg; do
  [ -f "$root/$file" ] || fail "missing $file"
done
grep -qx 'Exec=pastime' "$root/usr/share/applications/pastime.desktop" || fail "the desktop entry does not start pastime"
grep -qx 'Icon=pastime' "$root/usr/share/applications/pastime.desktop" || fail "the desktop entry names no icon"
for size in 48 128 256; do
  png=$root/usr/share/icons/hicolor/${size}x${size}/apps/pastime.png
  [ -f "$png" ] || fail "missing the ${size} px icon"
  # PNG width and height are the big-endian words at bytes 16 and 20.
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "the ${size} px icon is ${w}x${h}"
  # Inside the icon's top-left piece, below its shine, is the primary colour.
  got=$("$pixel_at" "$png" $((size * 34 / 100)) $((size * 34 / 100))) || fail "cannot read $png"
  [ "$got" = "FF5C8A" ] || fail "the ${size} px icon shows $got where its pink piece should be"
done

binary=$root/usr/bin/pastime
version=$("$binary" --version) || fail "--version failed"
[[ "$version" =~ ^pastime\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed '$version'"

mkdir -p "$work/elsewhere"
cd "$work/elsewhere" || exit 1
env -u PASTIME_ASSETS -u PASTIME_SOURCE_DIR "$binary" --headless --frames 10 --data-dir "$work/data" \
    --screenshot "$work/shot.png" > "$work/run.log" 2>&1 || { cat "$work/run.log"; fail "the installed binary failed"; }
if grep -q "font not found" "$work/run.log"; then cat "$work/run.log"; fail "the installed binary found no font"; fi
[ -s "$work/shot.png" ] || fail "no frame was drawn"
echo "installed from $(basename "$deb"): $(du -k "$deb" | cut -f1) KB"
