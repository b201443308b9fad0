#!/usr/bin/env bash
# Renders the application icon packaging/icons/velmo.svg into the PNG sizes of the hicolor theme
# (packaging/icons/<N>x<N>/velmo.png) and into the window icon resources/velmo_icon.png (32x32), so the
# window and the menus show one picture. Needs librsvg2-bin (rsvg-convert, whose output is stable).
# Run from anywhere; output is committed.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
svg="$root/packaging/icons/velmo.svg"

render() { # size output
  mkdir -p "$(dirname "$2")"
  rsvg-convert --format=png --width="$1" --height="$1" --output="$2" "$svg"
}

for size in 16 22 24 32 48 64 128 256; do
  render "$size" "$root/packaging/icons/${size}x${size}/velmo.png"
done
render 32 "$root/resources/velmo_icon.png"
