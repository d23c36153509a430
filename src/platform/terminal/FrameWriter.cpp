#include "platform/terminal/FrameWriter.h"

#include <algorithm>

#include "console/Cp437.h"
#include "console/Unicode.h"

namespace lyra {

namespace {

// PC colour numbers (blue before red) to the terminal's colour order.
constexpr int kTerminalColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

std::size_t index(int row, int col) { return static_cast<std::size_t>((row - 1) * kScreenCols + (col - 1)); }

std::string csi(int count, char final) {
  std::string out = "\x1b[";
  if (count != 1) out += std::to_string(count);
  out += final;
  return out;
}

std::string homedMove(int row, int col) {
  if (row == 1 && col == 1) return "\x1b[H";
  if (col == 1) return "\x1b[" + std::to_string(row) + "H";
  return "\x1b[" + std::to_string(row) + ";" + std::to_string(col) + "H";
}

// Down by line feeds while they are shorter than CSI n B (output is not
// post-processed, so a line feed keeps the column).
std::string verticalMove(int rows) {
  if (rows == 0) return {};
  if (rows > 0 && rows <= 3) return std::string(static_cast<std::size_t>(rows), '\n');
  return rows > 0 ? csi(rows, 'B') : csi(-rows, 'A');
}

std::string horizontalMove(int cols) {
  if (cols == 0) return {};
  if (cols < 0 && cols >= -3) return std::string(static_cast<std::size_t>(-cols), '\b');
  return cols > 0 ? csi(cols, 'C') : csi(-cols, 'D');
}

bool bright(std::uint8_t attr) { return (attr & 0x08) != 0; }
bool blinking(std::uint8_t attr) { return (attr & 0x80) != 0; }
int foreground(std::uint8_t attr) { return kTerminalColour[attr & 0x07]; }
int background(std::uint8_t attr) { return kTerminalColour[(attr >> 4) & 0x07]; }

}  // namespace

// A cell's character goes out as UTF-8. A control character would be a
// command to the terminal, not a glyph: the ones of code page 437 go out as
// the glyphs the PC showed for them, any other as a question mark.
void appendGlyph(std::string& out, char32_t character) {
  if (character >= 0x20 && character < 0x7F) {
    out.push_back(static_cast<char>(character));
    return;
  }
  if (character < 0x20) character = cp437::toUnicode(static_cast<std::uint8_t>(character));
  else if (character < 0xA0 || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF)) character = U'?';
  unicode::appendUtf8(out, character);
}

void FrameWriter::place(const FramePlacement& placement) {
  if (placement == placement_) return;
  placement_ = placement;
  invalidate();
}

// A move to a cell of the frame, wherever the frame stands in the window.
std::string FrameWriter::absoluteMove(int row, int col) const {
  return homedMove(row + placement_.rowOffset, col + placement_.colOffset);
}

void FrameWriter::invalidate() {
  valid_ = false;
  shown_.attr.reset();
  shown_.saved.reset();
  shown_.row = shown_.col = 0;
  visible_.reset();
  block_.reset();
}

std::string FrameWriter::attributeCodes(std::uint8_t attr) const {
  std::string codes = "0";
  if (linuxConsole_) {
    if (bright(attr)) codes += ";1";
    codes += ";3" + std::to_string(foreground(attr));
  } else {
    codes += (bright(attr) ? ";9" : ";3") + std::to_string(foreground(attr));
  }
  codes += ";4" + std::to_string(background(attr));
  if (blinking(attr)) codes += ";5";
  return codes;
}

void FrameWriter::setAttribute(std::string& out, Shown& shown, std::uint8_t attr) const {
  setAttribute(out, shown.attr, attr);
}

