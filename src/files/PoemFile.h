#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "files/PoemEncoding.h"
#include "state/PoemBuffer.h"
#include "state/PoemName.h"
#include "state/RecordParser.h"

namespace lyra {

struct Program;

// The longest record a poem file may hold. No line the program writes comes
// near it; a file with a longer one is not a poem and is not loaded.
constexpr std::size_t kMaxPoemLineLength = 1024;

// The most characters a poem line may hold before its trailing blanks: the
// text of the widest writing box. The editor fits the line under the cursor
// to the box, so the end of a wider line would be lost, unseen, as soon as
// the cursor reached it; a wider line read from a file is therefore split
// into lines of this width at most (LongLines.h).
constexpr std::size_t kWidestPoemText = 74;

// What keeps a file from being loaded as a poem, if anything.
//
// A poem line may hold any byte of code page 437 except NUL (code 0). The
// screen shows every other byte as a character of its own (the control
// codes 1 to 31 and 127 as their PC symbols), so what a later Save writes
// back is what the writer saw. NUL alone shows as a blank that no key can
// type and that cannot be told from a space: the writer would take it for
// one while Save wrote the NUL back. Such a file is refused rather than
// changed, so nothing is ever written that the writer did not see.
//
// A UTF-8 file is held to the same rule: a character that takes no single
// cell (a control or zero-width character, a wide one) is refused too.
struct PoemFileProblem {
  enum class Reason { None, TooLarge, OverlongRecord, HiddenCharacter, UnshownCharacter, TooManyLines };
  Reason reason = Reason::None;
  std::size_t lineNumber = 0;  // the first line at fault (from 1)
  std::size_t lineCount = 0;   // TooManyLines: the lines the poem would have
  std::uint64_t fileSize = 0;  // TooLarge: the file's bytes
  std::uint64_t mostBytes = 0; // TooLarge: the largest file the limits allow
  char32_t character = 0;      // UnshownCharacter: the character refused
};

// Looks at a file read within the limits Retrieve uses (the buffer's
// capacity in records of at most kMaxPoemLineLength bytes). A file too large
// for them was not read at all; then faults of single lines come: they make
// the file no poem, whatever the Options say.
PoemFileProblem findPoemFileProblem(const RecordRead& read, const RecordLimits& limits);

// A character of the file's text that takes no single cell.
PoemFileProblem findUnshownCharacter(const DecodedPoem& decoded);

// More lines than the poem buffer holds, once long lines are split.
PoemFileProblem findTooManyLines(std::size_t lineCount, int capacity);

// The length of a line without its trailing blanks.
std::size_t textLengthOf(const PoemLine& line);

// The form the next save of the poem writes (see PoemEncoding.h).
PoemEncoding encodingOfNextSave(const Program& program);

// A poem read from a code page 437 file that the next save writes as UTF-8,
// because it now holds a character the code page has no byte for. The save
// screens say so, in this one line.
bool nextSaveChangesToUtf8(const Program& program);
constexpr const char* kSavedAsUtf8Notice = "Saved as UTF-8: code page 437 cannot hold all its letters.";

// After the poem was saved under its own name: the poem's file is now in
// the form that save wrote, and later saves keep that form.
void keepEncodingOfSave(Program& program);

// Writes lines 1..lineCount of the poem to name + ".POM" in the poem
// directory, one CR LF record per line, in the form encodingOfNextSave
// gives. The one writer of poem files; the previous file stays whole until
// the new one is complete.
void writePoemFile(Program& program, const std::string& name);

// Writes the poem to its own file (poemFileOf), as writePoemFile does.
void writePoemToItsFile(Program& program);

// Empties the poem: every line blank, one line, the cursor home.
void emptyPoem(Program& program);

}  // namespace lyra
