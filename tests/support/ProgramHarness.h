#pragma once
// Runs the whole program on a virtual console inside a temporary poem
// directory, so tests can script keys and look at cells, colours, the
// cursor, the program's state and the files it wrote.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "console/VirtualConsole.h"
#include "core/Program.h"
#include "platform/files/PosixFileSystem.h"
#include "platform/printer/UnavailablePrinter.h"

namespace lyra::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }
  void write(const std::string& name, const std::string& bytes) const;
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

class ProgramHarness {
 public:
  ProgramHarness();
  ~ProgramHarness();

  VirtualConsole console;
  PosixFileSystem files;
  UnavailablePrinter printer;
  TempDir poemDir;  // the current directory while the harness lives
  TempDir dataDir;  // programDir: rhyme lists and document fixtures go here
  // Spelling dictionaries and thesauri: the writer's own folder (their word
  // list), and the folder that stands for the system's; both start empty.
  TempDir writerBooks;
  TempDir systemBooks;
  std::unique_ptr<Program> program;

  // The whole program from its entry; the start-up screen takes the first
  // scripted key. Returns the exit status (VirtualConsole::kScriptEndStatus
  // when the script ran out).
  int run();
  // Queues the key that answers the start-up screen, then runs.
  int runWriting() {
    console.key(' ');
    return run();
  }
  // The program from its restart point with its state as the test left it
  // (defaults applied and buffer created by the constructor).
  int resume();
  // The save a hang-up makes, wired as the program wires it: the poem
  // written as every poem file is.
  std::string saveOnHangup(const std::vector<std::string>& fallbackDirs,
                           std::vector<std::string>* refusals = nullptr);

  // Builds the program afresh, with its defaults, on another console or
  // file system (a test double), keeping the harness's directories.
  void usePlatform(ConsoleDevice& device, FileSystem& fileSystem, Printer* printerToUse = nullptr);

  // Convenience views of the state.
  Settings& settings() { return program->settings; }
  PoemBuffer& poem() { return program->poem; }
  EditorState& editor() { return program->editor; }
  // Sets the poem's lines 1..n (and lineCount), given as code page 437
  // bytes, or as Unicode text.
  void setPoem(const std::vector<std::string>& lines);
  void setPoemText(const std::vector<std::u32string>& lines);
  // Line k of the poem as code page 437 bytes ('?' for a character the
  // code page lacks), or as UTF-8.
  std::string line(int k) const;
  std::string lineUtf8(int k) const;
  // Copies the shipped pronunciation data and rhyme lists into dataDir
  // (copies, not links: the folder's clean-up changes the modes of what it
  // holds).
  void useShippedData();
  std::string screen() const { return console.dump(); }

 private:
  std::filesystem::path previousDir_;
};

}  // namespace lyra::test
