#include "files/PoemFile.h"

#include <algorithm>
#include <vector>

#include "core/Program.h"

namespace lyra {

void writePoemFile(Program& program, const std::string& name) {
  const PoemBuffer& poem = program.poem;
  std::vector<std::string> records;
  for (int k = 1; k <= poem.lineCount; ++k) records.push_back(poem.lineAt(k));
  program.files.writeRecords(name + ".POM", records);
}

std::size_t textLengthOf(const std::string& line) {
  const std::size_t last = line.find_last_not_of(' ');
  return last == std::string::npos ? 0 : last + 1;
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

PoemFileProblem findTooManyLines(std::size_t lineCount, int capacity) {
  if (lineCount <= static_cast<std::size_t>(capacity)) return {};
  return {PoemFileProblem::Reason::TooManyLines, 0, lineCount};
}

void emptyPoem(Program& program) {
  std::fill(program.poem.lines.begin(), program.poem.lines.end(), std::string());
  program.poem.lineCount = 1;
  program.editor.home();
}

}  // namespace lyra
