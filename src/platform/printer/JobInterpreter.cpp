#include "platform/printer/JobInterpreter.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "console/Cp437.h"
#include "console/Unicode.h"

namespace lyra {

namespace {

constexpr unsigned char kEsc = 27;
constexpr char32_t kReplacement = 0xFFFD;

// ESC commands that carry no parameter, one, or two.
constexpr std::string_view kNoParameter = "@EF45GHMPgO012T6789<#=>\x0e\x0f";
constexpr std::string_view kOneParameter = "-W!xklQN3AJaStRp Uqrwms/Ij%+\x19";
constexpr std::string_view kTwoParameters = "$\\";

// The bytes an ESC command takes after the ESC, its letter included; none
// when `rest` (the bytes after the ESC) starts no command known here. The
// length can pass the end of a job cut short.
std::optional<std::size_t> escapeLength(std::string_view rest) {
  if (rest.empty()) return 0;
  const char command = rest[0];
  if (kNoParameter.find(command) != std::string_view::npos) return 1;
  if (kOneParameter.find(command) != std::string_view::npos) return 2;
  if (kTwoParameters.find(command) != std::string_view::npos) return 3;
  // Page length: ESC C n in lines, ESC C NUL n in inches.
  if (command == 'C') return rest.size() > 1 && rest[1] == '\0' ? 3 : 2;
  // The extended commands: ESC ( letter, a 16-bit length, that many bytes.
  if (command == '(') {
    if (rest.size() < 4) return rest.size() + 1;
    const auto low = static_cast<unsigned char>(rest[2]);
    const auto high = static_cast<unsigned char>(rest[3]);
    return 4 + low + 256u * high;
  }
  return std::nullopt;
}

// One character of UTF-8 from `bytes` at `at`, which moves past it; a
// malformed or cut sequence gives U+FFFD and moves one byte.
char32_t decodeUtf8(std::string_view bytes, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(bytes[at]);
  int length = 0;
  char32_t value = 0;
  char32_t smallest = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, value = lead & 0x1F, smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, value = lead & 0x0F, smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, value = lead & 0x07, smallest = 0x10000;
  } else {
    ++at;
    return kReplacement;
  }
  if (at + length > bytes.size()) {
    ++at;
    return kReplacement;
  }
  for (int k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(bytes[at + k]);
    if ((next & 0xC0) != 0x80) {
      ++at;
      return kReplacement;
    }
    value = (value << 6) | (next & 0x3F);
  }
  if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    ++at;
    return kReplacement;
  }
  at += length;
  return value;
}

// C0 and C1 control characters and DEL stand for no character of their own.
bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// The character at `at` of text in that encoding; `at` moves past it. Code
// page 437 has a character for DEL; its other control bytes stay controls.
char32_t characterAt(std::string_view text, std::size_t& at, JobEncoding encoding) {
  const auto byte = static_cast<unsigned char>(text[at]);
  if (encoding == JobEncoding::Cp437) {
    ++at;
    return byte >= 0x7F ? cp437::toUnicode(byte) : char32_t{byte};
  }
  if (byte < 0x80) {
    ++at;
    return byte;
  }
  return decodeUtf8(text, at);
}

struct Cell {
  char32_t character = 0;  // 0: nothing printed here
  bool bold = false;
  bool italic = false;
};

class Interpreter {
 public:
  explicit Interpreter(const JobFormat& format) : format_(format) {}

  void run(std::string_view job) {
    std::size_t at = 0;
    while (at < job.size()) {
      if (static_cast<unsigned char>(job[at]) == kEsc) {
        at += 1 + command(job.substr(at + 1));
        continue;
      }
      const char32_t character = characterAt(job, at, format_.encoding);
      switch (character) {
        case U'\r': column_ = 0; break;
        case U'\n': lineFeed(); break;
        case U'\f': formFeed(); break;
        default: put(character); break;  // other controls print nothing
      }
    }
  }

  PrintedPages finish() {
    closeLine();
    if (pageHasInk_) closePage();
    return std::move(pages_);
  }

 private:
  // Runs the command that `rest` starts; returns the bytes it took.
  std::size_t command(std::string_view rest) {
    const std::optional<std::size_t> length = escapeLength(rest);
    if (!length) return 0;
    if (*length == 1) {
      switch (rest[0]) {
        case '@': bold_ = italic_ = false; break;
        case 'E': bold_ = true; break;
        case 'F': bold_ = false; break;
        case '4': italic_ = true; break;
        case '5': italic_ = false; break;
        default: break;
      }
    }
    return std::min(*length, rest.size());
  }

  void put(char32_t character) {
    if (isControl(character)) return;
    if (column_ == kPrintedColumns) lineFeed();
    if (character != U' ') {
      cells_[static_cast<std::size_t>(column_)] = Cell{character, bold_, italic_};
      pageHasInk_ = true;
    }
    ++column_;
  }

  void lineFeed() {
    closeLine();
    if (format_.linesPerPage > 0 && static_cast<int>(page_.lines.size()) >= format_.linesPerPage)
      closePage();
  }

  void formFeed() {
    closeLine();
    closePage();
  }

  // The line's cells become runs; the print position goes to the start of
  // the next line.
  void closeLine() {
    PrintedLine line;
    int lastColumn = -1;
    for (int column = 0; column < kPrintedColumns; ++column) {
      const Cell& cell = cells_[static_cast<std::size_t>(column)];
      if (cell.character == 0) continue;
      const bool joins = !line.runs.empty() && line.runs.back().bold == cell.bold &&
                         line.runs.back().italic == cell.italic;
      if (joins) {
        line.runs.back().text.append(static_cast<std::size_t>(column - lastColumn - 1), ' ');
      } else {
        line.runs.push_back(PrintedRun{column, {}, cell.bold, cell.italic});
      }
      unicode::appendUtf8(line.runs.back().text, cell.character);
      lastColumn = column;
    }
    page_.lines.push_back(std::move(line));
    cells_ = {};
    column_ = 0;
  }

  void closePage() {
    while (!page_.lines.empty() && page_.lines.back().runs.empty()) page_.lines.pop_back();
    pages_.push_back(std::move(page_));
    page_ = {};
    pageHasInk_ = false;
  }

  JobFormat format_;
  std::array<Cell, kPrintedColumns> cells_{};
  int column_ = 0;
  bool bold_ = false;
  bool italic_ = false;
  PrintedPage page_;
  bool pageHasInk_ = false;
  PrintedPages pages_;
};

}  // namespace

std::string jobTextAsUtf8(std::string_view text, JobEncoding encoding) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    const char32_t character = characterAt(text, at, encoding);
    if (!isControl(character)) unicode::appendUtf8(out, character);
  }
  return out;
}

PrintedPages interpretJob(std::string_view job, const JobFormat& format) {
  Interpreter interpreter(format);
  interpreter.run(job);
  return interpreter.finish();
}

}  // namespace lyra
