#!/usr/bin/env bash
# Fuzzes the GIF converter under AddressSanitizer and UBSan, installing clang if need be.
#     tests/fuzz/run.sh [SECONDS [LIBFUZZER OPTION...]]
# The corpus, and any input that fails, are kept in build/fuzz.
set -euo pipefail
source "$(dirname "$0")/../../scripts/setup.sh"

install_missing_packages clang libclang-rt-14-dev
mkdir -p "$root/build/fuzz/corpus"
cd "$root/build/fuzz"

compile() {
    clang++ -std=c++20 -I"$root/src" -I"$root/tests" "$@"
}

compile -o gif-seeds "$root"/tests/{fuzz/GifSeeds,support/GifBuilder}.cpp
(cd corpus && ../gif-seeds)

compile -o gif-fuzzer -O1 -g -D_GLIBCXX_ASSERTIONS \
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    "$root"/tests/{fuzz/GifFuzzer,platform/gif/DecodedPng}.cpp \
    "$root"/src/platform/gif/*.cpp "$root/src/engine/core/Log.cpp" -lfmt -lpng
exec ./gif-fuzzer -max_total_time="${1:-600}" -max_len=8192 -timeout=60 -print_final_stats=1 \
    "${@:2}" corpus
