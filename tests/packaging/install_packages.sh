#!/usr/bin/env bash
# scripts/install-packages against a package manager of its own: with every
# package there it asks nothing of apt-get; with some missing it installs
# exactly those, through sudo when not root, and an optional one that fails
# does not stop it; and it is what .ci/run installs the packages with.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
script=$root/scripts/install-packages
fail() { echo "FAIL: $*"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bin=$work/bin
mkdir -p "$bin"
# dpkg-query answers from the list in $work/installed; apt-get and sudo
# write down how they were called.
cat >"$bin/dpkg-query" <<'FAKE'
#!/bin/bash
for p in "${@:3}"; do grep -qx -- "$p" "$FAKE_DIR/installed" && echo "$p installed"; done
exit 0
FAKE
cat >"$bin/apt-get" <<'FAKE'
#!/bin/bash
echo "apt-get $*" >>"$FAKE_DIR/calls"
[[ " $* " == *" cups "* ]] && exit 100
exit 0
FAKE
cat >"$bin/sudo" <<'FAKE'
#!/bin/bash
echo "sudo" >>"$FAKE_DIR/calls"
exec "$@"
FAKE
chmod +x "$bin"/*
export FAKE_DIR=$work PATH="$bin:$PATH"
run() { : >"$work/calls"; "$script" "$@" >"$work/out" 2>&1; }

"$script" --list --tests >"$work/all" || fail "--list failed"
for package in cmake libutf8proc-dev libcairo2-dev libgtest-dev tmux xterm stterm rxvt-unicode cups; do
  grep -qx -- "$package" "$work/all" || fail "$package is not in the list"
done
"$script" --list >"$work/build-only"
grep -qx libgtest-dev "$work/build-only" && fail "the test packages are in the list without --tests"

cp "$work/all" "$work/installed"
run --tests || fail "with every package there it failed: $(cat "$work/out")"
[[ ! -s $work/calls ]] || fail "with every package there apt-get was called: $(cat "$work/calls")"

grep -vx -e tmux -e cups "$work/all" >"$work/installed"
run --tests || fail "an optional package that fails stopped it: $(cat "$work/out")"
grep -q "Installing: tmux cups" "$work/out" || fail "it does not say what it installs: $(cat "$work/out")"
grep -q "apt-get install -y -qq tmux$" "$work/calls" || fail "tmux was not installed: $(cat "$work/calls")"
grep -q "apt-get install -y -qq cups$" "$work/calls" || fail "cups was not tried on its own"
if ((EUID == 0)); then
  grep -qx sudo "$work/calls" && fail "root went through sudo"
else
  grep -qx sudo "$work/calls" || fail "not root, and no sudo"
fi

grep -q 'scripts/install-packages --tests' "$root/.ci/run" || fail ".ci/run does not install through the script"
grep -q 'apt-get' "$root/.ci/run" && fail ".ci/run installs packages of its own"
echo "PASS"
