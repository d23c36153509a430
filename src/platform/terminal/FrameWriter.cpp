#include "platform/terminal/FrameWriter.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "console/Cp437.h"
#include "console/Unicode.h"

namespace lyra {

// Rows are compared with memcmp: a cell is exactly its four bytes.
static_assert(sizeof(Cell) == 4);

namespace {

// Room for a frame of a few changes, so that it is not grown byte by byte.
constexpr std::size_t kTypicalFrameBytes = 128;

// PC colour numbers (blue before red) to the terminal's colour order.
constexpr int kTerminalColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

std::size_t index(int row, int col) { return static_cast<std::size_t>((row - 1) * kScreenCols + (col - 1)); }

bool sameCell(const Cell& a, const Cell& b) { return std::memcmp(&a, &b, sizeof(Cell)) == 0; }

bool sameRowCells(const ScreenCells& a, int rowA, const ScreenCells& b, int rowB) {
  return std::memcmp(&a[index(rowA, 1)], &b[index(rowB, 1)], kScreenCols * sizeof(Cell)) == 0;
}

// ---------------------------------------------------------------------------
// Lengths of the control sequences, for choosing between them without
// writing them out.

std::size_t digits(int n) {
  std::size_t count = 1;
  for (; n >= 10; n /= 10) ++count;
  return count;
}

void appendNumber(std::string& out, int n) {
  char buffer[12];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, n);
  out.append(buffer, result.ptr);
}

// CSI n X, the count left out when it is 1.
std::size_t csiBytes(int count) { return 3 + (count != 1 ? digits(count) : 0); }

void appendCsi(std::string& out, int count, char final) {
  out += "\x1b[";
  if (count != 1) appendNumber(out, count);
  out += final;
}

// A move to a cell of the window.
std::size_t homedMoveBytes(int row, int col) {
  if (row == 1 && col == 1) return 3;
  if (col == 1) return 3 + digits(row);
  return 4 + digits(row) + digits(col);
}

void appendHomedMove(std::string& out, int row, int col) {
  out += "\x1b[";
  if (row == 1 && col == 1) {
    out += 'H';
    return;
  }
  appendNumber(out, row);
  if (col != 1) {
    out += ';';
    appendNumber(out, col);
  }
  out += 'H';
}

// Down by line feeds while they are shorter than CSI n B (output is not
// post-processed, so a line feed keeps the column).
std::size_t verticalMoveBytes(int rows) {
  if (rows == 0) return 0;
  if (rows > 0 && rows <= 3) return static_cast<std::size_t>(rows);
  return csiBytes(rows > 0 ? rows : -rows);
}

void appendVerticalMove(std::string& out, int rows) {
  if (rows == 0) return;
  if (rows > 0 && rows <= 3) out.append(static_cast<std::size_t>(rows), '\n');
  else if (rows > 0) appendCsi(out, rows, 'B');
  else appendCsi(out, -rows, 'A');
}

std::size_t horizontalMoveBytes(int cols) {
  if (cols == 0) return 0;
  if (cols < 0 && cols >= -3) return static_cast<std::size_t>(-cols);
  return csiBytes(cols > 0 ? cols : -cols);
}

void appendHorizontalMove(std::string& out, int cols) {
  if (cols == 0) return;
  if (cols < 0 && cols >= -3) out.append(static_cast<std::size_t>(-cols), '\b');
  else if (cols > 0) appendCsi(out, cols, 'C');
  else appendCsi(out, -cols, 'D');
}

bool bright(std::uint8_t attr) { return (attr & 0x08) != 0; }
bool blinking(std::uint8_t attr) { return (attr & 0x80) != 0; }
int foreground(std::uint8_t attr) { return kTerminalColour[attr & 0x07]; }
int background(std::uint8_t attr) { return kTerminalColour[(attr >> 4) & 0x07]; }

// The character a cell's glyph shows (see appendGlyph).
char32_t glyphCharacter(char32_t character) {
  if (character < 0x20) return cp437::toUnicode(static_cast<std::uint8_t>(character));
  if ((character >= 0x7F && character < 0xA0) || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
    return U'?';
  return character;
}

std::size_t glyphBytes(char32_t character) {
  if (character >= 0x20 && character < 0x7F) return 1;
  const char32_t shown = glyphCharacter(character);
  return shown < 0x80 ? 1 : shown < 0x800 ? 2 : shown < 0x10000 ? 3 : 4;
}

}  // namespace

// A cell's character goes out as UTF-8. A control character would be a
// command to the terminal, not a glyph: the ones of code page 437 go out as
// the glyphs the PC showed for them, any other as a question mark.
void appendGlyph(std::string& out, char32_t character) {
  if (character >= 0x20 && character < 0x7F) {
    out.push_back(static_cast<char>(character));
    return;
  }
  unicode::appendUtf8(out, glyphCharacter(character));
}

void FrameWriter::place(const FramePlacement& placement) {
  if (placement == placement_) return;
  placement_ = placement;
  invalidate();
}

std::size_t FrameWriter::absoluteMoveBytes(int row, int col) const {
  return homedMoveBytes(row + placement_.rowOffset, col + placement_.colOffset);
}

void FrameWriter::appendAbsoluteMove(std::string& out, int row, int col) const {
  appendHomedMove(out, row + placement_.rowOffset, col + placement_.colOffset);
}

void FrameWriter::invalidate() {
  valid_ = false;
  pen_.attr.reset();
  pen_.saved.reset();
  pen_.row = pen_.col = 0;
  visible_.reset();
  block_.reset();
}

// ---------------------------------------------------------------------------
// What a candidate frame's terminal shows

bool FrameWriter::rowKnown(const Pen& pen, int row) const {
  // A row not known is only ever written whole, so its first cell tells.
  return pen.rowFrom[static_cast<std::size_t>(row - 1)] != 0 || pen.written[index(row, 1)];
}

bool FrameWriter::shows(const Pen& pen, const ScreenCells& cells, int row, int col) const {
  if (pen.written[index(row, col)]) return true;
  const int from = pen.rowFrom[static_cast<std::size_t>(row - 1)];
  return from != 0 && sameCell(sent_[index(from, col)], cells[index(row, col)]);
}

// Whether row `row` of the new cells is what the terminal shows at `fromRow`.
bool FrameWriter::rowShown(const Pen& pen, const ScreenCells& cells, int row, int fromRow) const {
  const int sentRow = pen.rowFrom[static_cast<std::size_t>(fromRow - 1)];
  return sentRow != 0 && sameRowCells(cells, row, sent_, sentRow);
}

std::vector<FrameWriter::Stretch> FrameWriter::changedStretches(const Pen& pen, const ScreenCells& cells) const {
  std::vector<Stretch> stretches;
  for (int row = 1; row <= kScreenRows; ++row) {
    if (row == placement_.hiddenRow) continue;
    const int from = pen.rowFrom[static_cast<std::size_t>(row - 1)];
    if (from == 0) {
      stretches.push_back({row, 1, kScreenCols});
      continue;
    }
    // Most rows of most frames are as they were: one comparison skips them.
    if (sameRowCells(cells, row, sent_, from)) continue;
    const Cell* now = &cells[index(row, 1)];
    const Cell* was = &sent_[index(from, 1)];
    for (int col = 1; col <= kScreenCols; ++col) {
      if (sameCell(now[col - 1], was[col - 1])) continue;
      if (!stretches.empty() && stretches.back().row == row && stretches.back().last == col - 1)
        stretches.back().last = col;
      else
        stretches.push_back({row, col, col});
    }
  }
  return stretches;
}

// ---------------------------------------------------------------------------
// Colours

std::string FrameWriter::attributeCodes(std::uint8_t attr) const {
  std::string codes = "0";
  if (linuxConsole_) {
    if (bright(attr)) codes += ";1";
    codes += ";3";
    appendNumber(codes, foreground(attr));
  } else {
    codes += bright(attr) ? ";9" : ";3";
    appendNumber(codes, foreground(attr));
  }
  codes += ";4";
  appendNumber(codes, background(attr));
  if (blinking(attr)) codes += ";5";
  return codes;
}

// What setAttribute would write, counted.
std::size_t FrameWriter::attributeChangeBytes(std::optional<std::uint8_t> inForce, std::uint8_t attr) const {
  if (inForce == attr) return 0;
  std::size_t codes = 0;
  if (!inForce) {
    codes = 1 + (linuxConsole_ && bright(attr) ? 2 : 0) + 3 + 3 + (blinking(attr) ? 2 : 0);
  } else {
    auto add = [&](std::size_t bytes) { codes += (codes != 0 ? 1 : 0) + bytes; };
    const std::uint8_t was = *inForce;
    const bool brightnessChanged = bright(was) != bright(attr);
    if (linuxConsole_ && brightnessChanged) add(bright(attr) ? 1 : 2);
    if (foreground(was) != foreground(attr) || (!linuxConsole_ && brightnessChanged)) add(2);
    if (background(was) != background(attr)) add(2);
    if (blinking(was) != blinking(attr)) add(blinking(attr) ? 1 : 2);
  }
  return 3 + codes;
}

void FrameWriter::setAttribute(std::string& out, std::optional<std::uint8_t>& inForce, std::uint8_t attr) const {
  if (inForce == attr) return;
  out += "\x1b[";
  if (!inForce) {
    out += attributeCodes(attr);
  } else {
    bool first = true;
    auto add = [&](char a, char b) {
      if (!first) out += ';';
      first = false;
      out += a;
      if (b) out += b;
    };
    auto digit = [](int n) { return static_cast<char>('0' + n); };
    const std::uint8_t was = *inForce;
    const bool brightnessChanged = bright(was) != bright(attr);
    if (linuxConsole_ && brightnessChanged) bright(attr) ? add('1', 0) : add('2', '2');
    if (foreground(was) != foreground(attr) || (!linuxConsole_ && brightnessChanged))
      add(!linuxConsole_ && bright(attr) ? '9' : '3', digit(foreground(attr)));
    if (background(was) != background(attr)) add('4', digit(background(attr)));
    if (blinking(was) != blinking(attr)) blinking(attr) ? add('5', 0) : add('2', '5');
  }
  out += 'm';
  inForce = attr;
}

// ---------------------------------------------------------------------------
// Cursor moves: every way is counted, only the shortest written.

// The shortest move from fromRow, fromCol (0: not known) with `attr` in
// force to row, col. Ties go to the way tried first.
FrameWriter::Move FrameWriter::cheapestMove(const Pen& pen, int fromRow, int fromCol,
                                            std::optional<std::uint8_t> attr, int row, int col,
                                            const ScreenCells& cells) const {
  if (row == fromRow && col == fromCol) return {};
  Move best{MoveKind::Absolute, absoluteMoveBytes(row, col)};
  auto consider = [&](MoveKind kind, std::size_t bytes) {
    if (bytes < best.bytes) best = {kind, bytes};
  };
  if (fromRow > 0 && fromCol > 0) {
    consider(MoveKind::Relative, verticalMoveBytes(row - fromRow) + horizontalMoveBytes(col - fromCol));
    // On the same row a short run of unchanged cells in the colours in
    // force can simply be written again.
    if (row == fromRow && col > fromCol && attr && rowKnown(pen, row)) {
      std::size_t rewrite = 0;
      bool usable = true;
      for (int c = fromCol; c < col && usable; ++c) {
        const Cell& cell = cells[index(row, c)];
        rewrite += glyphBytes(cell.character);
        usable = cell.attr == *attr && shows(pen, cells, row, c) && rewrite < best.bytes;
      }
      if (usable) consider(MoveKind::Rewrite, rewrite);
    }
  }
  // A carriage return reaches the frame's first column only at the window's.
  if (fromRow > 0 && placement_.colOffset == 0)
    consider(MoveKind::CarriageReturn, 1 + verticalMoveBytes(row - fromRow) + horizontalMoveBytes(col - 1));
  return best;
}

void FrameWriter::writeMove(std::string& out, const Move& move, int fromRow, int fromCol, int row, int col,
                            const ScreenCells& cells) const {
  switch (move.kind) {
    case MoveKind::None: break;
    case MoveKind::Absolute: appendAbsoluteMove(out, row, col); break;
    case MoveKind::Relative:
      appendVerticalMove(out, row - fromRow);
      appendHorizontalMove(out, col - fromCol);
      break;
    case MoveKind::Rewrite:
      for (int c = fromCol; c < col; ++c) appendGlyph(out, cells[index(row, c)].character);
      break;
    case MoveKind::CarriageReturn:
      out += '\r';
      appendVerticalMove(out, row - fromRow);
      appendHorizontalMove(out, col - 1);
      break;
  }
}

void FrameWriter::moveTo(std::string& out, const Pen& pen, int row, int col, const ScreenCells& cells) const {
  writeMove(out, cheapestMove(pen, pen.row, pen.col, pen.attr, row, col, cells), pen.row, pen.col, row, col, cells);
}

// The way to row, col with `attr` in force: from where the cursor stands,
// or from the saved cursor when that is shorter.
FrameWriter::Reach FrameWriter::reach(const Pen& pen, int row, int col, std::uint8_t attr,
                                      const ScreenCells& cells) const {
  Reach way;
  way.move = cheapestMove(pen, pen.row, pen.col, pen.attr, row, col, cells);
  way.directMoveBytes = way.move.bytes;
  way.bytes = way.move.bytes + attributeChangeBytes(pen.attr, attr);
  if (!pen.saved) return way;
  // A restore takes two bytes, and one more for any move after it: short
  // direct ways need no comparing.
  const Saved& saved = *pen.saved;
  const bool atSaved = row == saved.row && col == saved.col;
  if (way.bytes <= (atSaved ? 2u : 3u)) return way;
  const Move fromSaved = cheapestMove(pen, saved.row, saved.col, saved.attr, row, col, cells);
  const std::size_t restoredBytes = 2 + fromSaved.bytes + attributeChangeBytes(saved.attr, attr);
  if (restoredBytes >= way.bytes) return way;
  way.restores = true;
  way.move = fromSaved;
  way.bytes = restoredBytes;
  return way;
}

void FrameWriter::writeReach(std::string& out, const Pen& pen, const Reach& way, int row, int col,
                             std::uint8_t attr, const ScreenCells& cells) const {
  if (way.restores) {
    out += "\x1b" "8";
    writeMove(out, way.move, pen.saved->row, pen.saved->col, row, col, cells);
    std::optional<std::uint8_t> savedAttr = pen.saved->attr;
    setAttribute(out, savedAttr, attr);
  } else {
    writeMove(out, way.move, pen.row, pen.col, row, col, cells);
    std::optional<std::uint8_t> inForce = pen.attr;
    setAttribute(out, inForce, attr);
  }
}

// ---------------------------------------------------------------------------
// Frames

void FrameWriter::writeStretch(std::string& out, Pen& pen, const ScreenCells& cells, const Stretch& stretch) const {
  // A move this long (an absolute one, as far as the screen's top row from
  // the writing box) is worth saving the cursor for: the next frame that
  // changes this cell comes back with a two-byte restore.
  constexpr std::size_t kMoveWorthSaving = 6;
  const std::uint8_t firstAttr = cells[index(stretch.row, stretch.first)].attr;
  const Reach way = reach(pen, stretch.row, stretch.first, firstAttr, cells);
  writeReach(out, pen, way, stretch.row, stretch.first, firstAttr, cells);
  pen.row = stretch.row;
  pen.col = stretch.first;
  pen.attr = firstAttr;
  if (way.restores) {
    pen.maySave = false;  // the saved cursor is in use: keep it
  } else if (pen.maySave && way.directMoveBytes >= kMoveWorthSaving) {
    out += "\x1b" "7";
    pen.saved = Saved{stretch.row, stretch.first, firstAttr};
    pen.maySave = false;
  }
  // The cells follow one another: the terminal's cursor moves along by
  // itself.
  for (int col = stretch.first; col <= stretch.last; ++col) {
    const Cell& cell = cells[index(stretch.row, col)];
    setAttribute(out, pen.attr, cell.attr);
    appendGlyph(out, cell.character);
    pen.written.set(index(stretch.row, col));
  }
  // After the last column the terminal's cursor stands at the margin or
  // beyond it, depending on its width: not known.
  pen.col = stretch.last < kScreenCols ? stretch.last + 1 : 0;
}

// Writes the changed stretches in reading order, or, for a frame of a few
// stretches, always next the one that costs the fewest bytes to reach: a
// typed character and its indicator then share one colour change a frame
// instead of two.
std::string FrameWriter::renderStretches(Pen& pen, const ScreenCells& cells, std::vector<Stretch> left,
                                         bool cheapestOrder, std::size_t limit) const {
  std::string out;
  out.reserve(kTypicalFrameBytes);
  if (!cheapestOrder || left.size() > kMaxOrderedStretches) {
    for (const Stretch& stretch : left) {
      writeStretch(out, pen, cells, stretch);
      if (out.size() > limit) break;  // longer than it may be: not sent
    }
    return out;
  }
  while (!left.empty()) {
    std::size_t best = 0;
    std::size_t bestCost = SIZE_MAX;
    for (std::size_t k = 0; k < left.size(); ++k) {
      const std::size_t cost =
          reach(pen, left[k].row, left[k].first, cells[index(left[k].row, left[k].first)].attr, cells).bytes;
      if (cost < bestCost) {
        bestCost = cost;
        best = k;
      }
    }
    writeStretch(out, pen, cells, left[best]);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(best));
  }
  return out;
}

