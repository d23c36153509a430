#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for the given number of
# seconds (default 10), starting from the committed seeds, in the given
# number of parallel processes (default 1). New inputs go to a scratch
# folder; a crash leaves its input in build-fuzz/ and fails.
set -euo pipefail
seconds=${1:-10}
jobs=${2:-1}
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DLYRAFORM_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
for target in "$build"/tests/fuzz/*_fuzz; do
  name="$(basename "$target" _fuzz)"
  mkdir -p "$scratch/$name"
  echo "fuzzing $name for ${seconds}s"
  parallel=()
  if ((jobs > 1)); then parallel=(-fork="$jobs"); fi
  (cd "$build" && "$target" "${parallel[@]}" -max_total_time="$seconds" -rss_limit_mb=1024 -timeout=10 \
      "$scratch/$name" "$root/tests/fuzz/corpus/$name" 2>&1 | tail -1)
done
