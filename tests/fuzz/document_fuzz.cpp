// A document file of any bytes, shown by the whole viewer on a virtual
// console and read with keys the input chooses.
//
// Input: one byte of options (bit 0 opens read-write instead of shared,
// bit 1 shows the pages in the caller's colours, bit 2 places them at the
// cursor, bits 3-7 the start page), one byte giving the number of keys,
// those keys (each picks one from the viewer's keys), then the document.
//
// Whatever the document holds, the viewer must come back after the final
// Esc with the screen and the cursor as it found them, and must never
// leave the cursor off the screen while it waits for a key.
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/Cp437.h"
#include "console/VirtualConsole.h"
#include "core/Program.h"
#include "platform/files/PosixFileSystem.h"
#include "platform/printer/UnavailablePrinter.h"
#include "state/ErrorKind.h"
#include "viewer/DocumentFormat.h"
#include "viewer/Viewer.h"

namespace {

constexpr std::size_t kMostKeys = 48;

// The keys the viewer knows, and some it does not: a character, or none
// and a scan code.
constexpr std::array<lyra::RawKey, 24> kKeys{{
    {13, 0},  {9, 0},   {' ', 0}, {0, 15},  {0, 71},  {0, 72},  {0, 73},  {0, 75},
    {0, 77},  {0, 80},  {0, 81},  {'a', 0}, {'B', 0}, {'1', 0}, {'P', 0}, {'Z', 0},
    {'@', 0}, {':', 0}, {'x', 0}, {0, 79},  {0, 59},  {0, 0},   {27, 0},  {'0', 0},
}};

// A console that checks the cursor each time the viewer waits for a key.
class CheckingConsole : public lyra::VirtualConsole {
 public:
  void waitForInput(int timeoutMs) override {
    const lyra::CursorState& c = cursor();
    if (c.row < 1 || c.row > lyra::kScreenRows || c.col < 1 || c.col > lyra::kScreenCols)
      __builtin_trap();
    VirtualConsole::waitForInput(timeoutMs);
  }
};

// The document as a file the viewer can open by name, without leaving
// anything on disk.
class MemoryFile {
 public:
  explicit MemoryFile(std::string_view bytes) : descriptor_(memfd_create("document", MFD_CLOEXEC)) {
    if (descriptor_ < 0) __builtin_trap();
    for (std::size_t done = 0; done < bytes.size();) {
      ssize_t wrote = ::write(descriptor_, bytes.data() + done, bytes.size() - done);
      if (wrote <= 0) __builtin_trap();
      done += static_cast<std::size_t>(wrote);
    }
  }
  ~MemoryFile() { ::close(descriptor_); }
  std::string path() const { return "/proc/self/fd/" + std::to_string(descriptor_); }

 private:
  int descriptor_;
};

std::vector<lyra::Cell> screenCells(const lyra::ConsoleDevice& console) {
  std::vector<lyra::Cell> cells;
  for (int row = 1; row <= lyra::kScreenRows; ++row)
    for (int col = 1; col <= lyra::kScreenCols; ++col) cells.push_back(console.cell(row, col));
  return cells;
}

// A screen of letters in several colours, so that anything the viewer
// leaves behind shows.
void paintBackground(CheckingConsole& console) {
  for (int row = 1; row <= lyra::kScreenRows; ++row)
    for (int col = 1; col <= lyra::kScreenCols; ++col)
      console.setCell(row, col,
                      lyra::Cell{static_cast<char32_t>('a' + (row * 3 + col) % 26),
                                 static_cast<std::uint8_t>((row + col) % 128)});
  console.setCursor(lyra::CursorState{11, 37, true, 6, 7});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::uint8_t options = data[0];
  const std::size_t keyCount = std::min<std::size_t>(data[1] % (kMostKeys + 1), size - 2);
  const std::uint8_t* keys = data + 2;
  std::string_view document(reinterpret_cast<const char*>(keys + keyCount), size - 2 - keyCount);

  // Every stretch of the input is also a packed line.
  if (lyra::unpackLine(document.substr(0, 255)).size() > lyra::kMaxUnpackedLength) __builtin_trap();

  CheckingConsole console;
  paintBackground(console);
  for (std::size_t k = 0; k < keyCount; ++k) {
    lyra::RawKey key = kKeys[keys[k] % kKeys.size()];
    if (key.extended()) console.extended(key.scan); else console.character(key.character);
  }
  console.key(27);
  const std::vector<lyra::Cell> screenBefore = screenCells(console);
  const lyra::CursorState cursorBefore = console.cursor();

  lyra::PosixFileSystem files;
  lyra::UnavailablePrinter printer;
  lyra::Program program(lyra::Platform{console, files, printer, "/nonexistent/"});
  MemoryFile file(document);
  int status = (options & 1) != 0 ? 0 : lyra::kOpenShared;
  const int startPage = options >> 3;
  try {
    if ((options & 2) != 0)
      lyra::showDocumentWithColors(program, file.path(), startPage, status, options & 4, 0x1F,
                                   0x17, 0, 0x70);
    else
      lyra::showDocument(program, file.path(), startPage, status);
  } catch (const lyra::ProgramStop&) {
    __builtin_trap();  // still waiting for keys after the last Esc
  }
  if (screenCells(console) != screenBefore || console.cursor() != cursorBefore) __builtin_trap();
  return 0;
}
