#include "console/PathInSlot.h"

#include "console/Unicode.h"

namespace lyra {

namespace {

constexpr std::u32string_view kGap = U"...";

std::u32string withHomeAsTilde(std::u32string_view path, std::u32string_view home) {
  while (home.size() > 1 && home.back() == U'/') home.remove_suffix(1);
  if (home.empty() || home == U"/" || !path.starts_with(home)) return std::u32string(path);
  const std::u32string_view rest = path.substr(home.size());
  if (!rest.empty() && rest.front() != U'/') return std::u32string(path);  // /home/ann is no part of /home/anne
  return U"~" + std::u32string(rest);
}

std::u32string withMiddleGap(std::u32string_view path, std::size_t width) {
  if (width <= kGap.size()) return std::u32string(path.substr(path.size() - width));
  const std::size_t kept = width - kGap.size();
  const std::size_t head = kept / 3;
  return std::u32string(path.substr(0, head)) + std::u32string(kGap) +
         std::u32string(path.substr(path.size() - (kept - head)));
}

}  // namespace

std::u32string pathInSlot(std::string_view path, std::string_view home, int width) {
  if (width <= 0) return {};
  const auto room = static_cast<std::size_t>(width);
  const std::u32string characters = unicode::fromUtf8OrCp437(path);
  if (characters.size() <= room) return characters;
  std::u32string shown = withHomeAsTilde(characters, unicode::fromUtf8OrCp437(home));
  if (shown.size() <= room) return shown;
  return withMiddleGap(shown, room);
}

std::u32string pathAndNameInSlot(std::string_view path, std::string_view name, std::string_view home, int width) {
  const std::u32string shownName = unicode::fromUtf8OrCp437(name);
  return pathInSlot(path, home, width - static_cast<int>(shownName.size())) + shownName;
}

}  // namespace lyra
