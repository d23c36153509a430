#!/usr/bin/env bash
# What a packager does: configure without the test libraries (GoogleTest
# hidden, the benchmark library not looked for), build, install into a
# scratch prefix and make the Debian package; then check the installed
# tree, that the installed program starts and finds its data, and the
# package's control fields and files.
# Usage: [JOBS=N] tests/packaging/check_package.sh [BUILD_DIR]   (default build-package,
# all cores)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build-package}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

log="$scratch/build.log"
quietly() { "$@" >>"$log" 2>&1 || { cat "$log"; fail "$*"; }; }

# Nothing looks for GoogleTest any more, so CMake would warn that the switch
# hiding it went unused.
quietly cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON --no-warn-unused-cli
if grep -q '^benchmark_DIR' "$build/CMakeCache.txt"; then fail "the benchmark library was looked for"; fi
quietly cmake --build "$build" -j"${JOBS:-$(nproc)}"
for tool in tools/doccompiler/lyradoc tools/rhymelists/lyra_rhymelists tools/pronunciation/lyra_pronunciation; do
  [[ -x $build/$tool ]] || fail "the tool $tool was not built"
done
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
[[ -n $version ]] || fail "no project version in the cache"

# The installed tree: the program, its PDF module, the data folder and the
# man page only.
prefix="$scratch/prefix"
quietly cmake --install "$build" --prefix "$prefix"
{
  echo bin/lyraform
  echo lib/lyraform/lyraform-pdf.so
  for file in "$root"/data/*; do echo "share/lyraform/$(basename "$file")"; done
  echo share/lyraform/LyraTutr.EXE
  echo share/man/man1/lyraform.1.gz
} | sort -u >"$scratch/expected"
(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort) >"$scratch/installed"
diff -u "$scratch/expected" "$scratch/installed" || fail "the installed files are not the expected ones"
echo "install: $(wc -l <"$scratch/installed") files, as expected"

# The installed program answers from its prefix and finds its rhyme lists
# and manual there, started from a folder of its own.
[[ $("$prefix/bin/lyraform" --version) == "lyraform $version" ]] || fail "--version does not say $version"
zcat "$prefix/share/man/man1/lyraform.1.gz" | grep -q "version $version" || fail "the man page does not name $version"
for script in rhymes_and_manual scansion_and_word_rhymes; do
  status=0
  bash "$root/tests/e2e/$script.sh" "$prefix/bin/lyraform" >>"$log" 2>&1 || status=$?
  ((status == 0)) || { cat "$log"; fail "the installed program failed $script: its data not found"; }
done
echo "installed program: starts from its prefix, finds its rhyme lists, pronunciations and manual"

# The program itself maps no PDF library; its module, found under the
# prefix, draws a PDF when a poem is printed to one.
if ldd "$prefix/bin/lyraform" | grep -Eq 'libcairo|libfontconfig|libfreetype|libpixman|libX11|libxcb'; then
  ldd "$prefix/bin/lyraform"
  fail "the installed program links a PDF library"
fi
status=0
bash "$root/tests/e2e/print_pdf.sh" "$prefix/bin/lyraform" >>"$log" 2>&1 || status=$?
((status == 0)) || { cat "$log"; fail "the installed program could not print a PDF: its module not found"; }
echo "installed program: no PDF library linked, its PDF module found under the prefix"

# The Debian package.
(cd "$build" && quietly cpack -G DEB)
deb="$build/lyraform_${version}_$(dpkg --print-architecture).deb"
[[ -f $deb ]] || fail "no $deb"
field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == lyraform ]] || fail "Package: $(field Package)"
[[ $(field Version) == "$version" ]] || fail "Version: $(field Version)"
[[ $(field Section) == editors ]] || fail "Section: $(field Section)"
[[ $(field Maintainer) == *"<"*@*">" ]] || fail "Maintainer: $(field Maintainer)"
for dependency in libc6 libstdc++6 libcairo2 libfontconfig1 libutf8proc2 fonts-dejavu-core; do
  [[ $(field Depends) == *"$dependency"* ]] || fail "Depends lacks $dependency: $(field Depends)"
done
[[ $(field Recommends) == cups-client ]] || fail "Recommends: $(field Recommends)"
[[ $(field Description) == *"writing poems"* ]] || fail "Description: $(field Description)"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./usr/||' | sort >"$scratch/packaged"
diff -u "$scratch/expected" "$scratch/packaged" || fail "the package's files are not the expected ones"
echo "package: $(basename "$deb"), Depends: $(field Depends)"
echo "PASS"
