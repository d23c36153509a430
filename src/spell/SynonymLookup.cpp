/*
 * Looks a word up in the thesaurus and shapes what it finds for the screen. The word is tried in
 * lower case as it stands; only when that gives no meanings are its stems tried, and the first
 * stem with meanings wins. Each entry then loses its mark, takes the word's form if a stem was
 * used, and is dropped if it cannot be shown.
 */
#include "spell/SynonymLookup.h"

#include <algorithm>

#include "console/Unicode.h"

namespace lyra::spell {

namespace {

PoemLine lowerCased(const PoemLine& word) {
  PoemLine lower = word;
  for (char32_t& c : lower) c = unicode::lowerCase(c);
  std::replace(lower.begin(), lower.end(), U'\u2019', U'\'');
  return lower;
}

bool endsWith(const std::string& text, std::string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The thesaurus marks some entries ("glossy (similar term)", "dull
// (antonym)"): the mark goes, and an antonym is no synonym.
std::optional<std::string> synonymText(std::string entry) {
  if (endsWith(entry, "(antonym)")) return std::nullopt;
  if (endsWith(entry, ")")) {
    const std::size_t open = entry.rfind(" (");
    if (open != std::string::npos && open > 0) entry.erase(open);
  }
  while (!entry.empty() && entry.back() == ' ') entry.pop_back();
  if (entry.empty()) return std::nullopt;
  return entry;
}

// "(adj) agleam (similar term)": the part of speech and the first
// synonym, without the mark.
std::string headingOf(const std::string& sense) {
  std::string heading = sense;
  // In "(adj) agleam (similar term)" the first bracket closes before the end, so the last " (" is
  // cut, leaving "(adj) agleam"; a bare "(adj)" closes at its end and stays whole.
  if (endsWith(heading, ")") && heading.front() == '(' && heading.find(')') != heading.size() - 1) {
    const std::size_t open = heading.rfind(" (");
    if (open != std::string::npos) heading.erase(open);
  }
  return heading;
}

bool isVowel(char c) { return std::string_view("aeiou").find(c) != std::string_view::npos; }

std::optional<PoemLine> shownText(const std::string& utf8) {
  std::optional<std::u32string> text = unicode::fromUtf8(utf8);
  if (!text || !std::all_of(text->begin(), text->end(), unicode::takesOneCell)) return std::nullopt;
  return unicode::composed(*text);
}

}  // namespace

std::string inflectedLike(const SpellChecker& forms, const std::string& synonym, const std::string& word,
                          const std::string& stem) {
  if (word == stem || synonym.find(' ') != std::string::npos) return synonym;
  for (const std::string& made : forms.inFormOf(synonym, word))
    if (!made.empty()) return made;
  // The guesses below need the word to begin with its stem: happier does not begin with happy, so
  // the synonym goes back plain. Past here the suffix is never empty, which suffix.front() relies
  // on.
  if (word.size() <= stem.size() || word.compare(0, stem.size(), stem) != 0) return synonym;
  const std::string suffix = word.substr(stem.size());
  // With the suffix est, shiny gives shinyest, shiniest and shinyyest, pale gives paleest and
  // palest, dim gives dimest and dimmest; the first one the dictionary knows is taken.
  std::vector<std::string> candidates{synonym + suffix};
  const char last = synonym.back();
  if (last == 'e' && isVowel(suffix.front())) candidates.push_back(synonym.substr(0, synonym.size() - 1) + suffix);
  if (last == 'y' && suffix.front() != 'i') candidates.push_back(synonym.substr(0, synonym.size() - 1) + "i" + suffix);
  if (!isVowel(last) && isVowel(suffix.front())) candidates.push_back(synonym + last + suffix);
  for (const std::string& candidate : candidates)
    if (forms.knows(candidate)) return candidate;
  return synonym;
}

Synonyms synonymsOf(const Thesaurus& thesaurus, const FormsDictionary& dictionary, const PoemLine& word) {
  const std::string lower = unicode::toUtf8(lowerCased(word));
  std::string stem = lower;
  std::vector<Meaning> meanings = thesaurus.meaningsOf(lower);
  // Stays null when the word was found as it stands, so the dictionary is not asked for and no
  // synonym is reshaped below.
  const SpellChecker* forms = meanings.empty() && dictionary ? dictionary() : nullptr;
  if (forms)
    for (const std::string& candidate : forms->stems(unicode::toUtf8(word))) {
      const std::string lowerStem = unicode::toUtf8(lowerCased(unicode::fromUtf8OrCp437(candidate)));
      if (lowerStem == lower) continue;
      meanings = thesaurus.meaningsOf(lowerStem);
      if (!meanings.empty()) {
        stem = lowerStem;
        break;
      }
    }
  Synonyms result;
  result.lookedUp = unicode::fromUtf8OrCp437(stem);
  for (const Meaning& meaning : meanings) {
    SynonymGroup group;
    group.heading = shownText(headingOf(meaning.sense)).value_or(PoemLine());
    for (const std::string& entry : meaning.synonyms) {
      std::optional<std::string> synonym = synonymText(entry);
      if (!synonym || *synonym == stem) continue;
      const std::string offered = forms && stem != lower ? inflectedLike(*forms, *synonym, lower, stem) : *synonym;
      const std::optional<PoemLine> text = shownText(offered);
      // Two entries can become the same text once marks are gone and forms are made; the first
      // keeps its place.
      if (text && std::find(group.synonyms.begin(), group.synonyms.end(), *text) == group.synonyms.end())
        group.synonyms.push_back(*text);
    }
    if (!group.synonyms.empty()) result.groups.push_back(std::move(group));
  }
  return result;
}

}  // namespace lyra::spell
