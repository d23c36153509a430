#include "platform/terminal/FrameWriter.h"

#include <algorithm>

#include "platform/terminal/Cp437.h"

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

std::string absoluteMove(int row, int col) {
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

void appendGlyph(std::string& out, std::uint8_t ch) { cp437::appendUtf8(out, cp437::toUnicode(ch)); }

void FrameWriter::invalidate() {
  valid_ = false;
  attr_.reset();
  row_ = col_ = 0;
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

void FrameWriter::setAttribute(std::string& out, std::uint8_t attr) {
  if (attr_ == attr) return;
  std::string codes;
  auto add = [&](const std::string& code) {
    if (!codes.empty()) codes += ';';
    codes += code;
  };
  if (!attr_) {
    codes = attributeCodes(attr);
  } else {
    const std::uint8_t was = *attr_;
    const bool brightnessChanged = bright(was) != bright(attr);
    if (linuxConsole_ && brightnessChanged) add(bright(attr) ? "1" : "22");
    if (foreground(was) != foreground(attr) || (!linuxConsole_ && brightnessChanged))
      add(std::string(!linuxConsole_ && bright(attr) ? "9" : "3") + std::to_string(foreground(attr)));
    if (background(was) != background(attr)) add("4" + std::to_string(background(attr)));
    if (blinking(was) != blinking(attr)) add(blinking(attr) ? "5" : "25");
  }
  out += "\x1b[" + codes + "m";
  attr_ = attr;
}

void FrameWriter::moveTo(std::string& out, int row, int col, const ScreenCells& cells) const {
  if (row == row_ && col == col_) return;
  std::string best = absoluteMove(row, col);
  auto consider = [&](std::string candidate) {
    if (candidate.size() < best.size()) best = std::move(candidate);
  };
  if (row_ > 0 && col_ > 0) {
    consider(verticalMove(row - row_) + horizontalMove(col - col_));
    // On the same row a short run of unchanged cells in the colours in
    // force can simply be written again.
    if (row == row_ && col > col_ && attr_) {
      std::string rewrite;
      bool usable = true;
      for (int c = col_; c < col && usable; ++c) {
        const Cell& cell = cells[index(row, c)];
        usable = cell.attr == *attr_;
        appendGlyph(rewrite, cell.ch);
        usable = usable && rewrite.size() < best.size();
      }
      if (usable) consider(rewrite);
    }
  }
  if (row_ > 0) consider("\r" + verticalMove(row - row_) + horizontalMove(col - 1));
  out += best;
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
  std::string out;
  const bool whole = !valid_;
  if (whole) {
    out += "\x1b[0m\x1b[H\x1b[2J";
    attr_.reset();
    row_ = col_ = 1;
  }
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int col = 1; col <= kScreenCols; ++col) {
      const Cell& cell = cells[index(row, col)];
      if (!whole && cell == shown_[index(row, col)]) continue;
      moveTo(out, row, col, cells);
      setAttribute(out, cell.attr);
      appendGlyph(out, cell.ch);
      shown_[index(row, col)] = cell;
      row_ = row;
      // After the last column the terminal's cursor stands at the margin
      // or beyond it, depending on its width: not known.
      col_ = col < kScreenCols ? col + 1 : 0;
    }
  }
  valid_ = true;
  if (cursor.visible) {
    const int row = std::clamp(cursor.row, 1, kScreenRows);
    const int col = std::clamp(cursor.col, 1, kScreenCols);
    moveTo(out, row, col, cells);
    row_ = row;
    col_ = col;
  }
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
      appendGlyph(out, cell.ch);
    }
    out += "\x1b[0m\r\n";
  }
  return out;
}

}  // namespace lyra
