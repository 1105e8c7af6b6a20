#!/usr/bin/env bash
# Builds the libFuzzer harnesses of fuzz/ (clang, AddressSanitizer + UBSan) and runs
# each for SECONDS (default 60), one after the other. New inputs collect in
# build-fuzz/corpus/<harness>, beside the seeds written at build time; a crash stops
# the run and leaves its input in build-fuzz/artifacts/.
#   scripts/fuzz.sh [SECONDS] [HARNESS...]      e.g. scripts/fuzz.sh 600 ies eulumdat
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

SECONDS_EACH="${1:-60}"
shift || true
HARNESSES=("$@")
[ "${#HARNESSES[@]}" -gt 0 ] || HARNESSES=(project bdb asc original ies eulumdat rtf gldf)
FUZZ_BUILD="${LUMIVAR_FUZZ_BUILD_DIR:-$ROOT/build-fuzz}"

install_packages
CC=clang CXX=clang++ cmake -S "$ROOT" -B "$FUZZ_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLUMIVAR_FUZZ=ON >/dev/null
cmake --build "$FUZZ_BUILD" -j "$JOBS" --target fuzzers

declare -A DICT=([project]=project [bdb]=bdb [asc]=asc [ies]=ies [eulumdat]=eulumdat [rtf]=rtf)
mkdir -p "$FUZZ_BUILD/artifacts"
for h in "${HARNESSES[@]}"; do
    corpus="$FUZZ_BUILD/corpus/$h"
    mkdir -p "$corpus"
    # GLDF containers carry pictures and geometry: the real seeds run to 200 KB.
    max_len=65536
    [ "$h" = gldf ] && max_len=262144
    args=(-max_total_time="$SECONDS_EACH" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
          -artifact_prefix="$FUZZ_BUILD/artifacts/$h-")
    [ -n "${DICT[$h]:-}" ] && args+=(-dict="$ROOT/fuzz/dict/${DICT[$h]}.dict")
    echo "== fuzz $h for ${SECONDS_EACH}s"
    ASAN_OPTIONS=abort_on_error=1:detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        "$FUZZ_BUILD/fuzz/fuzz_$h" "${args[@]}" "$corpus" "$FUZZ_BUILD/fuzz/seeds/$h"
done
echo "Fuzzing done: no faults found."
