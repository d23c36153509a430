/*
 * Decides which names count as plain file names and compares names without regard to case. Names
 * are decoded to code points first, so the length limits count characters and not UTF-8 bytes.
 * Bytes that aren't UTF-8 make a name not plain, while the comparison has a second decoding to
 * fall back on.
 */
#include "platform/files/FileNames.h"

#include "console/Unicode.h"
#include "state/ErrorKind.h"

namespace lyra {

namespace {

constexpr std::string_view kSpecialCharacters = "()[]@#$%^&!-_'~";
constexpr std::size_t kMaxBaseLength = 8;
constexpr std::size_t kMaxExtensionLength = 3;

bool isNameCharacter(char32_t c) {
  if (c < 0x80) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    return kSpecialCharacters.find(static_cast<char>(c)) != std::string_view::npos;
  }
  return unicode::isLetter(c) && unicode::takesOneCell(c);
}

bool isNamePart(std::u32string_view part, std::size_t maxLength) {
  if (part.empty() || part.size() > maxLength) return false;
  for (char32_t c : part)
    if (!isNameCharacter(c)) return false;
  return true;
}

std::u32string caseFolded(std::string_view name) {
  return unicode::upperCased(unicode::fromUtf8OrCp437(name));
}

}  // namespace

bool isPlainFileName(std::string_view name) {
  const std::optional<std::u32string> characters = unicode::fromUtf8(name);
  if (!characters) return false;
  const std::u32string_view text = *characters;
  const std::size_t period = text.find(U'.');
  if (period == std::u32string_view::npos) return isNamePart(text, kMaxBaseLength);
  // The first period splits the name, and a period is no name character: A.B.C fails on the
  // extension B.C, and POEM. fails because its extension is empty.
  return isNamePart(text.substr(0, period), kMaxBaseLength) &&
         isNamePart(text.substr(period + 1), kMaxExtensionLength);
}

std::string poemNameOf(std::u32string_view typed) {
  return unicode::toUtf8(unicode::upperCased(unicode::composed(typed)));
}

void requirePlainFileName(std::string_view name) {
  if (!isPlainFileName(name))
    throw ProgramError(ErrorKind::BadFileName, "not a plain file name: " + std::string(name));
}


bool equalIgnoringCase(std::string_view a, std::string_view b) {
  return caseFolded(a) == caseFolded(b);
}

}  // namespace lyra
