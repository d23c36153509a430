/*
 * Copies the destination piece by piece, putting the slash-free name where each field stood.
 */
#include "platform/printer/JobPath.h"

#include <string_view>

namespace lyra {

namespace {
constexpr std::string_view kNameField = "{name}";
}

std::string withPoemName(const std::string& destination, const std::string& name) {
  std::string safeName = name;
  for (char& c : safeName)
    if (c == '/') c = '_';
  std::string path;
  std::size_t from = 0;
  for (std::size_t at = destination.find(kNameField); at != std::string::npos;
       at = destination.find(kNameField, from)) {
    path.append(destination, from, at - from).append(safeName);
    // The search resumes behind the field in the destination itself, so a name that contains
    // "{name}" is not expanded again.
    from = at + kNameField.size();
  }
  return path.append(destination, from);
}

}  // namespace lyra
