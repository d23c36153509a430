/*
 * Shows the options menu and its three submenus and runs the function behind the chosen letter.
 * Each menu is a fixed table, while the current values beside its items are built from the
 * settings for each showing. runMenuOnce joins the two: it draws, reads one key, calls the item's
 * action and redraws the writing box. A submenu is itself the action of an item in the top menu,
 * so these calls nest, and each level redraws the box as it returns.
 */
#include "options/OptionsMenu.h"

#include <string>
#include <vector>

#include "console/AsciiCase.h"
#include "console/OptionPanel.h"
#include "core/Program.h"
#include "core/WritingBox.h"
#include "options/PathAndCounters.h"
#include "options/PrinterSettings.h"
#include "options/ScreenSettings.h"

namespace lyra {

namespace {

constexpr int kItemColor = 7;
constexpr int kHighlightColor = 15;

struct MenuText {
  int row;
  int col;
  std::string text;
};

struct MenuItem {
  int row;
  std::string text;
  // The item texts open with a bracket, so the letter sits one column in: "(P)rinter Settings" at
  // column 26 has its P at 27, where the highlight goes.
  std::string highlight;  // printed one column right of the item, over its letter
  char key;
  // Editors, help screens and submenus share this signature, so a table can hold them alike.
  void (*action)(Program&);
};

// One menu as it appears: box, title, instructions, the current values
// (built from the settings when it is shown) and the items.
struct Menu {
  // Only the bottom row of the box varies from menu to menu; drawMenu fixes the other three sides.
  int bottom;
  MenuText title;
  int instructionCol;
  std::string secondInstruction;
  int itemCol;
  std::vector<MenuItem> items;
};

constexpr const char* kFirstInstruction =
    "Enter the indicated HIGHLIGHTED key to change an item, or";
constexpr const char* kAnyOtherKey = "Press any other key to return to the writing screen.";

void drawMenu(Program& program, const Menu& menu, const std::vector<MenuText>& values) {
  Console& c = program.console;
  const int back = program.settings.backColor;
  openPanel(program.console, program.settings, 4, 5, menu.bottom, 75);
  c.printAt(5, menu.title.col, menu.title.text);
  c.printAt(7, menu.instructionCol, kFirstInstruction);
  c.printAt(8, menu.instructionCol, menu.secondInstruction);
  // Values are printed before the first setColors, so they keep the colours of the title and
  // instructions, not those of the items.
  for (const MenuText& value : values) c.printAt(value.row, value.col, value.text);
  c.setColors(kItemColor, back);
  for (const MenuItem& item : menu.items) c.printAt(item.row, menu.itemCol, item.text);
  // The highlights need a second pass after the items, since they overprint letters already on the
  // screen. In the other order the item text would cover them.
  c.setColors(kHighlightColor, back);
  for (const MenuItem& item : menu.items) c.printAt(item.row, menu.itemCol + 1, item.highlight);
}

// The key after the first second: only codes 0..255 are letters; function
// and cursor keys, and Alt still held, are none.
char readMenuLetter(Program& program) {
  Console& c = program.console;
  c.pause(1);
  KeyCode key = c.readKey();
  // The range has to be checked before the cast to char. A code such as 339 (256 + 83) would
  // otherwise be narrowed to 83, the letter S, and pick an item.
  if (key < 0 || key > 255) return 0;
  // Item keys are capitals, so a typed s has to become S to match.
  return upperAscii(static_cast<char>(key));
}

// Returns null when no item has the letter, which callers take as leaving the menu. The letter 0
// stands for a key that is no letter and matches nothing.
const MenuItem* chosenItem(const Menu& menu, char letter) {
  for (const MenuItem& item : menu.items)
    if (letter != 0 && item.key == letter) return &item;
  return nullptr;
}

// Shows the menu, runs the chosen item, and always leaves with the writing
// box drawn again.
const MenuItem* runMenuOnce(Program& program, const Menu& menu,
                            const std::vector<MenuText>& values) {
  drawMenu(program, menu, values);
  const MenuItem* item = chosenItem(menu, readMenuLetter(program));
  // The action runs to its end before the box is redrawn, so whatever panels it opened are painted
  // over last.
  if (item) item->action(program);
  redrawWritingBox(program);
  // The pointer leads into the menu's own item list. It stays valid for the caller because the
  // menus passed in are static.
  return item;
}

std::string number(int value) { return messageNumber(value); }

// Built on the first call and shared from then on. Nothing that depends on the settings may go in
// here, as it would never be refreshed.
const Menu& optionsMenu() {
  static const Menu menu{18, {5, 30, "OPTIONAL PROGRAM SETTINGS"}, 7, kAnyOtherKey, 26,
                         {{10, "(S)creen Settingss", "S", 'S', showScreenSettingsMenu},
                          {11, "(P)rinter Settings", "P", 'P', showPrinterSettingsMenu},
                          {12, "(F)iles Path", "F", 'F', editPoemPath},
                          {13, "(C)ounter Settings", "C", 'C', showCounterSettingsMenu}}};
  return menu;
}

const Menu& screenSettingsMenu() {
  static const Menu menu{17, {5, 30, "SCREEN SETTINGS OPTIONS"}, 7,
                         "Press <ENTER> to return to the writing screen.", 11,
                         {{11, "(I)nstructions", "I", 'I', showScreenSettingsHelp},
                          {12, "(C)olors", "C)", 'C', editColors},
                          {13, "(W)idth of poem writing screen", "W", 'W', editScreenWidth},
                          {14, "(T)ab Spaces", "T", 'T', editTabSpaces},
                          {15, "(B)ell Warning", "B", 'B', editBellWarning}}};
  return menu;
}

// Rows are matched to the items by hand: 13, 14 and 15 belong to width, tabs and bell. Moving an
// item in screenSettingsMenu means moving its value here too.
std::vector<MenuText> screenSettingsValues(const Settings& s) {
  return {{10, 45, "Current Value"},
          {12, 40, "As shown on this screen"},
          {13, 50, number(s.screenWidth)},
          {14, 50, number(s.tabSpaces)},
          {15, 50, number(s.bellWarning)}};
}

const Menu& printerSettingsMenu() {
  static const Menu menu{18, {5, 30, "PRINTER SETTING OPTIONS"}, 9, kAnyOtherKey, 13,
                         {{11, "(S) Style of print", "S", 'S', editPrintStyle},
                          {12, "(L)eft Printing Margin", "L", 'L', editLeftMargin},
                          {13, "(T)op and Bottom of Page Margins", "T", 'T',
                           showTopBottomMarginsHelp},
                          {14, "(P)age Length ", "P", 'P', editPageLength}}};
  return menu;
}

// The print style goes in as text, without number(). The page margins on row 13 have no setting to
// show, so a fixed note stands there.
std::vector<MenuText> printerSettingsValues(const Settings& s) {
  return {{10, 50, "Current value"},
          {11, 53, s.printStyle},
          {12, 55, number(s.leftMargin)},
          {13, 53, "Enter in poem"},
          {14, 55, number(s.pageLength)}};
}

const Menu& counterSettingsMenu() {
  static const Menu menu{18, {5, 27, "COUNTER SETTING OPTIONS"}, 7, kAnyOtherKey, 12,
                         {{12, "(A)utomatic poem save counter", "A", 'A', editAutoSaveCount},
                          {13, "(M)aximum Lines Counter", "M", 'M', editMaxLines}}};
  return menu;
}

// Rows 12 and 13 have to stay level with the two items of counterSettingsMenu.
std::vector<MenuText> counterSettingsValues(const Settings& s) {
  return {{10, 50, "Current Value"},
          {12, 54, number(s.autoSaveCount)},
          {13, 54, number(s.maxLines)}};
}

}  // namespace

// Passes no values, as the items here only lead on to other screens.
void showOptionsMenu(Program& program) { runMenuOnce(program, optionsMenu(), {}); }

void showScreenSettingsMenu(Program& program) {
  // The instructions lead back to this menu; every other choice leaves.
  for (;;) {
    // The values are built anew on each round, and the item is tested for null before its key is
    // read.
    const MenuItem* item =
        runMenuOnce(program, screenSettingsMenu(), screenSettingsValues(program.settings));
    if (!item || item->key != 'I') return;
  }
}

// Shown once: after an editor returns, control goes back to the caller and not to this menu,
// unlike the loop for the screen settings.
void showPrinterSettingsMenu(Program& program) {
  runMenuOnce(program, printerSettingsMenu(), printerSettingsValues(program.settings));
}

void showCounterSettingsMenu(Program& program) {
  runMenuOnce(program, counterSettingsMenu(), counterSettingsValues(program.settings));
}

}  // namespace lyra
