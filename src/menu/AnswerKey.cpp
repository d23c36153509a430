/*
 * Blocks until the console's device hands over a key, then turns it into one upper-case byte or 0.
 */
#include "menu/AnswerKey.h"

#include <cctype>
#include <optional>

#include "console/Console.h"

namespace lyra {

char answerKey(Console& console) {
  ConsoleDevice& device = console.device();
  std::optional<RawKey> key;
  while (!(key = device.takeKey())) device.waitForInput(-1);
  if (key->extended()) return 0;
  return static_cast<char>(std::toupper(key->byte));
}

}  // namespace lyra
