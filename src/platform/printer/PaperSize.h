#pragma once
// The paper a PDF is laid out on: the machine's paper (/etc/papersize) or
// the writer's (the LC_PAPER locale), A4 or Letter.

#include <optional>
#include <string>
#include <string_view>

namespace lyra {

struct PaperSize {
  std::string name;
  double widthPoints = 0;  // 1/72 inch
  double heightPoints = 0;
  bool operator==(const PaperSize&) const = default;
};

PaperSize a4Paper();
PaperSize letterPaper();

// A paper by its name as /etc/papersize holds it ("a4", "letter"; any
// case, blanks around it ignored); nothing for a name not known here.
std::optional<PaperSize> paperNamed(std::string_view name);

// The paper of a locale name such as "en_US.UTF-8": Letter in the
// countries that use it, A4 elsewhere; nothing for a locale without a
// country ("C", "POSIX", "C.UTF-8", empty).
std::optional<PaperSize> paperOfLocale(std::string_view locale);

// Where the paper can be learnt from, in the order asked: a locale set for
// everything (LC_ALL) or for paper (LC_PAPER), then the machine's paper
// file, then the general locale (LANG). Without an answer: A4.
struct PaperSources {
  std::string lcAll;
  std::string lcPaper;
  std::string paperFile;  // what /etc/papersize holds, comments included
  std::string lang;
};
PaperSize choosePaper(const PaperSources& sources);

// The paper of this machine and session.
PaperSize systemPaper();

}  // namespace lyra
