/*
 * Feeds raw bytes to a record parser and checks how they split into records, what happens at a
 * chunk boundary and what is reported once a limit is passed. A second group checks which strings
 * count as plain file names and how letter case is handled. Most parser cases go through parse,
 * which feeds everything as one chunk and then finishes; the chunk boundary case drives the parser
 * itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files/FileNames.h"
#include "state/RecordParser.h"

namespace lyra {
namespace {

using Records = std::vector<std::string>;
// Large enough that no row of the line-end table reaches either limit, so those reads must come
// back complete.
constexpr RecordLimits kRoomy{1000, 1000};

RecordRead parse(const std::string& bytes, RecordLimits limits = kRoomy) {
  RecordParser parser(limits);
  parser.feed(bytes);
  return parser.finish();
}

TEST(RecordParser, LineEnds) {
  struct Case {
    std::string bytes;
    Records records;
  };
  // Trailing blanks belong to the record. A final line end opens no extra record, and a last
  // record without one is still kept. CR LF counts as one end but LF CR does not: in "a\n\r\nb"
  // the LF ends "a" and the CR LF then ends an empty record. The NUL row passes its length because
  // a bare literal would stop at the NUL.
  const Case cases[] = {
      {"", {}},
      {"\r\n", {""}},
      {"one  \r\ntwo\r\n", {"one  ", "two"}},
      {"one\r\nlast", {"one", "last"}},
      {"unix\nlines\n", {"unix", "lines"}},          // a lone LF ends a record
      {"old\rmac\r", {"old", "mac"}},                 // so does a lone CR
      {"a\r\rb\r\n", {"a", "", "b"}},
      {"a\n\r\nb", {"a", "", "b"}},
      {"\n\n", {"", ""}},
      {std::string("nul\0in\r\n", 8), {std::string("nul\0in", 6)}},
      {"\xB0\xDB\xFE\r\n", {"\xB0\xDB\xFE"}},  // code page 437 bytes as stored
  };
  for (const Case& c : cases) {
    RecordRead read = parse(c.bytes);
    EXPECT_EQ(read.records, c.records) << '"' << c.bytes << '"';
    EXPECT_EQ(read.recordCount, c.records.size());
    EXPECT_TRUE(read.complete());
  }
}

TEST(RecordParser, CarriageReturnAndLineFeedInSeparateChunks) {
  RecordParser parser(kRoomy);
  // The LF that opens the next chunk belongs to this CR, so it must not produce an empty record
  // between the two.
  parser.feed("one\r");
  parser.feed("\ntwo");
  EXPECT_EQ(parser.finish().records, (Records{"one", "two"}));
}

TEST(RecordParser, RecordsPastTheLimitAreCountedNotKept) {
  std::string bytes;
  for (int i = 0; i < 100000; ++i) bytes += "x\r\n";
  RecordRead read = parse(bytes, RecordLimits{500, 1000});
  EXPECT_EQ(read.records.size(), 500u);
  EXPECT_EQ(read.recordCount, 100000u);
  EXPECT_FALSE(read.complete());
}

TEST(RecordParser, OverlongRecordIsNamedAndNotKeptWhole) {
  std::string bytes = "short\r\n" + std::string(100000, 'a') + "\r\nafter\r\n";
  RecordRead read = parse(bytes, RecordLimits{10, 1024});
  // Record numbers start at 1 while the vector starts at 0, so the overlong record 2 is at index
  // 1, cut to 1024 bytes. The record after it must come through whole.
  EXPECT_EQ(read.firstOverlongRecord, 2u);
  EXPECT_EQ(read.records.at(1).size(), 1024u);
  EXPECT_EQ(read.records.at(2), "after");
  EXPECT_FALSE(read.complete());
}

TEST(FileNames, PlainNames) {
  struct Case {
    const char* name;
    bool plain;
  };
  // A plain name has one to eight characters, then optionally a dot and an extension of one to
  // three. A second dot, blanks, wildcards, path or drive separators and the byte 0x84 are
  // refused.
  const Case cases[] = {
      {"MYPOEM.POM", true},   {"mypoem.pom", true},   {"A.POM", true},
      {"12345678.POM", true}, {"()[]@#$%.POM", true}, {"^&!-_'~.POM", true},
      {"WORKFILE", true},     {"123456789.POM", false}, {".POM", false},
      {"MY POEM.POM", false}, {"A.POM.POM", false},   {"A.", false},
      {"A.POMS", false},      {"../A.POM", false},    {"DIR/A.POM", false},
      {"DIR\\A.POM", false},  {"C:A.POM", false},     {"", false},
      {"\x84T.POM", false},   {"A*.POM", false},      {"A?.POM", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isPlainFileName(c.name), c.plain) << c.name;
}

TEST(FileNames, CaseOfLettersOnly) {
  EXPECT_EQ(upperCasedAscii("MyPoem-1\x84"), "MYPOEM-1\x84");
  EXPECT_TRUE(equalIgnoringCase("mypoem.pom", "MYPOEM.POM"));
  EXPECT_FALSE(equalIgnoringCase("mypoem.pom", "MYPOEM.PO"));
}

}  // namespace
}  // namespace lyra
