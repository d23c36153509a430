#pragma once

namespace lyra {

struct Program;

// The screens behind the printer settings menu; printing opens the
// left-margin screen too when margin and width do not fit a printer line.
void editPrintStyle(Program& program);
void editLeftMargin(Program& program);
void showTopBottomMarginsHelp(Program& program);
void editPageLength(Program& program);

}  // namespace lyra
