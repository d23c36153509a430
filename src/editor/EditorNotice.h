#pragma once
// One line of news on row 21 of the writing screen (what a paste left out,
// a search that found nothing, what a replace did). It stays until the next
// key, which blanks the row again.

#include <string_view>

namespace lyra {

struct Program;

constexpr int kEditorNoticeRow = 21;

// Blanks row 21 (colour 7 on 0), the row of the editor's notices and
// questions.
void blankEditorNoticeRow(Program& program);
void showEditorNotice(Program& program, std::u32string_view text);
void showEditorNotice(Program& program, std::string_view text);  // the program's own words
// Blanks a notice still shown; returns whether there was one.
bool clearEditorNotice(Program& program);

}  // namespace lyra
