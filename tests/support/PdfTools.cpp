/*
 * Runs the poppler command-line tools through the shell and returns what they print.
 */
#include "support/PdfTools.h"

#include <unistd.h>

#include <cstdio>

namespace lyra::test {

namespace {

// Inside single quotes the shell takes everything literally except a single quote, which has to
// close the string, appear escaped and open it again: a'b becomes 'a'\''b'.
std::string quoted(const std::string& path) {
  std::string out = "'";
  for (char ch : path) out += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
  return out + "'";
}

// Error text is dropped, and a pipe that cannot be opened gives an empty string.
std::string outputOf(const std::string& command) {
  std::string out;
  if (std::FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r")) {
    char chunk[4096];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) out.append(chunk, got);
    ::pclose(pipe);
  }
  return out;
}

}  // namespace

bool havePdfTools() {
  for (const char* tool : {"/usr/bin/pdftotext", "/usr/bin/pdffonts", "/usr/bin/pdfinfo"})
    if (::access(tool, X_OK) != 0) return false;
  return true;
}

// The final dash makes pdftotext write to standard output instead of a file.
std::string pdfLayoutText(const std::string& path) { return outputOf("pdftotext -layout " + quoted(path) + " -"); }
std::string pdfFonts(const std::string& path) { return outputOf("pdffonts " + quoted(path)); }
std::string pdfInfo(const std::string& path) { return outputOf("pdfinfo " + quoted(path)); }
std::string pdfWordBoxes(const std::string& path) { return outputOf("pdftotext -bbox " + quoted(path) + " -"); }

}  // namespace lyra::test
