/*
 * Turns the text of a settings file into start values and a list of mistakes. The text is cut into
 * numbered lines and fed to one Reader, which looks each name up in two tables, then stores the
 * value or records a mistake and goes on, so one pass gathers them all. Two upper bounds depend on
 * screen-width, which may come later in the file, so they are checked after the last line. The
 * content is moved out at the end, which makes finish the Reader's last call.
 */
#include "core/SettingsFile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "console/AsciiCase.h"
#include "console/ControlEscapes.h"
#include "spell/Language.h"
#include "state/PrintStyles.h"
#include "state/SettingBounds.h"

namespace lyra {

namespace {

constexpr std::string_view kBlanks = " \t";

// A setting that takes a whole number within the bounds its screen keeps.
// Where a screen stores a value the program cannot use (a negative margin
// that stops every print job, a count that saves at every character, a
// page of no lines), the file, written ahead of time, refuses it.
struct NumberSetting {
  std::string_view name;
  int Settings::*field;
  int lowest;
  int highest;
};

// The size is written out: a new row needs it raised, and a size larger than the rows would leave
// entries with an empty name and a null field.
constexpr std::array<NumberSetting, 10> kNumberSettings{{
    {"text-color", &Settings::textColor, kLowestColor, kHighestColor},
    {"back-color", &Settings::backColor, kLowestColor, kHighestColor},
    {"line-color", &Settings::lineColor, kLowestColor, kHighestColor},
    {"tab-spaces", &Settings::tabSpaces, kFewestTabSpaces, kMostTabSpaces},
    // Its highest value follows the writing width (checked once the file is read).
    {"bell-warning", &Settings::bellWarning, kLowestSettingValue, kHighestSettingValue},
    // Its highest value too follows the writing width.
    {"left-margin", &Settings::leftMargin, 0, widestLeftMargin(kNarrowestWriting)},
    {"autosave-count", &Settings::autoSaveCount, 1, kMostAutoSaveCount},
    {"page-length", &Settings::pageLength, 1, kHighestSettingValue},
    {"screen-width", &Settings::screenWidth, kNarrowestWriting, kWidestWriting},
    {"max-lines", &Settings::maxLines, kFewestLines, kTooManyLines - 1},
}};

// Names only; what each accepts is decided in setText. A name added here without a branch there
// would be stored as the printer.
constexpr std::array<std::string_view, 7> kTextSettings{"print-style", "poem-folder", "printer", "verse-margin",
                                                        "rude-words", "screen-position", "language"};

// Returns a view into `text`, not a copy. For "  a b " the first non-blank is at 2 and the last at
// 4, so 3 characters remain: "a b".
std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The first word of `text` and what follows it.
std::pair<std::string_view, std::string_view> firstWord(std::string_view text) {
  // With no blank found the search gives npos, and min turns that into the whole text with nothing
  // after it. The text must come trimmed, since a leading blank would make the first word empty.
  const std::size_t end = std::min(text.find_first_of(kBlanks), text.size());
  return {text.substr(0, end), trimmed(text.substr(end))};
}

// A value in double quotes keeps blanks at its ends; the quotes go.
std::string_view unquoted(std::string_view value) {
  // The size test keeps a single quote mark from counting as both ends. A value of two quote marks
  // becomes empty and is then refused as missing.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
  return value;
}

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

std::string boundsText(int lowest, int highest) {
  // A lowest value at the general limit says nothing useful to the writer, so only the upper bound
  // is named.
  if (lowest == kLowestSettingValue && highest != kHighestSettingValue) return "at most " + std::to_string(highest);
  return std::to_string(lowest) + " to " + std::to_string(highest);
}

// Carries what must outlast a single line: the content so far and the lines of the two settings
// checked at the end. It keeps only a view of the path, so the path's text must outlive it.
class Reader {
 public:
  explicit Reader(std::string_view path) : path_(path) {}

  void readLine(int line, std::string_view text) {
    // Lines that end in CR LF keep the CR after the cut at '\n'. It is not among kBlanks, so it
    // would stick to the value.
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    text = trimmed(text);
    // A # counts only at the start of a line. In "set text-color 7 # red" the value is "7 # red",
    // which is no whole number.
    if (text.empty() || text.front() == '#') return;
    auto [command, rest] = firstWord(text);
    if (command != "set") {
      fail(line, quoted(command) + " is no command: lines are \"set NAME VALUE\" or # comments");
      return;
    }
    auto [name, value] = firstWord(rest);
    if (name.empty()) {
      fail(line, "set needs the name of a setting and its value");
      return;
    }
    value = unquoted(value);
    if (!isSettingName(name)) {
      fail(line, "unknown setting " + quoted(name));
    } else if (value.empty()) {
      fail(line, std::string(name) + " needs a value");
    } else if (const NumberSetting* number = numberSetting(name)) {
      setNumber(line, *number, value);
    } else {
      setText(line, name, value);
    }
  }

  // The bounds that follow the writing width, now that the file is read.
  void checkAgainstWidth() {
    // The width the file gave, or the default if it gave none.
    const int width = content_.values.settings.screenWidth;
    checkAtMost(bellWarningLine_, "bell-warning", content_.values.settings.bellWarning, highestBellWarning(width));
    checkAtMost(leftMarginLine_, "left-margin", content_.values.settings.leftMargin, widestLeftMargin(width));
  }

