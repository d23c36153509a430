#pragma once
#include <string>

namespace lyra {

// Every user setting, the poem's name and the directories, with the
// program's defaults. Held in memory only: each start begins from the start
// values (StartValues.h), which the program never writes back.
struct Settings {
  int textColor = 15;
  int backColor = 1;
  int lineColor = 12;
  int tabSpaces = 5;
  int bellWarning = 7;
  int leftMargin = 5;
  int autoSaveCount = 1200;
  int pageLength = 60;
  int screenWidth = 50;
  int maxLines = 500;
  std::string printStyle = "STANDARD";
  std::string printCodes;
  std::string fileName = "WORKFILE";
  // A poem opened from the command line by a file name that is no NAME.POM
  // (notes.txt): that name, in the poem folder, which Save and Exit write
  // back to while the poem keeps its name. Empty: the file is fileName.POM.
  std::string ownFileName;
  std::string startDrive;
  std::string startDir;
  std::string programDir;  // ends in the path separator
  std::string poemDir;     // ends in the path separator
  bool monochrome = false;
  // Syllable counts and rhyme letters right of the writing box.
  bool verseMargin = true;
};

}  // namespace lyra
