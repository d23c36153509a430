/*
 * Drives the automatic save through a test harness by counting typed characters and looking at the
 * file, the clock and the screen that result. A character is counted before it is placed, so the
 * save it sets off holds only the text before it. The checks cover the restart of the count, a
 * count already too high, a save that fails and a key pressed while the notice is up.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "editor/AutoSave.h"
#include "support/ScreenRun.h"

namespace lyra {
namespace {

using test::ScreenEnd;
using test::ProgramHarness;
using test::runScreen;

// The editor counts a character, then places it.
void typeCounted(ProgramHarness& h, const std::string& text) {
  for (char ch : text) {
    // The count has to come first: placing the character before it would put the fifth letter into
    // the first save.
    countTypedCharacter(*h.program, keyCodeOf(static_cast<unsigned char>(ch)));
    h.poem().lines[1].push_back(ch);
  }
}

TEST(AutoSave, FifthCharacterSavesTheFourBefore) {
  ProgramHarness h;
  h.settings().autoSaveCount = 5;
  h.settings().fileName = "OTHER";
  h.setPoem({""});
  typeCounted(h, "abcd");
  EXPECT_FALSE(h.poemDir.exists("WORKFILE.POM"));
  const long long before = h.console.now();
  typeCounted(h, "e");
  EXPECT_EQ(h.poemDir.read("WORKFILE.POM"), "abcd\r\n");
  EXPECT_EQ(h.program->typedCount, 0);
  // The notice holds the program for 1000 on the console's clock.
  EXPECT_EQ(h.console.now() - before, 1000);
  EXPECT_EQ(h.settings().fileName, "OTHER");
  // The writing box is back, empty, for the editor to repaint.
  EXPECT_EQ(h.console.byteAt(4, 13), 201);
  EXPECT_EQ(h.console.text(15, 20, 10), "          ");
  // The count began again at 'e', so f, g, h and i make four and 'j' is the fifth. The 'e' placed
  // after the first save is in this one.
  typeCounted(h, "fghi");
  EXPECT_EQ(h.poemDir.read("WORKFILE.POM"), "abcd\r\n");
  typeCounted(h, "j");
  EXPECT_EQ(h.poemDir.read("WORKFILE.POM"), "abcdefghi\r\n");
  EXPECT_FALSE(h.program->interruptedTyping.has_value());
}

TEST(AutoSave, CountAlreadyPastTheSettingSavesAtOnce) {
  ProgramHarness h;
  // 40 is far past 10, so the save cannot depend on the count being exactly equal to the setting.
  h.program->typedCount = 40;
  h.settings().autoSaveCount = 10;
  typeCounted(h, "x");
  EXPECT_TRUE(h.poemDir.exists("WORKFILE.POM"));
  EXPECT_EQ(h.program->typedCount, 0);
}

TEST(AutoSave, FailedSaveShowsTheNoticeAndStillStartsTheCountAgain) {
  ProgramHarness h;
  h.settings().autoSaveCount = 3;
  h.setPoem({"kept"});
  std::filesystem::create_directory(h.poemDir.path() / "gone");
  // The program stands in a directory that is then removed, so the save has no valid path to write
  // to.
  std::filesystem::current_path(h.poemDir.path() / "gone");
  std::filesystem::remove(h.poemDir.path() / "gone");
  h.program->typedCount = 2;
  auto outcome = runScreen(h, [](Program& p) { countTypedCharacter(p, 'z'); });
  EXPECT_EQ(outcome.end, ScreenEnd::Failed);
  EXPECT_EQ(outcome.kind, ErrorKind::PathNotFound);
  EXPECT_EQ(h.program->typedCount, 0);
  EXPECT_EQ(h.console.text(15, 20, 42), "Automatically saving your file as WORKFILE");
  EXPECT_EQ(h.line(1), "kept");
  // The key and the writer's place wait for the writing screen.
  ASSERT_TRUE(h.program->interruptedTyping.has_value());
  EXPECT_EQ(h.program->interruptedTyping->key, 'z');
}

TEST(AutoSave, KeyDuringTheNoticeStaysForTheEditor) {
  ProgramHarness h;
  h.settings().autoSaveCount = 1;
  // The key is queued before the save starts, and a setting of 1 makes the first character save.
  // The notice must leave the key unread.
  h.console.key('q');
  countTypedCharacter(*h.program, 'z');
  EXPECT_EQ(h.program->console.readKey(), 'q');
}

}  // namespace
}  // namespace lyra
