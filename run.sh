#!/usr/bin/env bash
# Installs what is missing, builds, packs sample/ and plays it: ./run.sh [tz-client options]
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
build=$root/build/release

"$root/tools/install-packages" build
(
  cd "$root"
  cmake --preset release --log-level=WARNING
  cmake --build --preset release --target tz-client tz-pack
) >&2
"$build/tz-pack" "$root/sample" --package "$build/sample"

options=()
if [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-} && " $* " != *" --headless "* ]]; then
  echo "There is no display, so the sample runs headless for a short while." >&2
  options=(--headless)
  [[ " $*" == *" --frames"* ]] || options+=(--frames 300)
fi
exec "$build/tz-client" --package "$build/sample" "${options[@]}" "$@"
