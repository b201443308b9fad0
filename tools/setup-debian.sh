#!/usr/bin/env bash
# Installs the Debian 12 packages that Velmo's build, its tests and the program itself use.
#   --bench   also what the benchmarks use (Google Benchmark, and libnova as a reference)
#   --tools   also what the picture generators of tools/ use (ImageMagick, rsvg-convert and their fonts)
#   --ntp-server  also chrony, the time server the SNTP test asks (installing it replaces the machine's
#                 time daemon, so only CI asks for it)
# Safe to run again: apt skips what is already installed.
set -euo pipefail

packages=(
  # build
  build-essential cmake ninja-build python3 qt6-base-dev qt6-base-dev-tools libgl-dev libicu-dev
  libcurl4-openssl-dev qtkeychain-qt6-dev libical-dev libxlsxwriter-dev
  # tests: the FTP servers (plain and TLS) and a private message bus
  libgtest-dev poppler-utils python3-pyftpdlib python3-openpyxl vsftpd openssl dbus-daemon
  # tests: second readers of calendars and address cards
  python3-icalendar python3-recurring-ical-events python3-vobject
  # the installation: its validators, the manual page's checker and the Debian package's tools
  desktop-file-utils appstream groff-base dpkg-dev file
  # the program: Qt's own texts in French, the window and printing fonts
  qt6-translations-l10n fonts-dejavu-core fonts-liberation2
)
for option in "$@"; do
  case "$option" in
    --bench) packages+=(libbenchmark-dev libnova-dev) ;;
    --tools) packages+=(imagemagick librsvg2-bin fonts-noto-core fonts-droid-fallback) ;;
    --ntp-server) packages+=(chrony) ;;
    *) echo "setup-debian.sh : option inconnue « $option » (--bench, --tools, --ntp-server)" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
