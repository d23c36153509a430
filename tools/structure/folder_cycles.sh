#!/usr/bin/env bash
# Counts pairs of folders under src/ whose files include each other's
# headers, and the files of the ground rooms (console/, platform/) that
# include core/Program.h. A folder is a top-level room (core, editor, ...)
# except platform/, whose rooms are platform/<sub>/ (its loose files count
# as platform/ itself). An include names a room by its path from src/, as
# every include in the tree does: #include "editor/PoemBuffer.h".
#
# Usage: folder_cycles.sh [SRC_DIR] [--list]
# Prints "pairs: N" and "program-includes: M" and, with --list, each pair
# and each offending file. Exits 1 when either figure is above zero.
set -euo pipefail

src_dir="${1:-$(dirname "$0")/../../src}"
list=0
[[ "${2:-}" == "--list" || "${1:-}" == "--list" ]] && list=1
[[ "${1:-}" == "--list" ]] && src_dir="$(dirname "$0")/../../src"
cd "$src_dir"

room_of() {
  # platform/terminal/X.h -> platform/terminal; platform/X.h -> platform;
  # editor/X.h -> editor; main.cpp -> (none)
  local path="$1"
  case "$path" in
    */*/*) case "$path" in platform/*) echo "${path%/*}" | cut -d/ -f1-2; return;; esac
           echo "${path%%/*}";;
    */*)   echo "${path%%/*}";;
    *)     echo "";;
  esac
}

edges=$(
  find . -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.h.in' \) | sed 's|^\./||' | sort |
  while read -r file; do
    from=$(room_of "$file")
    [[ -z "$from" ]] && continue
    grep -oE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' "$file" |
      sed -E 's/.*"([^"]+)"/\1/' |
      while read -r inc; do
        to=$(room_of "$inc")
        [[ -z "$to" || "$to" == "$from" ]] && continue
        echo "$from $to"
      done
  done | sort -u
)

pairs=$(
  while read -r a b; do
    [[ -z "$a" ]] && continue
    if grep -qx "$b $a" <<<"$edges" && [[ "$a" < "$b" ]]; then echo "$a–$b"; fi
  done <<<"$edges"
)
pair_count=$(grep -c . <<<"$pairs" || true)

program_includes=$(
  grep -rlE '#[[:space:]]*include[[:space:]]*"core/Program\.h"' console platform 2>/dev/null || true
)
program_count=$(grep -c . <<<"$program_includes" || true)

echo "pairs: $pair_count"
echo "program-includes: $program_count"
if (( list )); then
  [[ -n "$pairs" ]] && sed 's/^/  pair /' <<<"$pairs"
  [[ -n "$program_includes" ]] && sed 's/^/  includes Program.h: /' <<<"$program_includes"
fi
(( pair_count == 0 && program_count == 0 ))
