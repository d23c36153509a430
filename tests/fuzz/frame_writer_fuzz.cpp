// Screens of any cells and cursors, brought to a model terminal frame by
// frame. After every frame the model must show exactly the cells, in
// their colours, with the cursor where it belongs: whatever bytes a
// document or a poem puts into the cells, the output never moves the
// terminal's cursor astray, scrolls it, or sends anything but the
// sequences the model knows.
//
// Input: one byte of options (bit 0: the Linux console), then steps of
// five bytes: [kind, a, b, c, d].
//   kind 0-3: one cell (a | b << 8) % 2000 becomes character c, attribute d
//   kind 4:   c cells from (a | b << 8) % 2000 on become character d
//   kind 5:   a frame is drawn and checked
//   kind 6:   the cursor goes to row a % 27, column b % 82 (off the screen
//             included), shown when c is odd, first scan line d % 14
//   kind 7:   the terminal's screen is forgotten (as after a resize)
// A last frame is drawn and checked at the end.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal/Cp437.h"
#include "platform/terminal/FrameWriter.h"

namespace {

using lyra::kScreenCols;
using lyra::kScreenRows;

[[noreturn]] void fail() { __builtin_trap(); }

struct Colours {
  int fg = -1, bg = -1;  // -1: the terminal's default
  bool brightFg = false, bold = false, blink = false;
  bool operator==(const Colours&) const = default;
};

struct ModelCell {
  char32_t glyph = 0;  // 0: not drawn since the screen was cleared
  Colours colours;
};

// A terminal of 80x25 cells with the behaviour the writer counts on: no
// output processing (a line feed keeps the column), a pending wrap after
// the last column, and a wrap or line feed on the last row scrolls, which
// a frame must never cause.
class ModelTerminal {
 public:
  explicit ModelTerminal(bool linuxConsole) : linuxConsole_(linuxConsole) {}

  void take(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) at = step(bytes, at);
  }

  const ModelCell& cell(int row, int col) const { return cells_[index(row, col)]; }
  int row() const { return row_; }
  int col() const { return col_; }
  bool cursorVisible() const { return visible_; }

 private:
  static std::size_t index(int row, int col) {
    return static_cast<std::size_t>((row - 1) * kScreenCols + (col - 1));
  }

  std::size_t step(std::string_view bytes, std::size_t at) {
    const auto byte = static_cast<unsigned char>(bytes[at]);
    switch (byte) {
      case 0x1b: return controlSequence(bytes, at);
      case '\r': col_ = 1; pendingWrap_ = false; return at + 1;
      case '\n': if (pendingWrap_ || ++row_ > kScreenRows) fail(); return at + 1;
      case '\b': if (pendingWrap_ || col_ == 1) fail(); --col_; return at + 1;
      default: break;
    }
    if (byte < 0x20 || byte == 0x7F) fail();  // no other control may reach the terminal
    return glyph(bytes, at);
  }

