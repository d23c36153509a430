/*
 * Draws a fixed page of help over the writing screen, holds it until a key comes, then puts the
 * writing box back. The panel has to be opened before the texts are printed, since they are laid
 * on top of it.
 */
#include "menu/MenuHelp.h"

#include "console/OptionPanel.h"
#include "console/PlacedText.h"
#include "core/Program.h"
#include "core/WritingBox.h"
#include "menu/MenuKeys.h"

namespace lyra {

namespace {

// Each entry is row, column, text. The longest ones, 68 characters from column 7, end at column
// 74, just inside the panel's right edge at 76.
constexpr PlacedText kMenuHelpTexts[] = {
    {3, 22, "PROGRAM MENU INSTRUCTIONS SUMMARY"},
    {5, 7, "Press Alt while in the Editing Mode to show the Program Menu"},
    {6, 7, "Then press a highlighted key to initiate the desired action"},
    {7, 7, kMenuKeysHint},
    {8, 7, "(H)elp - This help screen"},
    {9, 7, "(I)nstruction - Detailed instructions and Poem Writing Tutor"},
    {10, 7, "(L)oad - Retreive an existing poem file, or the WORKFILE poem"},
    {11, 7, "(N)ew - Start a new poem file (erases any current poem from screen)"},
    {12, 7, "(S)ave - Save the current poem, as the current file or as a new file"},
    {13, 7, "(P)rint - Print poem (use Options/Printer for margins / print style)"},
    {14, 7, "(D)elete - DELETE the current file from the current disk / directory"},
    {15, 7, "(O)ptions - Change Screen, Printing, or Program Settings"},
    {16, 7, "e(X)it - Exit the program to DOS or your prior startup program"},
    {18, 7, "Esc, or any other key - Return to the writing screen w/o any action"},
    {20, 21, "Press any key to return to Edit Mode"},
};

}  // namespace

void showMenuHelp(Program& program) {
  Console& c = program.console;
  openPanel(program.console, program.settings, 2, 5, 22, 76);
  printPlacedTexts(c, kMenuHelpTexts);
  // The key is dropped, so pressing S here closes the help and does not save.
  c.waitKey();
  // runProgramMenu draws the box again after this returns.
  redrawWritingBox(program);
}

}  // namespace lyra
