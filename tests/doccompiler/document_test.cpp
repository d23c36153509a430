// Checks of the shipped instruction document: it is built from its source,
// every link leads somewhere real, and every page fits its window and the
// screen.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "DocumentCompiler.h"
#include "support/doccompiler_reader.h"

namespace lyra {
namespace {

const std::string kSourcePath = std::string(LYRAFORM_SOURCE_DIR) + "/tools/doccompiler/document/LyraTutr.txt";
// The compiled file is taken from the build's data directory and the source from the source tree,
// both through macros the build has to define.
const std::string kShippedPath = std::string(LYRAFORM_BUILD_DATA_DIR) + "/LyraTutr.EXE";

// Binary mode keeps the bytes exact where a text stream would translate line ends. A file that
// cannot be opened is recorded as a failure, but the function still returns, with an empty string,
// so the caller carries on.
std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << "cannot open " << path;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The file is read and decoded once for the whole suite. The tests share the result through static
// pointers and see it only as const, so none can disturb another.
class ShippedDocument : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string file = readAll(kShippedPath);
    shipped_ = new doctest::Bytes(file.begin(), file.end());
    // The bytes have to be in place first, because the document is decoded from them.
    document_ = new doctest::Document(doctest::readDocument(*shipped_));
  }
  static void TearDownTestSuite() {
    delete document_;
    delete shipped_;
  }
  static const doctest::Document& doc() { return *document_; }

  static doctest::Bytes* shipped_;
  static doctest::Document* document_;
};
doctest::Bytes* ShippedDocument::shipped_ = nullptr;
doctest::Document* ShippedDocument::document_ = nullptr;

TEST_F(ShippedDocument, IsTheCompiledFormOfItsSource) {
  // A byte for byte comparison, so an edit to the source fails here until the shipped file is
  // built from it again.
  EXPECT_EQ(doc::compileDocument(readAll(kSourcePath), kSourcePath), *shipped_);
}

TEST_F(ShippedDocument, EveryLinkLeadsToAPageThatExists) {
  const int pageCount = doc().pageCount;
  for (int p = 1; p <= pageCount; ++p) {
    // Pages are numbered from 1 and stored from 0.
    const doctest::Page& page = doc().pages[p - 1];
    for (const doctest::LinkRecord& link : page.links) {
      // Jump numbers count from 1. These two checks assert, so that a number outside the table
      // ends the test before it is looked up.
      ASSERT_GE(link.jumpNo, 1) << "page " << p;
      ASSERT_LE(link.jumpNo, static_cast<int>(doc().jumps.size())) << "page " << p;
      int target = doc().jumpTarget(link.jumpNo);
      // A next-page link on page p leads to p + 1, so it is wrong only on the last page. A back
      // link has no fixed target and gets no check.
      if (target == doc::kJumpNextPage) {
        EXPECT_LT(p, pageCount) << "page " << p << " links to the page after the last";
      } else if (target != doc::kJumpBack) {
        EXPECT_GE(target, 1) << "page " << p;
        EXPECT_LE(target, pageCount) << "page " << p;
        EXPECT_NE(target, p) << "page " << p << " links to itself";
      }
    }
  }
}

TEST_F(ShippedDocument, EveryPageCanBeReachedFromTheContents) {
  const int pageCount = doc().pageCount;
  // A search outward from page 1, with toVisit as its stack. A page enters reached when it is
  // pushed, not when it is popped, so each is pushed at most once and the loop ends even where
  // pages link in circles.
  std::set<int> reached{1};
  std::vector<int> toVisit{1};
  auto visit = [&](int target) {
    // Targets outside 1 to pageCount are dropped here, which lets the loop below pass in raw jump
    // targets unchecked.
    if (target >= 1 && target <= pageCount && reached.insert(target).second) toVisit.push_back(target);
  };
  while (!toVisit.empty()) {
    int p = toVisit.back();
    toVisit.pop_back();
    const doctest::Page& page = doc().pages[p - 1];
    if (page.hasNextPage) visit(p + 1);
    for (const doctest::LinkRecord& link : page.links) {
      int target = doc().jumpTarget(link.jumpNo);
      visit(target == doc::kJumpNextPage ? p + 1 : target);
    }
  }
  for (int p = 1; p <= pageCount; ++p) EXPECT_TRUE(reached.count(p)) << "page " << p << " is never reached";
}

