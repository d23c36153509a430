#!/usr/bin/env bash
# Writes data/pronunciations.dat from the pinned pronouncing dictionary,
# the rhyme lists in data/ and the word sources of the rhyme-list generator
# (tools/rhymelists/regenerate.sh runs this after the lists, leaving their
# arguments in the scratch folder). Run it again whenever the rhyme lists
# change, so that F7 opens the group that holds each word. The same inputs
# always give the same bytes.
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
sources=()
if [ -f "$scratch/word-sources.args" ]; then
  mapfile -t sources <"$scratch/word-sources.args"
else
  echo "no word sources: run tools/rhymelists/regenerate.sh, which runs this script" >&2
  exit 1
fi
"$build/tools/pronunciation/lyra_pronunciation" \
  --dictionary "$dictionary" --lists "$repo/data" --out "$repo/data/pronunciations.dat" "${sources[@]}"
