#!/usr/bin/env bash
# Runs Chromium (Debian package chromium) headless on a page, with a fresh profile that is
# removed afterwards, nothing fetched from the network and no first-run work, for the report's
# browser test and its screenshot in docs/. Arguments after the script go to Chromium
# (--screenshot=FILE, --dump-dom, --window-size=W,H, then the page's file:// URL).
# Exit status 77 when no Chromium is installed; otherwise Chromium's own.
# Usage: scripts/headless-chromium.sh [chromium-option ...] URL
set -uo pipefail
browser=$(command -v chromium || command -v chromium-browser || true)
if [ -z "$browser" ]; then
  echo "Chromium is not installed (Debian package chromium; make test installs it as root)." >&2
  exit 77
fi
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
timeout 180 "$browser" --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
  --disable-background-networking --disable-component-update --disable-sync \
  --user-data-dir="$profile" "$@"
