// The clipboard copy the terminal is handed: OSC 52 with the text in
// base64, padded as base64 pads a short last group.

#include <gtest/gtest.h>

#include "platform/terminal/ClipboardSequence.h"

namespace lyra {
namespace {

TEST(ClipboardSequence, TextInBase64) {
  const struct {
    std::string text, digits;
  } cases[] = {
      {"", ""},
      {"a", "YQ=="},
      {"ab", "YWI="},
      {"abc", "YWJj"},
      {"caf\xC3\xA9\n", "Y2Fmw6kK"},
  };
  for (const auto& k : cases) EXPECT_EQ(clipboardSequence(k.text), "\x1b]52;c;" + k.digits + "\a") << k.text;
}

}  // namespace
}  // namespace lyra
