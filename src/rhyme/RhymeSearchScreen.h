#pragma once
#include <string>

namespace lyra {

struct Program;

// The rhyme finder's second step: reads the rhyme list the writer chose,
// lists its letter groups, shows the group the writer asks for and keeps
// the rhyme words the writer then types. Leaves a cleared screen.
void searchRhymeList(Program& program);

// The same search opened on the result of one group: the lines of the
// group whose letters are `letters` ("BL"; empty for the open vowel) in the
// list that rhymeQuery names.
void showRhymeGroup(Program& program, const std::string& letters);

}  // namespace lyra
