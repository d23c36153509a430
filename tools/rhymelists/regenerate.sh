#!/usr/bin/env bash
# Installs the generator's inputs and writes the 45 rhyme-list files into
# data/: the pronunciation dictionary from the npm registry into a scratch
# folder, the three word lists from Debian, then builds and runs the
# generator.
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
scratch="${LYRAFORM_RHYME_SCRATCH:-${TMPDIR:-/tmp}/lyraform-rhymelists}"

if ! [ -f /usr/share/dict/american-english-small ] || ! [ -f /usr/share/dict/american-english ] ||
   ! [ -f /usr/share/dict/american-english-large ]; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq wamerican-small wamerican wamerican-large
fi

dictionary="$scratch/node_modules/cmu-pronouncing-dictionary/index.js"
if ! [ -f "$dictionary" ]; then
  mkdir -p "$scratch"
  npm install --silent --no-save --no-package-lock --prefix "$scratch" cmu-pronouncing-dictionary@3.0.0
fi

cmake -S "$repo" -B "$repo/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$repo/build" --target lyra_rhymelists -j"$(nproc)"
"$repo/build/tools/rhymelists/lyra_rhymelists" \
  --dictionary "$dictionary" \
  --words /usr/share/dict/american-english-small \
  --words /usr/share/dict/american-english \
  --words /usr/share/dict/american-english-large \
  --out "$repo/data"
