#!/usr/bin/env bash
# Writes data/pronunciations.dat from the pinned pronouncing dictionary and
# the rhyme lists in data/. Run it again whenever the rhyme lists change,
# so that F7 opens the group that holds each word. The same inputs always
# give the same bytes.
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
scratch="${LYRAFORM_RHYME_SCRATCH:-${TMPDIR:-/tmp}/lyraform-rhymelists}"
dictionary="$scratch/node_modules/cmu-pronouncing-dictionary/index.js"
if ! [ -f "$dictionary" ]; then
  mkdir -p "$scratch"
  npm install --silent --no-save --no-package-lock --prefix "$scratch" cmu-pronouncing-dictionary@3.0.0
fi
build="${LYRAFORM_BUILD_DIR:-$repo/build}"
cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target lyra_pronunciation -j6
"$build/tools/pronunciation/lyra_pronunciation" \
  --dictionary "$dictionary" --lists "$repo/data" --out "$repo/data/pronunciations.dat"
