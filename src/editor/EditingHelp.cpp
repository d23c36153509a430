/*
 * Shows the editing keys on two panels and keeps control until a key is pressed that does not turn
 * the page. Each page is a constant table that showHelpPage opens, prints and waits on, handing
 * the key back so that showEditingHelp decides what comes next. The panels cover the writing box,
 * so it is redrawn once on the way out.
 */
#include "editor/EditingHelp.h"

#include "console/KeyCodes.h"
#include "console/OptionPanel.h"
#include "console/PlacedText.h"
#include "core/Program.h"
#include "core/WritingBox.h"
#include "menu/MenuKeys.h"

namespace lyra {

namespace {

// Each entry is a row, a column and a text. Rows 22 and 23 name the keys that turn the page and
// leave it. The words are not tied to the key handling, so a key that changes there must be
// changed here by hand.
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
    {22, 7, "PgDn - more keys"},
    {23, 22, "Press any key to return to Edit Mode"},
};

// The keys beyond the first page: undo, marking and cutting lines,
// find and replace, joining and splitting.
constexpr PlacedText kMoreKeysTexts[] = {
    {2, 29, "MORE EDITING KEYS"},
    {4, 7, "CTRL-Z - undo the last change     CTRL-Y - redo what was undone"},
    {6, 7, "SHIFT-Up or Down, SHIFT-PgUp or PgDn - mark whole lines"},
    {7, 7, "CTRL-K - mark from this line; then Up, Down, PgUp, PgDn mark more"},
    {8, 7, "ESC    - unmark the lines"},
    {9, 7, "CTRL-X - cut the marked lines (or this line)"},
    {10, 7, "CTRL-C - copy the marked lines (or this line)"},
    {11, 7, "CTRL-V - paste the cut or copied lines above this line"},
    {13, 7, "CTRL-F - find text            CTRL-G - find the next one"},
    {14, 7, "CTRL-P - find the one before  CTRL-R - find and replace"},
    {15, 10, "(Replace asks at each: Y yes, N no, A all the rest, ESC stop)"},
    {17, 7, "CTRL-J - join the next line to this one"},
    {18, 7, "CTRL-B - break this line in two at the cursor"},
    // The verse margin needs five free columns right of the box.
    {19, 7, "CTRL-W - counts   Margin: syllables, rhymes (F4; width 64 or less)"},
    {20, 7, "Text pasted into the terminal goes in whole, long lines split."},
    {21, 7, "(No SHIFT with arrows on a terminal?  Mark with CTRL-K.)"},
    {22, 7, "PgUp - first page"},
    {23, 22, "Press any key to return to Edit Mode"},
};

// The table is taken by reference to keep its length, so both pages, which differ in their number
// of entries, go through the same code.
template <std::size_t Count>
RawKey showHelpPage(Program& program, const PlacedText (&texts)[Count]) {
  openPanel(program.console, program.settings, 1, 5, 24, 75);
  printPlacedTexts(program.console, texts);
  return program.console.waitKeyPress();
}

// The scan code counts only for an extended key; any other key is refused whatever its scan.
bool isScanKey(const RawKey& key, int scanCode) { return key.extended() && key.scan == scanCode; }

}  // namespace

void showEditingHelp(Program& program) {
  // PgDn turns to the second page, PgUp there back to the first; any
  // other key returns to the poem.
  RawKey key = showHelpPage(program, kEditingHelpTexts);
  while (isScanKey(key, scan::kPgDn)) {
    key = showHelpPage(program, kMoreKeysTexts);
    // On the second page everything but PgUp leaves, a second PgDn included. After PgUp, the key
    // pressed on the first page goes back to the loop's test.
    if (!isScanKey(key, scan::kPgUp)) break;
    key = showHelpPage(program, kEditingHelpTexts);
  }
  redrawWritingBox(program);
}

}  // namespace lyra
