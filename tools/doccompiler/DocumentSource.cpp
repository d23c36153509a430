/*
 * Turns the text of a document source into pages of line segments and links, and stops at the
 * first mistake with its source line. A line is either a directive, which changes the open page's
 * layout or the defaults, or text, whose markup is split into segments while its links are added
 * to the page. A page is checked as a whole when the next @page, @defaults or the end of the text
 * closes it, so settings may follow the text they affect. lineBytes flattens a finished line to
 * screen bytes and also serves the length check made at that point.
 */
#include "DocumentSource.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <set>
#include <sstream>

#include "console/Cp437.h"
#include "console/Unicode.h"

namespace lyra::doc {

// The base class gets the full text as FILE:LINE: message, and the parts are kept for the
// accessors. The base is built before the members, so fileName is still whole there and is moved
// from only afterwards.
SourceError::SourceError(std::string fileName, int line, const std::string& message)
    : std::runtime_error(fileName + ":" + std::to_string(line) + ": " + message),
      fileName_(std::move(fileName)),
      line_(line),
      message_(message) {}

namespace {

// Limits for the outer edge of a window, with its frame and shadow included.
constexpr int kScreenCols = 80;
constexpr int kScreenRows = 25;
constexpr int kMaxPageLines = 255;
constexpr int kMaxPageLinks = 255;
constexpr std::size_t kMaxLineBytes = 154;  // longest unpacked line the viewer provides for

// The index is the colour's number in an attribute byte: 0..7 may be a background, 8..15 only a
// foreground.
constexpr std::array<const char*, 16> kColorNames = {
    "black",     "blue",       "green",       "cyan",       "red",       "magenta",
    "gold",      "white",      "dark-grey",   "light-blue", "light-green", "light-cyan",
    "light-red", "light-magenta", "yellow",   "bright-white"};

std::vector<std::string> splitWords(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The cast to unsigned char keeps bytes of 0x80 and above from reaching tolower as negative
// values, which it does not accept.
std::string lowered(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The whole string must be the number: from_chars skips no blanks and takes no '+', so 12a and an
// empty string give nullopt, as does a value too large for int. A minus sign is accepted, so the
// range is left to the caller.
std::optional<int> parseNumber(const std::string& s) {
  int value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

std::optional<int> colorNumber(const std::string& name) {
  for (std::size_t i = 0; i < kColorNames.size(); ++i)
    if (lowered(name) == kColorNames[i]) return static_cast<int>(i);
  return std::nullopt;
}

// The range 58..64 is : ; < = > ? @, which joins the digits to the capitals. All keys are below
// 128, so one fits the single byte kept in a link.
bool isHotKey(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || (c >= 58 && c <= 64); }

// A name made only of digits is refused because parseLink reads such a target as a page number,
// and next and back because they are targets of their own. Both places compare exactly, so Next is
// an ordinary name.
bool isValidPageName(const std::string& name) {
  if (name.empty()) return false;
  bool hasNonDigit = false;
  for (char c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
    if (!std::isdigit(static_cast<unsigned char>(c))) hasNonDigit = true;
  }
  return hasNonDigit && name != "next" && name != "back";
}

// Decodes UTF-8; a malformed sequence gives nullopt.
// The screen byte of a source character. The control bytes are taken only
// for the glyphs a document may show (arrows, triangles, bullets): the
// byte 0 is the colour change, CR and LF end lines, and the rest mean
// nothing a page should hold.
std::optional<std::uint8_t> toCp437(char32_t c) {
  // The ordinary mapping goes first; a character it lacks is looked up as a control byte and
  // accepted only if that byte is in the list.
  if (std::optional<std::uint8_t> byte = cp437::fromUnicode(c)) return byte;
  static constexpr std::string_view kShownControls = "\x01\x03\x04\x05\x06\x07\x0E\x0F\x10\x11\x12\x18\x19\x1A\x1B\x1D\x1E\x1F\x7F";
  const std::optional<std::uint8_t> byte = cp437::byteOf(c);
  if (byte && kShownControls.find(static_cast<char>(*byte)) != std::string_view::npos) return byte;
  return std::nullopt;
}

// Pads to four hex digits, so a line feed would read U+000A and the euro sign U+20AC.
std::string describeChar(char32_t c) {
  std::ostringstream s;
  s << "U+" << std::hex << std::uppercase;
  s.width(4);
  s.fill('0');
  s << static_cast<unsigned>(c);
  return s.str();
}

// Reads the source line by line, with mode_ telling where settings go: to defaults_ in kDefaults,
// to page_.layout in kPage, and nowhere in kStart. The open page is built in page_ and moves into
// document_ once finishPage has checked it. An object serves for one parse, which moves the
// document out, and text_ is a reference, so the string must outlive that call.
class SourceParser {
 public:
  SourceParser(const std::string& text, const std::string& fileName) : text_(text) {
    document_.fileName = fileName;
  }

  SourceDocument parse() {
    std::istringstream in(text_);
    std::string raw;
    while (std::getline(in, raw)) {
      ++lineNo_;
      // getline removes only the LF; dropping a CR here makes sources with either line ending read
      // alike.
      if (!raw.empty() && raw.back() == '\r') raw.pop_back();
      handleLine(raw);
    }
    // No directive follows the last page to close it, so it is checked and stored here.
    finishPage();
    if (document_.pages.empty()) fail(std::max(lineNo_, 1), "the document has no pages (start one with @page NAME)");
    return std::move(document_);
  }

 private:
  enum class Mode { kStart, kDefaults, kPage };

  [[noreturn]] void fail(int line, const std::string& message) const {
    throw SourceError(document_.fileName, line, message);
  }
  [[noreturn]] void fail(const std::string& message) const { fail(lineNo_, message); }

  // Outside a page this gives defaults_, even in kStart, so handleDirective must rule out kStart
  // before it asks for a layout.
  PageLayout& layout() { return mode_ == Mode::kPage ? page_.layout : defaults_; }

  void handleLine(const std::string& raw) {
    // The doubled mark is tested first because it also begins with '@': @@home becomes the text
    // @home, while @home alone is taken as a directive.
    if (raw.rfind("@@", 0) == 0) return addTextLine(raw.substr(1));
    if (!raw.empty() && raw[0] == '@') return handleDirective(raw.substr(1));
    addTextLine(raw);
  }

  void handleDirective(const std::string& body) {
    std::vector<std::string> words = splitWords(body);
    // A lone '@' has no words and is skipped as well.
    if (words.empty() || words[0][0] == '#') return;  // @# starts a comment
    const std::string name = lowered(words[0]);
    std::vector<std::string> args(words.begin() + 1, words.end());
    if (name == "page") return startPage(args);
    if (name == "defaults") return startDefaults(args);
    // @page and @defaults are handled above because they may stand anywhere; a setting needs an
    // open page or a defaults block to write to.
    if (mode_ == Mode::kStart) fail("'@" + words[0] + "' must stand inside @page or @defaults");
    if (name == "window") return setWindow(args);
    if (name == "frame") return setFrame(args);
    if (name == "frame-color") return setAttr(args, layout().frameAttr);
    if (name == "text-color") return setAttr(args, layout().textAttr);
    if (name == "link-color") return setAttr(args, layout().linkAttr);
    if (name == "selected-color") return setAttr(args, layout().selectedAttr);
    if (name == "overlay") return setFlag(args, layout().overlay, "@overlay");
    if (name == "continues") return setFlag(args, layout().hasNextPage, "@continues");
    if (name == "history") return setHistory(args);
    if (name == "default-link") return setDefaultLink(args);
    fail("unknown setting '@" + words[0] + "'");
  }

  void expectArgs(const std::vector<std::string>& args, std::size_t count, const char* usage) const {
    if (args.size() != count) fail(std::string("expected ") + usage);
  }

  void startPage(const std::vector<std::string>& args) {
    expectArgs(args, 1, "@page NAME");
    // Closing the page before comes first, since page_ is about to be overwritten; its mistakes
    // are therefore reported ahead of a bad new name.
    finishPage();
    const std::string& name = args[0];
    if (!isValidPageName(name))
      fail("'" + name + "' cannot name a page: use letters, digits, '-' and '_', not only digits, "
           "and not 'next' or 'back'");
    // insert reports false for a name already in the set. Case counts, so Main and main are two
    // pages.
    if (!pageNames_.insert(name).second) fail("a page named '" + name + "' already exists");
    page_ = SourcePage{};
    page_.name = name;
    page_.sourceLine = lineNo_;
    // The defaults are copied, so a later @defaults block changes only pages that start after it.
    page_.layout = defaults_;
    mode_ = Mode::kPage;
  }

  // Values from an earlier block stay in force, because defaults_ is not reset: a second block
  // changes just the settings it gives.
  void startDefaults(const std::vector<std::string>& args) {
    expectArgs(args, 0, "@defaults with nothing after it");
    finishPage();
    mode_ = Mode::kDefaults;
  }

  // @window LEFT TOP COLSxROWS, where LEFT and TOP may be "center".
  void setWindow(const std::vector<std::string>& args) {
    expectArgs(args, 3, "@window LEFT TOP COLUMNSxROWS (LEFT and TOP may be 'center')");
    PageLayout& l = layout();
    // A number also clears the centring flag, so a page can override a centred default. When
    // centring, pos keeps its old value, and placeWindow replaces it once size and shadow are
    // final.
    auto place = [&](const std::string& s, int& pos, bool& center) {
      if (lowered(s) == "center") {
        center = true;
        return;
      }
      std::optional<int> n = parseNumber(s);
      if (!n || *n < 1) fail("window position '" + s + "' is neither a number from 1 nor 'center'");
      pos = *n;
      center = false;
    };
    place(args[0], l.frameLeft, l.centerLeft);
    place(args[1], l.frameTop, l.centerTop);
    // Searching the lowered copy lets 60X18 pass too; lowering keeps the length, so the position
    // also holds for args[2]. In 60x18 it is 2, which gives 60 columns and 18 rows.
    std::size_t x = lowered(args[2]).find('x');
    std::optional<int> cols = x == std::string::npos ? std::nullopt : parseNumber(args[2].substr(0, x));
    std::optional<int> rows = x == std::string::npos ? std::nullopt : parseNumber(args[2].substr(x + 1));
    if (!cols || !rows || *cols < 1 || *rows < 1)
      fail("window size '" + args[2] + "' must be COLUMNSxROWS, each at least 1, such as 60x18");
    l.textCols = *cols;
    l.textRows = *rows;
    l.windowLine = lineNo_;
  }

  // @frame STYLE [shadow]
  void setFrame(const std::vector<std::string>& args) {
    if (args.empty() || args.size() > 2 || (args.size() == 2 && lowered(args[1]) != "shadow"))
      fail("expected @frame STYLE [shadow]");
    static const std::array<const char*, 4> kStyles = {"single", "double", "double-horizontal",
                                                      "double-vertical"};
    std::string style = lowered(args[0]);
    // 0 means no name matched. The names give 1..4 and a number goes into the same field, so
    // double and 2 are one style.
    int number = 0;
    for (std::size_t i = 0; i < kStyles.size(); ++i)
      if (style == kStyles[i]) number = static_cast<int>(i) + 1;
    if (number == 0) {
      std::optional<int> n = parseNumber(style);
      if (!n || *n < 1 || *n > 255)
        fail("frame style '" + args[0] +
             "' is not single, double, double-horizontal, double-vertical or a character code 1..255");
      number = *n;
    }
    layout().frameStyle = number;
    // Leaving the word out turns the shadow off, even where the defaults have it on.
    layout().shadow = args.size() == 2;
    // The shadow enlarges the area that placeWindow checks, so this line can be the one that
    // pushes a window off the screen.
    layout().windowLine = lineNo_;
  }

  // An attribute: two hex digits, or FOREGROUND on BACKGROUND [blinking].
  std::uint8_t parseAttr(const std::vector<std::string>& words) const {
    if (words.size() == 1 && words[0].size() == 2 && std::isxdigit(static_cast<unsigned char>(words[0][0])) &&
        std::isxdigit(static_cast<unsigned char>(words[0][1])))
      return static_cast<std::uint8_t>(std::stoi(words[0], nullptr, 16));
    bool blinking = words.size() == 4 && lowered(words[3]) == "blinking";
    if ((words.size() != 3 && !blinking) || lowered(words[1]) != "on")
      fail("a colour is two hex digits (such as 1E) or FOREGROUND on BACKGROUND [blinking]");
    std::optional<int> fg = colorNumber(words[0]);
    std::optional<int> bg = colorNumber(words[2]);
    if (!fg) fail("unknown colour '" + words[0] + "'");
    if (!bg) fail("unknown colour '" + words[2] + "'");
    // The background sits in bits 4 to 6; a number above 7 would spill into bit 7, which marks
    // blinking.
    if (*bg > 7) fail("background '" + words[2] + "' is not one of the eight background colours black..white");
    // yellow on blue is 14 | (1 << 4) = 0x1E, the same as writing 1E; with blinking it becomes
    // 0x9E.
    return static_cast<std::uint8_t>(*fg | (*bg << 4) | (blinking ? 0x80 : 0));
  }

  void setAttr(const std::vector<std::string>& args, std::uint8_t& attr) {
    if (args.empty()) fail("expected a colour after the setting");
    attr = parseAttr(args);
  }

  void setFlag(const std::vector<std::string>& args, bool& flag, const char* name) {
    // A setting without a value means on; off is there to undo a default.
    if (args.empty() || lowered(args[0]) == "on") {
      flag = true;
    } else if (args.size() == 1 && lowered(args[0]) == "off") {
      flag = false;
    } else {
      fail(std::string("expected ") + name + " [on|off]");
    }
  }

  void setHistory(const std::vector<std::string>& args) {
    expectArgs(args, 1, "@history none|page|previous");
    // The position in this list is the stored mode: none is 0, page 1 and previous 2.
    static const std::array<const char*, 3> kModes = {"none", "page", "previous"};
    for (std::size_t i = 0; i < kModes.size(); ++i) {
      if (lowered(args[0]) == kModes[i]) {
        layout().historyMode = static_cast<int>(i);
        return;
      }
    }
    fail("history '" + args[0] + "' is not none, page or previous");
  }

  // Only the range is checked here, since more links may still follow; checkLines compares the
  // number with the page's link count when the page closes.
  void setDefaultLink(const std::vector<std::string>& args) {
    expectArgs(args, 1, "@default-link NUMBER (0 for none)");
    std::optional<int> n = parseNumber(args[0]);
    if (!n || *n < 0 || *n > kMaxPageLinks) fail("default link '" + args[0] + "' is not a number 0..255");
    layout().defaultLink = *n;
    layout().defaultLinkLine = lineNo_;
  }

  void addTextLine(const std::string& raw) {
    // Trailing blanks go first, so a line of nothing but blanks counts as empty and is allowed
    // outside a page. Blanks at the end of a marked stretch survive, because its '}' follows them.
    std::string text = raw;
    while (!text.empty() && text.back() == ' ') text.pop_back();
    if (mode_ != Mode::kPage) {
      if (text.empty()) return;
      fail(mode_ == Mode::kStart ? "text before the first @page" : "text inside @defaults (start a page with @page NAME)");
    }
    std::optional<std::u32string> chars = unicode::fromUtf8(text);
    if (!chars) fail("the line is not valid UTF-8");
    // parseMarkup runs before the line is added, and parseLink relies on this when it takes
    // lines.size() + 1 as the number of the current line.
    page_.lines.push_back(PageLine{parseMarkup(*chars), lineNo_});
  }

  std::uint8_t screenByte(char32_t c) const {
    if (c == '\t') fail("tab character: use blanks to line text up");
    std::optional<std::uint8_t> b = toCp437(c);
    if (!b) fail("character " + describeChar(c) + " has no form on the screen's character set");
    return *b;
  }

  Bytes screenBytes(const std::u32string& text) const {
    Bytes out;
    for (char32_t c : text) out.push_back(screenByte(c));
    return out;
  }

  // Text with {text|K>target} links and {text|#colour} stretches; {{ and }}
  // stand for braces.
  std::vector<LineSegment> parseMarkup(const std::u32string& line) {
    // The last segment is always a plain one for appendPlain to write to: one exists from the
    // start and a fresh one follows each marked stretch. A line that opens with a link therefore
    // begins with an empty segment.
    std::vector<LineSegment> segments(1);
    // Counts what the reader sees, not source characters: a doubled brace adds one, and a marked
    // stretch adds only its label.
    int column = 0;  // visible characters so far
    for (std::size_t i = 0; i < line.size(); ++i) {
      char32_t c = line[i];
      bool doubled = i + 1 < line.size() && line[i + 1] == c;
      // Doubled braces must be tried first, or the first of {{ would open a stretch. In {{{a|#red}
      // the first two give a brace and the third opens the stretch.
      if ((c == '{' || c == '}') && doubled) {
        appendPlain(segments, '{' == c ? '{' : '}');
        ++i;
        ++column;
      } else if (c == '}') {
        fail("'}' without a '{' before it (write }} for a brace)");
      } else if (c == '{') {
        std::size_t close = line.find('}', i + 1);
        std::size_t nested = line.find('{', i + 1);
        if (close == std::u32string::npos)
          fail("'{' is not closed on this line: a link or coloured stretch must end on the line where it starts");
        // Without a further '{', nested is npos, the largest value, so the test does not fire.
        if (nested < close) fail("a '{' inside marked text: links and coloured stretches do not nest");
        // In ab{Next|N>next} the inner text is Next|N>next and column is 2, so the link is
        // recorded at column 3 with length 4, and column goes on from 6.
        LineSegment marked = parseMarked(line.substr(i + 1, close - i - 1), column);
        column += static_cast<int>(marked.text.size());
        segments.push_back(std::move(marked));
        segments.emplace_back();
        i = close;
      } else {
        appendPlain(segments, screenByte(c));
        ++column;
      }
    }
    return segments;
  }

  static void appendPlain(std::vector<LineSegment>& segments, std::uint8_t b) { segments.back().text.push_back(b); }

  LineSegment parseMarked(const std::u32string& inner, int columnBefore) {
    // The last bar divides label from markup, so a label may itself contain '|'.
    std::size_t bar = inner.rfind('|');
    if (bar == std::u32string::npos)
      fail("marked text needs '|' and then a link (K>target) or a colour (#colour)");
    std::u32string label = inner.substr(0, bar);
    std::u32string markup = inner.substr(bar + 1);
    if (label.empty()) fail("marked text is empty");
    LineSegment segment;
    segment.text = screenBytes(label);
    // '#' is not a hot key, so a colour cannot be mistaken for a link.
    if (!markup.empty() && markup[0] == '#') {
      std::string color(markup.begin() + 1, markup.end());
      segment.kind = LineSegment::Kind::kColored;
      segment.attr = parseStretchColor(color);
      // Must agree with parseStretchColor, where two characters are a whole attribute; no colour
      // name is that short.
      segment.foregroundOnly = color.size() != 2;
      return segment;
    }
    segment.kind = LineSegment::Kind::kLink;
    page_.links.push_back(parseLink(markup, columnBefore + 1, static_cast<int>(label.size())));
    return segment;
  }

  // #HH gives the whole attribute; #name only a foreground, shown on the
  // page's text background.
  std::uint8_t parseStretchColor(const std::string& markup) const {
    if (markup.size() == 2 && std::isxdigit(static_cast<unsigned char>(markup[0])) &&
        std::isxdigit(static_cast<unsigned char>(markup[1])))
      return static_cast<std::uint8_t>(std::stoi(markup, nullptr, 16));
    std::optional<int> fg = colorNumber(markup);
    if (!fg) fail("colour '#" + markup + "' is neither two hex digits nor a colour name");
    return static_cast<std::uint8_t>(*fg);
  }

  // Tries the words next and back, then a number, and takes anything else as a page name. Whether
  // the page exists is not asked here, so a link may point to a page further down the source.
  PageLink parseLink(const std::u32string& markup, int column, int length) const {
    // Three characters are the least a link can have: the key, '>' and one character of target.
    // The key may be '>' itself, as in >>next.
    if (markup.size() < 3 || markup[1] != '>')
      fail("a link is written {text|K>target}: a hot key, '>', and a page name, a page number, next or back");
    if (!isHotKey(markup[0]))
      fail("hot key '" + std::string(1, static_cast<char>(markup[0] < 128 ? markup[0] : '?')) +
           "' is not a capital letter, a digit or one of : ; < = > ? @");
    std::string target(markup.begin() + 2, markup.end());
    PageLink link;
    // Counts lines of the page, not of the source: comments and settings between text lines do not
    // add to it.
    link.lineNo = static_cast<int>(page_.lines.size()) + 1;
    link.column = column;
    link.length = length;
    link.hotKey = static_cast<std::uint8_t>(markup[0]);
    link.sourceLine = lineNo_;
    if (target == "next") {
      link.target.kind = LinkTarget::Kind::kNextPage;
    } else if (target == "back") {
      link.target.kind = LinkTarget::Kind::kBack;
    } else if (std::optional<int> n = parseNumber(target)) {
      link.target.kind = LinkTarget::Kind::kPageNumber;
      link.target.pageNumber = *n;
    } else {
      link.target.kind = LinkTarget::Kind::kPageName;
      link.target.pageName = target;
    }
    return link;
  }

  // Settles centred positions, then checks the outer edge: one frame cell on each side, plus two
  // columns and one row for a shadow. The default 60x18 without shadow gets left (80 - 62) / 2 + 1
  // = 10 and right 10 + 60 + 1 = 71, top (25 - 20) / 2 + 1 = 3 and bottom 22.
  void placeWindow(PageLayout& l) const {
    int shadowCols = l.shadow ? 2 : 0;
    int shadowRows = l.shadow ? 1 : 0;
    // The maximum keeps a window that is too wide from starting left of column 1; the check of its
    // right edge then refuses it.
    if (l.centerLeft) l.frameLeft = std::max(1, (kScreenCols - (l.textCols + 2 + shadowCols)) / 2 + 1);
    if (l.centerTop) l.frameTop = std::max(1, (kScreenRows - (l.textRows + 2 + shadowRows)) / 2 + 1);
    int right = l.frameLeft + l.textCols + 1 + shadowCols;
    int bottom = l.frameTop + l.textRows + 1 + shadowRows;
    // The line may belong to @defaults; when neither @window nor @frame was given, the page's own
    // line is named.
    int where = l.windowLine > 0 ? l.windowLine : page_.sourceLine;
    if (right > kScreenCols || bottom > kScreenRows)
      fail(where, "the window of page '" + page_.name + "' runs off the screen" +
                      (l.shadow ? " with its shadow" : "") + ": it reaches column " + std::to_string(right) +
                      " and row " + std::to_string(bottom) + " of 80x25");
  }

  // A hot key takes the reader to one place: two links of a page may share
  // a key only when they go to the same page.
  void checkHotKeysLeadOnePlace() const {
    for (std::size_t i = 0; i < page_.links.size(); ++i) {
      for (std::size_t j = 0; j < i; ++j) {
        const PageLink& earlier = page_.links[j];
        const PageLink& later = page_.links[i];
        if (earlier.hotKey != later.hotKey || sameTarget(earlier.target, later.target)) continue;
        fail(later.sourceLine, "hot key '" + std::string(1, static_cast<char>(later.hotKey)) +
                                   "' is taken on page '" + page_.name + "' by a link to another place (line " +
                                   std::to_string(earlier.sourceLine) + ")");
      }
    }
  }

  // Targets are compared as written, so one page reached by name and by number counts as two
  // places. Fields that a kind does not use keep their initial values and cannot make equal
  // targets differ.
  static bool sameTarget(const LinkTarget& a, const LinkTarget& b) {
    return a.kind == b.kind && a.pageName == b.pageName && a.pageNumber == b.pageNumber;
  }

  void checkLines() const {
    const PageLayout& l = page_.layout;
    // Index 255 is the first line too many, so the message points there; the link check below
    // works the same way.
    if (page_.lines.size() > kMaxPageLines)
      fail(page_.lines[kMaxPageLines].sourceLine, "page '" + page_.name + "' has more than 255 lines");
    if (page_.links.size() > kMaxPageLinks)
      fail(page_.links[kMaxPageLinks].sourceLine, "page '" + page_.name + "' has more than 255 links");
    checkHotKeysLeadOnePlace();
    for (const PageLink& link : page_.links) {
      // Columns count from 1, hence the - 1: a link of 4 characters at column 58 ends in 61 and
      // does not fit a window of 60.
      int lastColumn = link.column + link.length - 1;
      if (lastColumn > l.textCols)
        fail(link.sourceLine, "a link ends in column " + std::to_string(lastColumn) + ", outside its line of " +
                                  std::to_string(l.textCols) + " columns");
    }
    for (const PageLine& line : page_.lines) {
      std::size_t visible = 0;
      for (const LineSegment& s : line.segments) visible += s.text.size();
      if (visible > static_cast<std::size_t>(l.textCols))
        fail(line.sourceLine, "the line is " + std::to_string(visible) + " characters long; its window is " +
                                  std::to_string(l.textCols) + " wide");
      // Each link or coloured stretch adds four bytes that take no room on the screen. A line of
      // 78 characters with 19 of them needs 78 + 76 = 154 and fits; one more makes it 158.
      std::size_t stored = lineBytes(line, l).size();
      if (stored > kMaxLineBytes)
        fail(line.sourceLine, "the line needs " + std::to_string(stored) +
                                  " bytes with its colour changes; at most 154 fit");
    }
    // The unset value -1 passes here and is replaced in finishPage.
    if (l.defaultLink > static_cast<int>(page_.links.size()))
      fail(l.defaultLinkLine, "default link " + std::to_string(l.defaultLink) + " but page '" + page_.name +
                                  "' has " + std::to_string(page_.links.size()) + " links");
  }

  void finishPage() {
    // Makes the call harmless when no page is open, as before the first @page.
    if (mode_ != Mode::kPage) return;
    // A line with a marked stretch has at least three segments, so a single empty one is a blank
    // line. They go before the checks and do not count towards the 255 lines.
    while (!page_.lines.empty() && page_.lines.back().segments.size() == 1 &&
           page_.lines.back().segments[0].text.empty())
      page_.lines.pop_back();  // blank lines before the next page only separate pages
    placeWindow(page_.layout);
    checkLines();
    // Links are numbered from 1 and 0 stands for none. Only the page's copy changes, so defaults_
    // keeps -1 for later pages.
    if (page_.layout.defaultLink < 0) page_.layout.defaultLink = page_.links.empty() ? 0 : 1;
    document_.pages.push_back(std::move(page_));
    // page_ has been moved from; kStart keeps settings and text away from it until startPage
    // assigns a fresh one.
    mode_ = Mode::kStart;
  }

  const std::string& text_;
  SourceDocument document_;
  PageLayout defaults_;
  SourcePage page_;
  Mode mode_ = Mode::kStart;
  std::set<std::string> pageNames_;
  int lineNo_ = 0;
};

}  // namespace

Bytes lineBytes(const PageLine& line, const PageLayout& layout) {
  Bytes out;
  for (const LineSegment& s : line.segments) {
    if (s.kind == LineSegment::Kind::kPlain) {
      out.insert(out.end(), s.text.begin(), s.text.end());
      continue;
    }
    // With the default colours a link labelled Go becomes 00 1E 47 6F 00 17: change to the link
    // colour, the text, change back. The change back is written even at the end of a line.
    out.push_back(0);
    std::uint8_t attr = s.attr;
    if (s.kind == LineSegment::Kind::kLink) attr = layout.linkAttr;
    // Keeps the background half of the text colour: light-red, 12, on 0x17 gives 0x10 | 0x0C =
    // 0x1C.
    if (s.foregroundOnly) attr = static_cast<std::uint8_t>((layout.textAttr & 0xF0) | s.attr);
    out.push_back(attr);
    out.insert(out.end(), s.text.begin(), s.text.end());
    out.push_back(0);
    out.push_back(layout.textAttr);
  }
  return out;
}

SourceDocument parseSource(const std::string& text, const std::string& fileName) {
  return SourceParser(text, fileName).parse();
}

}  // namespace lyra::doc
