#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. The game starts in the caller's
# folder, so a dictionary named with a relative path is found where the caller typed it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
(
    cd "$root"
    cmake --preset default >/dev/null
    cmake --build --preset default -j "$(nproc)" --target rovuzu
)
exec "$root/build/default/program/rovuzu" "$@"
