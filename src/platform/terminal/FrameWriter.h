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
  // What the terminal shows as far as the writer knows it.
  struct Shown {
    ScreenCells cells{};
    std::array<bool, kScreenRows> rowKnown{};  // false: draw every cell of the row
    std::optional<std::uint8_t> attr;          // the colours in force on the terminal
    int row = 0;                               // the terminal's cursor; 0 when not known
    int col = 0;
    std::optional<Saved> saved;                // none until this writer saved one
    bool maySave = false;                      // this frame may still save the cursor
  };
  // A run of changed cells on one row, columns first..last.
  struct Stretch {
    int row, first, last;
  };

  std::string renderChanges(Shown& shown, const ScreenCells& cells, bool cheapestOrder) const;
  std::string renderStretches(Shown& shown, const ScreenCells& cells, std::vector<Stretch> stretches,
                              bool cheapestOrder) const;
  std::string scrollRows(Shown& shown, const ScreenCells& cells) const;
  void writeStretch(std::string& out, Shown& shown, const ScreenCells& cells, const Stretch& stretch) const;
  std::vector<Stretch> changedStretches(const Shown& shown, const ScreenCells& cells) const;
  void moveTo(std::string& out, const Shown& shown, int row, int col, const ScreenCells& cells) const;
  void moveFrom(std::string& out, const Shown& shown, int fromRow, int fromCol, std::optional<std::uint8_t> attr,
                int row, int col, const ScreenCells& cells) const;
  std::string reach(const Shown& shown, int row, int col, std::uint8_t attr, const ScreenCells& cells,
                    bool& restores, std::size_t& moveBytes) const;
  void setAttribute(std::string& out, Shown& shown, std::uint8_t attr) const;
  void setAttribute(std::string& out, std::optional<std::uint8_t>& inForce, std::uint8_t attr) const;
  void setCursorLook(std::string& out, const CursorState& cursor);

  std::string absoluteMove(int row, int col) const;

  bool linuxConsole_;
  FramePlacement placement_;
  bool valid_ = false;
  Shown shown_;
  std::optional<bool> visible_;
  std::optional<bool> block_;
};

// The cells as plain lines of text with their colours, one line a row,
// for leaving the last screen on a terminal's normal screen.
std::string plainScreenText(const ScreenCells& cells, bool linuxConsole);

// Appends the UTF-8 glyph that shows a cell's character.
void appendGlyph(std::string& out, char32_t character);

}  // namespace lyra
