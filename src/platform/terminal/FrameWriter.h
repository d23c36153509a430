#pragma once
// Brings a terminal from the frame it last showed to the cells as they are
// now, with as few bytes as it can: only changed cells, the shortest cursor
// moves, colour codes only where the colours change, the changed stretches
// in the order that needs the fewest codes, whole rows that moved up or
// down by one moved by the terminal itself instead of drawn again, and the
// terminal's saved cursor (DECSC) left on a far cell that changes often,
// such as the indicator, so that one short restore (DECRC) brings the
// cursor there with that cell's colours.

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console/ConsoleDevice.h"
#include "platform/terminal/FramePlacement.h"

namespace lyra {

using ScreenCells = std::array<Cell, kScreenRows * kScreenCols>;

class FrameWriter {
 public:
  // The Linux console shows bright foregrounds through bold and sets the
  // cursor shape with its own sequence; other terminals take the 16-colour
  // codes and DECSCUSR.
  explicit FrameWriter(bool linuxConsole = false) : linuxConsole_(linuxConsole) {}

  // The bytes that make the terminal show `cells` and `cursor`.
  std::string render(const ScreenCells& cells, const CursorState& cursor);
  // The terminal's screen is no longer known (new session, resize, resume):
  // the next frame clears it and draws every cell.
  void invalidate();
  // Where the frame stands in the window from the next frame on; a new
  // place draws the whole frame there. A left-out row is never written.
  void place(const FramePlacement& placement);

  // The SGR parameters that select an attribute from scratch ("0;37;40").
  std::string attributeCodes(std::uint8_t attr) const;

 private:
  // The terminal's saved cursor: a position and the colours saved with it.
  struct Saved {
    int row, col;
    std::uint8_t attr;
  };
  // How the cursor gets from one cell to another.
  enum class MoveKind : std::uint8_t { None, Absolute, Relative, Rewrite, CarriageReturn };
  struct Move {
    MoveKind kind = MoveKind::None;
    std::size_t bytes = 0;
  };
  // The way to a stretch's first cell: a move from where the cursor stands,
  // or a restore of the saved cursor and a move from there; then the
  // colours.
  struct Reach {
    bool restores = false;
    Move move;
    std::size_t directMoveBytes = 0;
    std::size_t bytes = 0;
  };
  // A candidate frame's view of the terminal: where its cursor and colours
  // stand, and what its cells show, as the rows of the frame last sent
  // (moved by a scroll, or not known) with the cells written since on top.
  // Small, so that candidate frames can be tried side by side.
  struct Pen {
    std::optional<std::uint8_t> attr;  // the colours in force on the terminal
    int row = 0;                       // the terminal's cursor; 0 when not known
    int col = 0;
    std::optional<Saved> saved;  // none until this writer saved one
    bool maySave = false;        // this frame may still save the cursor
    std::array<std::int8_t, kScreenRows> rowFrom{};  // the sent row shown at each row; 0: not known
    std::bitset<kScreenRows * kScreenCols> written;  // cells written in this frame
  };
  // A run of changed cells on one row, columns first..last.
  struct Stretch {
    int row, first, last;
  };

  bool rowKnown(const Pen& pen, int row) const;
  bool shows(const Pen& pen, const ScreenCells& cells, int row, int col) const;
  bool rowShown(const Pen& pen, const ScreenCells& cells, int row, int fromRow) const;
  std::vector<Stretch> changedStretches(const Pen& pen, const ScreenCells& cells) const;

  std::size_t attributeChangeBytes(std::optional<std::uint8_t> inForce, std::uint8_t attr) const;
  void setAttribute(std::string& out, std::optional<std::uint8_t>& inForce, std::uint8_t attr) const;
  Move cheapestMove(const Pen& pen, int fromRow, int fromCol, std::optional<std::uint8_t> attr, int row, int col,
                    const ScreenCells& cells) const;
  void writeMove(std::string& out, const Move& move, int fromRow, int fromCol, int row, int col,
                 const ScreenCells& cells) const;
  void moveTo(std::string& out, const Pen& pen, int row, int col, const ScreenCells& cells) const;
  Reach reach(const Pen& pen, int row, int col, std::uint8_t attr, const ScreenCells& cells) const;
  void writeReach(std::string& out, const Pen& pen, const Reach& way, int row, int col, std::uint8_t attr,
                  const ScreenCells& cells) const;

  void writeStretch(std::string& out, Pen& pen, const ScreenCells& cells, const Stretch& stretch) const;
  // Frames of more stretches than this are written in reading order.
  static constexpr std::size_t kMaxOrderedStretches = 12;
  // The stretches' bytes; in reading order they stop once past `limit`.
  std::string renderStretches(Pen& pen, const ScreenCells& cells, std::vector<Stretch> stretches,
                              bool cheapestOrder, std::size_t limit = SIZE_MAX) const;
  template <typename PlaceCursor>
  std::string bestFrame(const Pen& start, Pen& sent, const ScreenCells& cells, const std::vector<Stretch>& stretches,
                        PlaceCursor placeCursor) const;
  std::string scrollRows(Pen& pen, const ScreenCells& cells) const;
  void setCursorLook(std::string& out, const CursorState& cursor);

  // A move to a cell of the frame, wherever the frame stands in the window.
  std::size_t absoluteMoveBytes(int row, int col) const;
  void appendAbsoluteMove(std::string& out, int row, int col) const;

  bool linuxConsole_;
  FramePlacement placement_;
  bool valid_ = false;
  ScreenCells sent_{};  // what the terminal shows, as far as the writer knows it
  Pen pen_;             // where the last frame left the terminal's cursor and colours
  std::optional<bool> visible_;
  std::optional<bool> block_;
};

// The cells as plain lines of text with their colours, one line a row,
// for leaving the last screen on a terminal's normal screen.
std::string plainScreenText(const ScreenCells& cells, bool linuxConsole);

// Appends the UTF-8 glyph that shows a cell's character.
void appendGlyph(std::string& out, char32_t character);

}  // namespace lyra
