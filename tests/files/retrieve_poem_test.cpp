/*
 * Checks the yes/no question and the Retrieve screen built on top of it: the folder listing, the
 * name field, and the load or refusal that follows. The tests put files in the harness's poem
 * folder, queue a Y and a typed name, run the screen, and compare poem, settings and window with
 * what they were before. A successful load replaces text, name and cursor together, while a
 * refused one has to leave the old poem as it was. Files that are too big get a screen of reasons
 * instead of an error.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "console/Console.h"
#include "files/AskYesNo.h"
#include "files/RetrievePoem.h"
#include "support/ScreenRun.h"

namespace lyra {
namespace {

using test::ScreenEnd;
using test::ProgramHarness;
using test::runScreen;

// Ends each line with CR LF, the last one too; a test that wants an unfinished last line appends
// it to the result.
std::string crlf(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

TEST(AskYesNo, OnlyYMeansYes) {
  struct Case {
    int keyCode;
    bool yes;
  };
  for (Case k : {Case{'y', true}, Case{'Y', true}, Case{'n', false}, Case{27, false}, Case{13, false},
                 Case{0x3B00, false}}) {
    ProgramHarness h;
    h.console.keyCode(k.keyCode);
    // Starts as the opposite of the expected answer, so a question that never gave one would fail
    // the check.
    bool answer = !k.yes;
    runScreen(h, [&](Program& p) { answer = askYesNo(p, "Retrieve a poem? (Y/N)   "); });
    EXPECT_EQ(answer, k.yes) << k.keyCode;
    EXPECT_EQ(h.console.text(21, 28, 25), std::string(25, ' '));
    EXPECT_EQ(h.console.attr(21, 28), 0x07);
    // The blanked row has attribute 0x07, but the colour for later printing must not stay at that.
    EXPECT_EQ(h.program->console.currentAttribute(), attributeOf(15, 1));
  }
}

TEST(AskYesNo, QuestionStandsOnRow21WhileWaiting) {
  ProgramHarness h;
  EXPECT_EQ(runScreen(h, [](Program& p) { askYesNo(p, "Save current poem? (Y/N)"); }).end,
            ScreenEnd::ScriptRanOut);
  EXPECT_EQ(h.console.text(21, 28, 24), "Save current poem? (Y/N)");
  EXPECT_EQ(h.console.attr(21, 28), attributeOf(27, 1));
  EXPECT_EQ(h.console.cursor().row, 21);
  EXPECT_EQ(h.console.cursor().col, 50);
}

TEST(RetrievePoem, ListingAndNameField) {
  ProgramHarness h;
  // Written out of order and in mixed case: the listing sorts them without regard to case, four to
  // a row, 18 columns each. LONGNAME1 has nine letters and NOTE.TXT another extension, and neither
  // appears between E and OLD, where they would sort.
  for (const char* name : {"E.POM", "b.pom", "C.POM", "D.POM", "A.POM", "LONGNAME1.POM", "NOTE.TXT"})
    h.poemDir.write(name, "");
  std::filesystem::create_directory(h.poemDir.path() / "OLD.POM");
  h.console.key('Y');
  EXPECT_EQ(runScreen(h, retrievePoem).end, ScreenEnd::ScriptRanOut);
  const VirtualConsole& c = h.console;
  EXPECT_EQ(c.text(1, 1, 37), "Your current Directory and Files are:") << h.screen();
  const std::string dir = h.poemDir.path().string();
  // The extra blank shows that the path is printed without a separator at its end.
  EXPECT_EQ(c.text(2, 1, static_cast<int>(dir.size()) + 1), dir + " ");
  EXPECT_EQ(c.rowText(3), "A       .POM      b       .pom      C       .POM      D       .POM              ");
  EXPECT_EQ(c.text(4, 1, 36), "E       .POM      OLD     .POM<DIR> ");
  // The number of free bytes depends on the machine, so only the words after it and the blank
  // before it are compared.
  EXPECT_NE(c.rowText(5).find(" Bytes free"), std::string::npos);
  EXPECT_EQ(c.rowText(5)[0], ' ');
  EXPECT_EQ(c.text(19, 5, 68), "Press ENTER to load your WORKFILE or Enter the file name to retrieve");
  EXPECT_EQ(c.text(21, 20, 40), "Do NOT add the period and POM extension ");
  EXPECT_EQ(c.text(23, 30, 12), "File Name = ");
  EXPECT_EQ(c.attr(23, 42), 0x70);
  EXPECT_EQ(c.attr(23, 49), 0x70);
  EXPECT_EQ(c.cursor().col, 42);
  EXPECT_EQ(c.attr(12, 70), attributeOf(15, 1));  // the screen takes the background colour
}

TEST(RetrievePoem, NothingToListRaisesFileNotFoundAndChangesNothing) {
  ProgramHarness h;
  h.setPoem({"my line"});
  h.settings().fileName = "MINE";
  // The Y is the whole script: the error comes from the listing, before any name is asked for.
  h.console.key('Y');
  auto outcome = runScreen(h, retrievePoem);
  EXPECT_EQ(outcome.end, ScreenEnd::Failed);
  EXPECT_EQ(outcome.kind, ErrorKind::FileNotFound);
  EXPECT_EQ(h.line(1), "my line");
  EXPECT_EQ(h.settings().fileName, "MINE");
}

TEST(RetrievePoem, NoMeansNothingHappens) {
  ProgramHarness h;
  h.setPoem({"my line"});
  h.console.key('n');
  EXPECT_EQ(runScreen(h, retrievePoem).end, ScreenEnd::Returned);
  EXPECT_EQ(h.line(1), "my line");
}

TEST(RetrievePoem, NamesTypedAndFoundWithoutCase) {
  struct Case {
    const char* typed;
    const char* fileOnDisk;
    const char* nameAfter;
  };
  // Enter alone loads WORKFILE. The name held afterwards is in capitals, whatever the case typed
  // or on disk.
  for (Case k : {Case{"", "WORKFILE.POM", "WORKFILE"}, Case{"mypoem", "MYPOEM.POM", "MYPOEM"},
                 Case{"MyPoem", "mypoem.pom", "MYPOEM"}}) {
    ProgramHarness h;
    h.poemDir.write(k.fileOnDisk, crlf({"first", "second"}) + "last without line end");
    // Four old lines against three in the file, so one is left over unless the load clears it.
    h.setPoem({"old 1", "old 2", "old 3", "old 4"});
    h.editor().cursorCol = 4;
    h.editor().windowRow = 3;
    h.console.key('Y').type(k.typed).key('\r');
    EXPECT_EQ(runScreen(h, retrievePoem).end, ScreenEnd::Returned) << k.typed;
    EXPECT_EQ(h.settings().fileName, k.nameAfter);
    EXPECT_EQ(h.poem().lineCount, 3);
    EXPECT_EQ(h.line(1), "first");
    EXPECT_EQ(h.line(3), "last without line end");
    EXPECT_EQ(h.line(4), "");  // the old poem is gone past lineCount too
    EXPECT_EQ(h.editor().cursorCol, 1);
    EXPECT_EQ(h.editor().windowRow, 1);
  }
}

// A poem has at least one line, so a file without bytes gives a lineCount of 1, not 0.
TEST(RetrievePoem, ZeroByteFileIsOneEmptyLine) {
  ProgramHarness h;
  h.poemDir.write("EMPTY.POM", "");
  h.setPoem({"old"});
  h.console.key('Y').type("empty\r");
  runScreen(h, retrievePoem);
  EXPECT_EQ(h.poem().lineCount, 1);
  EXPECT_EQ(h.line(1), "");
  EXPECT_EQ(h.settings().fileName, "EMPTY");
}

TEST(RetrievePoem, WideLinesWidenTheBoxAndBlanksPastTheWidthGo) {
  struct Case {
    int widthBefore;
    std::string line;
    int width, boxLeft, boxRight, textLeft, textRight;
    std::size_t keptLength;
  };
  // Trailing blanks do not widen the box: 60 letters and 4 blanks give width 60, with text in
  // columns 11 to 70 and the box two columns further out on each side. Blanks past the width are
  // dropped, so 10 letters and 70 blanks keep 60 characters, but 10 letters and 3 blanks stay 13
  // because they fit within 50.
  const Case cases[] = {
      {50, std::string(60, 'w') + "    ", 60, 9, 72, 11, 70, 60},
      {50, std::string(74, 'w') + "      ", 74, 2, 79, 4, 77, 74},
      {60, std::string(10, 'n') + std::string(70, ' '), 60, 9, 72, 11, 70, 60},
      {50, std::string(10, 'n') + "   ", 50, 14, 67, 16, 65, 13},
  };
  for (const Case& k : cases) {
    ProgramHarness h;
    h.settings().screenWidth = k.widthBefore;
    // The window's columns are worked out from the width in a call of their own, so it must follow
    // the new width.
    computeBoxColumns(h.settings().screenWidth, h.program->window);
    h.poemDir.write("WIDE.POM", crlf({"short", k.line}));
    h.console.key('Y').type("wide\r");
    runScreen(h, retrievePoem);
    const EditWindow& w = h.program->window;
    EXPECT_EQ(h.settings().screenWidth, k.width) << k.line.size();
    EXPECT_EQ(w.boxLeft, k.boxLeft);
    EXPECT_EQ(w.boxRight, k.boxRight);
    EXPECT_EQ(w.textLeft, k.textLeft);
    EXPECT_EQ(w.textRight, k.textRight);
    EXPECT_EQ(h.line(2).size(), k.keptLength);
  }
}

TEST(RetrievePoem, FailedOpenLeavesPoemNameAndCursor) {
  struct Case {
    const char* typed;
    ErrorKind kind;
  };
  // The first name is well formed but has no file. The others are refused as names: one has a
  // period, one a path, and one has nine characters where eight are allowed.
  for (Case k : {Case{"missing", ErrorKind::FileNotFound}, Case{"x.pom", ErrorKind::BadFileName},
                 Case{"../list", ErrorKind::BadFileName}, Case{"ninechars", ErrorKind::BadFileName}}) {
    ProgramHarness h;
    // With this file present, a "../list" cut down to its last part would load and fail the test.
    h.poemDir.write("LIST.POM", "a listed poem\r\n");
    h.setPoem({"my poem", "line two"});
    h.settings().fileName = "MINE";
    h.editor().cursorCol = 5;
    h.editor().windowRow = 2;
    h.console.key('Y').type(k.typed).key('\r');
    auto outcome = runScreen(h, retrievePoem);
    EXPECT_EQ(outcome.end, ScreenEnd::Failed) << k.typed;
    EXPECT_EQ(outcome.kind, k.kind) << k.typed;
    EXPECT_EQ(h.poem().lineCount, 2);
    EXPECT_EQ(h.line(1), "my poem");
    EXPECT_EQ(h.settings().fileName, "MINE");
    EXPECT_EQ(h.editor().cursorCol, 5);
    EXPECT_EQ(h.editor().windowRow, 2);
  }
}

TEST(RetrievePoem, FileLargerThanTheBufferIsRefusedWithReasons) {
  struct Case {
    std::string bytes;
    int row;
    std::string text;
  };
  std::string lines612, lines1500;
  for (int i = 0; i < 612; ++i) lines612 += "x\r\n";
  for (int i = 0; i < 1500; ++i) lines1500 += "x\r\n";
  // 612 lines are over the buffer's 500 but within the counter's limit of 1000, so the screen
  // tells how to raise it; 1500 lines are over both. The last file has just two lines and is
  // refused for the length of its second.
  const Case cases[] = {
      {lines612, 9, "The file BIG.POM has 612 lines, but the"},
      {lines612, 10, "poem buffer holds only 500 lines."},
      {lines612, 12, "To load it, raise the Maximum Lines Counter to 612 or more:"},
      {lines612, 13, "Alt, then (O)ptions, (C)ounter Settings, (M)aximum Lines Counter."},
      {lines1500, 12, "The Maximum Lines Counter goes up to 1000 lines,"},
      {"ok\r\n" + std::string(2000, 'z') + "\r\n", 9, "Line 2 of BIG.POM is longer than 1024 characters;"},
  };
  for (const Case& k : cases) {
    ProgramHarness h;
    h.poemDir.write("BIG.POM", k.bytes);
    h.setPoem({"my poem"});
    h.settings().fileName = "MINE";
    h.console.key('Y').type("big\r");
    EXPECT_EQ(runScreen(h, retrievePoem).end, ScreenEnd::ScriptRanOut);  // waiting for a key
    EXPECT_EQ(h.console.text(k.row, 8, static_cast<int>(k.text.size())), k.text) << h.screen();
    EXPECT_EQ(h.console.text(15, 8, 39), "Your current poem has not been changed.");
    EXPECT_EQ(h.poem().lineCount, 1);
    EXPECT_EQ(h.line(1), "my poem");
    EXPECT_EQ(h.settings().fileName, "MINE");
    // Not widened by the 2000-character line either, as the refusal comes before any setting
    // changes.
    EXPECT_EQ(h.settings().screenWidth, 50);
  }
}

TEST(RetrievePoem, FileThatFillsTheBufferExactlyLoads) {
  ProgramHarness h;
  std::string bytes;
  for (int i = 0; i < 500; ++i) bytes += "x\r\n";
  h.poemDir.write("FULL.POM", bytes);
  h.console.key('Y').type("full\r");
  EXPECT_EQ(runScreen(h, retrievePoem).end, ScreenEnd::Returned);
  EXPECT_EQ(h.poem().lineCount, 500);
}

}  // namespace
}  // namespace lyra
