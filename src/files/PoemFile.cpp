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

void emptyPoem(Program& program) {
  std::fill(program.poem.lines.begin(), program.poem.lines.end(), std::string());
  program.poem.lineCount = 1;
  program.editor.home();
}

}  // namespace lyra
