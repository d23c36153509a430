/*
 * Copies bytes to the printer, breaking the line just before an 81st character.
 */
#include "print/PrinterLine.h"

#include "state/Printer.h"

namespace lyra {

void PrinterLine::write(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + 2);
  for (unsigned char byte : bytes) {
    const bool continuation = utf8_ && (byte & 0xC0) == 0x80;
    if (byte >= 32 && !continuation) {
      // Tested before counting, so exactly 80 characters cause no break; column_ carries over
      // between writes.
      if (column_ == kColumns) {
        out += "\r\n";
        column_ = 0;
      }
      ++column_;
    } else if (byte == '\r') {
      column_ = 0;
    }
    out.push_back(static_cast<char>(byte));
  }
  printer_.send(out);
}

}  // namespace lyra
