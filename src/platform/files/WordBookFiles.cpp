/*
 * Finds the dictionary and thesaurus of a language, checks them for missing or truncated parts,
 * and reads and writes small files whole. Both searches take the folders in the order placesOf
 * gives and return a pair of paths, even when only one of the two files is there. The damage
 * checks take such a pair and answer with a message, so half a pair can be reported instead of
 * being passed over. Writing makes the folders first and leaves the replacing to writeFileSafely.
 */
#include "platform/files/WordBookFiles.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fstream>

#include "platform/files/SafeWrite.h"
#include "platform/files/SystemErrors.h"

namespace lyra {

namespace {

// Asks whether a regular file stands there, links followed; permission to read it is not part of
// the answer.
bool isReadableFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::vector<std::string> placesOf(const WordBookPlaces& places, const std::vector<std::string>& systemDirs) {
  std::vector<std::string> dirs;
  // An empty name is left out, since joining it with a file name would search the root directory.
  if (!places.writerDir.empty()) dirs.push_back(places.writerDir);
  dirs.insert(dirs.end(), systemDirs.begin(), systemDirs.end());
  return dirs;
}

// The number at the start of a line, if it is one.
std::optional<long long> leadingNumber(const std::string& line) {
  long long number = 0;
  const char* end = line.data() + line.size();
  auto [at, error] = std::from_chars(line.data(), end, number);
  // Text after the number is allowed: "120 words" gives 120. A line that starts with a space or a
  // letter gives nothing, as from_chars skips no blanks.
  if (error != std::errc() || at == line.data() || number < 0) return std::nullopt;
  return number;
}

// A folder that cannot be opened gives an empty list, so a search simply goes on to the next one.
std::vector<std::string> namesIn(const std::string& dir) {
  std::vector<std::string> names;
  if (DIR* folder = ::opendir(dir.c_str())) {
    while (const dirent* entry = ::readdir(folder)) names.emplace_back(entry->d_name);
    ::closedir(folder);
  }
  return names;
}

void makeFolders(const std::string& dir) {
  // The search starts at 1 to pass over a leading slash: /a/b/c makes /a, then /a/b, then /a/b/c.
  // The last round finds no slash, and substr then takes the whole path.
  for (std::size_t slash = dir.find('/', 1);; slash = dir.find('/', slash + 1)) {
    const std::string part = dir.substr(0, slash);
    // A folder that is already there is the usual case, not a failure.
    if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) raiseSystemError(errno);
    if (slash == std::string::npos) return;
  }
}

}  // namespace

std::string writerDataDir(const char* xdgDataHome, const std::string& home) {
  if (xdgDataHome && xdgDataHome[0] == '/') return std::string(xdgDataHome) + "/lyraform";
  if (home.empty()) return {};
  return home + "/.local/share/lyraform";
}

std::optional<DictionaryFiles> findDictionary(const WordBookPlaces& places, const std::string& language) {
  for (const std::string& dir : placesOf(places, places.dictionaryDirs)) {
    DictionaryFiles files{dir + "/" + language + ".aff", dir + "/" + language + ".dic"};
    // One file of the pair is enough, so a writer's folder with half a dictionary still hides a
    // complete one in a later folder.
    if (isReadableFile(files.wordsPath) || isReadableFile(files.affixPath)) return files;
  }
  return std::nullopt;
}

std::optional<ThesaurusFiles> findThesaurus(const WordBookPlaces& places, const std::string& language) {
  const std::vector<std::string> dirs = placesOf(places, places.thesaurusDirs);
  for (const std::string& dir : dirs)
    for (const std::string& name : {"th_" + language + "_v2", "th_" + language}) {
      ThesaurusFiles files{dir + "/" + name + ".idx", dir + "/" + name + ".dat"};
      if (isReadableFile(files.dataPath) || isReadableFile(files.indexPath)) return files;
    }
  // Synonyms differ little between the countries of a language: without
  // one for en_GB, the en_US thesaurus serves.
  const std::string sameLanguage = "th_" + language.substr(0, language.find('_')) + "_";
  for (const std::string& dir : dirs) {
    std::vector<std::string> names = namesIn(dir);
    // readdir gives names in no fixed order; sorting makes the choice the same on each run.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
      if (name.rfind(sameLanguage, 0) == 0 && name.size() > 4 && name.compare(name.size() - 4, 4, ".idx") == 0) {
        const std::string stem = dir + "/" + name.substr(0, name.size() - 4);
        return ThesaurusFiles{stem + ".idx", stem + ".dat"};
      }
  }
  return std::nullopt;
}

std::string dictionaryDamage(const DictionaryFiles& files) {
  if (!isReadableFile(files.affixPath)) return files.affixPath + " is missing";
  std::ifstream words(files.wordsPath, std::ios::binary);
  std::string line;
  if (!words || !std::getline(words, line)) return files.wordsPath + " cannot be read";
  const std::optional<long long> announced = leadingNumber(line);
  if (!announced) return files.wordsPath + " does not begin with its count of words";
  long long entries = 0;
  while (std::getline(words, line))
    if (!line.empty()) ++entries;
  // The loop ends on a read error just as it does at the end of the file; bad() tells the two
  // apart.
  if (words.bad()) return files.wordsPath + " cannot be read";
  // With 1000 words announced, 500 entries pass and 499 do not. The test for zero is needed
  // because a count of 0 or 1 halves to 0, which no number of entries falls below.
  if (entries == 0 || entries < *announced / 2) return files.wordsPath + " is cut short";
  return {};
}

std::string thesaurusDamage(const ThesaurusFiles& files) {
  if (!isReadableFile(files.dataPath)) return files.dataPath + " is missing";
  std::ifstream index(files.indexPath, std::ios::binary);
  std::string encoding, count;
  if (!index || !std::getline(index, encoding) || !std::getline(index, count))
    return files.indexPath + " cannot be read";
  // Zeroed first, so that if stat fails the size is 0 and any count above 0 is refused.
  struct stat info {};
  ::stat(files.indexPath.c_str(), &info);
  // The count stands on the second line, after the encoding. An index of 300 bytes may announce at
  // most 100 entries.
  const std::optional<long long> entries = leadingNumber(count);
  // Each entry takes a line of at least a few bytes: a count past that
  // is no count of this file.
  if (encoding.empty() || !entries || *entries > info.st_size / 3) return files.indexPath + " is damaged";
  return {};
}

// lstat does not follow links, so a link that leads nowhere still counts as something standing
// there.
bool fileExists(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

std::optional<std::string> readSmallFile(const std::string& path, std::size_t mostBytes) {
  struct stat info {};
  // The size is checked before the buffer is made, so a huge file costs no memory.
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || static_cast<std::size_t>(info.st_size) > mostBytes)
    return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // If the file has shrunk since stat, only the bytes really read are kept.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

void writeFileMakingFolders(const std::string& path, const std::string& bytes) {
  const std::size_t slash = path.rfind('/');
  // A name without a slash, or one directly under the root, needs no folder made.
  if (slash != std::string::npos && slash > 0) makeFolders(path.substr(0, slash));
  unsigned tempNamesUsed = 0;
  writeFileSafely(path, bytes, tempNamesUsed, [](WriteStep) {});
}

}  // namespace lyra
