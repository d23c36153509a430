#pragma once
#include <string>
#include <string_view>

namespace lyra {

class Printer;

// The printer output of one job: bytes go to the printer untranslated, but
// a printer line never holds more than 80 characters. Every character of 32
// or above takes a column (in UTF-8 a character's bytes after its first take
// none), CR takes the count back to 0, other control bytes take none; a
// character that would stand in column 81 goes on a new line.
class PrinterLine {
 public:
  static constexpr int kColumns = 80;

  explicit PrinterLine(Printer& printer, bool utf8 = false) : printer_(printer), utf8_(utf8) {}

  void write(std::string_view bytes);
  void endLine() { write("\r\n"); }

 private:
  Printer& printer_;
  bool utf8_;
  int column_ = 0;
};

}  // namespace lyra
