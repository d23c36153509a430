// A poem file of any bytes: the record reader with the limits Retrieve uses,
// fed whole and in two pieces; then the same bytes as a file, retrieved on a
// virtual console, shown on the writing screen and saved again.
//
// What must hold: the reader stays within its limits and does not depend on
// where the input was cut; a file either is refused with the poem left as it
// was, or opens with every character taking one cell and every line within
// the widest box (a line too wide for the box split into lines that fit),
// and a save then writes it in the form it was read in: a file of code page
// 437 or ASCII each line's text exactly as the file held it, a UTF-8 file
// the same characters (composed) with its byte order mark.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/ProgramRun.h"
#include "console/Cp437.h"
#include "console/Unicode.h"
#include "console/VirtualConsole.h"
#include "core/Program.h"
#include "files/LongLines.h"
#include "files/PoemEncoding.h"
#include "files/PoemFile.h"
#include "files/RetrievePoem.h"
#include "platform/files/PosixFileSystem.h"
#include "platform/printer/UnavailablePrinter.h"
#include "state/RecordParser.h"

namespace {

constexpr int kCapacity = 500;
constexpr lyra::RecordLimits kRetrieveLimits{kCapacity, lyra::kMaxPoemLineLength};
const std::vector<std::string> kPoemBefore = {"the poem in memory", "before the retrieval"};

void check(bool holds) {
  if (!holds) __builtin_trap();
}

lyra::RecordRead parsed(std::string_view first, std::string_view second) {
  lyra::RecordParser parser(kRetrieveLimits);
  parser.feed(first);
  parser.feed(second);
  return parser.finish();
}

void checkReader(std::string_view bytes) {
  const lyra::RecordRead whole = parsed(bytes, {});
  check(whole.records.size() <= kRetrieveLimits.maxRecords);
  check(whole.recordCount >= whole.records.size());
  for (const std::string& record : whole.records) {
    check(record.size() <= kRetrieveLimits.maxRecordLength);
    check(record.find_first_of("\r\n") == std::string::npos);
  }
  // A read boundary anywhere, a CR LF split between two reads included,
  // gives the same records.
  const std::size_t cut = bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]) * bytes.size() / 256;
  const lyra::RecordRead pieces = parsed(bytes.substr(0, cut), bytes.substr(cut));
  check(pieces.records == whole.records && pieces.recordCount == whole.recordCount &&
        pieces.firstOverlongRecord == whole.firstOverlongRecord);
}

// A private poem directory for the whole run.
class PoemDirectory {
 public:
  PoemDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lyraform-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
  }
  ~PoemDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }
  void write(const std::string& name, std::string_view bytes) const {
    std::ofstream(path_ / name, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
  }
  std::string read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  std::filesystem::path path_;
};

// Poem files are opened by bare name, so the poem directory is current while
// one input is retrieved; between inputs the fuzzer's own folder is.
class InDirectory {
 public:
  explicit InDirectory(const std::filesystem::path& dir) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
  }
  ~InDirectory() { std::filesystem::current_path(previous_); }
  InDirectory(const InDirectory&) = delete;
  InDirectory& operator=(const InDirectory&) = delete;

 private:
  std::filesystem::path previous_;
};

std::u32string withoutTrailingBlanks(const std::u32string& line) { return line.substr(0, lyra::textLengthOf(line)); }

std::string withoutTrailingBlanks(const std::string& line) {
  const std::size_t last = line.find_last_not_of(' ');
  return last == std::string::npos ? std::string() : line.substr(0, last + 1);
}

void checkRetrieveAndSave(const PoemDirectory& dir, std::string_view bytes) {
  const InDirectory inPoemDirectory(dir.path());
  dir.write("ODD.POM", bytes);
  lyra::VirtualConsole console;
  lyra::PosixFileSystem files;
  lyra::UnavailablePrinter printer;
  lyra::Program program(lyra::Platform{console, files, printer, ""});
  program.settings.maxLines = kCapacity;
  program.poem.create(kCapacity);
  lyra::applyDefaults(program);
  for (std::size_t i = 0; i < kPoemBefore.size(); ++i) program.poem.lines[i + 1] = lyra::cp437::decode(kPoemBefore[i]);
  program.poem.lineCount = static_cast<int>(kPoemBefore.size());
  program.settings.fileName = "MINE";

  console.type("Yodd\r");  // a refusal screen then waits for a key that never comes
  try {
    lyra::retrievePoem(program);
  } catch (const lyra::ProgramStop&) {
  }
  // The writing screen: the line under the cursor is fitted to the box.
  lyra::runFromRestartPoint(program);

  const lyra::PoemBuffer& poem = program.poem;
  if (program.settings.fileName == "MINE") {
    check(poem.lineCount == static_cast<int>(kPoemBefore.size()));
    for (std::size_t i = 0; i < kPoemBefore.size(); ++i)
      check(withoutTrailingBlanks(poem.lines[i + 1]) == lyra::cp437::decode(kPoemBefore[i]));
    return;
  }
  check(program.settings.fileName == "ODD");
  const lyra::RecordRead read = parsed(bytes, {});
  // Lines wider than the widest box open split into lines that fit.
  const lyra::DecodedPoem before = lyra::decodePoemFile(read.records);
  const std::vector<lyra::PoemLine> lines = lyra::splitLongLines(before.lines, lyra::kWidestPoemText).lines;
  check(read.complete() && poem.lineCount == std::max<int>(1, static_cast<int>(lines.size())));
  for (int k = 1; k <= poem.lineCount; ++k) {
    for (char32_t c : poem.lines[k]) check(lyra::unicode::takesOneCell(c));
    check(lyra::textLengthOf(poem.lines[k]) <= lyra::kWidestPoemText);
  }
  lyra::writePoemFile(program, "ODD");
  const lyra::RecordRead saved = parsed(dir.read("ODD.POM"), {});
  check(saved.records.size() == static_cast<std::size_t>(poem.lineCount));
  const lyra::DecodedPoem after = lyra::decodePoemFile(saved.records);
  check(after.encoding == before.encoding && after.encoding == poem.encoding);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    check(withoutTrailingBlanks(after.lines[i]) == withoutTrailingBlanks(lines[i]));
    if (before.encoding.form != lyra::PoemEncoding::Form::Utf8)
      check(withoutTrailingBlanks(saved.records[i]) == lyra::cp437::encode(withoutTrailingBlanks(lines[i])));
  }
}

}  // namespace

// A crash found while the poem directory is current still leaves its input
// in the folder the fuzzer was started from.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static std::vector<std::string> arguments(*argv, *argv + *argc);
  static std::vector<char*> pointers;
  for (const std::string& argument : arguments)
    if (argument.rfind("-artifact_prefix=", 0) == 0) return 0;
  arguments.push_back("-artifact_prefix=" + std::filesystem::current_path().string() + "/");
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  *argc = static_cast<int>(arguments.size());
  *argv = pointers.data();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const PoemDirectory dir;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  checkReader(bytes);
  checkRetrieveAndSave(dir, bytes);
  return 0;
}
