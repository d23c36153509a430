#pragma once

namespace lyra {

struct Program;

// Where the poem files are, and the counter settings.
void editPoemPath(Program& program);
void editAutoSaveCount(Program& program);
void editMaxLines(Program& program);

}  // namespace lyra
