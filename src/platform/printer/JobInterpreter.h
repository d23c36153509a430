#pragma once
// A printer of the job language the program sends, in software: job bytes
// in, pages out, no input or output of its own. It knows what a job can
// hold: printable characters, CR, LF, form feed, ESC "@" (reset) and the
// codes for emphasized and italic printing and their offs. Any other ESC
// command of known length is skipped with its parameters; an ESC that
// starts no known command is dropped alone. Other control bytes take no
// cell, as in the column count of the printer output.

#include <string>
#include <string_view>

#include "platform/printer/PageModel.h"

namespace lyra {

enum class JobEncoding {
  Cp437,  // every byte of 32 and above is one character of code page 437
  Utf8,   // characters in UTF-8; a malformed sequence prints as U+FFFD
};

struct JobFormat {
  JobEncoding encoding = JobEncoding::Cp437;
  // Lines a sheet holds; a line feed past the last one goes on to a new
  // sheet, as continuous paper would. 0: no limit.
  int linesPerPage = 0;
};

// A line holds 80 characters; the 81st goes to the start of the next line.
constexpr int kPrintedColumns = 80;

// A form feed always ends a page, so pages ejected empty are kept; what
// follows the last form feed is a page only when it holds a character.
PrintedPages interpretJob(std::string_view job, const JobFormat& format = {});

// A text (a job's title) read in the job's encoding, as UTF-8; control
// characters are left out.
std::string jobTextAsUtf8(std::string_view text, JobEncoding encoding);

}  // namespace lyra
