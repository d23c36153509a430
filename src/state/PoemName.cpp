/*
 * An empty ownFileName makes both lookups fall back on fileName, so namePoem has to clear it for
 * the new name to count.
 */
#include "state/PoemName.h"

namespace lyra {

std::string poemFileOf(const Settings& settings) {
  return settings.ownFileName.empty() ? settings.fileName + ".POM" : settings.ownFileName;
}

std::string shownPoemName(const Settings& settings) {
  return settings.ownFileName.empty() ? settings.fileName : settings.ownFileName;
}

void namePoem(Settings& settings, const std::string& name) {
  settings.fileName = name;
  settings.ownFileName.clear();
}

}  // namespace lyra
