#include "scansion/ScansionScreen.h"

#include <algorithm>

#include "console/ClippedText.h"
#include "console/KeyCodes.h"
#include "console/OptionPanel.h"
#include "core/Program.h"
#include "core/WritingBox.h"
#include "metre/LineScansion.h"

namespace lyra {

namespace {

constexpr std::size_t kMostStanzaLines = 8;
constexpr int kFirstLineRow = 4;  // marks of line 1; its text on the row below
constexpr int kLastLineRow = 19;
constexpr int kTextColumn = 3;
constexpr int kLastColumn = 79;   // inside the frame
// The metre and departures need this many columns right of the text.
constexpr int kInfoWidth = 25;
constexpr int kGuessedColor = 14;

bool isBlankLine(const PoemLine& text) { return text.find_first_not_of(U' ') == PoemLine::npos; }

PoemLine withoutTrailingBlanks(const PoemLine& text) {
  const std::size_t end = text.find_last_not_of(U' ');
  return end == PoemLine::npos ? PoemLine() : text.substr(0, end + 1);
}

std::string joined(const std::vector<std::string>& parts, const char* between) {
  std::string out;
  for (const std::string& part : parts) out += (out.empty() ? "" : between) + part;
  return out;
}

// The marks row of a line: a mark over each syllable, a bar before each
// foot but the first where the gap between syllables leaves room for it.
std::string marksRow(const metre::LineScan& scan, std::size_t width) {
  std::string row(width, ' ');
  for (const metre::ScannedSyllable& s : scan.syllables)
    if (s.column >= 0 && static_cast<std::size_t>(s.column) < width) row[static_cast<std::size_t>(s.column)] = s.mark;
  for (std::size_t k = 1; k < scan.footStarts.size(); ++k) {
    const int at = scan.syllables[static_cast<std::size_t>(scan.footStarts[k])].boundaryColumn;
    if (at >= 0 && static_cast<std::size_t>(at) < width && row[static_cast<std::size_t>(at)] == ' ')
      row[static_cast<std::size_t>(at)] = '|';
  }
  return row;
}

std::string feetLineOf(const metre::StanzaScan& stanza) {
  std::vector<std::string> feet;
  for (const metre::LineScan& line : stanza.lines)
    if (line.foot) feet.push_back(std::to_string(line.feet));
  return joined(feet, ",");
}

// The count and metre of a line ("10 iambic pentameter"), and its
// departures.
std::string infoOf(const metre::LineScan& scan) {
  if (scan.syllables.empty()) return {};
  std::string info = std::to_string(scan.syllableCount());
  if (info.size() == 1) info.insert(0, " ");
  return info + " " + (scan.foot ? scan.metreName() : std::string("no metre"));
}

// The scansion's text is Latin-1, one byte a character: as Unicode each
// byte is the character of the same number (zéphyrine stays zéphyrine).
std::u32string fromLatin1(std::string_view text) {
  std::u32string out;
  for (unsigned char c : text) out += static_cast<char32_t>(c);
  return out;
}

void showMarks(Program& program, int row, const metre::LineScan& scan, std::size_t width) {
  Console& c = program.console;
  const Settings& s = program.settings;
  c.printAt(row, kTextColumn, marksRow(scan, width));
  // Marks of words sounded out from their letters stand out.
  c.setColors(kGuessedColor, s.backColor);
  for (const metre::ScannedSyllable& syllable : scan.syllables)
    if (syllable.guessed && static_cast<std::size_t>(syllable.column) < width)
      c.printAt(row, kTextColumn + syllable.column, std::string(1, syllable.mark));
  c.setColors(s.textColor, s.backColor);
}

// A line beside its count and metre (marks row) and departures (text row).
void showLineBeside(Program& program, int row, const PoemLine& text, const metre::LineScan& scan, int infoColumn) {
  Console& c = program.console;
  const std::size_t width = static_cast<std::size_t>(infoColumn - 1 - kTextColumn);
  showMarks(program, row, scan, width);
  c.printAt(row + 1, kTextColumn, text.substr(0, std::min(text.size(), width)));
  const std::size_t room = static_cast<std::size_t>(kLastColumn - infoColumn + 1);
  c.printAt(row, infoColumn, infoOf(scan).substr(0, room));
  const std::string departures = "   " + joined(scan.departures, ", ");
  c.printAt(row + 1, infoColumn, departures.substr(0, room));
}

// A line too long for its count and metre beside it: the line whole, and
// under it its count, metre and departures; without a row to spare, the
// count alone at the end of the marks row.
void showLineOver(Program& program, int row, const PoemLine& text, const metre::LineScan& scan, bool infoRow) {
  Console& c = program.console;
  const std::size_t width = static_cast<std::size_t>(kLastColumn - kTextColumn + 1);
  showMarks(program, row, scan, width);
  c.printAt(row + 1, kTextColumn, text.substr(0, std::min(text.size(), width)));
  if (infoRow) {
    std::string info = "   " + infoOf(scan);
    if (!scan.departures.empty()) info += "   " + joined(scan.departures, ", ");
    c.printAt(row + 2, kTextColumn, info.substr(0, width));
  } else if (!scan.syllables.empty() && text.size() + 3 <= width) {
    c.printAt(row, kLastColumn - 1, infoOf(scan).substr(0, 2));
  }
}

void showStanza(Program& program, const std::vector<PoemLine>& texts, const metre::StanzaScan& stanza,
                const std::string& feetLine) {
  Console& c = program.console;
  openPanel(program.console, program.settings, 1, 1, 24, 80);
  const std::string title =
      "SCANSION  -  " + (stanza.metreName.empty() ? std::string("no regular metre") : stanza.metreName);
  c.printAt(2, std::max(2, (80 - static_cast<int>(title.size())) / 2), title);

  // The count and metre stand right of the lines that leave them room;
  // a longer line is shown whole, with them on a row of their own under it
  // while the rows last.
  const int widestInfoColumn = kLastColumn - kInfoWidth + 1;
  const int widestBeside = widestInfoColumn - 1 - kTextColumn;
  std::size_t longestBeside = 0;
  int rowsLeft = kLastLineRow - kFirstLineRow + 1 - 2 * static_cast<int>(texts.size());
  for (const PoemLine& text : texts)
    if (static_cast<int>(text.size()) <= widestBeside) longestBeside = std::max(longestBeside, text.size());
  const int infoColumn = std::min(kTextColumn + static_cast<int>(longestBeside) + 2, widestInfoColumn);
  int row = kFirstLineRow;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (static_cast<int>(texts[i].size()) <= widestBeside) {
      showLineBeside(program, row, texts[i], stanza.lines[i], infoColumn);
      row += 2;
      continue;
    }
    const bool infoRow = rowsLeft > 0;
    showLineOver(program, row, texts[i], stanza.lines[i], infoRow);
    row += infoRow ? 3 : 2;
    rowsLeft -= infoRow ? 1 : 0;
  }

