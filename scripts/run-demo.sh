#!/usr/bin/env bash
# Builds the programs and starts the client on a scratch copy of the demo game folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVALMORA_TESTS=OFF
cmake --build "$root/build-release"
game=$(mktemp -d "${TMPDIR:-/tmp}/valmora-demo.XXXXXX")
cp -r "$root/build-release/demo-game/." "$game/"
echo "Demo game folder: $game"
cd "$game"
exec "$root/build-release/orderform"
