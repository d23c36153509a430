#pragma once
// A fixed text of a screen at its row and column, for screens that are
// tables of such texts.

#include <span>

#include "console/Console.h"

namespace lyra {

struct PlacedText {
  int row;
  int column;
  const char* text;
};

inline void printPlacedTexts(Console& console, std::span<const PlacedText> texts) {
  for (const PlacedText& t : texts) console.printAt(t.row, t.column, t.text);
}

}  // namespace lyra