  SettingsFileContent finish() { return std::move(content_); }

 private:
  static const NumberSetting* numberSetting(std::string_view name) {
    for (const NumberSetting& setting : kNumberSettings)
      if (setting.name == name) return &setting;
    return nullptr;
  }

  static bool isSettingName(std::string_view name) {
    return numberSetting(name) || std::find(kTextSettings.begin(), kTextSettings.end(), name) != kTextSettings.end();
  }

  void setNumber(int line, const NumberSetting& setting, std::string_view value) {
    const std::string name(setting.name);
    // from_chars accepts no leading '+', so one is taken off here. The value is never empty, as
    // readLine has refused that already.
    std::string_view digits = value.front() == '+' ? value.substr(1) : value;
    long long number = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole value must be used up: "12abc" stops at 'a' and fails. "+-5" would pass as -5 once
    // its '+' is gone, hence the last test. A number too long for long long still has all its
    // digits consumed, so it goes on to the bounds message.
    if (end != digits.data() + digits.size() || digits.empty() || (digits.front() == '-' && value.front() == '+')) {
      fail(line, name + ": " + quoted(value) + " is not a whole number");
      return;
    }
    const std::string bounds = boundsText(setting.lowest, setting.highest);
    if (error == std::errc::result_out_of_range || number < setting.lowest || number > setting.highest) {
      fail(line, name + ": " + std::string(value) + " is out of bounds (" + bounds + ")");
      return;
    }
    // The cast loses nothing, since the number now lies between two int bounds.
    content_.values.settings.*setting.field = static_cast<int>(number);
    // When a setting is given twice, the last accepted line is kept, and it matches the value
    // stored.
    if (setting.name == "bell-warning") bellWarningLine_ = line;
    if (setting.name == "left-margin") leftMarginLine_ = line;
  }

  void setText(int line, std::string_view name, std::string_view value) {
    if (name == "print-style") {
      if (const PrintStyle* style = findPrintStyle(upperCasedAscii(value)))
        applyPrintStyle(content_.values.settings, *style);
      else
        fail(line, "print-style: " + quoted(value) + " is no print style (STANDARD, BOLDFACE or ITALICS)");
    } else if (name == "poem-folder") {
      // Only the writer's own "~" is taken; "~name/poems" is refused.
      if (value.front() == '/' || value == "~" || value.substr(0, 2) == "~/") {
        content_.values.poemFolder = value;
        content_.poemFolderLine = line;
      } else {
        fail(line, "poem-folder: " + quoted(value) + " is no absolute path (start it with / or ~/)");
      }
    } else if (name == "verse-margin") {
      const std::string answer = upperCasedAscii(value);
      if (answer == "ON" || answer == "OFF")
        content_.values.settings.verseMargin = answer == "ON";
      else
        fail(line, "verse-margin: " + quoted(value) + " is neither on nor off");
    } else if (name == "rude-words") {
      const std::string answer = upperCasedAscii(value);
      if (answer == "ON" || answer == "OFF")
        content_.values.rudeWords = answer == "ON";
      else
        fail(line, "rude-words: " + quoted(value) + " is neither on nor off");
    } else if (name == "screen-position") {
      const std::string position = lowerCasedAscii(value);
      if (position == "centre" || position == "center" || position == "top-left")
        content_.screenInCorner = position == "top-left";
      else
        fail(line, "screen-position: " + quoted(value) + " is no position (centre or top-left)");
    } else if (name == "language") {
      if (spell::isLanguageName(value))
        content_.values.language = value;
      else
        fail(line, "language: " + quoted(value) + " is no dictionary name (such as en_GB or pl_PL)");
    } else {
      // Only "printer" gets this far, because readLine lets no other unhandled name through.
      content_.printer = value;
    }
  }

  void checkAtMost(int line, std::string_view name, int value, int highest) {
    if (line == 0 || value <= highest) return;
    fail(line, std::string(name) + ": " + std::to_string(value) + " is out of bounds (at most " +
                   std::to_string(highest) + " with screen-width " +
                   std::to_string(content_.values.settings.screenWidth) + ")");
  }

  void fail(int line, const std::string& what) { content_.addError(path_, line, what); }

  std::string_view path_;
  SettingsFileContent content_;
  int bellWarningLine_ = 0;
  int leftMarginLine_ = 0;
};

}  // namespace

void SettingsFileContent::addError(std::string_view path, int line, std::string_view what) {
  std::string text(path);
  if (line > 0) text += ":" + std::to_string(line);
  text += ": ";
  text += what;
  // The path and the values quoted come from outside.
  text = escapeControls(text);
  auto after = std::upper_bound(errors.begin(), errors.end(), line,
                                [](int l, const SettingsFileMistake& m) { return l < m.line; });
  errors.insert(after, SettingsFileMistake{line, std::move(text)});
}

SettingsFileContent parseSettingsFile(std::string_view text, std::string_view path) {
  // Some editors begin a UTF-8 file with a byte-order mark.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  Reader reader(path);
  int line = 0;
  while (!text.empty()) {
    // A last line without '\n' runs to the end of the text. The min below then keeps the removal
    // from going past it.
    const std::size_t end = std::min(text.find('\n'), text.size());
    reader.readLine(++line, text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  reader.checkAgainstWidth();
  return reader.finish();
}

}  // namespace lyra
