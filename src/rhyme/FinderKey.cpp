/*
 * Blocks on the device until it yields a key, then reduces that key to one char.
 */
#include "rhyme/FinderKey.h"

#include <optional>

#include "console/Console.h"

namespace lyra {

char waitForCharacter(Console& console) {
  ConsoleDevice& device = console.device();
  std::optional<RawKey> key;
  while (!(key = device.takeKey())) device.waitForInput(-1);
  return key->extended() ? '\0' : static_cast<char>(key->byte);
}

}  // namespace lyra
