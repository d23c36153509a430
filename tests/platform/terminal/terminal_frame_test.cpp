// The frame writer: only changed cells go out, with short moves and no
// colour code that is already in force.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "console/Cp437.h"
#include "platform/terminal/FrameWriter.h"
#include "support/ProgramHarness.h"

namespace lyra {
namespace {

// Rows and columns count from 1, the cell array from 0, row after row. With 80 columns, row 5,
// column 14 is 4 * 80 + 13 = 333.
std::size_t at(int row, int col) { return static_cast<std::size_t>((row - 1) * kScreenCols + col - 1); }

// What the bytes print, with every escape sequence and control taken out.
std::string printedText(const std::string& bytes) {
  // The result is bytes, not characters: a box glyph adds three to its size.
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Unsigned, so that the bytes of UTF-8 glyphs, 0x80 and up, pass the test for 0x20 below. As a
    // signed char they would be negative and vanish.
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c == 0x1b) {
      ++i;
      // The search for the final byte starts after the bracket, because [ is 0x5B and would pass
      // for a final itself. For \x1b[2J the index ends on J and the loop steps past it. Any other
      // Esc takes just one byte with it, as in the cursor save, Esc 7.
      if (i < bytes.size() && bytes[i] == '[') {
        while (i + 1 < bytes.size() && !(bytes[i + 1] >= 0x40 && bytes[i + 1] <= 0x7E)) ++i;
        ++i;
      }
      continue;
    }
    if (c >= 0x20) text.push_back(static_cast<char>(c));
  }
  return text;
}

std::size_t count(const std::string& haystack, const std::string& needle) {
  std::size_t n = 0;
  // Moving on by one byte, not by the needle's length, counts overlapping finds too.
  for (std::size_t pos = haystack.find(needle); pos != std::string::npos; pos = haystack.find(needle, pos + 1)) ++n;
  return n;
}

// Spaces in 0x07, white on black. Tests that render this first have those colours in force
// afterwards, so a later change in 0x07 needs no colour code.
ScreenCells blankCells() {
  ScreenCells cells;
  cells.fill(Cell{' ', 0x07});
  return cells;
}

CursorState underlineAt(int row, int col) { return CursorState{row, col, true, 13, 13}; }

TEST(FrameWriter, FirstFrameClearsAndDrawsAllThenNothingRepeats) {
  FrameWriter writer;
  ScreenCells cells = blankCells();
  cells[at(1, 1)] = Cell{cp437::toUnicode(201), 0x1C};
  const std::string first = writer.render(cells, underlineAt(1, 2));
  // rfind with position 0 looks only at the start, so this says that the frame begins with the
  // reset, home and clear.
  EXPECT_EQ(first.rfind("\x1b[0m\x1b[H\x1b[2J", 0), 0u);
  // Every cell is printed once: 3 bytes for the corner, 79 for the rest of its row and 24 * 80 for
  // the others, 2002 in all.
  EXPECT_EQ(printedText(first).size(), std::string("\u2554").size() + 79 + 24 * 80);
  EXPECT_EQ(writer.render(cells, underlineAt(1, 2)), "");
  writer.invalidate();
  // After invalidate the writer may assume nothing about the terminal, so the frame has to equal
  // the first one byte for byte.
  EXPECT_EQ(writer.render(cells, underlineAt(1, 2)), first);
}

