/*
 * Saves the poem in memory in an encoding chosen from its current lines, and checks files read for
 * loading. The question about the next save's form and the save itself pass the same view of the
 * lines and the same stored encoding to encodingForWriting, so their answers agree while the poem
 * is unchanged. The checks only report a PoemFileProblem; emptyPoem alone changes the buffer's
 * lines here.
 */
#include "files/PoemFile.h"

#include <algorithm>
#include <span>
#include <vector>

#include "core/Program.h"

namespace lyra {

namespace {

// Lines 1..lineCount as they stand in the buffer, not copied; a count past
// the buffer's end adds empty lines, which only a copy can hold.
class LinesOfPoem {
 public:
  explicit LinesOfPoem(const PoemBuffer& poem) {
    const int held = std::min(poem.lineCount, poem.capacity());
    if (held == poem.lineCount) {
      // Index 0 is skipped because poem lines count from 1; a lineCount of zero or less gives an
      // empty view.
      view_ = std::span<const PoemLine>(poem.lines).subspan(1, static_cast<std::size_t>(std::max(held, 0)));
      return;
    }
    for (int k = 1; k <= poem.lineCount; ++k) copy_.push_back(poem.lineAt(k));
    view_ = copy_;
  }
  std::span<const PoemLine> lines() const { return view_; }

 private:
  std::vector<PoemLine> copy_;
  // Points into the poem's own lines or into copy_, so it is good only while those stay unchanged.
  std::span<const PoemLine> view_;
};

}  // namespace

PoemEncoding encodingOfNextSave(const Program& program) {
  return encodingForWriting(LinesOfPoem(program.poem).lines(), program.poem.encoding);
}

bool nextSaveChangesToUtf8(const Program& program) {
  // Ask before keepEncodingOfSave: once that has stored Utf8 as the form, this is false.
  return program.poem.encoding.form == PoemEncoding::Form::Cp437 &&
         encodingOfNextSave(program).form == PoemEncoding::Form::Utf8;
}

void keepEncodingOfSave(Program& program) { program.poem.encoding = encodingOfNextSave(program); }

namespace {

void writePoemAs(Program& program, const std::string& file) {
  const LinesOfPoem poem(program.poem);
  const PoemEncoding encoding = encodingForWriting(poem.lines(), program.poem.encoding);
  program.files.writeRecords(file, encodePoemFile(poem.lines(), encoding));
}

}  // namespace

void writePoemFile(Program& program, const std::string& name) { writePoemAs(program, name + ".POM"); }

void writePoemToItsFile(Program& program) { writePoemAs(program, poemFileOf(program.settings)); }


std::size_t textLengthOf(const PoemLine& line) {
  const std::size_t last = line.find_last_not_of(U' ');
  // In "ab  " the last non-blank is at index 1, so the length is 2; an all-blank line gives 0.
  return last == PoemLine::npos ? 0 : last + 1;
}

PoemFileProblem findPoemFileProblem(const RecordRead& read, const RecordLimits& limits) {
  using Reason = PoemFileProblem::Reason;
  if (read.tooLarge) {
    PoemFileProblem problem{Reason::TooLarge};
    problem.fileSize = read.fileSize;
    problem.mostBytes = limits.mostBytes();
    return problem;
  }
  if (read.firstOverlongRecord != 0) return {Reason::OverlongRecord, read.firstOverlongRecord};
  for (std::size_t i = 0; i < read.records.size(); ++i) {
    if (read.records[i].find('\0') != std::string::npos) return {Reason::HiddenCharacter, i + 1};
  }
  // Records past the buffer's capacity were counted, not kept.
  if (read.recordCount > read.records.size()) return {Reason::TooManyLines, 0, read.recordCount};
  return {};
}

PoemFileProblem findUnshownCharacter(const DecodedPoem& decoded) {
  if (decoded.badLine == 0) return {};
  PoemFileProblem problem{PoemFileProblem::Reason::UnshownCharacter, decoded.badLine};
  problem.character = decoded.badCharacter;
  return problem;
}

PoemFileProblem findTooManyLines(std::size_t lineCount, int capacity) {
  if (lineCount <= static_cast<std::size_t>(capacity)) return {};
  return {PoemFileProblem::Reason::TooManyLines, 0, lineCount};
}

void emptyPoem(Program& program) {
  std::fill(program.poem.lines.begin(), program.poem.lines.end(), PoemLine());
  program.poem.lineCount = 1;
  program.poem.encoding = PoemEncoding{};
  program.editor.home();
}

}  // namespace lyra
