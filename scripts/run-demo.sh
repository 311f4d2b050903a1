#!/usr/bin/env bash
# Builds the programs and starts the client on a scratch copy of the demo game folder; with
# --viewer, starts the statistics viewer there instead, on three past seasons of statistics.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
viewer=0
if [ "${1:-}" = "--viewer" ]; then
    viewer=1
elif [ $# -gt 0 ]; then
    echo "usage: $0 [--viewer]" >&2
    exit 2
fi
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVALMORA_TESTS=OFF
# Only what this run starts: the benchmarks and the other tools wait for their own commands.
if [ "$viewer" -eq 1 ]; then
    targets=(tallyview make_demo_stats demo_game_folder)
else
    targets=(orderform demo_game_folder)
fi
cmake --build "$root/build-release" --target "${targets[@]}"
game=$(mktemp -d "${TMPDIR:-/tmp}/valmora-demo.XXXXXX")
# The copy keeps the files' times: the statistics date each week by them.
cp -a "$root/build-release/demo-game/." "$game/"
echo "Demo game folder: $game"
cd "$game"
if [ "$viewer" -eq 1 ]; then
    # The demo game's own database is empty: the viewer gets one of past seasons in its place.
    rm -f main.mdb
    "$root/build-release/make_demo_stats" --seasons 3 main.mdb
    exec "$root/build-release/tallyview"
fi
exec "$root/build-release/orderform"
