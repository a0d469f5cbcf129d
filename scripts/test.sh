#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the release build, the same suite
# under AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzz targets for a bounded
# time each.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

export QT_QPA_PLATFORM=offscreen

echo "== format"
bash scripts/check-format.sh
jobs=$(nproc)

for preset in default sanitize; do
    echo "== $preset build"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    echo "== $preset tests"
    ctest --preset "$preset"
done

echo "== fuzz targets"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
fuzz_seconds=${ROVUZU_FUZZ_SECONDS:-60}
fuzz_work=$(mktemp -d)
# A run that stops early takes its fuzz targets with it.
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$fuzz_work"' EXIT
# The targets run side by side, each in a folder of its own with its own corpus and log; what
# one finds is kept under build/fuzz/findings/<target>/.
names=()
pids=()
for target in build/fuzz/tests/fuzz/fuzz_*; do
    [ -f "$target" ] && [ -x "$target" ] || continue
    name=$(basename "$target")
    corpus="$fuzz_work/$name/corpus"
    findings="$PWD/build/fuzz/findings/$name/"
    mkdir -p "$corpus" "$findings"
    seeds="build/fuzz/tests/fuzz/${name}_seeds"
    [ -d "$seeds" ] && cp -r "$seeds"/. "$corpus"/
    max_len=65536
    # The dictionary's largest seed holds more than 3500 entries and must reach it whole.
    if [ "$name" = fuzz_dictionary ]; then
        max_len=262144
    fi
    echo "-- $name for ${fuzz_seconds}s"
    "$PWD/$target" -max_total_time="$fuzz_seconds" -max_len="$max_len" -rss_limit_mb=2048 \
        -artifact_prefix="$findings" -print_final_stats=1 "$corpus" \
        >"$fuzz_work/$name/log" 2>&1 &
    names+=("$name")
    pids+=("$!")
done
fuzz_failed=0
for i in "${!names[@]}"; do
    name=${names[$i]}
    if wait "${pids[$i]}"; then
        echo "-- $name"
        tail -n 3 "$fuzz_work/$name/log"
    else
        # Everything but the progress lines: the target's start, the fault and its input.
        echo "!! $name failed:"
        grep -v -E '^#[0-9]+[[:space:]]' "$fuzz_work/$name/log" || true
        fuzz_failed=1
    fi
done
[ "$fuzz_failed" = 0 ]
echo "All tests passed."
