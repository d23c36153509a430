#include "rhyme/WordRhymeScreen.h"

#include <algorithm>

#include "console/ClippedText.h"
#include "core/Program.h"
#include "metre/LineWords.h"
#include "metre/PronunciationData.h"
#include "rhyme/RhymeSearchScreen.h"
#include "rhyme/RhymeSoundScreen.h"
#include "scansion/ScansionScreen.h"

namespace lyra {

namespace {

constexpr int kMessageRow = 21;
// Right of the finder's boxes (columns 1..17), so the message stays in view
// while the finder asks its questions.
constexpr int kMessageColumn = 20;

bool isWordCharacter(char c) { return metre::isLetter(static_cast<unsigned char>(c)) || c == '\''; }

// The data's form of a word: lower case without accents, without
// quotation marks around it.
std::string lookupFormOf(const PoemLine& word) {
  const std::vector<metre::LineWord> words = metre::wordsOf(metreTextOf(word));
  if (words.empty()) return {};
  std::string folded = words.front().folded;
  while (!folded.empty() && folded.back() == '\'') folded.pop_back();
  while (!folded.empty() && folded.front() == '\'') folded.erase(0, 1);
  return folded;
}


void sayUnknown(Program& program, const PoemLine& word) {
  Console& c = program.console;
  const std::u32string message = word.empty() ? U"No word at the cursor; choose the sound of the rhyme."
                                              : U"\"" + word + U"\" is not in the word list; choose its sound.";
  c.setColors(15, 0);
  printClipped(c, kMessageRow, kMessageColumn, message, kMessageRow);
  c.setColors(program.settings.textColor, program.settings.backColor);
}

}  // namespace

std::string formInData(const metre::PronunciationData& data, const PoemLine& word) {
  std::string form = lookupFormOf(word);
  if (form.empty() || data.find(form)) return form;
  // summer's sounds as summers.
  if (const std::size_t apostrophe = form.find('\''); apostrophe != std::string::npos) {
    form.erase(apostrophe, 1);
    if (data.find(form)) return form;
  }
  return {};
}

PoemLine wordAtCursor(const Program& program) {
  return wordAtColumn(program.poem.lineAt(program.editor.currentLine()), program.editor.cursorCol);
}

PoemLine wordAtColumn(const PoemLine& poemLine, int cursorCol) {
  const std::string line = metreTextOf(poemLine);
  const int size = static_cast<int>(line.size());
  int at = std::min(cursorCol - 1, size - 1);
  // Off a word, the nearest word to the left: the one just typed, before
  // the blank or the comma after it.
  while (at >= 0 && !isWordCharacter(line[static_cast<std::size_t>(at)])) --at;
  if (at < 0) return {};
  int first = at, end = at;
  while (first > 0 && isWordCharacter(line[static_cast<std::size_t>(first - 1)])) --first;
  while (end + 1 < size && isWordCharacter(line[static_cast<std::size_t>(end + 1)])) ++end;
  return poemLine.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(end - first + 1));
}

void findRhymesOfWordAtCursor(Program& program) {
  const PoemLine word = wordAtCursor(program);
  std::optional<metre::WordRhyme> rhyme;
  if (!lookupFormOf(word).empty()) {
    const metre::PronunciationData& data = program.pronunciations.get(program.settings.programDir);
    if (const std::string form = formInData(data, word); !form.empty()) rhyme = data.find(form)->rhyme;
    // One word looked up: the finder needs no more, and unless the verse
    // margin reads the data, nothing does.
    if (!program.settings.verseMargin) program.pronunciations.release();
  }
  if (!rhyme) {
    sayUnknown(program, word);
    chooseRhymeSound(program);
    return;
  }
  // The finder's own first step would have blanked the key line and the
  // rhyme-words line; its result screen clears the rest.
  program.rhymeQuery.rhymeType = rhyme->rhymeType;
  program.rhymeQuery.rhymeSound = rhyme->sound;
  showRhymeGroup(program, rhyme->letters);
}

}  // namespace lyra
