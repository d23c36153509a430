#include "editor/EditingHelp.h"

#include "console/OptionPanel.h"
#include "console/PlacedText.h"
#include "core/Program.h"
#include "core/WritingBox.h"
#include "menu/MenuKeys.h"

namespace lyra {

namespace {

constexpr PlacedText kEditingHelpTexts[] = {
    {2, 28, "EDITING INSTRUCTIONS"},
    {4, 7, "Special Editing Key Board Keys"},
    {5, 7, kMenuKeysHint},
    {6, 7, "Alt - display the program menu bar, interupts editing until return"},
    {7, 7, "F1  - show this Help Screen"},
    {8, 7, "F2  - search for a rhyming word"},
    {9, 7, "F3  - delete the current line"},
    {10, 7, "F4  - Turn saved Rhyme Words and feet/line data On/Off"},
    {11, 7, "F5  - Input metric feet/line data to assist in reworking lines"},
    {12, 7, "F6  - scansion of the stanza    F7  - rhymes of the word at cursor"},
    {13, 7, "Standard Editing Key Board Functions Available"},
    {14, 10, "(Note: Does not word wrap.  Press ENTER at end of each line.)"},
    {15, 7, "Left, Right, Up and Down Arrows, Page Up and Down"},
    {16, 7, "ENTER  - carriage return, new line"},
    {17, 7, "TAB    - Moves cursor pre-set tab spaces to right"},
    {18, 7, "DEL    - deletes char at cursor      BACK SPACE - delete prior char"},
    {19, 7, "HOME   - Cursor to first of line     END Cursor to end of line"},
    {20, 7, "CTRL-Right or CTRL-Left Arrow, moves cursor to next, or prior, word"},
    {21, 7, "INSERT - Toggle Insert / StrikeOver (large cursor) mode"},
    {23, 22, "Press any key to return to Edit Mode"},
};

}  // namespace

void showEditingHelp(Program& program) {
  Console& c = program.console;
  openPanel(program.console, program.settings, 1, 5, 24, 75);
  printPlacedTexts(c, kEditingHelpTexts);
  c.waitKey();
  redrawWritingBox(program);
}

}  // namespace lyra
