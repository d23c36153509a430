#!/usr/bin/env bash
# The one-way rule of the source tree, measured. A room is a folder under
# src/ (platform/files, platform/terminal and platform/printer are rooms of
# their own); a room depends on another when one of its files includes a
# header of the other, named by its path from src/ as every include is
# ("state/PoemBuffer.h").
#
# Prints three figures:
#   pairs:            pairs of rooms whose files include each other's headers
#   loops:            rooms caught in a longer loop of dependencies (a -> b -> c -> a)
#   program-includes: files of console/ or platform/ that include core/Program.h
# and, with --list, what each figure counts. Exits 1 when any is above zero.
#
# Usage: folder_cycles.sh [--list] [SRC_DIR]
set -euo pipefail

list=0
if [[ "${1:-}" == "--list" ]]; then list=1; shift; fi
src_dir="${1:-$(dirname "$0")/../../src}"
cd "$src_dir"

# "from to" for every include that crosses from one room to another.
edges=$(
  find . -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.h.in' \) -path './*/*' | sed 's|^\./||' | sort |
    while read -r file; do
      from="${file%/*}"
      { grep -oE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+/[^"]+"' "$file" || true; } |
        sed -E 's/.*"([^"]+)"/\1/' |
        while read -r header; do
          to="${header%/*}"
          if [[ "$to" != "$from" ]]; then echo "$from $to"; fi
        done
    done | sort -u
)

pairs=$(
  while read -r a b; do
    if [[ -n "$a" && "$a" < "$b" ]] && grep -qxF "$b $a" <<<"$edges"; then echo "$a <-> $b"; fi
  done <<<"$edges"
)

# tsort names the rooms of each loop it has to break. A pair is a loop too;
# it is counted only among the pairs.
loops=$(
  { tsort <<<"$edges" 2>&1 >/dev/null || true; } | sed -n 's/^tsort: //p' | { grep -v 'input contains a loop' || true; } | sort -u
)
loop_rooms=$(
  while read -r room; do
    if [[ -n "$room" ]] && ! grep -qE "(^| )$room <->|<-> $room$" <<<"$pairs"; then echo "$room"; fi
  done <<<"$loops"
)

program_includes=$(
  grep -rlE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"core/Program\.h"' console platform 2>/dev/null | sort || true
)

count() { grep -c . <<<"$1" || true; }
pair_count=$(count "$pairs")
loop_count=$(count "$loop_rooms")
program_count=$(count "$program_includes")

echo "pairs: $pair_count"
echo "loops: $loop_count"
echo "program-includes: $program_count"
if ((list)); then
  if [[ -n "$pairs" ]]; then sed 's/^/  pair: /' <<<"$pairs"; fi
  if [[ -n "$loop_rooms" ]]; then sed 's/^/  in a loop: /' <<<"$loop_rooms"; fi
  if [[ -n "$program_includes" ]]; then sed 's/^/  includes core\/Program.h: /' <<<"$program_includes"; fi
fi
((pair_count == 0 && loop_count == 0 && program_count == 0))
