#pragma once
// What the writing screen shows in reverse colours: the marked lines and
// the text a search found.

namespace lyra {

struct Program;

// Paints them over the lines the repaint has just printed.
void paintHighlights(Program& program);

// The marked lines, first and last; first > last when none are marked.
struct LineRange {
  int first = 1;
  int last = 0;
  int count() const { return last - first + 1; }
};
LineRange markedLines(const Program& program);

// Unmarks the lines and forgets the found text; returns whether anything
// was shown, so that the screen is repainted without it.
bool clearHighlights(Program& program);

}  // namespace lyra
