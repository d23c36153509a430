#pragma once
// Which language the spelling and the synonyms are in, and the system
// package that brings its books.

#include <string>
#include <string_view>

namespace lyra::spell {

inline constexpr const char* kDefaultLanguage = "en_US";

// A dictionary's name as the settings file may give it (en_GB, pl_PL, de):
// letters, digits, _ and -, at most 32 of them, beginning with a letter. It
// becomes part of a file name, so nothing else passes.
bool isLanguageName(std::string_view name);

// The language of the locale: the first of LC_ALL, LC_MESSAGES and LANG
// that is set, without its codeset and modifier (en_GB.UTF-8@euro: en_GB).
// The C and POSIX locales, and none, mean en_US.
std::string languageFromLocale(const char* lcAll, const char* lcMessages, const char* lang);

// The system's package names (hunspell-en-us, hunspell-fr, mythes-pt-br).
// Only some languages have a package per country.
std::string dictionaryPackage(const std::string& language);
std::string thesaurusPackage(const std::string& language);

}  // namespace lyra::spell