TEST(FrameWriter, TypingOneCharacterSendsThatCellAndTheIndicatorOnly) {
  test::ProgramHarness harness;
  harness.runWriting();
  ScreenCells cells;
  // A real program screen, copied cell by cell, so that the two changes below stand in the colours
  // actually used there.
  for (int row = 1; row <= kScreenRows; ++row)
    for (int col = 1; col <= kScreenCols; ++col) cells[at(row, col)] = harness.console.cell(row, col);
  FrameWriter writer;
  // The frame itself is not needed; rendering makes the writer remember these cells as shown.
  writer.render(cells, underlineAt(5, 14));

  // The character goes in at row 5, column 14; the indicator's column
  // number changes from 1 to 2; the cursor moves on.
  cells[at(5, 14)] = Cell{'a', cells[at(5, 14)].attr};
  // The test rests on the indicator's digit being in this cell. If the layout moves, this fails
  // here and not in a puzzling way further down.
  ASSERT_EQ(cells[at(1, 76)].character, U'1');
  cells[at(1, 76)] = Cell{'2', cells[at(1, 76)].attr};
  const std::string frame = writer.render(cells, underlineAt(5, 15));

  // The digit goes out first although it was changed last: the frame then ends with the typed
  // letter, which leaves the cursor at column 15 where it belongs.
  EXPECT_EQ(printedText(frame), "2a") << frame;
  EXPECT_LE(frame.size(), 40u) << frame;
  EXPECT_EQ(count(frame, "\x1b[2J"), 0u);
}

TEST(FrameWriter, ColourCodesOnlyWhenTheyChange) {
  FrameWriter writer;
  ScreenCells cells = blankCells();
  writer.render(cells, underlineAt(1, 1));
  // Eleven cells in one colour, then two that differ from their neighbour in part: 0x17 has the
  // same blue background and a dimmer foreground, 0x9A another foreground and blinking.
  for (int col = 10; col <= 20; ++col) cells[at(3, col)] = Cell{'x', 0x1F};
  cells[at(3, 21)] = Cell{'y', 0x17};
  cells[at(3, 22)] = Cell{'z', 0x9A};
  const std::string frame = writer.render(cells, underlineAt(1, 1));
  // Counting m works because no printed cell holds that letter.
  EXPECT_EQ(count(frame, "m"), 3u) << frame;  // one code per colour change
  // Only the part that changed is sent: 37 for the y and 92;5 for the z, with no 44, since the
  // blue background is already in force.
  EXPECT_NE(frame.find("xxxxxxxxxxx\x1b[37my\x1b[92;5mz"), std::string::npos) << frame;
}

TEST(FrameWriter, AttributeCodes) {
  struct Case {
    std::uint8_t attr;
    const char* terminal;
    const char* linuxConsole;
  };
  // The low three bits are the foreground, 0x08 makes it bright, the next three are the background
  // and 0x80 blinks. PC and terminal numbers differ by swapping red and blue: 0x4E is foreground
  // 6, terminal 3, bright, so 93, on background 4, terminal 1, so 41. The Linux console gets
  // brightness as a separate 1 with the plain colour.
  const Case cases[] = {
      {0x07, "0;37;40", "0;37;40"},     // white on black
      {0x1F, "0;97;44", "0;1;37;44"},   // bright white on blue
      {0x1C, "0;91;44", "0;1;31;44"},   // light red on blue (the box rules)
      {0x4E, "0;93;41", "0;1;33;41"},   // yellow on red
      {0x70, "0;30;47", "0;30;47"},     // black on white
      {0x9A, "0;92;44;5", "0;1;32;44;5"},  // blinking light green on blue
      {0x36, "0;33;46", "0;33;46"},     // brown on cyan
  };
  const FrameWriter terminal(false);
  const FrameWriter linuxConsole(true);
  for (const Case& c : cases) {
    // The cast to int makes a failure print the attribute as a number; a std::uint8_t would print
    // as a character.
    EXPECT_EQ(terminal.attributeCodes(c.attr), c.terminal) << int(c.attr);
    EXPECT_EQ(linuxConsole.attributeCodes(c.attr), c.linuxConsole) << int(c.attr);
  }
}

TEST(FrameWriter, CursorShapeAndVisibility) {
  FrameWriter writer;
  ScreenCells cells = blankCells();
  const std::string first = writer.render(cells, underlineAt(2, 2));
  EXPECT_NE(first.find("\x1b[3 q"), std::string::npos);
  EXPECT_NE(first.find("\x1b[?25h"), std::string::npos);
  // The cells and the position are unchanged, so only the shape may go out.
  EXPECT_EQ(writer.render(cells, CursorState{2, 2, true, 1, 13}), "\x1b[1 q");
  EXPECT_EQ(writer.render(cells, CursorState{2, 2, false, 1, 13}), "\x1b[?25l");
  // The shape is sent before the cursor is shown, so it never appears in the old one.
  EXPECT_EQ(writer.render(cells, CursorState{2, 2, true, 13, 13}), "\x1b[3 q\x1b[?25h");

  FrameWriter linuxWriter(true);
  // The Linux console has its own sequence for the cursor's shape.
  EXPECT_NE(linuxWriter.render(cells, CursorState{1, 1, true, 1, 13}).find("\x1b[?6c"), std::string::npos);
}

