#include "files/DirectoryListing.h"

#include <vector>

#include "console/PathInSlot.h"
#include "console/Unicode.h"
#include "core/Program.h"
#include "platform/files/FileNames.h"

namespace lyra {

namespace {

constexpr std::size_t kBaseWidth = 8;
constexpr std::size_t kExtensionWidth = 4;
constexpr int kCellWidth = 18;

std::u32string padded(std::u32string text, std::size_t width) {
  text.resize(width, U' ');
  return text;
}

// Names are padded by their characters, which in UTF-8 take several bytes.
std::u32string cellOf(const DirectoryEntry& entry) {
  const std::u32string name = unicode::fromUtf8OrCp437(entry.name);
  const std::size_t period = name.find(U'.');
  const std::u32string base = name.substr(0, period);
  const std::u32string extension = period == std::u32string::npos ? U"" : name.substr(period);
  return padded(base, kBaseWidth) + padded(extension, kExtensionWidth) +
         (entry.isDirectory ? U"<DIR> " : U"      ");
}

// Only names the program can open are listed: a name longer than 8.3 or
// with other characters could not be loaded by typing it.
std::vector<DirectoryEntry> loadableEntries(Program& program, const std::string& pattern) {
  std::vector<DirectoryEntry> entries;
  for (DirectoryEntry& entry : program.files.list(pattern))
    if (isPlainFileName(entry.name)) entries.push_back(std::move(entry));
  return entries;
}

}  // namespace

void printDirectoryListing(Program& program, const std::string& pattern) {
  const std::vector<DirectoryEntry> entries = loadableEntries(program, pattern);
  if (entries.empty()) throw ProgramError(ErrorKind::FileNotFound, "nothing matches " + pattern);
  Console& c = program.console;
  // The folder keeps to its own row.
  c.printText(pathInSlot(program.files.currentDirectory(), program.files.homeDirectory(), kScreenCols));
  if (c.cursorCol() != 1) c.newLine();
  int usedColumns = 0;
  for (const DirectoryEntry& entry : entries) {
    if (usedColumns + kCellWidth > kScreenCols) {
      c.newLine();
      usedColumns = 0;
    }
    c.printText(cellOf(entry));
    usedColumns += kCellWidth;
  }
  if (usedColumns > 0) c.newLine();
  c.printText(" " + std::to_string(program.files.freeBytes()) + " Bytes free");
  c.newLine();
}

}  // namespace lyra
