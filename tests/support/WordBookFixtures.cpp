/*
 * Writes spelling dictionaries and thesauri to disk from plain lists of words and meanings. Each
 * writer composes its full text in memory before one helper saves it. For the thesaurus this lets
 * the index take its byte offsets from the data text as it grows.
 */
#include "support/WordBookFixtures.h"

#include <algorithm>
#include <fstream>

namespace lyra::test {

const char* const kFixtureAffix =
    "SET UTF-8\n"
    "TRY esianrtolcdugmfphbyvkw'\n"
    "SFX S Y 1\n"
    "SFX S 0 s .\n"
    "SFX T Y 1\n"
    "SFX T 0 est .\n";

std::vector<std::string> fixtureWords() { return {"the", "bright/T", "star/S", "night/S", "light/S", "shine", "sky"}; }

namespace {

void writeText(const std::filesystem::path& path, const std::string& text) {
  // Binary mode keeps a newline at one byte on every platform, so the offsets in the thesaurus
  // index fit the file.
  std::ofstream out(path, std::ios::binary);
  out << text;
}

}  // namespace

void writeDictionary(const std::filesystem::path& dir, const std::string& language, const std::string& affix,
                     const std::vector<std::string>& words) {
  std::string dic = std::to_string(words.size()) + "\n";
  for (const std::string& word : words) dic += word + "\n";
  writeText(dir / (language + ".aff"), affix);
  writeText(dir / (language + ".dic"), dic);
}

void writeThesaurus(const std::filesystem::path& dir, const std::string& language,
                    std::vector<ThesaurusEntry> entries) {
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.word < b.word; });
  std::string data = "UTF-8\n";
  std::string index = "UTF-8\n" + std::to_string(entries.size()) + "\n";
  for (const ThesaurusEntry& entry : entries) {
    // The offset is taken before the entry is appended and so points at the entry's own heading
    // line. The first entry gets 6, the length of "UTF-8" and its newline.
    index += entry.word + "|" + std::to_string(data.size()) + "\n";
    data += entry.word + "|" + std::to_string(entry.meanings.size()) + "\n";
    for (const std::vector<std::string>& meaning : entry.meanings) {
      for (std::size_t i = 0; i < meaning.size(); ++i) data += (i ? "|" : "") + meaning[i];
      data += "\n";
    }
  }
  writeText(dir / ("th_" + language + "_v2.idx"), index);
  writeText(dir / ("th_" + language + "_v2.dat"), data);
}

std::vector<ThesaurusEntry> fixtureThesaurus() {
  return {
      {"bright",
       {{"(adj)", "brilliant", "vivid", "luminous (similar term)", "dull (antonym)"}, {"(adj)", "smart", "clever"}}},
      {"light", {{"(noun)", "glow", "radiance"}}},
  };
}

}  // namespace lyra::test