TEST(FrameWriter, MovesAreShort) {
  FrameWriter writer;
  ScreenCells cells = blankCells();
  writer.render(cells, underlineAt(10, 10));
  // The bytes expected before the changed cell's glyph; an empty move means the cursor is already
  // there.
  struct Case {
    int row, col;
    const char* move;
  };
  // From the cursor at row 10, column 10 to one changed cell.
  const Case cases[] = {
      {10, 10, ""}, {11, 10, "\n"}, {8, 10, "\x1b[2A"}, {10, 8, "\b\b"},
      {10, 30, "\x1b[20C"}, {10, 1, "\r"}, {1, 1, "\x1b[H"},
      // A long move is worth saving the cursor after it (DECSC).
      {24, 60, "\x1b[24;60H\x1b" "7"},
  };
  for (const Case& c : cases) {
    ScreenCells changed = cells;
    changed[at(c.row, c.col)] = Cell{'#', 0x07};
    // Each case renders with a copy, so each starts from row 10, column 10 and not from where the
    // case before it ended.
    FrameWriter copy = writer;
    // The cursor is wanted just right of the changed cell, where printing leaves it. The frame is
    // then the move and the glyph, with nothing behind them.
    const std::string frame = copy.render(changed, underlineAt(c.row, c.col + 1));
    EXPECT_EQ(frame, std::string(c.move) + "#") << c.row << "," << c.col;
  }
}

}  // namespace
}  // namespace lyra

