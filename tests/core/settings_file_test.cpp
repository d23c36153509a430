// The settings file's text: each line sets one start value or is reported
// with its line number; nothing else is read from the file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SettingsFile.h"

namespace lyra {
namespace {

// Feeds short texts to parseSettingsFile and checks both halves of what comes back: the start
// values and the list of mistakes. The text is passed in as a string, so the tests need no
// settings file on disk, and the path given beside it turns up again at the head of each message.
// errorTexts reduces the mistakes to their wording in list order, so a test can compare the whole
// list at once and notice an extra or a missing entry. Larger sets of cases sit in tables run by
// one loop. Several expected limits rest on the default screen width of 50.
std::vector<std::string> errorTexts(const SettingsFileContent& content) {
  std::vector<std::string> texts;
  for (const SettingsFileMistake& mistake : content.errors) texts.push_back(mistake.text);
  return texts;
}

// Compares with a default-constructed Settings instead of literal numbers, so a changed default
// does not break this test. The tables of bounds further down are different: they would need new
// numbers if the default screen width changed.
TEST(SettingsFile, AnEmptyFileKeepsEveryDefault) {
  const SettingsFileContent content = parseSettingsFile("", "rc");
  const Settings defaults;
  const Settings& s = content.values.settings;
  EXPECT_TRUE(content.errors.empty());
  EXPECT_EQ(s.screenWidth, defaults.screenWidth);
  EXPECT_EQ(s.tabSpaces, defaults.tabSpaces);
  EXPECT_EQ(s.maxLines, defaults.maxLines);
  EXPECT_EQ(s.printStyle, defaults.printStyle);
  EXPECT_TRUE(content.values.poemFolder.empty());
  EXPECT_TRUE(content.printer.empty());
  EXPECT_FALSE(content.values.rudeWords);
}

// The value is matched in any case, and the last line for a setting wins, so the "off" in the
// third text takes back the "on" before it.
TEST(SettingsFile, RudeWordsAreShownOnlyWhenAskedFor) {
  EXPECT_TRUE(parseSettingsFile("set rude-words on\n", "rc").values.rudeWords);
  EXPECT_TRUE(parseSettingsFile("set rude-words ON\n", "rc").values.rudeWords);
  EXPECT_FALSE(parseSettingsFile("set rude-words on\nset rude-words off\n", "rc").values.rudeWords);
}

struct NumberCase {
  const char* line;
  // A pointer to member lets one loop check a different field of Settings for each row. A new row
  // must name the field its setting writes, since nothing else ties the two together.
  int Settings::*field;
  int value;
};

// Each name with the edges of its screen's bounds.
TEST(SettingsFile, NumbersWithinTheScreensBoundsAreStartValues) {
  // Values on the edges are accepted, so the bounds are inclusive; their neighbours just outside,
  // such as 1 and 21 for tab-spaces, stand in the table of bad lines below. A leading plus sign is
  // allowed, and bell-warning also takes a negative number.
  const NumberCase cases[] = {
      {"set text-color 0", &Settings::textColor, 0},
      {"set text-color 15", &Settings::textColor, 15},
      {"set back-color 9", &Settings::backColor, 9},
      {"set line-color 14", &Settings::lineColor, 14},
      {"set tab-spaces 2", &Settings::tabSpaces, 2},
      {"set tab-spaces 20", &Settings::tabSpaces, 20},
      {"set tab-spaces +8", &Settings::tabSpaces, 8},
      {"set bell-warning 40", &Settings::bellWarning, 40},  // width 50 less 10
      {"set bell-warning 0", &Settings::bellWarning, 0},
      {"set bell-warning -5", &Settings::bellWarning, -5},
      {"set left-margin 30", &Settings::leftMargin, 30},   // 80 less width 50
      {"set left-margin 0", &Settings::leftMargin, 0},
      {"set autosave-count 12000", &Settings::autoSaveCount, 12000},
      {"set autosave-count 1", &Settings::autoSaveCount, 1},
      {"set page-length 1", &Settings::pageLength, 1},
      {"set page-length 32767", &Settings::pageLength, 32767},
      {"set screen-width 2", &Settings::screenWidth, 2},
      {"set screen-width 74", &Settings::screenWidth, 74},
      {"set max-lines 30", &Settings::maxLines, 30},
      {"set max-lines 999", &Settings::maxLines, 999},
  };
  for (const NumberCase& c : cases) {
    // Each row is parsed alone, so the width stays at its default for the bell and margin rows and
    // no value carries over from the row before.
    const SettingsFileContent content = parseSettingsFile(c.line, "rc");
    // The streamed part runs only when the expectation fails, that is when there is at least one
    // error, so front() is not called on an empty list.
    EXPECT_TRUE(content.errors.empty()) << c.line << ": " << errorTexts(content).front();
    EXPECT_EQ(content.values.settings.*c.field, c.value) << c.line;
  }
}

TEST(SettingsFile, PrintStyleTakesTheStyleScreensAnswersInAnyCase) {
  const struct {
    const char* line;
    const char* style;
    // The expected literals are split after \x1b because a hex escape takes in every hex digit
    // that follows: written in one piece, "\x1bE" would be read as a single number instead of ESC
    // and the letter E.
    const char* codes;
  } cases[] = {
      {"set print-style boldface", "BOLDFACE", "\x1b" "E"},
      {"set print-style B", "BOLDFACE", "\x1b" "E"},
      {"set print-style Italics", "ITALICS", "\x1b" "4"},
      {"set print-style \"i\"", "ITALICS", "\x1b" "4"},
      {"set print-style s", "STANDARD", ""},
  };
  for (const auto& c : cases) {
    const SettingsFileContent content = parseSettingsFile(c.line, "rc");
    EXPECT_TRUE(content.errors.empty()) << c.line;
    EXPECT_EQ(content.values.settings.printStyle, c.style) << c.line;
    EXPECT_EQ(content.values.settings.printCodes, c.codes) << c.line;
  }
}

TEST(SettingsFile, CommentsBlankLinesQuotesAndLineEndsAsWritersWriteThem) {
  // The byte-order mark has to be dropped before the first line is read; otherwise that line would
  // not begin with # and would be reported as no command. Tabs serve as separators just as blanks
  // do, and a # after leading blanks still opens a comment.
  const SettingsFileContent content = parseSettingsFile(
      "\xEF\xBB\xBF# my settings\r\n"  // a byte-order mark, as some editors write
      "\r\n"
      "   set screen-width 60\r\n"
      "\tset\ttab-spaces\t8  \n"
      "  # set tab-spaces 3\n"
      "set printer \"  my printer  \"\n"
      "set poem-folder ~/poems\n"
      "set tab-spaces 9\n"  // a later line wins
      "set language en_GB\n"
      "set printer /dev/usb/lp0",  // no newline at the end
      "rc");
  EXPECT_TRUE(content.errors.empty()) << errorTexts(content).front();
  EXPECT_EQ(content.values.settings.screenWidth, 60);
  EXPECT_EQ(content.values.settings.tabSpaces, 9);
  // The later printer line has replaced the quoted one, so the quoted line shows here only that it
  // is accepted. The test after this one checks what the quotes keep.
  EXPECT_EQ(content.printer, "/dev/usb/lp0");
  // The parser hands the tilde on as written and does not expand it to a home folder.
  EXPECT_EQ(content.values.poemFolder, "~/poems");
  EXPECT_EQ(content.poemFolderLine, 7);
  EXPECT_EQ(content.values.language, "en_GB");
}

TEST(SettingsFile, QuotesKeepBlanksAtTheEndsOfAValue) {
  EXPECT_EQ(parseSettingsFile("set printer \"  my printer  \"", "rc").printer, "  my printer  ");
}

// Every way a line can be wrong, each with the text the writer reads.
TEST(SettingsFile, ScreenPositionIsTheCentreOrTheCorner) {
  // Without the setting the screen is centred. The name of the corner is matched in any case, and
  // a later "center" undoes an earlier "top-left".
  EXPECT_FALSE(parseSettingsFile("", "rc").screenInCorner);
  EXPECT_TRUE(parseSettingsFile("set screen-position top-left\n", "rc").screenInCorner);
  EXPECT_TRUE(parseSettingsFile("set screen-position Top-Left\n", "rc").screenInCorner);
  EXPECT_FALSE(parseSettingsFile("set screen-position top-left\nset screen-position center\n", "rc").screenInCorner);
}

// The rows also fix less obvious rules. Setting names are case-sensitive though many values are
// not, an empty quoted value counts as a missing one, and a # after a value belongs to the value.
// A number too large for an int is still reported as out of bounds with all its digits. A left
// margin meets two limits: 79 fails the fixed range of 0 to 78, while 31 passes that and fails
// only against the width, 80 less 50.
TEST(SettingsFile, EachBadLineIsReportedWithItsPathAndLine) {
  const struct {
    const char* line;
    const char* error;
  } cases[] = {
      {"set tab-space 8", "unknown setting 'tab-space'"},
      {"set rude-words yes", "rude-words: 'yes' is neither on nor off"},
      {"set Tab-Spaces 8", "unknown setting 'Tab-Spaces'"},
      {"tab-spaces 8", "'tab-spaces' is no command: lines are \"set NAME VALUE\" or # comments"},
      {"set", "set needs the name of a setting and its value"},
      {"set tab-spaces", "tab-spaces needs a value"},
      {"set printer \"\"", "printer needs a value"},
      {"set tab-spaces eight", "tab-spaces: 'eight' is not a whole number"},
      {"set tab-spaces 8.5", "tab-spaces: '8.5' is not a whole number"},
      {"set tab-spaces 8 # wide", "tab-spaces: '8 # wide' is not a whole number"},
      {"set tab-spaces 0x10", "tab-spaces: '0x10' is not a whole number"},
      {"set tab-spaces +-3", "tab-spaces: '+-3' is not a whole number"},
      {"set tab-spaces 21", "tab-spaces: 21 is out of bounds (2 to 20)"},
      {"set tab-spaces 1", "tab-spaces: 1 is out of bounds (2 to 20)"},
      {"set text-color 16", "text-color: 16 is out of bounds (0 to 15)"},
      {"set back-color -1", "back-color: -1 is out of bounds (0 to 15)"},
      {"set line-color 99", "line-color: 99 is out of bounds (0 to 15)"},
      {"set screen-width 75", "screen-width: 75 is out of bounds (2 to 74)"},
      {"set max-lines 29", "max-lines: 29 is out of bounds (30 to 999)"},
      {"set max-lines 1000", "max-lines: 1000 is out of bounds (30 to 999)"},
      {"set autosave-count 12001", "autosave-count: 12001 is out of bounds (1 to 12000)"},
      {"set autosave-count -32769", "autosave-count: -32769 is out of bounds (1 to 12000)"},
      // A count of none or fewer would save at every typed character.
      {"set autosave-count 0", "autosave-count: 0 is out of bounds (1 to 12000)"},
      {"set autosave-count -10", "autosave-count: -10 is out of bounds (1 to 12000)"},
      {"set page-length 0", "page-length: 0 is out of bounds (1 to 32767)"},
      {"set page-length -5", "page-length: -5 is out of bounds (1 to 32767)"},
      {"set page-length 99999999999999999999",
       "page-length: 99999999999999999999 is out of bounds (1 to 32767)"},
      // A negative margin would stop every print job.
      {"set left-margin -1", "left-margin: -1 is out of bounds (0 to 78)"},
      {"set left-margin 79", "left-margin: 79 is out of bounds (0 to 78)"},
      {"set bell-warning 41", "bell-warning: 41 is out of bounds (at most 40 with screen-width 50)"},
      {"set left-margin 31", "left-margin: 31 is out of bounds (at most 30 with screen-width 50)"},
      {"set print-style fancy", "print-style: 'fancy' is no print style (STANDARD, BOLDFACE or ITALICS)"},
      {"set print-style \" BOLD\"", "print-style: ' BOLD' is no print style (STANDARD, BOLDFACE or ITALICS)"},
      {"set poem-folder poems", "poem-folder: 'poems' is no absolute path (start it with / or ~/)"},
      {"set poem-folder ~ann/poems", "poem-folder: '~ann/poems' is no absolute path (start it with / or ~/)"},
      {"set screen-position middle", "screen-position: 'middle' is no position (centre or top-left)"},
      {"set language ../en_US", "language: '../en_US' is no dictionary name (such as en_GB or pl_PL)"},
      {"set language \"en GB\"", "language: 'en GB' is no dictionary name (such as en_GB or pl_PL)"},
  };
  for (const auto& c : cases) {
    // The comment line in front puts the tested line second, so the expected ":2:" shows that the
    // number is counted and not simply 1.
    const std::string text = std::string("# first line\n") + c.line + "\n";
    // Comparing with a list of one entry also fails when a single bad line gives two messages or
    // none.
    EXPECT_EQ(errorTexts(parseSettingsFile(text, "/home/ann/.config/lyraform/lyraformrc")),
              std::vector<std::string>{std::string("/home/ann/.config/lyraform/lyraformrc:2: ") + c.error})
        << c.line;
  }
}

// A value quoted in a message reaches the terminal with every control
// shown as an escape: nothing in a settings file can set the terminal's
// title or clear its screen, and a NUL does not cut the message short.
TEST(SettingsFile, MessagesShowEveryControlOfTheFileAsAnEscape) {
  const struct {
    // A std::string with an explicit length is needed for the NUL row, since a plain C string
    // would end at the NUL and lose the 2 after it.
    std::string value;
    std::string shown;
  } cases[] = {
      {"\x1b]0;owned\x07", "\\e]0;owned\\a"},                       // a title (OSC ... BEL)
      {"\x1b[2J\x1b[H", "\\e[2J\\e[H"},                             // clear the screen (CSI)
      {std::string("1\0" "2", 3), "1\\02"},                           // NUL
      {"a\x7f\x08\x0c\x0b\r", "a\\x7f\\b\\f\\v\\r"},                  // DEL and other C0
      {"\x01\x1f", "\\x01\\x1f"},
      {"\xc2\x9b" "2J", "\\x9b2J"},                                   // C1 CSI in UTF-8
      {"\x9b" "2J\x90", "\\x9b2J\\x90"},                              // C1 as lone bytes
      {"\xff\xc3", "\\xff\\xc3"},                                      // no UTF-8
      {"\xc3\xa9t\xc3\xa9 \xd0\xb6 \xe2\x80\x94", "\xc3\xa9t\xc3\xa9 \xd0\xb6 \xe2\x80\x94"},  // letters stay
  };
  for (const auto& c : cases) {
    // The x makes every value fail as a number, so the value gets quoted in the message. It also
    // keeps the carriage return that ends one row away from the end of the line, where it would
    // count as part of the line end.
    const SettingsFileContent content = parseSettingsFile("set screen-width " + c.value + "x\n", "rc");
    // Stops the test if the count is wrong, because front() on an empty list in the next check
    // would be undefined.
    ASSERT_EQ(content.errors.size(), 1u) << c.shown;
    EXPECT_EQ(content.errors.front().text, "rc:1: screen-width: '" + c.shown + "x' is not a whole number");
  }
  // The file's own path is quoted too.
  EXPECT_EQ(errorTexts(parseSettingsFile("set nonsense 1", "/tmp/\x1b[31mred\nrc")).front(),
            "/tmp/\\e[31mred\\nrc:1: unknown setting 'nonsense'");
}

// The bell and the margin are bounded by the width the whole file gives,
// wherever the width stands; all mistakes come in line order.
TEST(SettingsFile, EveryMistakeIsReportedInLineOrderAgainstTheFinalWidth) {
  const SettingsFileContent content = parseSettingsFile(
      "set bell-warning 45\n"
      "set left-margin 25\n"
      "set nonsense 1\n"
      "set screen-width 60\n"
      "set tab-spaces 99\n",
      "rc");
  EXPECT_EQ(errorTexts(content), (std::vector<std::string>{
                                     "rc:2: left-margin: 25 is out of bounds (at most 20 with screen-width 60)",
                                     "rc:3: unknown setting 'nonsense'",
                                     "rc:5: tab-spaces: 99 is out of bounds (2 to 20)",
                                 }));
  EXPECT_EQ(content.values.settings.bellWarning, 45) << "45 fits the width of 60 given later";
}

}  // namespace
}  // namespace lyra
