/*
 * Turns locale names and the paper file's text into one of two fixed sizes. systemPaper gathers
 * the environment and the file as strings, and choosePaper decides from those strings alone. The
 * first source that yields a paper ends the search; an empty one, or one without a usable answer,
 * passes the question on.
 */
#include "platform/printer/PaperSize.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "console/AsciiCase.h"

namespace lyra {

namespace {

// The countries whose locales print on Letter.
constexpr std::string_view kLetterCountries[] = {"US", "CA", "MX", "PH", "CL", "CO", "CR",
                                                 "GT", "NI", "PA", "PR", "SV", "VE", "DO"};

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// The first line of the paper file that is neither empty nor a comment.
std::string_view paperFileName(std::string_view file) {
  // The result points into `file`, whose text must outlive it. A last line without a newline is
  // still examined before the loop ends.
  while (!file.empty()) {
    const auto end = file.find('\n');
    const std::string_view line = trimmed(file.substr(0, end));
    if (!line.empty() && line[0] != '#') return line;
    if (end == std::string_view::npos) break;
    file.remove_prefix(end + 1);
  }
  return {};
}

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Read with plain system calls: a file stream would set up the C++ locale
// machinery at every start for a file of one word.
std::string fileText(const char* path) {
  // A file that cannot be opened gives empty text, which names no paper. Reading stops once 4096
  // bytes are held, however long the file is.
  std::string text;
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return text;
  char buffer[256];
  for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0 && text.size() < 4096;)
    text.append(buffer, static_cast<std::size_t>(got));
  ::close(fd);
  return text;
}

}  // namespace

// 210 by 297 mm at 72 points to 25.4 mm: 210 / 25.4 * 72 = 595.2756.
PaperSize a4Paper() { return {"A4", 595.2756, 841.8898}; }
PaperSize letterPaper() { return {"Letter", 612, 792}; }

std::optional<PaperSize> paperNamed(std::string_view name) {
  const std::string lower = lowerCasedAscii(trimmed(name));
  if (lower == "a4") return a4Paper();
  if (lower == "letter") return letterPaper();
  return std::nullopt;
}

std::optional<PaperSize> paperOfLocale(std::string_view locale) {
  const auto underscore = locale.find('_');
  if (underscore == std::string_view::npos) return std::nullopt;
  std::string_view country = locale.substr(underscore + 1);
  // "US.UTF-8" becomes "US" and "DE@euro" becomes "DE"; without either mark the whole rest stays.
  country = country.substr(0, country.find_first_of(".@"));
  if (country.empty()) return std::nullopt;
  // The comparison minds case: "en_us" matches no entry and gets A4.
  for (std::string_view letterCountry : kLetterCountries)
    if (country == letterCountry) return letterPaper();
  return a4Paper();
}

PaperSize choosePaper(const PaperSources& sources) {
  if (auto paper = paperOfLocale(sources.lcAll)) return *paper;
  if (auto paper = paperOfLocale(sources.lcPaper)) return *paper;
  // Only the file's first meaningful line counts: an unknown name there leads on to LANG, not to
  // the file's next line.
  if (auto paper = paperNamed(paperFileName(sources.paperFile))) return *paper;
  if (auto paper = paperOfLocale(sources.lang)) return *paper;
  return a4Paper();
}

PaperSize systemPaper() {
  return choosePaper(PaperSources{environment("LC_ALL"), environment("LC_PAPER"),
                                  fileText("/etc/papersize"), environment("LANG")});
}

}  // namespace lyra