namespace lyra {
namespace {

TEST(FrameWriter, ChangesInTheColoursInForceGoFirst) {
  FrameWriter writer;
  ScreenCells cells = blankCells();
  writer.render(cells, underlineAt(5, 20));
  // A typed character in the text colours and the indicator's digit in
  // its own, frame after frame: one colour change a frame is enough.
  for (int k = 0; k < 4; ++k) {
    // The letters run from a to d, so no printed m disturbs the count of colour codes.
    cells[at(5, 20 + k)] = Cell{cp437::toUnicode(static_cast<std::uint8_t>('a' + k)), 0x1F};
    cells[at(1, 77)] = Cell{cp437::toUnicode(static_cast<std::uint8_t>('2' + k)), 0x07};
    const std::string frame = writer.render(cells, underlineAt(5, 21 + k));
    EXPECT_EQ(printedText(frame).size(), 2u) << frame;
    // At the first frame 0x07 is in force from the blank screen: the digit goes first without a
    // code and the letter then needs one. Taking the letter first would cost a code for it and
    // another for the digit.
    EXPECT_LE(count(frame, "m"), 1u) << k << ": " << frame;
  }
}

// The indicator changes with every typed character, far from the cursor:
// the first frame saves the cursor there, and every later one comes back
// to it with a restore (which also brings back its colours) instead of a
// move and a colour code. The 9 to 10 step starts one column left of it.
TEST(FrameWriter, TheIndicatorIsReachedByRestoringTheSavedCursor) {
  FrameWriter writer;
  ScreenCells cells = blankCells();
  writer.render(cells, underlineAt(5, 20));
  std::size_t steadyBytes = 0;
  // Twelve frames take the column from 2 to 13, so the number grows from one digit to two on the
  // way.
  for (int k = 0; k < 12; ++k) {
    const int column = k + 2;
    cells[at(5, 20 + k)] = Cell{static_cast<std::uint8_t>('a' + k), 0x1F};
    // The space behind the number is part of what the test draws, so the changed cells lie between
    // columns 76 and 78 of row 1.
    const std::string digits = std::to_string(column) + " ";
    for (std::size_t d = 0; d < digits.size(); ++d)
      cells[at(1, 76 + static_cast<int>(d))] = Cell{static_cast<std::uint8_t>(digits[d]), 0x07};
    const std::string frame = writer.render(cells, underlineAt(5, 21 + k));
    // The first frame still has to travel to the indicator in full, so it is checked only for the
    // save and left out of the size limit.
    if (k == 0) {
      // The literal is in two parts because the hex escape would otherwise take the 7 as a third
      // digit.
      EXPECT_NE(frame.find("\x1b" "7"), std::string::npos) << frame;
      continue;
    }
    EXPECT_NE(frame.find("\x1b" "8"), std::string::npos) << k << ": " << frame;
    // No move by row and column to row 1 may be left, or the restore would have saved nothing.
    EXPECT_EQ(frame.find("\x1b[1;"), std::string::npos) << k << ": " << frame;
    steadyBytes = std::max(steadyBytes, frame.size());
  }
  EXPECT_LE(steadyBytes, 20u);
}

TEST(FrameWriter, RowsMovedByOneAreScrolledNotRedrawn) {
  FrameWriter writer;
  ScreenCells cells = blankCells();
  // The 7 in the pattern makes rows next to each other differ in every column: at column 16, row 5
  // holds Z and row 6 holds G. No cell stays the same by chance when the rows move, so redrawing
  // really would cost the full text.
  for (int row = 5; row <= 19; ++row)
    for (int col = 16; col <= 65; ++col) cells[at(row, col)] = Cell{cp437::toUnicode(static_cast<std::uint8_t>('A' + (row * 7 + col) % 26)), 0x1F};
  writer.render(cells, underlineAt(19, 16));
  ScreenCells up = cells;
  // Whole rows are copied, blank margins included, because a terminal scrolls entire lines. Each
  // row takes the one below it; row 19 is filled afterwards.
  for (int row = 5; row <= 18; ++row)
    for (int col = 1; col <= kScreenCols; ++col) up[at(row, col)] = cells[at(row + 1, col)];
  for (int col = 16; col <= 65; ++col) up[at(19, col)] = Cell{'z', 0x1F};
  const std::string frame = writer.render(up, underlineAt(19, 16));
  EXPECT_NE(frame.find("\x1b[5;19r"), std::string::npos) << frame;
  // The region must be opened again, or later line feeds would scroll inside rows 5 to 19 only.
  EXPECT_NE(frame.find("\x1b[r"), std::string::npos) << frame;
  // Redrawing the fifteen rows would take at least 15 * 50 = 750 bytes for the glyphs alone.
  EXPECT_LT(frame.size(), 200u) << frame;
  // An empty frame proves that the writer moved its own record of the screen along with the
  // scroll.
  EXPECT_EQ(writer.render(up, underlineAt(19, 16)), "");
  // And back down: the first row comes in at the region's head.
  const std::string back = writer.render(cells, underlineAt(19, 16));
  EXPECT_NE(back.find("\x1b[5;19r\x1b[T"), std::string::npos) << back;
  EXPECT_LT(back.size(), 200u) << back;

  // The Linux console has no scroll sequences: a line feed at the region's
  // foot, a reverse line feed at its head.
  FrameWriter console(true);
  console.render(cells, underlineAt(19, 16));
  // The cursor goes to row 19 first, since a line feed scrolls only at the bottom of the region.
  EXPECT_NE(console.render(up, underlineAt(19, 16)).find("\x1b[5;19r\x1b[19H\n\x1b[r"), std::string::npos);
  EXPECT_NE(console.render(cells, underlineAt(19, 16)).find("\x1b[5;19r\x1b[5H\x1bM"), std::string::npos);
}

// A terminal as far as the frame writer drives it: cursor moves, colours
// (SGR), the saved cursor, scrolling regions, clearing, UTF-8 glyphs.
// Cells whose colours the terminal chose (cleared, scrolled in) hold none.
class ModelTerminal {
 public:
  explicit ModelTerminal(bool linuxConsole) : linux_(linuxConsole) { clear(); }

