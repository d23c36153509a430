#pragma once
#include <cstdint>
#include <optional>

namespace lyra::doc {

// The code page 437 byte that shows the Unicode character `codePoint`, if
// the screen's character set has it. Printable ASCII maps to itself; a few
// graphic characters map to the low codes the screen shows as symbols
// (arrows, triangles, bullets).
std::optional<std::uint8_t> toCp437(char32_t codePoint);

}  // namespace lyra::doc