void FrameWriter::setAttribute(std::string& out, std::optional<std::uint8_t>& inForce, std::uint8_t attr) const {
  if (inForce == attr) return;
  std::string codes;
  auto add = [&](const std::string& code) {
    if (!codes.empty()) codes += ';';
    codes += code;
  };
  if (!inForce) {
    codes = attributeCodes(attr);
  } else {
    const std::uint8_t was = *inForce;
    const bool brightnessChanged = bright(was) != bright(attr);
    if (linuxConsole_ && brightnessChanged) add(bright(attr) ? "1" : "22");
    if (foreground(was) != foreground(attr) || (!linuxConsole_ && brightnessChanged))
      add(std::string(!linuxConsole_ && bright(attr) ? "9" : "3") + std::to_string(foreground(attr)));
    if (background(was) != background(attr)) add("4" + std::to_string(background(attr)));
    if (blinking(was) != blinking(attr)) add(blinking(attr) ? "5" : "25");
  }
  out += "\x1b[" + codes + "m";
  inForce = attr;
}

void FrameWriter::moveTo(std::string& out, const Shown& shown, int row, int col, const ScreenCells& cells) const {
  moveFrom(out, shown, shown.row, shown.col, shown.attr, row, col, cells);
}

// The shortest move from fromRow, fromCol (0: not known) with `attr` in
// force to row, col.
void FrameWriter::moveFrom(std::string& out, const Shown& shown, int fromRow, int fromCol,
                           std::optional<std::uint8_t> attr, int row, int col, const ScreenCells& cells) const {
  if (row == fromRow && col == fromCol) return;
  std::string best = absoluteMove(row, col);
  auto consider = [&](std::string candidate) {
    if (candidate.size() < best.size()) best = std::move(candidate);
  };
  if (fromRow > 0 && fromCol > 0) {
    consider(verticalMove(row - fromRow) + horizontalMove(col - fromCol));
    // On the same row a short run of unchanged cells in the colours in
    // force can simply be written again.
    if (row == fromRow && col > fromCol && attr && shown.rowKnown[static_cast<std::size_t>(row - 1)]) {
      std::string rewrite;
      bool usable = true;
      for (int c = fromCol; c < col && usable; ++c) {
        const Cell& cell = cells[index(row, c)];
        usable = cell.attr == *attr && cell == shown.cells[index(row, c)];
        appendGlyph(rewrite, cell.character);
        usable = usable && rewrite.size() < best.size();
      }
      if (usable) consider(rewrite);
    }
  }
  // A carriage return reaches the frame's first column only at the window's.
  if (fromRow > 0 && placement_.colOffset == 0)
    consider("\r" + verticalMove(row - fromRow) + horizontalMove(col - 1));
  out += best;
}

// The bytes that bring the terminal to row, col with `attr` in force: from
// where its cursor stands, or from the saved cursor when that is shorter.
// `restores` tells which was chosen; `moveBytes` what the move alone takes.
std::string FrameWriter::reach(const Shown& shown, int row, int col, std::uint8_t attr, const ScreenCells& cells,
                               bool& restores, std::size_t& moveBytes) const {
  std::string direct;
  moveTo(direct, shown, row, col, cells);
  moveBytes = direct.size();
  std::optional<std::uint8_t> inForce = shown.attr;
  setAttribute(direct, inForce, attr);
  restores = false;
  if (!shown.saved) return direct;
  // A restore takes two bytes, and one more for any move after it: short
  // direct ways need no comparing.
  const bool atSaved = row == shown.saved->row && col == shown.saved->col;
  if (direct.size() <= (atSaved ? 2u : 3u)) return direct;
  std::string restored = "\x1b" "8";
  moveFrom(restored, shown, shown.saved->row, shown.saved->col, shown.saved->attr, row, col, cells);
  std::optional<std::uint8_t> savedAttr = shown.saved->attr;
  setAttribute(restored, savedAttr, attr);
  if (restored.size() >= direct.size()) return direct;
  restores = true;
  return restored;
}

