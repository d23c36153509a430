#pragma once
// Where the spelling dictionaries and thesauri of a language lie: the
// writer's own folder first ($XDG_DATA_HOME/lyraform), then where the
// system's packages put them. And the small text files of the writer's
// word list, read and written whole.

#include <optional>
#include <string>
#include <vector>

namespace lyra {

struct WordBookPlaces {
  std::string writerDir;  // the writer's own folder; empty: none
  std::vector<std::string> dictionaryDirs{"/usr/share/hunspell"};
  std::vector<std::string> thesaurusDirs{"/usr/share/mythes"};
};

// $XDG_DATA_HOME/lyraform, or HOME/.local/share/lyraform when the variable
// is unset, empty or no absolute path; empty with neither.
std::string writerDataDir(const char* xdgDataHome, const std::string& home);

struct DictionaryFiles {
  std::string affixPath;  // LANG.aff
  std::string wordsPath;  // LANG.dic
};
struct ThesaurusFiles {
  std::string indexPath;  // th_LANG_v2.idx (or th_LANG.idx)
  std::string dataPath;   // th_LANG_v2.dat
};

std::optional<DictionaryFiles> findDictionary(const WordBookPlaces& places, const std::string& language);
std::optional<ThesaurusFiles> findThesaurus(const WordBookPlaces& places, const std::string& language);

// What is wrong with a dictionary's files that the library would not tell
// (it reads whatever it is given): empty when they look whole. A word file
// must begin with its count of words, and hold at least half of them (the
// count is approximate; a file cut short holds fewer).
std::string dictionaryDamage(const DictionaryFiles& files);
// A thesaurus index must begin with its encoding and its count of entries.
std::string thesaurusDamage(const ThesaurusFiles& files);

// Whether anything at all stands at `path`.
bool fileExists(const std::string& path);

// The whole of a small file; nothing when it does not exist or cannot be
// read, or is larger than `mostBytes`.
std::optional<std::string> readSmallFile(const std::string& path, std::size_t mostBytes);
// Writes `bytes` as the file at `path` as poems are saved (the old file is
// replaced only by a complete new one), making its folders first. Failures
// are raised as the error kinds of the file screens.
void writeFileMakingFolders(const std::string& path, const std::string& bytes);

}  // namespace lyra