TEST_F(ShippedDocument, WindowsLinesAndLinksFitTheScreen) {
  for (int p = 1; p <= doc().pageCount; ++p) {
    const doctest::Page& page = doc().pages[p - 1];
    // A negative frame style marks a window with a shadow, which takes two more columns and one
    // more row. With 70 text columns and a shadow, frameLeft may be at most 7: 7 + 70 + 1 + 2 =
    // 80.
    int shadow = page.frameStyle < 0 ? 1 : 0;
    EXPECT_LE(page.frameLeft + page.textCols + 1 + 2 * shadow, 80) << "page " << p;
    EXPECT_LE(page.frameTop + page.textRows + 1 + shadow, 25) << "page " << p;
    EXPECT_LE(page.overlay, 1) << "page " << p;
    for (const doctest::Bytes& line : page.lines) {
      // The width counts only visible characters, while the limit of 154 is on the stored line
      // with its colour bytes.
      EXPECT_LE(doctest::plainText(line).size(), static_cast<std::size_t>(page.textCols)) << "page " << p;
      EXPECT_LE(line.size(), 154u) << "page " << p;
    }
    for (const doctest::LinkRecord& link : page.links) {
      ASSERT_LE(link.line, page.pageLines) << "page " << p;
      EXPECT_LE(link.column + link.length, page.textCols) << "page " << p;
      int hot = link.hotKey;
      // Codes 58 to 64 are the characters between '9' and 'A', so the three ranges together accept
      // everything from '0' to 'Z' and no small letters.
      EXPECT_TRUE((hot >= '0' && hot <= '9') || (hot >= 'A' && hot <= 'Z') || (hot >= 58 && hot <= 64))
          << "page " << p;
    }
  }
}

// The monochrome form of the viewer maps the first colour change of each
// pair to the link colour and the second to the text colour, so every
// marked stretch must close back to the text colour.
TEST_F(ShippedDocument, ColourChangesComeInPairsThatReturnToTheTextColour) {
  for (int p = 1; p <= doc().pageCount; ++p) {
    const doctest::Page& page = doc().pages[p - 1];
    for (std::size_t k = 0; k < page.lines.size(); ++k) {
      const doctest::Bytes& line = page.lines[k];
      int changes = 0;
      // A zero byte announces a colour change and the byte after it is the new attribute, so the
      // loop stops where no attribute could follow.
      for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        if (line[i] != 0) continue;
        ++changes;
        if (changes % 2 == 0) {
          EXPECT_EQ(line[i + 1], page.textAttr) << "page " << p << " line " << k + 1;
        }
        // Steps over the attribute, which would otherwise count as another change if it were zero.
        ++i;
      }
      EXPECT_EQ(changes % 2, 0) << "page " << p << " line " << k + 1;
    }
  }
}

TEST_F(ShippedDocument, UsesEveryKindOfPageTheViewerOffers) {
  int overlays = 0, scrolling = 0, shadowed = 0, chained = 0, withBackLink = 0;
  for (int p = 1; p <= doc().pageCount; ++p) {
    const doctest::Page& page = doc().pages[p - 1];
    overlays += page.overlay;
    // Comparisons add 0 or 1. A page counts as scrolling only if its window has more than five
    // rows as well as too few for its lines.
    scrolling += page.pageLines > page.textRows && page.textRows > 5;
    shadowed += page.frameStyle < 0;
    chained += page.hasNextPage != 0;
    for (const doctest::LinkRecord& link : page.links) {
      if (doc().jumpTarget(link.jumpNo) == doc::kJumpBack) {
        ++withBackLink;
        // Counts the page once, however many back links it has.
        break;
      }
    }
  }
  EXPECT_GE(doc().pageCount, 30);
  EXPECT_GE(overlays, 1);
  EXPECT_GE(scrolling, 1);
  EXPECT_GE(shadowed, 1);
  EXPECT_GE(chained, 1);
  EXPECT_GE(withBackLink, doc().pageCount - 1);  // all but the contents
  EXPECT_FALSE(doc().pages.back().hasNextPage) << "the last page continues into page 1";
  EXPECT_GE(doc().pages[0].pageLinks, 30) << "the contents page leads to the topics";
}

}  // namespace
}  // namespace lyra