  // Each step returns the index of the next unread byte. Nothing is kept of a sequence cut in two,
  // so every call needs whole sequences, as render returns them.
  void feed(const std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size();) i = step(bytes, i);
  }
  const std::string& glyph(int row, int col) const { return glyphs_[at(row, col)]; }
  // Empty when the terminal chose the colours. Such a cell equals no attribute, so the test fails
  // if the writer relies on a cleared or scrolled-in cell instead of drawing it.
  std::optional<std::uint8_t> attr(int row, int col) const { return attrs_[at(row, col)]; }
  int row() const { return row_; }
  int col() const { return col_; }

 private:
  struct Pen {
    int fg = -1, bg = -1;  // terminal colour numbers; -1: the terminal's own
    bool bright = false, blink = false;
  };
  // Indexed by terminal colour, giving the PC one: terminal 1, red, is PC 4, and terminal 4, blue,
  // is PC 1.
  static constexpr int kPcColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

  std::optional<std::uint8_t> penAttr() const {
    // After a reset both colours have to be set again before a printed cell counts as coloured.
    // With 0;91;44 the result is 4 | 0x08 | 0x10 = 0x1C.
    if (pen_.fg < 0 || pen_.bg < 0) return std::nullopt;
    return static_cast<std::uint8_t>(kPcColour[pen_.fg] | (pen_.bright ? 0x08 : 0) | (kPcColour[pen_.bg] << 4) |
                                     (pen_.blink ? 0x80 : 0));
  }
  // Blank rows lose their colours as well as their glyphs, whatever the pen is at the time.
  void blankRow(int row) {
    for (int col = 1; col <= kScreenCols; ++col) {
      glyphs_[at(row, col)] = " ";
      attrs_[at(row, col)].reset();
    }
  }
  void clear() {
    for (int row = 1; row <= kScreenRows; ++row) blankRow(row);
  }
  void copyRow(int to, int from) {
    for (int col = 1; col <= kScreenCols; ++col) {
      glyphs_[at(to, col)] = glyphs_[at(from, col)];
      attrs_[at(to, col)] = attrs_[at(from, col)];
    }
  }
  void scrollUp() {
    // From the top down, so each row is read before it is written over; scrollDown runs the other
    // way for the same reason.
    for (int row = top_; row < bottom_; ++row) copyRow(row, row + 1);
    blankRow(bottom_);
  }
  void scrollDown() {
    for (int row = bottom_; row > top_; --row) copyRow(row, row - 1);
    blankRow(top_);
  }
  void sgr(const std::vector<int>& params) {
    // Codes act in the order they stand. In 0;1;37;44 on the Linux console the 37 must leave the
    // brightness set by the 1, while on other terminals 30 to 37 end the brightness that 90 to 97
    // set. A code outside this list fails the test, so a new one in the writer has to be taught
    // here first.
    for (int p : params) {
      if (p == 0) pen_ = Pen{};
      else if (p >= 30 && p <= 37) pen_.fg = p - 30, pen_.bright = linux_ ? pen_.bright : false;
      else if (p >= 90 && p <= 97) pen_.fg = p - 90, pen_.bright = true;
      else if (p >= 40 && p <= 47) pen_.bg = p - 40;
      else if (p == 1) pen_.bright = true;
      else if (p == 22) pen_.bright = false;
      else if (p == 5) pen_.blink = true;
      else if (p == 25) pen_.blink = false;
      else ADD_FAILURE() << "SGR " << p;
    }
  }
  // Starts at the byte after the bracket and returns the index behind the final byte.
  std::size_t csi(const std::string& bytes, std::size_t i) {
    std::string body;
    while (i < bytes.size() && !(bytes[i] >= 0x40 && bytes[i] <= 0x7E)) body += bytes[i++];
    const char final = bytes[i++];
    // Sequences such as \x1b[?25h and \x1b[3 q change no cell, colour or position, so they are
    // passed over.
    if (!body.empty() && (body[0] == '?' || body.back() == ' ')) return i;  // modes, cursor shape
    std::vector<int> params;
    // A missing number is stored as -1, which keeps it apart from a real 0. An empty body still
    // gives one entry, because the loop runs once for start 0.
    for (std::size_t start = 0; start <= body.size();) {
      const std::size_t end = std::min(body.find(';', start), body.size());
      params.push_back(end > start ? std::stoi(body.substr(start, end - start)) : -1);
      start = end + 1;
    }
    // Puts in the default for a number that is absent or was left empty: 19H goes to row 19,
    // column 1.
    auto param = [&](std::size_t k, int fallback) {
      return k < params.size() && params[k] >= 0 ? params[k] : fallback;
    };
    switch (final) {
      case 'H': row_ = param(0, 1), col_ = param(1, 1); break;
      case 'A': row_ = std::max(1, row_ - param(0, 1)); break;
      case 'B': row_ = std::min(kScreenRows, row_ + param(0, 1)); break;
      case 'C': col_ = std::min(kScreenCols, col_ + param(0, 1)); break;
      case 'D': col_ = std::max(1, col_ - param(0, 1)); break;
      case 'J': clear(); break;
      case 'm':
        // In colour codes a missing number means 0, the reset.
        for (int& p : params) p = p < 0 ? 0 : p;
        sgr(params);
        break;
      case 'r':
        top_ = param(0, 1), bottom_ = param(1, kScreenRows);
        // Setting the region also sends the cursor home, so a writer that still counts on the old
        // position afterwards draws in the wrong place.
        row_ = col_ = 1;
        break;
      case 'S': scrollUp(); break;
      case 'T': scrollDown(); break;
      default: ADD_FAILURE() << "CSI " << body << final;
    }
    return i;
  }
  std::size_t step(const std::string& bytes, std::size_t i) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c == 0x1b) {
      const char next = bytes[i + 1];
      if (next == '[') return csi(bytes, i + 2);
      // The pen is saved with the position; a restore therefore changes the colours in force too,
      // and the writer must account for that.
      if (next == '7') saved_ = {row_, col_, pen_};
      else if (next == '8') row_ = saved_.row, col_ = saved_.col, pen_ = saved_.pen;
      else if (next == 'M') row_ == top_ ? scrollDown() : void(row_ = std::max(1, row_ - 1));
      else ADD_FAILURE() << "ESC " << next;
      return i + 2;
    }
    if (c == '\n') {
      // The column stays, and the region moves only when the cursor is on its last row.
      row_ == bottom_ ? scrollUp() : void(row_ = std::min(kScreenRows, row_ + 1));
      return i + 1;
    }
    if (c == '\r') return col_ = 1, i + 1;
    if (c == '\b') return col_ = std::max(1, col_ - 1), i + 1;
    EXPECT_GE(c, 0x20) << "control byte " << int(c);
    // The lead byte gives the glyph's length: below 0x80 one byte, below 0xE0 two, below 0xF0
    // three, otherwise four.
    const std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    glyphs_[at(row_, col_)] = bytes.substr(i, length);
    attrs_[at(row_, col_)] = penAttr();
    col_ = std::min(kScreenCols, col_ + 1);  // no wrapping: the last column is written over
    return i + length;
  }

  bool linux_;
  std::array<std::string, kScreenRows * kScreenCols> glyphs_;
  std::array<std::optional<std::uint8_t>, kScreenRows * kScreenCols> attrs_;
  int row_ = 1, col_ = 1, top_ = 1, bottom_ = kScreenRows;
  Pen pen_;
  // Until something is saved, a restore goes to the top left corner with the terminal's own
  // colours.
  struct {
    int row = 1, col = 1;
    Pen pen;
  } saved_;
};

