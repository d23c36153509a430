/*
 * Shortens a path only as far as the slot demands: pathInSlot tries the full path, then the home
 * folder as a tilde, then a cut in the middle, and returns the first that fits, counting lengths
 * in bytes.
 */
#include "console/PathInSlot.h"

namespace lyra {

namespace {

constexpr std::string_view kGap = "...";

std::string withHomeAsTilde(std::string_view path, std::string_view home) {
  while (home.size() > 1 && home.back() == '/') home.remove_suffix(1);
  if (home.empty() || home == "/" || !path.starts_with(home)) return std::string(path);
  const std::string_view rest = path.substr(home.size());
  if (!rest.empty() && rest.front() != '/') return std::string(path);  // /home/ann is no part of /home/anne
  return "~" + std::string(rest);
}

// The path must be longer than width, as pathInSlot has checked, or the subtractions could wrap.
// Width 20 keeps 17 bytes: 5 from the start and 12 from the end.
std::string withMiddleGap(std::string_view path, std::size_t width) {
  if (width <= kGap.size()) return std::string(path.substr(path.size() - width));
  const std::size_t kept = width - kGap.size();
  const std::size_t head = kept / 3;
  return std::string(path.substr(0, head)) + std::string(kGap) + std::string(path.substr(path.size() - (kept - head)));
}

}  // namespace

std::string pathInSlot(std::string_view path, std::string_view home, int width) {
  if (width <= 0) return {};
  const auto room = static_cast<std::size_t>(width);
  if (path.size() <= room) return std::string(path);
  std::string shown = withHomeAsTilde(path, home);
  if (shown.size() <= room) return shown;
  return withMiddleGap(shown, room);
}

// A name as long as width or longer leaves the path no room, so the name stands alone.
std::string pathAndNameInSlot(std::string_view path, std::string_view name, std::string_view home, int width) {
  return pathInSlot(path, home, width - static_cast<int>(name.size())) + std::string(name);
}

}  // namespace lyra