std::vector<FrameWriter::Stretch> FrameWriter::changedStretches(const Shown& shown, const ScreenCells& cells) const {
  std::vector<Stretch> stretches;
  for (int row = 1; row <= kScreenRows; ++row) {
    if (row == placement_.hiddenRow) continue;
    const bool known = shown.rowKnown[static_cast<std::size_t>(row - 1)];
    for (int col = 1; col <= kScreenCols; ++col) {
      if (known && cells[index(row, col)] == shown.cells[index(row, col)]) continue;
      if (!stretches.empty() && stretches.back().row == row && stretches.back().last == col - 1)
        stretches.back().last = col;
      else
        stretches.push_back({row, col, col});
    }
  }
  return stretches;
}

void FrameWriter::writeStretch(std::string& out, Shown& shown, const ScreenCells& cells,
                               const Stretch& stretch) const {
  // A move this long (an absolute one, as far as the screen's top row from
  // the writing box) is worth saving the cursor for: the next frame that
  // changes this cell comes back with a two-byte restore.
  constexpr std::size_t kMoveWorthSaving = 6;
  const std::uint8_t firstAttr = cells[index(stretch.row, stretch.first)].attr;
  bool restores = false;
  std::size_t moveBytes = 0;
  out += reach(shown, stretch.row, stretch.first, firstAttr, cells, restores, moveBytes);
  shown.row = stretch.row;
  shown.col = stretch.first;
  shown.attr = firstAttr;
  if (restores) {
    shown.maySave = false;  // the saved cursor is in use: keep it
  } else if (shown.maySave && moveBytes >= kMoveWorthSaving) {
    out += "\x1b" "7";
    shown.saved = Saved{stretch.row, stretch.first, firstAttr};
    shown.maySave = false;
  }
  for (int col = stretch.first; col <= stretch.last; ++col) {
    const Cell& cell = cells[index(stretch.row, col)];
    moveTo(out, shown, stretch.row, col, cells);
    setAttribute(out, shown, cell.attr);
    appendGlyph(out, cell.character);
    shown.cells[index(stretch.row, col)] = cell;
    shown.row = stretch.row;
    // After the last column the terminal's cursor stands at the margin
    // or beyond it, depending on its width: not known.
    shown.col = col < kScreenCols ? col + 1 : 0;
  }
  shown.rowKnown[static_cast<std::size_t>(stretch.row - 1)] =
      shown.rowKnown[static_cast<std::size_t>(stretch.row - 1)] || (stretch.first == 1 && stretch.last == kScreenCols);
}

// Writes the changed stretches in reading order, or, for a frame of a few
// stretches, always next the one that costs the fewest bytes to reach: a
// typed character and its indicator then share one colour change a frame
// instead of two.
std::string FrameWriter::renderChanges(Shown& shown, const ScreenCells& cells, bool cheapestOrder) const {
  return renderStretches(shown, cells, changedStretches(shown, cells), cheapestOrder);
}

std::string FrameWriter::renderStretches(Shown& shown, const ScreenCells& cells, std::vector<Stretch> left,
                                         bool cheapestOrder) const {
  constexpr std::size_t kMaxOrderedStretches = 12;
  std::string out;
  if (!cheapestOrder || left.size() > kMaxOrderedStretches) {
    for (const Stretch& stretch : left) writeStretch(out, shown, cells, stretch);
    return out;
  }
  while (!left.empty()) {
    std::size_t best = 0;
    std::size_t bestCost = SIZE_MAX;
    for (std::size_t k = 0; k < left.size(); ++k) {
      bool restores = false;
      std::size_t moveBytes = 0;
      const std::size_t cost =
          reach(shown, left[k].row, left[k].first, cells[index(left[k].row, left[k].first)].attr, cells, restores,
                moveBytes)
              .size();
      if (cost < bestCost) {
        bestCost = cost;
        best = k;
      }
    }
    writeStretch(out, shown, cells, left[best]);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(best));
  }
  return out;
}