// Whole rows that moved up or down by one row (the writing window scrolled,
// a line opened or closed) are moved by the terminal within a scrolling
// region; the row that comes in is drawn afterwards. Empty when no block of
// at least two changed rows moved.
std::string FrameWriter::scrollRows(Pen& pen, const ScreenCells& cells) const {
  auto sameRow = [&](int newRow, int oldRow) { return rowShown(pen, cells, newRow, oldRow); };
  int bestFirst = 0, bestLast = 0, bestShift = 0, bestScore = 1;
  for (int shift : {+1, -1}) {
    int row = 1;
    while (row <= kScreenRows) {
      const int from = row + shift;
      if (from < 1 || from > kScreenRows || !sameRow(row, from)) {
        ++row;
        continue;
      }
      int first = row, score = 0, last = row;
      for (; row <= kScreenRows && row + shift >= 1 && row + shift <= kScreenRows && sameRow(row, row + shift); ++row) {
        if (!sameRow(row, row)) {
          ++score;
          last = row;
        } else if (score == 0) {
          first = row + 1;  // rows that did not change need not move
        }
      }
      if (score > bestScore) {
        bestScore = score;
        bestFirst = first;
        bestLast = last;
        bestShift = shift;
      }
    }
  }
  if (bestShift == 0) return {};
  // Up: rows first..last show the old rows first+1..last+1, so the region
  // is first..last+1, scrolled up. Down: the region is first-1..last,
  // scrolled down.
  const int top = bestShift > 0 ? bestFirst : bestFirst - 1;
  const int bottom = bestShift > 0 ? bestLast + 1 : bestLast;
  std::string out = "\x1b[";
  appendNumber(out, top);
  out += ';';
  appendNumber(out, bottom);
  out += 'r';
  if (linuxConsole_) {
    // The Linux console has no scroll-up and scroll-down sequences: a line
    // feed at the region's foot or a reverse one at its head does it.
    if (bestShift > 0) {
      appendAbsoluteMove(out, bottom, 1);
      out += '\n';
    } else {
      appendAbsoluteMove(out, top, 1);
      out += "\x1bM";
    }
  } else {
    out += bestShift > 0 ? "\x1b[S" : "\x1b[T";
  }
  out += "\x1b[r";  // the whole screen scrolls again; the cursor goes home
  auto rowFrom = [&](int row) -> std::int8_t& { return pen.rowFrom[static_cast<std::size_t>(row - 1)]; };
  if (bestShift > 0) {
    for (int row = top; row < bottom; ++row) rowFrom(row) = rowFrom(row + 1);
  } else {
    for (int row = bottom; row > top; --row) rowFrom(row) = rowFrom(row - 1);
  }
  // The row that came in is blank in colours that depend on the terminal.
  rowFrom(bestShift > 0 ? bottom : top) = 0;
  pen.row = pen.col = 1;
  return out;
}