  std::size_t glyph(std::string_view bytes, std::size_t at) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || at + length > bytes.size()) fail();
    char32_t character = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(bytes[at + i]);
      if ((next & 0xC0) != 0x80) fail();
      character = (character << 6) | (next & 0x3F);
    }
    if (pendingWrap_) {
      if (row_ == kScreenRows) fail();  // would scroll
      ++row_;
      col_ = 1;
      pendingWrap_ = false;
    }
    cells_[index(row_, col_)] = {character, colours_};
    if (col_ == kScreenCols) pendingWrap_ = true; else ++col_;
    return at + length;
  }

  std::size_t controlSequence(std::string_view bytes, std::size_t at) {
    if (at + 1 < bytes.size() && (bytes[at + 1] == '7' || bytes[at + 1] == '8')) {
      saveOrRestoreCursor(bytes[at + 1] == '7');
      return at + 2;
    }
    if (at + 1 >= bytes.size() || bytes[at + 1] != '[') fail();
    std::size_t end = at + 2;
    while (end < bytes.size() && !(bytes[end] >= 0x40 && bytes[end] <= 0x7E)) ++end;
    if (end >= bytes.size()) fail();
    std::string_view body = bytes.substr(at + 2, end - at - 2);
    perform(body, bytes[end]);
    return end + 1;
  }

  // DECSC and DECRC: the cursor's place, its pending wrap and the colours
  // in force. A restore of nothing saved is a fault of the writer.
  void saveOrRestoreCursor(bool save) {
    if (save) {
      saved_ = SavedCursor{row_, col_, pendingWrap_, colours_};
      return;
    }
    if (!saved_) fail();
    row_ = saved_->row;
    col_ = saved_->col;
    pendingWrap_ = saved_->pendingWrap;
    colours_ = saved_->colours;
  }

  static std::vector<int> numbers(std::string_view body) {
    std::vector<int> values{0};
    bool any = false;
    for (char c : body) {
      if (c == ';') { values.push_back(0); continue; }
      if (c < '0' || c > '9') fail();
      values.back() = values.back() * 10 + (c - '0');
      any = true;
      if (values.back() > 1000) fail();
    }
    if (!any && values.size() == 1) values.clear();
    return values;
  }

  void perform(std::string_view body, char final) {
    if (body == "?25" && final == 'h') { visible_ = true; return; }
    if (body == "?25" && final == 'l') { visible_ = false; return; }
    if (final == 'q' && (body == "1 " || body == "3 ") && !linuxConsole_) return;
    if (final == 'c' && (body == "?6" || body == "?2") && linuxConsole_) return;
    std::vector<int> values = numbers(body);
    auto first = [&](int fallback) { return values.empty() || values[0] == 0 ? fallback : values[0]; };
    switch (final) {
      case 'H':
        row_ = first(1);
        col_ = values.size() >= 2 && values[1] != 0 ? values[1] : 1;
        if (values.size() > 2 || row_ > kScreenRows || col_ > kScreenCols) fail();
        break;
      case 'A': row_ -= first(1); if (row_ < 1) fail(); break;
      case 'B': row_ += first(1); if (row_ > kScreenRows) fail(); break;
      case 'C': if (pendingWrap_) fail(); col_ += first(1); if (col_ > kScreenCols) fail(); break;
      case 'D': if (pendingWrap_) fail(); col_ -= first(1); if (col_ < 1) fail(); break;
      case 'J':
        if (values != std::vector<int>{2}) fail();
        for (ModelCell& c : cells_) c = ModelCell{};
        return;
      case 'm': selectColours(values); return;
      default: fail();
    }
    pendingWrap_ = false;
  }

  void selectColours(const std::vector<int>& values) {
    if (values.empty()) fail();
    for (int code : values) {
      if (code == 0) colours_ = Colours{};
      else if (code == 1) { if (!linuxConsole_) fail(); colours_.bold = true; }
      else if (code == 22) { if (!linuxConsole_) fail(); colours_.bold = false; }
      else if (code == 5) colours_.blink = true;
      else if (code == 25) colours_.blink = false;
      else if (code >= 30 && code <= 37) { colours_.fg = code - 30; colours_.brightFg = false; }
      else if (code >= 90 && code <= 97 && !linuxConsole_) { colours_.fg = code - 90; colours_.brightFg = true; }
      else if (code >= 40 && code <= 47) colours_.bg = code - 40;
      else fail();
    }
  }

  bool linuxConsole_;
  std::vector<ModelCell> cells_ = std::vector<ModelCell>(kScreenRows * kScreenCols);
  Colours colours_;
  int row_ = 1, col_ = 1;
  bool pendingWrap_ = false;
  bool visible_ = true;
  struct SavedCursor {
    int row, col;
    bool pendingWrap;
    Colours colours;
  };
  std::optional<SavedCursor> saved_;
};

// The colours a cell's attribute must show in.
Colours expectedColours(std::uint8_t attr, bool linuxConsole) {
  static constexpr int kTerminalColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  Colours colours;
  colours.fg = kTerminalColour[attr & 7];
  colours.bg = kTerminalColour[(attr >> 4) & 7];
  colours.blink = (attr & 0x80) != 0;
  const bool bright = (attr & 0x08) != 0;
  if (linuxConsole) colours.bold = bright; else colours.brightFg = bright;
  return colours;
}

void checkFrame(const ModelTerminal& terminal, const lyra::ScreenCells& cells,
                const lyra::CursorState& cursor, bool linuxConsole) {
  for (int row = 1; row <= kScreenRows; ++row)
    for (int col = 1; col <= kScreenCols; ++col) {
      const lyra::Cell& cell = cells[static_cast<std::size_t>((row - 1) * kScreenCols + (col - 1))];
      const ModelCell& shown = terminal.cell(row, col);
      if (shown.glyph != lyra::cp437::toUnicode(cell.ch)) fail();
      if (!(shown.colours == expectedColours(cell.attr, linuxConsole))) fail();
    }
  if (terminal.cursorVisible() != cursor.visible) fail();
  if (cursor.visible && (terminal.row() != std::clamp(cursor.row, 1, kScreenRows) ||
                         terminal.col() != std::clamp(cursor.col, 1, kScreenCols)))
    fail();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const bool linuxConsole = (data[0] & 1) != 0;
  lyra::FrameWriter writer(linuxConsole);
  ModelTerminal terminal(linuxConsole);
  lyra::ScreenCells cells{};
  lyra::CursorState cursor;
  auto frame = [&] {
    terminal.take(writer.render(cells, cursor));
    checkFrame(terminal, cells, cursor, linuxConsole);
  };
  for (std::size_t at = 1; at + 5 <= size; at += 5) {
    const std::uint8_t kind = data[at] % 8, a = data[at + 1], b = data[at + 2], c = data[at + 3],
                       d = data[at + 4];
    const std::size_t cellIndex = static_cast<std::size_t>(a | (b << 8)) % cells.size();
    switch (kind) {
      case 4:
        for (std::size_t i = 0; i < c && cellIndex + i < cells.size(); ++i) cells[cellIndex + i].ch = d;
        break;
      case 5: frame(); break;
      case 6: cursor = {a % 27, b % 82, (c & 1) != 0, d % 14, 13}; break;
      case 7: writer.invalidate(); break;
      default: cells[cellIndex] = {c, d}; break;
    }
  }
  frame();
  return 0;
}
