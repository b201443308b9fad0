#!/usr/bin/env bash
# Renders the seven pictures of the Hebrew weekday names (78x17, Monday first) shown by the day
# panel into resources/hebrew_days/ with ImageMagick's Pango coder (right-to-left text shaped by
# Pango). Needs imagemagick and fonts-noto-core. Run from anywhere; output is committed.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/resources/hebrew_days"
mkdir -p "$out"

names=("יום שני" "יום שלישי" "יום רביעי" "יום חמישי" "יום שישי" "שבת" "יום ראשון")
for i in "${!names[@]}"; do
  convert -background none -density 72 \
    pango:"<span font_family=\"Noto Sans Hebrew\" size=\"10500\" foreground=\"#1a3c8c\">${names[$i]}</span>" \
    -trim +repage -gravity east -background none -extent 78x17 -strip "PNG32:$out/day$i.png"
done
