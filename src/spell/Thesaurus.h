#pragma once
// A thesaurus of one language: for a word (in lower case, UTF-8), its
// meanings, each with the part of speech or sense the thesaurus gives and
// its synonyms, the commonest first where the thesaurus orders them.

#include <string>
#include <vector>

namespace lyra::spell {

struct Meaning {
  std::string sense;  // "(adj)", "(noun)", ...
  std::vector<std::string> synonyms;
};

class Thesaurus {
 public:
  virtual ~Thesaurus() = default;
  virtual std::vector<Meaning> meaningsOf(const std::string& word) const = 0;
};

}  // namespace lyra::spell
