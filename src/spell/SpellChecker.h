#pragma once
// A spelling dictionary of one language. Words are UTF-8, as the writer
// typed them (hunspell itself reads capitalised words against their lower
// case forms).

#include <string>
#include <vector>

namespace lyra::spell {

class SpellChecker {
 public:
  virtual ~SpellChecker() = default;
  virtual bool knows(const std::string& word) const = 0;
  // Likelier words first.
  virtual std::vector<std::string> suggestions(const std::string& word) const = 0;
  // The word is known from now on, for as long as this checker lives.
  virtual void accept(const std::string& word) = 0;
  // The dictionary forms the word is made from (brightest: bright).
  virtual std::vector<std::string> stems(const std::string& word) const = 0;
  // `word` made in the form of `example` (dark as brighter: darker); empty
  // when the dictionary cannot make it.
  virtual std::vector<std::string> inFormOf(const std::string& word, const std::string& example) const = 0;
};

}  // namespace lyra::spell
