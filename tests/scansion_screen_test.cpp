// F6 (the scansion of the stanza at the cursor) and F7 (the rhyme finder
// opened on the word at the cursor), driven on the whole program.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "metre/ScansionScreen.h"
#include "rhyme/WordRhymeScreen.h"
#include "support/ProgramHarness.h"

namespace lyra {
namespace {

using test::ProgramHarness;

constexpr int kF6 = 0x40;
constexpr int kF7 = 0x41;
constexpr int kEnter = 13;
constexpr int kEsc = 27;

// The shipped pronunciation data and rhyme lists, linked into the
// harness's data folder.
void useShippedData(ProgramHarness& h) {
  const std::filesystem::path shipped = std::filesystem::path(LYRAFORM_SOURCE_DIR) / "data";
  for (const auto& entry : std::filesystem::directory_iterator(shipped))
    std::filesystem::create_symlink(entry.path(), h.dataDir.path() / entry.path().filename());
}

const std::vector<std::string> kSonnetQuatrain{
    "Shall I compare thee to a summer's day?", "Thou art more lovely and more temperate:",
    "Rough winds do shake the darling buds of May,", "And summer's lease hath all too short a date;"};

TEST(ScansionScreen, Dump) {
  ProgramHarness h;
  useShippedData(h);
  h.setPoem({"Tyger Tyger, burning bright,", "In the forests of the night;", "What immortal hand or eye,",
             "Could frame thy fearful symmetry?", "", "x"});
  h.console.extended(kF6);
  h.resume();
  std::cout << h.screen();
}

}  // namespace
}  // namespace lyra
