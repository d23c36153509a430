/*
 * Sets up a program on test devices in temporary folders, lets tests fill and read its poem, and
 * removes the folders afterwards. Construction moves the process into the poem folder and builds
 * the program through usePlatform, which a test may call again with other devices. Such a call
 * replaces the program and its poem, so settings and text have to be set after it and before run
 * or resume.
 */
#include "support/ProgramHarness.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/ProgramRun.h"
#include "console/Cp437.h"
#include "console/Unicode.h"
#include "files/PoemFile.h"
#include "platform/terminal/HangupSave.h"

namespace lyra::test {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "lyraform-test-XXXXXX").string();
  // mkdtemp replaces the six X characters in place, so the pattern must be writable and the path
  // is taken only after the call.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // Tests may leave read-only folders behind; make them removable first.
  for (auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored))
    std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
  // The iterator visits what is inside the folder but not the folder itself, which needs its own
  // permissions before its entries can be removed.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

void TempDir::write(const std::string& name, const std::string& bytes) const {
  std::ofstream out(path_ / name, std::ios::binary);
  out << bytes;
}

// A file that cannot be opened reads as an empty string; exists tells a missing file from an empty
// one.
std::string TempDir::read(const std::string& name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

bool TempDir::exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

ProgramHarness::ProgramHarness() {
  // Taken before the move, so that the destructor can go back. The temporary folders are members
  // and already exist when this body runs.
  previousDir_ = std::filesystem::current_path();
  std::filesystem::current_path(poemDir.path());
  usePlatform(console, files);
}

void ProgramHarness::usePlatform(ConsoleDevice& device, FileSystem& fileSystem, Printer* printerToUse) {
  program = std::make_unique<Program>(
      Platform{device, fileSystem, printerToUse ? *printerToUse : printer, dataDir.path().string()});
  // setPoemText creates the buffer again from this setting, so a test that changes the limit gets
  // the new size with its next poem.
  program->settings.maxLines = 500;
  program->poem.create(500);
  // The word books are the test's own, read through the module just built.
  spell::WordBooks& books = program->wordBooks;
  books.opener = std::make_unique<spell::ModuleWordBookOpener>(LYRAFORM_WORDS_MODULE);
  // The system folder is listed twice because tests put dictionaries and thesauri side by side in
  // it.
  books.places = WordBookPlaces{writerBooks.path().string(), {systemBooks.path().string()}, {systemBooks.path().string()}};
  applyDefaults(*program);
}

// This body runs before the members are destroyed, so the process has left the poem folder by the
// time that folder is removed.
ProgramHarness::~ProgramHarness() {
  std::error_code ignored;
  std::filesystem::current_path(previousDir_, ignored);
}

int ProgramHarness::run() { return runProgram(*program); }

int ProgramHarness::resume() { return runFromRestartPoint(*program); }

std::string ProgramHarness::saveOnHangup(const std::vector<std::string>& fallbackDirs,
                                         std::vector<std::string>* refusals) {
  return saveWorkFileOnHangup(
      program->poem, program->files, [this](const std::string& name) { writePoemFile(*program, name); },
      fallbackDirs, refusals);
}

void ProgramHarness::setPoem(const std::vector<std::string>& lines) {
  std::vector<std::u32string> text;
  for (const std::string& line : lines) text.push_back(cp437::decode(line));
  setPoemText(text);
}

void ProgramHarness::setPoemText(const std::vector<std::u32string>& lines) {
  program->poem.create(program->settings.maxLines);
  // Poem lines count from 1, so the first text goes to index 1. The texts must fit the buffer just
  // created, and an empty list still leaves a poem of one line.
  for (std::size_t i = 0; i < lines.size(); ++i) program->poem.lines[i + 1] = lines[i];
  program->poem.lineCount = lines.empty() ? 1 : static_cast<int>(lines.size());
}

std::string ProgramHarness::line(int k) const { return cp437::encodeReplacing(program->poem.lineAt(k), '?'); }

std::string ProgramHarness::lineUtf8(int k) const { return unicode::toUtf8(program->poem.lineAt(k)); }

void ProgramHarness::useShippedData() {
  const std::filesystem::path shipped = std::filesystem::path(LYRAFORM_SOURCE_DIR) / "data";
  // Call this once per harness: copy_file throws when the target name already exists. Subfolders
  // are not descended into.
  for (const auto& entry : std::filesystem::directory_iterator(shipped))
    std::filesystem::copy_file(entry.path(), dataDir.path() / entry.path().filename());
}

}  // namespace lyra::test
