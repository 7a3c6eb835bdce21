#!/usr/bin/env bash
# Installs the game into a fresh prefix, moves the prefix, and plays level 1 headless from
# there with an empty environment and nothing pointing back at the build or source tree. The
# installed program must find its data beside itself, take BUSRACE_DATA over it, and refuse
# with a message naming BUSRACE_DATA once its data is gone, instead of reading the source
# tree's. The desktop entry must pass desktop-file-validate.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
if ! command -v desktop-file-validate >/dev/null; then
  echo "desktop-file-validate is missing (scripts/setup installs desktop-file-utils)"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/installed" >/dev/null
mv "$work/installed" "$work/moved"
prefix=$work/moved
for file in bin/busrace share/busrace/levels/01.json share/busrace/levels/15.json \
            share/applications/busrace.desktop share/icons/hicolor/scalable/apps/busrace.svg; do
  [ -e "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
desktop-file-validate "$prefix/share/applications/busrace.desktop"

# Plays level 1 from an empty folder with only these variables set; prints the report.
play() {
  mkdir -p "$work/home"
  (cd "$work/home" && env -i PATH=/usr/bin:/bin HOME="$work/home" "$@" \
     "$prefix/bin/busrace" --headless --level 1 --seed 3 --offline)
}
expect_completed() {
  case $1 in
    *'"result":"completed"'*) ;;
    *) echo "expected a completed level, got: $1"; exit 1 ;;
  esac
}

expect_completed "$(play)"

mv "$prefix/share/busrace" "$work/data"
if output=$(play 2>&1); then
  echo "the installed game ran without its data: $output"
  exit 1
fi
case $output in
  *BUSRACE_DATA*) ;;
  *) echo "the refusal does not name BUSRACE_DATA: $output"; exit 1 ;;
esac

expect_completed "$(play BUSRACE_DATA="$work/data")"
echo "installed game runs from a moved prefix and from BUSRACE_DATA"
