// Reading the pronunciation dictionary and the word lists the rhyme lists
// are made from.

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "BuilderParts.h"
#include "RhymeListBuilder.h"

namespace lyra::rhymelists {
namespace {

// Words in lower case (moon) and names with one capital (June); no
// acronyms, possessives or accented spellings.
bool hasListableSpelling(const std::string& word) {
  if (word.empty()) return false;
  auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
  bool firstFits = lower(word[0]) || (word[0] >= 'A' && word[0] <= 'Z');
  return firstFits && std::all_of(word.begin() + 1, word.end(), lower);
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> listableWordsOf(const std::string& text) {
  std::vector<std::string> words;
  for (std::string& word : linesOf(text))
    if (hasListableSpelling(word)) words.push_back(std::move(word));
  return words;
}

}  // namespace

std::string lowerCase(std::string word) {
  for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return word;
}

bool readWholeFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  text = bytes.str();
  return true;
}

Pronunciations parseDictionary(const std::string& text) {
  Pronunciations result;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // "word": "PH ON ES",
    size_t q1 = line.find('"');
    if (q1 == std::string::npos) continue;
    size_t q2 = line.find('"', q1 + 1);
    if (q2 == std::string::npos) continue;
    size_t q3 = line.find('"', q2 + 1);
    if (q3 == std::string::npos) continue;
    size_t q4 = line.find('"', q3 + 1);
    if (q4 == std::string::npos) continue;
    std::string word = line.substr(q1 + 1, q2 - q1 - 1);
    size_t paren = word.find('(');
    if (paren != std::string::npos) word.erase(paren);
    std::istringstream phonesIn(line.substr(q3 + 1, q4 - q3 - 1));
    std::vector<std::string> phones;
    std::string phone;
    while (phonesIn >> phone) phones.push_back(phone);
    if (!word.empty() && !phones.empty()) result[word].push_back(std::move(phones));
  }
  return result;
}

void addWordList(CommonnessRanks& ranks, const std::string& text, int rank) {
  for (const std::string& word : listableWordsOf(text)) ranks.emplace(word, rank);  // keeps an earlier, commoner rank
}

void addLevelList(CommonnessLevels& levels, const std::string& text, int level) {
  for (const std::string& word : listableWordsOf(text)) {
    auto [it, added] = levels.emplace(word, level);
    if (!added) it->second = std::min(it->second, level);
  }
}

void addAbbreviationList(std::set<std::string>& abbreviations, const std::string& text) {
  for (std::string& entry : linesOf(text)) abbreviations.insert(std::move(entry));
}

void addFrequencyList(std::map<std::string, long>& counts, const std::string& json) {
  // {"word": "you", "count": 2134713}: read the two fields of each object
  // in turn, whatever the spacing.
  std::size_t at = 0;
  while ((at = json.find("\"word\"", at)) != std::string::npos) {
    const std::size_t open = json.find('"', json.find(':', at) + 1);
    const std::size_t close = open == std::string::npos ? open : json.find('"', open + 1);
    const std::size_t countAt = close == std::string::npos ? close : json.find("\"count\"", close);
    if (countAt == std::string::npos) break;
    const std::size_t digits = json.find_first_of("0123456789", json.find(':', countAt));
    if (digits == std::string::npos) break;
    counts[json.substr(open + 1, close - open - 1)] += std::stol(json.substr(digits, 18));
    at = digits;
  }
}

void addRudeWordList(std::set<std::string>& rudeWords, const std::string& text) {
  for (const std::string& line : linesOf(text))
    if (line[0] != '#') rudeWords.insert(lowerCase(line));
}

long countOf(const std::string& word, const WordSources& sources) {
  const auto found = sources.counts.find(word);
  if (found != sources.counts.end()) return found->second;
  // The corpus lists each word once, spelled as it is most often written:
  // a word of the two commoner lists in lower case takes the count of its
  // capitalised spelling (brown as Brown); a rarer one does not (sri is no
  // Sri).
  const auto ranked = sources.ranks.find(word);
  if (word.empty() || word[0] < 'a' || word[0] > 'z' || ranked == sources.ranks.end() || ranked->second > 1) return 0;
  std::string capitalised = word;
  capitalised[0] = static_cast<char>(capitalised[0] - 'a' + 'A');
  const auto name = sources.counts.find(capitalised);
  return name == sources.counts.end() ? 0 : name->second;
}

}  // namespace lyra::rhymelists
