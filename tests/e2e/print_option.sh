#!/usr/bin/env bash
# The --printer and --raw options: named in the help; --printer is refused
# without a destination.
set -u
lyraform="$1"
err=$(mktemp)
trap 'rm -f "$err"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$lyraform" --help | grep -q -- "--printer DEST" || fail "--help does not name --printer"
"$lyraform" --help | grep -q -- "--raw " || fail "--help does not name --raw"

"$lyraform" --printer >/dev/null 2>"$err"
status=$?
[ "$status" -eq 2 ] || fail "--printer without a destination exited $status"
grep -q "needs a destination" "$err" || fail "no message for --printer without a destination"

"$lyraform" --printer /tmp/x --bogus >/dev/null 2>&1
[ $? -eq 2 ] || fail "an unknown argument after --printer was not refused"

"$lyraform" --printer office --version | grep -q "lyraform 1.0" || fail "--version after --printer"
echo "1 passed, 0 failed"