  c.printAt(20, 3, "/ stressed   x unstressed   ` secondary or doubtful   | between feet");
  std::vector<std::string> guessed;
  for (const metre::LineScan& line : stanza.lines)
    for (const std::string& word : line.guessedWords) guessed.push_back(word);
  if (!guessed.empty()) {
    c.setColors(kGuessedColor, program.settings.backColor);
    printClipped(c, 21, 3, U"Guessed from their letters: " + fromLatin1(joined(guessed, ", ")), 21);
    c.setColors(program.settings.textColor, program.settings.backColor);
  }
  if (!feetLine.empty())
    printClipped(c, 22, 3, "Enter - keep " + feetLine + " as the metric feet / line", 22);
  c.printAt(23, 3, "Esc   - return to the poem");
}

}  // namespace

std::string metreTextOf(const PoemLine& poemLine) {
  std::string text;
  text.reserve(poemLine.size());
  for (const char32_t shown : poemLine)
    text += shown == U'\u2019' ? '\'' : shown >= 0x20 && shown <= 0xFF ? static_cast<char>(shown) : ' ';
  return text;
}

std::vector<int> stanzaLinesAt(const PoemBuffer& poem, int line) {
  const auto blank = [&](int n) { return isBlankLine(poem.lineAt(n)); };
  const int last = poem.lineCount;
  line = std::clamp(line, 1, std::max(last, 1));
  if (blank(line)) {
    int above = line;
    while (above >= 1 && blank(above)) --above;
    if (above >= 1) {
      line = above;
    } else {
      while (line <= last && blank(line)) ++line;
      if (line > last) return {};
    }
  }
  int first = line, end = line;
  while (first > 1 && !blank(first - 1)) --first;
  while (end < last && !blank(end + 1)) ++end;
  const int most = static_cast<int>(kMostStanzaLines);
  if (end - first + 1 > most) {
    if (line >= first + most) first = line - most + 1;
    end = first + most - 1;
  }
  std::vector<int> lines;
  for (int n = first; n <= end; ++n) lines.push_back(n);
  return lines;
}

void showScansion(Program& program) {
  std::vector<PoemLine> texts;
  std::vector<std::string> metreTexts;
  for (int n : stanzaLinesAt(program.poem, program.editor.currentLine())) {
    texts.push_back(withoutTrailingBlanks(program.poem.lineAt(n)));
    metreTexts.push_back(metreTextOf(texts.back()));
  }
  const metre::PronunciationData& data = program.pronunciations.get(program.settings.programDir);
  const metre::StanzaScan stanza = metre::scanStanza(metreTexts, &data);
  const std::string feetLine = feetLineOf(stanza);
  showStanza(program, texts, stanza, feetLine);
  for (;;) {
    const RawKey key = program.console.waitKeyPress();
    if (key.character == kKeyEnter) {
      if (!feetLine.empty()) {
        program.aids.feetLine = feetLine;
        program.aids.aidsOn = 1;
      }
      break;
    }
    if (key.character == kKeyEsc) break;
  }
  // The verse margin goes on reading the data; without it, nothing does.
  if (!program.settings.verseMargin) program.pronunciations.release();
  redrawWritingBox(program);
}

}  // namespace lyra