void FrameWriter::setCursorLook(std::string& out, const CursorState& cursor) {
  if (cursor.visible) {
    // Scan lines from the top half of the cell down make a block; a thin
    // line near the bottom is an underline.
    const bool block = cursor.firstScanLine < 7;
    if (block_ != block) {
      if (linuxConsole_) out += block ? "\x1b[?6c" : "\x1b[?2c";
      else out += block ? "\x1b[1 q" : "\x1b[3 q";
      block_ = block;
    }
  }
  if (visible_ != cursor.visible) {
    out += cursor.visible ? "\x1b[?25h" : "\x1b[?25l";
    visible_ = cursor.visible;
  }
}

// Candidates: the changes in reading order, in the cheapest order, and
// after moving rows by scrolling; the shortest is sent, the first of equals.
// Moving rows pays only when the frame without it would be longer than two
// rows of text.
template <typename PlaceCursor>
std::string FrameWriter::bestFrame(const Pen& start, Pen& sent, const ScreenCells& cells,
                                   const std::vector<Stretch>& stretches, PlaceCursor placeCursor) const {
  constexpr std::size_t kWorthScrolling = 2 * kScreenCols;
  auto scrolledFrame = [&](Pen& scrolled) {
    std::string frame = scrollRows(scrolled, cells);
    if (frame.empty()) return frame;
    frame += renderStretches(scrolled, cells, changedStretches(scrolled, cells), true);
    placeCursor(frame, scrolled);
    return frame;
  };
  if (stretches.size() <= kMaxOrderedStretches) {
    sent = start;
    std::string out = renderStretches(sent, cells, stretches, false);
    placeCursor(out, sent);
    if (stretches.size() > 1) {
      Pen ordered = start;
      std::string candidate = renderStretches(ordered, cells, stretches, true);
      placeCursor(candidate, ordered);
      if (candidate.size() < out.size()) {
        out = std::move(candidate);
        sent = ordered;
      }
    }
    // The terminal moves its own rows, so only a frame that fills them from
    // the top may.
    if (out.size() > kWorthScrolling && placement_.plain()) {
      Pen scrolled = start;
      std::string candidate = scrolledFrame(scrolled);
      if (!candidate.empty() && candidate.size() < out.size()) {
        out = std::move(candidate);
        sent = scrolled;
      }
    }
    return out;
  }
  // Too many stretches to order: the frame in reading order is the only
  // other candidate, and it is written only as far as it could still win.
  Pen scrolled = start;
  std::string scrolledOut = placement_.plain() ? scrolledFrame(scrolled) : std::string();
  const std::size_t limit = scrolledOut.empty() ? SIZE_MAX : std::max(kWorthScrolling, scrolledOut.size());
  sent = start;
  std::string out = renderStretches(sent, cells, stretches, false, limit);
  if (out.size() <= limit) placeCursor(out, sent);
  if (!scrolledOut.empty() && out.size() > kWorthScrolling && scrolledOut.size() < out.size()) {
    sent = scrolled;
    return scrolledOut;
  }
  return out;
}

