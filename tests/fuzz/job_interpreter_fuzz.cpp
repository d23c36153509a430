// A print job of any bytes read by the job interpreter: the first byte
// picks the encoding and the lines a sheet holds, the rest is the job.
//
// What must hold: the interpreter reads any stream to its end; every sheet
// holds no more lines than it may; every run is non-empty valid UTF-8
// without control characters, starts and ends with ink, and stands within
// the 80 columns, left of the next run on its line; no more characters are
// printed than the job held.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/printer/JobInterpreter.h"

namespace {

void check(bool holds) {
  if (!holds) __builtin_trap();
}

// The characters of valid UTF-8 text, none of them a control; traps on
// anything else.
int charactersOf(std::string_view text) {
  int count = 0;
  for (std::size_t at = 0; at < text.size(); ++count) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    check(lead < 0x80 || lead >= 0xC2);
    check(at + length <= text.size());
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[at + k]);
      check((next & 0xC0) == 0x80);
      value = (value << 6) | (next & 0x3F);
    }
    check(value >= 0x20 && !(value >= 0x7F && value <= 0x9F) && value <= 0x10FFFF);
    check(!(value >= 0xD800 && value <= 0xDFFF));
    at += length;
  }
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const lyra::JobFormat format{data[0] & 1 ? lyra::JobEncoding::Utf8 : lyra::JobEncoding::Cp437, data[0] >> 1};
  const std::string_view job(reinterpret_cast<const char*>(data + 1), size - 1);
  const lyra::PrintedPages pages = lyra::interpretJob(job, format);

  std::size_t printed = 0;
  for (const lyra::PrintedPage& page : pages) {
    check(format.linesPerPage == 0 || page.lines.size() <= static_cast<std::size_t>(format.linesPerPage));
    check(page.lines.empty() || !page.lines.back().runs.empty());
    for (const lyra::PrintedLine& line : page.lines) {
      int nextFree = 0;
      for (const lyra::PrintedRun& run : line.runs) {
        check(!run.text.empty() && run.text.front() != ' ' && run.text.back() != ' ');
        const int width = charactersOf(run.text);
        check(run.column >= nextFree && run.column + width <= lyra::kPrintedColumns);
        nextFree = run.column + width;
        printed += static_cast<std::size_t>(width);
      }
    }
  }
  check(printed <= job.size());
  return 0;
}