// Whole rows that moved up or down by one row (the writing window scrolled,
// a line opened or closed) are moved by the terminal within a scrolling
// region; the row that comes in is drawn afterwards. Empty when no block of
// at least two changed rows moved.
std::string FrameWriter::scrollRows(Shown& shown, const ScreenCells& cells) const {
  auto sameRow = [&](int newRow, int oldRow) {
    if (!shown.rowKnown[static_cast<std::size_t>(oldRow - 1)]) return false;
    return std::equal(cells.begin() + index(newRow, 1), cells.begin() + index(newRow, 1) + kScreenCols,
                      shown.cells.begin() + index(oldRow, 1));
  };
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
  std::string out = "\x1b[" + std::to_string(top) + ";" + std::to_string(bottom) + "r";
  if (linuxConsole_) {
    // The Linux console has no scroll-up and scroll-down sequences: a line
    // feed at the region's foot or a reverse one at its head does it.
    out += bestShift > 0 ? absoluteMove(bottom, 1) + "\n" : absoluteMove(top, 1) + "\x1bM";
  } else {
    out += bestShift > 0 ? "\x1b[S" : "\x1b[T";
  }
  out += "\x1b[r";  // the whole screen scrolls again; the cursor goes home
  if (bestShift > 0) {
    std::copy(shown.cells.begin() + index(top + 1, 1), shown.cells.begin() + index(bottom, 1) + kScreenCols,
              shown.cells.begin() + index(top, 1));
  } else {
    std::copy_backward(shown.cells.begin() + index(top, 1), shown.cells.begin() + index(bottom - 1, 1) + kScreenCols,
                       shown.cells.begin() + index(bottom, 1) + kScreenCols);
  }
  // The row that came in is blank in colours that depend on the terminal.
  shown.rowKnown[static_cast<std::size_t>((bestShift > 0 ? bottom : top) - 1)] = false;
  shown.row = shown.col = 1;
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

std::string FrameWriter::render(const ScreenCells& cells, const CursorState& cursor) {
  int cursorRow = std::clamp(cursor.row, 1, kScreenRows);
  if (cursorRow == placement_.hiddenRow) cursorRow += cursorRow == 1 ? 1 : -1;
  const int cursorCol = std::clamp(cursor.col, 1, kScreenCols);
  auto placeCursor = [&](std::string& out, Shown& shown) {
    if (!cursor.visible) return;
    moveTo(out, shown, cursorRow, cursorCol, cells);
    shown.row = cursorRow;
    shown.col = cursorCol;
  };
  std::string out;
  // A frame of a few changes may save the cursor for the next one; a whole
  // screen has no cell worth it.
  shown_.maySave = valid_;
  if (!valid_) {
    out = "\x1b[0m\x1b[H\x1b[2J";
    shown_.attr.reset();
    // The terminal's cursor is at the window's home: the frame's only when
    // the frame stands there.
    shown_.row = shown_.col = placement_.plain() ? 1 : 0;
    // The cleared screen is blank in the terminal's own colours, which no
    // attribute names: every cell is drawn.
    shown_.rowKnown.fill(false);
    out += renderChanges(shown_, cells, false);
    placeCursor(out, shown_);
  } else {
    // Candidates: the changes in reading order, in the cheapest order, and
    // after moving rows by scrolling; the shortest is sent.
    const std::vector<Stretch> stretches = changedStretches(shown_, cells);
    Shown plain = shown_;
    out = renderStretches(plain, cells, stretches, false);
    placeCursor(out, plain);
    if (stretches.size() > 1) {
      Shown ordered = shown_;
      std::string candidate = renderStretches(ordered, cells, stretches, true);
      placeCursor(candidate, ordered);
      if (candidate.size() < out.size()) {
        out = std::move(candidate);
        plain = ordered;
      }
    }
    // Moving rows pays only when whole rows changed; the terminal moves
    // its own rows, so only a frame that fills them from the top may.
    if (out.size() > 2 * kScreenCols && placement_.plain()) {
      Shown scrolled = shown_;
      std::string candidate = scrollRows(scrolled, cells);
      if (!candidate.empty()) {
        candidate += renderChanges(scrolled, cells, true);
        placeCursor(candidate, scrolled);
        if (candidate.size() < out.size()) {
          out = std::move(candidate);
          plain = scrolled;
        }
      }
    }
    shown_ = plain;
  }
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
