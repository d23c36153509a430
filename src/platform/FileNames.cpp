/*
 * Decides whether a typed name is a bare 8.3 name, and compares names without regard to case. The
 * name is split at its first period, and each part must pass the same test of length and
 * characters.
 */
#include "platform/FileNames.h"

#include "core/ErrorKind.h"

namespace lyra {

namespace {

constexpr std::string_view kSpecialCharacters = "()[]@#$%^&!-_'~";
constexpr std::size_t kMaxBaseLength = 8;
constexpr std::size_t kMaxExtensionLength = 3;

bool isNameCharacter(char c) {
  // Explicit ranges keep the answer independent of the locale; bytes outside ASCII are refused.
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  return kSpecialCharacters.find(c) != std::string_view::npos;
}

bool isNamePart(std::string_view part, std::size_t maxLength) {
  // Refusing an empty part is what turns away ".TXT" and "POEM.".
  if (part.empty() || part.size() > maxLength) return false;
  for (char c : part)
    if (!isNameCharacter(c)) return false;
  return true;
}

}  // namespace

bool isPlainFileName(std::string_view name) {
  // With the first period as the split, "A.B.C" has the extension "B.C", which fails because a
  // period is not a name character.
  const std::size_t period = name.find('.');
  if (period == std::string_view::npos) return isNamePart(name, kMaxBaseLength);
  return isNamePart(name.substr(0, period), kMaxBaseLength) &&
         isNamePart(name.substr(period + 1), kMaxExtensionLength);
}

void requirePlainFileName(std::string_view name) {
  if (!isPlainFileName(name))
    throw ProgramError(ErrorKind::BadFileName, "not a plain file name: " + std::string(name));
}


bool equalIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (upperAscii(a[i]) != upperAscii(b[i])) return false;
  return true;
}

}  // namespace lyra
