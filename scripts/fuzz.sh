#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang in build-fuzz/ and runs each on
# its corpus for the given seconds (default 20). New inputs go to
# build-fuzz/found/, the committed corpus stays as it is; a crash leaves its
# input in build-fuzz/ and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
build_dir=build-fuzz
build_options=(-DCMAKE_CXX_COMPILER=clang++ -DTARVOLINK_FUZZ=ON -DTARVOLINK_TESTS=OFF
               -DTARVOLINK_BENCHMARKS=OFF)
build_target=fuzzers
source scripts/setup.sh

# The readers work on real files: in memory where the machine allows.
if [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
for corpus in fuzz/corpus/*/; do
  name=$(basename "$corpus")
  found="$build_dir/found/$name"
  mkdir -p "$found"
  echo "fuzz_$name: $seconds s"
  "$build_dir/fuzz/fuzz_$name" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
    -artifact_prefix="$build_dir/" -print_final_stats=1 "$found" "$corpus" \
    2>"$build_dir/fuzz_$name.log" || { tail -n 60 "$build_dir/fuzz_$name.log"; exit 1; }
  grep -m1 "stat::number_of_executed_units" "$build_dir/fuzz_$name.log"
done
