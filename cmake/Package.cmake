# The Debian package: `cpack -G DEB` in the build folder makes
# lyraform_VERSION_ARCH.deb from what `cmake --install` lays down, under /usr.
set(CPACK_PACKAGE_NAME lyraform)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "full-screen text-mode editor for writing poems")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(LYRAFORM_MAINTAINER "LYRAFORM developers <lyraform@example.org>"
  CACHE STRING "The package's maintainer: a name and an address in angle brackets")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LYRAFORM_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside the libraries dpkg-shlibdeps finds (in the program and in its
# word-books module, which brings hunspell and MyThes): the font the PDFs
# are drawn in (looked up through fontconfig when a poem is printed); the
# spooler's client that the default printer is reached through, and the
# en-US spelling dictionary and thesaurus, recommended, since a writer may
# want those of another language instead.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cups-client, hunspell-en-us, mythes-en-us")
set(CPACK_PACKAGE_DESCRIPTION "LYRAFORM is an editor for poems on an 80x25 screen of 16 colours. The
writer types one line at a time in a ruled box; the program never wraps
words. A menu bar opens the commands to load, save, print and delete
poems and to change the settings; F2 finds rhymes by rhyme type, vowel
sound and letter group in the rhyme lists that come with it; a viewer
shows the manual and a poem-writing tutor; F8 checks the spelling and
F9 offers synonyms, in the language of the locale. The poem is saved
automatically as the writer types.")

include(CPack)
