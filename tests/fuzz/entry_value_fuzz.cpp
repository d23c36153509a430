// Any typed answer read as a number and rounded for a setting.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/OptionPanel.h"
#include "state/ErrorKind.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  double value = lyra::entryValue(text);
  try {
    int stored = lyra::roundEven(value);
    if (stored < -32768 || stored > 32767) __builtin_trap();
  } catch (const lyra::ProgramError& error) {
    if (error.kind() != lyra::ErrorKind::Overflow) __builtin_trap();
  }
  return 0;
}
