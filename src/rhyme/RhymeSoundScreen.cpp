#include "rhyme/RhymeSoundScreen.h"

#include <string>

#include "console/AsciiCase.h"
#include "core/Program.h"
#include "rhyme/RhymeSearchScreen.h"
#include "rhyme/VowelSounds.h"

namespace lyra {

namespace {

void drawTypeQuestion(Program& program) {
  Console& c = program.console;
  const Settings& s = program.settings;
  // Only the key line and the rhyme-words line go; the rest of the writing
  // screen stays in view beside the boxes.
  c.setColors(7, 0);
  c.printAt(22, 1, std::string(80, ' '));
  c.printAt(23, 1, std::string(80, ' '));
  c.setColors(s.lineColor, s.backColor);
  c.drawBox(8, 1, 16, 17);
  c.setColors(s.textColor, s.backColor);
  c.printAt(9, 3, "Enter number");
  c.printAt(10, 3, "for rhyme type");
  c.printAt(12, 3, "1 - Single");
  c.printAt(13, 3, "2 - Double");
  c.printAt(14, 3, "3 - Triple");
}

// Every digit 1..9 names a rhyme-list extension; only 1..3 have lists that
// come with the program, so only they have a subtitle.
bool isRhymeTypeDigit(char key) { return key >= '1' && key <= '9'; }

const char* rhymeTypeSubtitle(const std::string& rhymeType) {
  if (rhymeType == "1") return "(Single Rhymes)";
  if (rhymeType == "2") return "(Double Rhymes)";
  if (rhymeType == "3") return "(Triple Rhymes)";
  return nullptr;
}

void drawVowelScreen(Program& program) {
  Console& c = program.console;
  const Settings& s = program.settings;
  c.setColors(s.lineColor, s.backColor);
  c.drawBox(1, 1, 23, 17);
  c.setColors(s.textColor, s.backColor);
  c.printAt(2, 3, "VOWEL / SOUND");
  if (const char* subtitle = rhymeTypeSubtitle(program.rhymeQuery.rhymeType))
    c.printAt(3, 2, subtitle);
  for (const VowelSound& sound : kVowelSounds) c.printAt(sound.row, 6, sound.label);
}

std::string askVowelSound(Program& program) {
  Console& c = program.console;
  c.printAt(22, 25, "Enter the non-capitalized letters of");
  c.locate(23, 25);
  return upperCasedAscii(c.lineInput("the rhyming vowel sound desired - ", false));
}

}  // namespace

void chooseRhymeSound(Program& program) {
  Console& c = program.console;
  RhymeQuery& query = program.rhymeQuery;
  drawTypeQuestion(program);
  const char typeKey = c.waitCharacterKey();
  query.rhymeType = std::string(1, typeKey);
  if (!isRhymeTypeDigit(typeKey)) {
    c.clearScreen();
    return;
  }
  drawVowelScreen(program);
  // Compared exactly: a stray blank makes the answer wrong.
  const std::string sound = askVowelSound(program);
  if (!isVowelSoundCode(sound)) {
    c.clearScreen();
    return;
  }
  query.rhymeSound = sound;
  c.setColors(7, 0);
  c.printAt(22, 25, std::string(40, ' '));
  c.printAt(23, 25, std::string(40, ' '));
  searchRhymeList(program);
}

}  // namespace lyra
