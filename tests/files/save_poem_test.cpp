/*
 * Takes the Save screen through its two questions, the name prompt and, where the name belongs to
 * another poem, the question whether to replace it. Keys are queued before each run, and then the
 * tests read the file written, the name now held and the cells of the box. A script that ends
 * early leaves the screen waiting, which is how the prompts are examined; one that goes through to
 * the end returns after a two-second pause.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "console/Console.h"
#include "files/SavePoem.h"
#include "support/ScreenRun.h"

namespace lyra {
namespace {

using test::ScreenEnd;
using test::ProgramHarness;
using test::runScreen;

TEST(SavePoem, WarningScreenAndNameField) {
  ProgramHarness h;
  h.settings().poemDir = "/poems/";  // shown whole: it fits before the box's edge
  // Two Y's lead to the name field and the script ends there, so nothing is written and the folder
  // /poems/ need not exist.
  h.console.type("YY");
  EXPECT_EQ(runScreen(h, savePoem).end, ScreenEnd::ScriptRanOut);
  const VirtualConsole& c = h.console;
  const std::string shown = h.settings().poemDir + "WORKFILE";
  EXPECT_EQ(c.byteAt(5, 5), 201);
  EXPECT_EQ(c.byteAt(22, 70), 188);
  EXPECT_EQ(c.text(6, 10, 26), "Your current file name is:");
  EXPECT_EQ(c.text(6, 47, static_cast<int>(shown.size())), shown);
  EXPECT_EQ(c.attr(6, 47), 0x70);
  EXPECT_EQ(c.text(8, 27, 17), "**** WARNING ****");
  EXPECT_EQ(c.attr(8, 27), attributeOf(23, 0));
  EXPECT_EQ(c.text(12, 10, 53), "Continue and save the current screen as a file? (Y/N)");
  EXPECT_EQ(c.text(15, 20, 39), "Enter a new file name (up to 8 letters)");
  EXPECT_EQ(c.text(20, 30, 12), "File Name = ");
  EXPECT_EQ(c.attr(20, 42), 0x70);
  EXPECT_EQ(c.cursor().col, 42);
}

TEST(SavePoem, NameRules) {
  struct Case {
    const char* typed;
    const char* nameAfter;
  };
  // Enter alone keeps the name held. Eight characters are accepted, but nine are ignored as a
  // whole rather than cut to eight, and the poem is still saved, under MYPOEM. Letters become
  // capitals and the other characters stay.
  for (Case k : {Case{"", "MYPOEM"}, Case{"sonnet", "SONNET"}, Case{"12345678", "12345678"},
                 Case{"ninechars", "MYPOEM"}, Case{"Odd-1'~", "ODD-1'~"}}) {
    ProgramHarness h;
    h.settings().fileName = "MYPOEM";
    // The two blanks at the end of the first line must reach the file; saving does not trim.
    h.setPoem({"line one  ", "two"});
    h.console.type("YY").type(k.typed).key('\r');
    EXPECT_EQ(runScreen(h, savePoem).end, ScreenEnd::Returned) << k.typed;
    EXPECT_EQ(h.settings().fileName, k.nameAfter);
    EXPECT_EQ(h.poemDir.read(std::string(k.nameAfter) + ".POM"), "line one  \r\ntwo\r\n") << k.typed;
    EXPECT_EQ(h.console.text(15, 20, 15), "Saving file as ");
    EXPECT_EQ(h.console.text(15, 35, static_cast<int>(h.settings().poemDir.size())), h.settings().poemDir);
  }
}

TEST(SavePoem, OverwritesTheOldVersionAndPausesTwoSeconds) {
  ProgramHarness h;
  h.poemDir.write("WORKFILE.POM", "an older and longer version\r\nof the poem\r\n");
  h.setPoem({""});
  h.console.type("YY\r");
  const long long before = h.console.now();
  runScreen(h, savePoem);
  // One empty line is saved as a bare line end, with nothing left of the longer file it replaces.
  EXPECT_EQ(h.poemDir.read("WORKFILE.POM"), "\r\n");
  EXPECT_EQ(h.console.now() - before, 2000);
}

TEST(SavePoem, KeyDuringThePauseStaysForTheEditor) {
  ProgramHarness h;
  h.console.type("YY\rx");
  runScreen(h, savePoem);
  EXPECT_TRUE(h.poemDir.exists("WORKFILE.POM"));
  // Reads from the same script after the screen has returned: the x was not used up by the pause.
  EXPECT_EQ(h.program->console.readKey(), 'x');
}

TEST(SavePoem, AnyOtherAnswerWritesNothing) {
  // Refused at the first question, refused at the second, and Enter at the second, which does not
  // count as yes.
  for (const char* keys : {"N", "Yn", "Y\r"}) {
    ProgramHarness h;
    h.console.type(keys);
    EXPECT_EQ(runScreen(h, savePoem).end, ScreenEnd::Returned) << keys;
    EXPECT_FALSE(h.poemDir.exists("WORKFILE.POM")) << keys;
  }
}

TEST(SavePoem, NameTheFileSystemRefusesFailsAfterTheNameChanged) {
  ProgramHarness h;
  // Seven characters, so the length rule lets it pass and the name is taken over; the blank is
  // refused later, when the file is to be written. The error therefore leaves the new name in the
  // settings but no file in the folder.
  h.console.type("YYmy poem\r");
  auto outcome = runScreen(h, savePoem);
  EXPECT_EQ(outcome.end, ScreenEnd::Failed);
  EXPECT_EQ(outcome.kind, ErrorKind::BadFileName);
  EXPECT_EQ(h.settings().fileName, "MY POEM");
  EXPECT_TRUE(std::filesystem::is_empty(h.poemDir.path()));
}

// Another poem's name at the prompt: that poem is replaced only after a
// question that names it; N asks for the name again, with nothing written.
TEST(SavePoem, AnotherPoemsNameIsReplacedOnlyWhenTheWriterSaysSo) {
  struct Case {
    const char* keys;
    const char* nameAfter;
    const char* savedAs;     // the file that holds the poem afterwards
    const char* otherAfter;  // what the other poem's file holds afterwards
  };
  const std::string other = "the other poem\r\n";
  // In the second case n turns the question down and Enter at the repeated prompt takes the held
  // name, A. In the third, Escape counts as no and c is typed instead; its string is split because
  // \x1b would otherwise take the c as another hex digit.
  for (Case k : {Case{"YYb\rY", "B", "b.pom", "mine\r\n"},  // found whatever its case
                 Case{"YYb\rn\r", "A", "A.POM", "the other poem\r\n"},
                 Case{"YYb\r\x1b" "c\r", "C", "C.POM", "the other poem\r\n"},
                 Case{"YYa\r", "A", "A.POM", "the other poem\r\n"},  // its own name: no question
                 Case{"YYnew\r", "NEW", "NEW.POM", "the other poem\r\n"}}) {
    ProgramHarness h;
    h.settings().fileName = "A";
    h.poemDir.write("A.POM", "old\r\n");
    h.poemDir.write("b.pom", other);
    h.setPoem({"mine"});
    h.console.type(k.keys);
    EXPECT_EQ(runScreen(h, savePoem).end, ScreenEnd::Returned) << k.keys;
    EXPECT_EQ(h.settings().fileName, k.nameAfter) << k.keys;
    // For B this reads b.pom: the save goes into the existing file under its spelling on disk.
    EXPECT_EQ(h.poemDir.read(k.savedAs), "mine\r\n") << k.keys;
    EXPECT_EQ(h.poemDir.read("b.pom"), k.otherAfter) << k.keys;
  }
}

TEST(SavePoem, TheReplaceQuestionStandsOnTheBoxsFreeRowAndGoesWithItsAnswer) {
  ProgramHarness h;
  h.settings().fileName = "A";
  h.poemDir.write("B.POM", "the other poem\r\n");
  h.console.type("YYb\r");
  EXPECT_EQ(runScreen(h, savePoem).end, ScreenEnd::ScriptRanOut);
  const VirtualConsole& c = h.console;
  EXPECT_EQ(c.text(18, 20, 34), "B.POM exists. Replace it? (Y/N)   ") << h.screen();
  EXPECT_EQ(c.attr(18, 20), attributeOf(h.settings().textColor, h.settings().backColor));
  EXPECT_EQ(c.byteAt(18, 70), 186);  // the box's right rule stays
  EXPECT_EQ(h.poemDir.read("B.POM"), "the other poem\r\n");

  // A new harness, since the first one's script ran out at the question; this one answers n and
  // stops at the name prompt.
  ProgramHarness n;
  n.settings().fileName = "A";
  n.poemDir.write("B.POM", "the other poem\r\n");
  n.console.type("YYb\rn");
  EXPECT_EQ(runScreen(n, savePoem).end, ScreenEnd::ScriptRanOut);
  // Columns 20 to 69, everything from the question's start up to the box's right rule in column
  // 70.
  EXPECT_EQ(n.console.text(18, 20, 50), std::string(50, ' '));
  EXPECT_EQ(n.console.text(20, 30, 12), "File Name = ");
  // The b typed before is gone, so the next name starts in an empty field.
  EXPECT_EQ(n.console.text(20, 42, 8), std::string(8, ' '));
  EXPECT_EQ(n.console.cursor().col, 42);
}

// A poem opened by a file name of its own (notes.txt) is asked about too
// before a typed name replaces another poem; its own name stays on N.
TEST(SavePoem, APoemWithAFileNameOfItsOwnAsksBeforeReplacingNAMEPOM) {
  ProgramHarness h;
  h.files.allowOwnFileName("notes.txt");
  h.settings().ownFileName = "notes.txt";
  h.poemDir.write("notes.txt", "old notes\r\n");
  h.poemDir.write("NOTES.POM", "another poem\r\n");
  h.setPoem({"new notes"});
  // Typing notes means NOTES.POM, a different file from the poem's own notes.txt although the
  // names match up to the period.
  h.console.type("YYnotes\r");
  EXPECT_EQ(runScreen(h, savePoem).end, ScreenEnd::ScriptRanOut);
  EXPECT_EQ(h.console.text(18, 20, 31), "NOTES.POM exists. Replace it? (") << h.screen();

  ProgramHarness n;
  n.files.allowOwnFileName("notes.txt");
  n.settings().ownFileName = "notes.txt";
  n.poemDir.write("notes.txt", "old notes\r\n");
  n.poemDir.write("NOTES.POM", "another poem\r\n");
  n.setPoem({"new notes"});
  // After the n, Enter alone saves to the poem's own file, so notes.txt gets the new text and
  // NOTES.POM keeps its old one.
  n.console.type("YYnotes\rn\r");
  EXPECT_EQ(runScreen(n, savePoem).end, ScreenEnd::Returned);
  EXPECT_EQ(n.poemDir.read("notes.txt"), "new notes\r\n");
  EXPECT_EQ(n.poemDir.read("NOTES.POM"), "another poem\r\n");
  EXPECT_EQ(n.settings().ownFileName, "notes.txt");
}

}  // namespace
}  // namespace lyra