// Whatever the frames, a terminal fed them shows every cell in its colours
// and the cursor where it belongs: typing-like changes, whole rows, rows
// moved up and down by one, and fresh starts, on both kinds of terminal.
TEST(FrameWriter, ATerminalFedTheFramesShowsTheCells) {
  // Besides letters there are two control codes and a character that is two cells wide;
  // appendGlyph decides what is shown for them, both in the expected text and in the comparison
  // below.
  const char32_t characters[] = {U' ', U'a', U'b', U'\u00e9', U'\u2550', U'\x01', U'\x7f', U'\u3041', U'x'};
  const std::uint8_t attrs[] = {0x07, 0x1F, 0x9A, 0x70, 0x0F, 0x17};
  // A fixed seed: std::mt19937 gives the same numbers everywhere, so the frame and run printed by
  // a failure can be reached again.
  std::mt19937 random(29);
  auto any = [&](auto& table) { return table[random() % std::size(table)]; };
  auto anyCell = [&] { return Cell{any(characters), any(attrs)}; };
  for (const bool linuxConsole : {false, true}) {
    for (int run = 0; run < 40; ++run) {
      FrameWriter writer(linuxConsole);
      ModelTerminal terminal(linuxConsole);
      ScreenCells cells;
      for (Cell& cell : cells) cell = Cell{U' ', attrs[random() % 2]};
      for (int frame = 0; frame < 40; ++frame) {
        // Of ten values, 0 to 3 change one to three cells, 4 a whole row, and 5 and 6 move rows. A
        // 7 starts afresh one time in four; otherwise, as with 8 and 9, only the cursor may
        // change.
        const unsigned change = random() % 10;
        if (change < 4) {
          for (unsigned k = 1 + random() % 3; k > 0; --k) cells[random() % cells.size()] = anyCell();
        } else if (change < 5) {
          const int row = 1 + static_cast<int>(random() % kScreenRows);
          for (int col = 1; col <= kScreenCols; ++col) cells[at(row, col)] = anyCell();
        } else if (change < 7) {
          // The moved block spans three to ten rows and is cut off at the foot of the screen: top
          // 20 with a height offset of 9 ends at row 25, not 29.
          const int top = 1 + static_cast<int>(random() % 20), bottom = std::min(kScreenRows, top + 2 + static_cast<int>(random() % 8));
          const bool up = random() % 2 == 0;
          if (up) for (int row = top; row < bottom; ++row) for (int col = 1; col <= kScreenCols; ++col) cells[at(row, col)] = cells[at(row + 1, col)];
          else for (int row = bottom; row > top; --row) for (int col = 1; col <= kScreenCols; ++col) cells[at(row, col)] = cells[at(row - 1, col)];
          // The row that comes in is random, so a scroll alone cannot finish the frame.
          for (int col = 1; col <= kScreenCols; ++col) cells[at(up ? bottom : top, col)] = anyCell();
        } else if (change < 8 && random() % 4 == 0) {
          writer.invalidate();
        }
        const CursorState cursor{1 + static_cast<int>(random() % kScreenRows), 1 + static_cast<int>(random() % kScreenCols),
                                 random() % 4 != 0, random() % 2 ? 0 : 13, 13};
        // Writer and terminal both live through all forty frames of a run, so a wrong belief about
        // cursor, colours or region shows up in a later frame even if this one looks right.
        terminal.feed(writer.render(cells, cursor));
        for (int row = 1; row <= kScreenRows; ++row)
          for (int col = 1; col <= kScreenCols; ++col) {
            std::string glyph;
            appendGlyph(glyph, cells[at(row, col)].character);
            ASSERT_EQ(terminal.glyph(row, col), glyph) << row << "," << col << " frame " << frame << " run " << run;
            // A cell without colours of its own fails here even if its glyph is right.
            ASSERT_EQ(terminal.attr(row, col), std::optional<std::uint8_t>(static_cast<std::uint8_t>(cells[at(row, col)].attr)))
                << row << "," << col << " frame " << frame << " run " << run;
          }
        // A hidden cursor may be left wherever drawing ended; its place matters again once it is
        // shown.
        if (cursor.visible) {
          ASSERT_EQ(terminal.row(), cursor.row) << "frame " << frame << " run " << run;
          ASSERT_EQ(terminal.col(), cursor.col) << "frame " << frame << " run " << run;
        }
      }
    }
  }
}

}  // namespace
}  // namespace lyra
