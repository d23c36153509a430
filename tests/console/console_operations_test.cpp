/*
 * Checks how text, boxes, keys and line input behave on an 80 by 25 screen whose rows and columns
 * count from 1. Two tests call plain functions that format a number and pack a colour attribute.
 * The others run a Console on top of a VirtualConsole: keys and waits are queued on the device
 * first, then a console operation runs, and the cells, cursor and clock are read back. The queue
 * has to be filled before the reading call, since the script is the only source of keys. Time is
 * the device's own millisecond count, so pauses can be checked exactly.
 */
#include <gtest/gtest.h>

#include "console/Console.h"
#include "console/VirtualConsole.h"

namespace lyra {
namespace {

// The first place holds a blank or the minus sign and a blank closes the number, so words can be
// joined to it directly, as in the Row and Col message.
TEST(MessageNumber, SignPositionDigitsAndTrailingBlank) {
  EXPECT_EQ(messageNumber(12), " 12 ");
  EXPECT_EQ(messageNumber(0), " 0 ");
  EXPECT_EQ(messageNumber(-5), "-5 ");
  EXPECT_EQ(messageNumber(50.0), " 50 ");
  EXPECT_EQ(" Row" + messageNumber(12) + "Col" + messageNumber(5), " Row 12 Col 5 ");
  // Integers and whole doubles print alike, to the ends of their range.
  EXPECT_EQ(messageNumber(-2147483647 - 1), "-2147483648 ");
  // The smallest value is built by subtraction because C++ reads the minus as an operator on a
  // positive literal, and 9223372036854775808 does not fit a long long.
  EXPECT_EQ(messageNumber(-9223372036854775807LL - 1), "-9223372036854775808 ");
  // A large whole double must not switch to exponent form, or the same count would look different
  // depending on its type.
  EXPECT_EQ(messageNumber(1000000LL), messageNumber(1e6));
}

// The low four bits hold the foreground, the next three the background, and the top bit blinks for
// foregrounds from 16 up. For 26 on 1: 26 is 16 + 10, giving 0x80 + 0x10 + 0x0A = 0x9A. A
// background keeps its low three bits, so 9 becomes 1.
TEST(Attributes, BlinkAndBackgroundFold) {
  EXPECT_EQ(attributeOf(7, 0), 0x07);
  EXPECT_EQ(attributeOf(15, 1), 0x1F);
  EXPECT_EQ(attributeOf(26, 1), 0x9A);  // blinking light green on blue
  EXPECT_EQ(attributeOf(7, 9), 0x17);   // background 9 shows as 1
}

// Members are built in the order they are declared, so the device has to stand before the console
// that is constructed from it.
class ConsoleTest : public ::testing::Test {
 protected:
  VirtualConsole device;
  Console console{device};
};

TEST_F(ConsoleTest, DrawBoxFillsItsRectangleAndHidesTheCursor) {
  console.setColors(12, 1);
  console.drawBox(8, 15, 19, 65);
  EXPECT_EQ(device.byteAt(8, 15), 201);
  // Columns 16 to 64 lie between the corners: 65 - 15 - 1 = 49 cells of the horizontal rule, byte
  // 205.
  EXPECT_EQ(device.text(8, 16, 49), std::string(49, '\xCD'));
  EXPECT_EQ(device.byteAt(8, 65), 187);
  for (int row = 9; row <= 18; ++row) {
    EXPECT_EQ(device.byteAt(row, 15), 186);
    EXPECT_EQ(device.text(row, 16, 49), std::string(49, ' '));
    EXPECT_EQ(device.byteAt(row, 65), 186);
  }
  EXPECT_EQ(device.byteAt(19, 15), 200);
  EXPECT_EQ(device.byteAt(19, 65), 188);
  EXPECT_EQ(device.byteAt(19, 66), ' ');
  EXPECT_EQ(device.attr(12, 30), 0x1C);
  EXPECT_FALSE(device.cursor().visible);
}

// Neighbouring columns 10 and 11 leave an inside width of 0, so neither rule nor filling may be
// drawn between the two sides.
TEST_F(ConsoleTest, DrawBoxWithNoInsideDrawsTwoCorners) {
  console.drawBox(3, 10, 5, 11);
  EXPECT_EQ(device.byteAt(3, 10), 201);
  EXPECT_EQ(device.byteAt(3, 11), 187);
  EXPECT_EQ(device.byteAt(4, 10), 186);
  EXPECT_EQ(device.byteAt(4, 11), 186);
  EXPECT_EQ(device.byteAt(5, 11), 188);
}

// Columns 75 to 80 take six characters and the other four go to row 4; ending the line then moves
// the cursor to row 5.
TEST_F(ConsoleTest, PrintAtWrapsAtColumn80AndEndsTheLine) {
  console.printAt(3, 75, "abcdefghij");
  EXPECT_EQ(device.text(3, 75, 6), "abcdef");
  EXPECT_EQ(device.text(4, 1, 4), "ghij");
  EXPECT_EQ(console.cursorRow(), 5);
  EXPECT_EQ(console.cursorCol(), 1);
  // Filling column 80 and ending the line must count as one move down; otherwise a blank row would
  // follow each full line.
  console.printAt(10, 1, std::string(80, 'x'));
  EXPECT_EQ(console.cursorRow(), 11);  // exactly 80 characters: one row only
  EXPECT_EQ(device.byteAt(11, 1), ' ');
}

// Ending the line on row 25 leaves no row below it, so the contents move up one: the old last row
// is found on row 24 and row 1 is lost.
TEST_F(ConsoleTest, PrintingBelowTheLastRowScrollsTheScreen) {
  console.printAt(1, 1, "top");
  console.printAt(25, 1, "bottom");
  console.printText("next");
  EXPECT_EQ(device.text(24, 1, 6), "bottom");
  EXPECT_EQ(device.text(25, 1, 4), "next");
  EXPECT_NE(device.text(1, 1, 3), "top");
}

// An extended key is reported as its scan code times 256, which keeps it apart from typed bytes:
// 0x3B is 59, and 59 * 256 = 15104. Ordinary keys come back as their byte value.
TEST_F(ConsoleTest, ReadKeyCodes) {
  device.extended(0x3B).extended(0x74).extended(0x0F).key(13).key('a');
  EXPECT_EQ(console.readKey(), 15104);
  EXPECT_EQ(console.readKey(), 29696);
  EXPECT_EQ(console.readKey(), 3840);
  EXPECT_EQ(console.readKey(), 13);
  EXPECT_EQ(console.readKey(), 97);
}

TEST_F(ConsoleTest, AltHeldIsReportedUntilReleasedAndWinsOverItsKey) {
  device.altDown().key('L').wait(100).altUp().key('x');
  EXPECT_EQ(console.readKey(), kKeyAlt);
  EXPECT_EQ(console.readKey(), kKeyAlt);  // the L went with Alt held
  EXPECT_EQ(console.readKey(), kKeyAlt);  // still held
  // The reads above do not move the clock to 100 ms, so Alt would stay down without this pause.
  // The x that follows the release ends the pause and is left to be read.
  console.pause(1);                       // Alt goes up at 100 ms, then x comes
  EXPECT_EQ(console.readKey(), 'x');
}

// If part of the extended key were left behind, the next read would return that instead of z.
TEST_F(ConsoleTest, WaitKeyConsumesAnExtendedKeyWhole) {
  device.extended(0x3B).key('z');
  console.waitKey();
  EXPECT_EQ(console.readKey(), 'z');
}

TEST_F(ConsoleTest, PauseEndsEarlyOnAKeyAndLeavesIt) {
  device.wait(300).key('k');
  console.pause(1);
  EXPECT_EQ(device.now(), 300);
  EXPECT_EQ(console.readKey(), 'k');
  // With no key left in the script the pause runs its full 2000 ms, so the clock goes from 300 to
  // 2300.
  console.pause(2);
  EXPECT_EQ(device.now(), 2300);
}

TEST_F(ConsoleTest, LineInputEchoesEditsAndEnds) {
  // The script holds two Enters: the first ends the Name answer, in which Backspace removes the x,
  // and the second gives the later call its empty answer.
  device.type("abx\bc\r").key('\r');
  console.locate(5, 10);
  EXPECT_EQ(console.lineInput("Name = ", false), "abc");
  EXPECT_EQ(device.text(5, 10, 11), "Name = abc ");
  EXPECT_EQ(console.cursorRow(), 6);
  EXPECT_EQ(console.cursorCol(), 1);
  console.locate(8, 1);
  // The true argument keeps the cursor on the input row after Enter; false, as above, moves it to
  // the start of the next row.
  EXPECT_EQ(console.lineInput("", true), "");
  EXPECT_EQ(console.cursorRow(), 8);
}

// Text placed by printText, printAt, lineInput and drawBox, and where each
// leaves the cursor.
TEST_F(ConsoleTest, CursorAfterEachOperation) {
  struct Case {
    const char* name;
    int row, col;  // where the operation starts
    std::string text;
    int endRow, endCol;
  };
  // printText does not end the line, so the cursor stays right behind the text. Once column 80 is
  // filled it already stands on the next row.
  const Case printTexts[] = {
      {"short text", 5, 10, "abc", 5, 13},
      {"empty text", 5, 10, "", 5, 10},
      {"ends on column 80: the next row", 5, 71, "0123456789", 6, 1},
      {"passes column 80: goes on below", 5, 79, "abcd", 6, 3},
  };
  for (const Case& c : printTexts) {
    console.locate(c.row, c.col);
    console.printText(c.text);
    EXPECT_EQ(console.cursorRow(), c.endRow) << c.name;
    EXPECT_EQ(console.cursorCol(), c.endCol) << c.name;
  }
  // The same starts and texts as above, but printAt ends the line: passing column 80 costs two
  // rows, while ending exactly on it costs one.
  const Case printAts[] = {
      {"short text", 5, 10, "abc", 6, 1},
      {"empty text still ends the line", 5, 10, "", 6, 1},
      {"ends on column 80: one row down only", 5, 71, "0123456789", 6, 1},
      {"passes column 80", 5, 79, "abcd", 7, 1},
  };
  for (const Case& c : printAts) {
    console.printAt(c.row, c.col, c.text);
    EXPECT_EQ(console.cursorRow(), c.endRow) << c.name;
    EXPECT_EQ(console.cursorCol(), c.endCol) << c.name;
  }
  // The box ends in column 80, where a normal print would wrap; the cursor has to stay on row 4 or
  // a box at the bottom could scroll the screen.
  console.drawBox(2, 70, 4, 80);
  EXPECT_EQ(console.cursorRow(), 4) << "after the box's last row, not below it";
  EXPECT_EQ(device.byteAt(5, 1), ' ');
  EXPECT_FALSE(device.cursor().visible);
}

TEST_F(ConsoleTest, LineInputWrapsAtColumn80AndBackspacesAcrossTheWrap) {
  // Column 80 takes the h; i, j and k wrap to the next row, and five
  // Backspaces go back over the wrap to the g.
  device.type("abcdefghijk");
  for (int i = 0; i < 5; ++i) device.key('\b');
  device.type("X").key('\r');
  // The prompt takes columns 70 to 72, so a to h fill 73 to 80. After the five Backspaces a to f
  // remain up to column 78, X lands in 79 and the cursor rests on 80.
  console.locate(7, 70);
  EXPECT_EQ(console.lineInput("Q? ", true), "abcdefX");
  EXPECT_EQ(device.text(7, 70, 11), "Q? abcdefX ");
  EXPECT_EQ(device.text(8, 1, 3), "   ") << "the wrapped characters were rubbed out";
  EXPECT_EQ(console.cursorRow(), 7) << "stays on the input row";
  EXPECT_EQ(console.cursorCol(), 80);

  // Eleven characters fit in columns 70 to 80 and four go to row 11, so Enter moves on from row
  // 11, not from the row where input began.
  device.type(std::string(15, 'w')).key('\r');
  console.locate(10, 70);
  EXPECT_EQ(console.lineInput("", false), std::string(15, 'w'));
  EXPECT_EQ(device.text(10, 70, 11), std::string(11, 'w'));
  EXPECT_EQ(device.text(11, 1, 5), "wwww ");
  EXPECT_EQ(console.cursorRow(), 12);
  EXPECT_EQ(console.cursorCol(), 1);
}

// Characters beyond the limit are dropped, yet Enter still ends the input.
TEST_F(ConsoleTest, LineInputKeepsAtMost255Characters) {
  device.type(std::string(300, 'q')).key('\r');
  console.locate(1, 1);
  EXPECT_EQ(console.lineInput("", true).size(), 255u);
}

}  // namespace
}  // namespace lyra