std::string FrameWriter::render(const ScreenCells& cells, const CursorState& cursor) {
  int cursorRow = std::clamp(cursor.row, 1, kScreenRows);
  if (cursorRow == placement_.hiddenRow) cursorRow += cursorRow == 1 ? 1 : -1;
  const int cursorCol = std::clamp(cursor.col, 1, kScreenCols);
  auto placeCursor = [&](std::string& out, Pen& pen) {
    if (!cursor.visible) return;
    moveTo(out, pen, cursorRow, cursorCol, cells);
    pen.row = cursorRow;
    pen.col = cursorCol;
  };
  // The frame starts from the terminal as the last one left it, every row
  // showing what was sent to it.
  Pen start = pen_;
  start.written.reset();
  for (int row = 1; row <= kScreenRows; ++row) start.rowFrom[static_cast<std::size_t>(row - 1)] = static_cast<std::int8_t>(row);
  // A frame of a few changes may save the cursor for the next one; a whole
  // screen has no cell worth it.
  start.maySave = valid_;
  std::string out;
  Pen sent;
  if (!valid_) {
    out = "\x1b[0m\x1b[H\x1b[2J";
    start.attr.reset();
    // The terminal's cursor is at the window's home: the frame's only when
    // the frame stands there.
    start.row = start.col = placement_.plain() ? 1 : 0;
    // The cleared screen is blank in the terminal's own colours, which no
    // attribute names: every cell is drawn.
    start.rowFrom.fill(0);
    sent = start;
    out += renderStretches(sent, cells, changedStretches(sent, cells), false);
    placeCursor(out, sent);
  } else {
    const std::vector<Stretch> stretches = changedStretches(start, cells);
    out = bestFrame(start, sent, cells, stretches, placeCursor);
  }
  // Whichever way was sent, the terminal now shows the cells.
  sent_ = cells;
  pen_ = sent;
  valid_ = true;
  setCursorLook(out, cursor);
  return out;
}

std::string plainScreenText(const ScreenCells& cells, bool linuxConsole) {
  const FrameWriter codes(linuxConsole);
  std::string out;
  for (int row = 1; row <= kScreenRows; ++row) {
    std::optional<std::uint8_t> attr;
    for (int col = 1; col <= kScreenCols; ++col) {
      const Cell& cell = cells[index(row, col)];
      if (attr != cell.attr) out += "\x1b[" + codes.attributeCodes(cell.attr) + "m";
      attr = cell.attr;
      appendGlyph(out, cell.character);
    }
    out += "\x1b[0m\r\n";
  }
  return out;
}

}  // namespace lyra
