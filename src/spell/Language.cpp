/*
 * Turns locale settings into a language name, and a language name into the names of its dictionary
 * and thesaurus packages. Both package functions go through packageName; their tables decide
 * whether the country stays in the name. For a thesaurus, a country without its own package may be
 * served by another country's.
 */
#include "spell/Language.h"

#include <algorithm>
#include <array>

namespace lyra::spell {

namespace {

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

// Languages whose dictionaries come in one package per country.
constexpr std::array<std::string_view, 3> kDictionariesByCountry{"en", "de", "pt"};
// The thesauri that come by country, and the one that serves the other
// countries of those languages.
constexpr std::array<std::string_view, 5> kThesauriByCountry{"en_US", "en_AU", "pt_BR", "pt_PT", "de_CH"};
constexpr std::array<std::string_view, 2> kThesauriForOtherCountries{"en_US", "pt_PT"};

// Without byCountry the name stops at the first underscore: pl_PL gives hunspell-pl, while en_GB
// with byCountry gives hunspell-en-gb.
std::string packageName(const char* prefix, const std::string& language, bool byCountry) {
  std::string name = prefix;
  for (char c : language) {
    if (c == '_' && !byCountry) break;
    name += c == '_' ? '-' : lower(c);
  }
  return name;
}

template <std::size_t N>
bool comesByCountry(std::string_view language, const std::array<std::string_view, N>& languages) {
  const std::string_view base = language.substr(0, language.find('_'));
  return std::find(languages.begin(), languages.end(), base) != languages.end();
}

}  // namespace

bool isLanguageName(std::string_view name) {
  if (name.empty() || name.size() > 32 || !isAsciiLetter(name.front())) return false;
  return std::all_of(name.begin(), name.end(),
                     [](char c) { return isAsciiLetter(c) || isAsciiDigit(c) || c == '_' || c == '-'; });
}

std::string languageFromLocale(const char* lcAll, const char* lcMessages, const char* lang) {
  std::string locale;
  // An empty variable counts as unset, so an empty LC_ALL still lets LANG decide.
  for (const char* value : {lcAll, lcMessages, lang})
    if (value && *value) {
      locale = value;
      break;
    }
  // Cutting comes before the checks below, so C.UTF-8 is recognised as C and gives the default.
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (locale.empty() || locale == "C" || locale == "POSIX" || !isLanguageName(locale)) return kDefaultLanguage;
  return locale;
}

std::string dictionaryPackage(const std::string& language) {
  return packageName("hunspell-", language, comesByCountry(language, kDictionariesByCountry));
}

std::string thesaurusPackage(const std::string& language) {
  if (std::find(kThesauriByCountry.begin(), kThesauriByCountry.end(), language) != kThesauriByCountry.end())
    return packageName("mythes-", language, true);
  // The view is taken over `language` itself; a substr of the std::string would be a temporary,
  // and base would outlive it.
  const std::string_view base = std::string_view(language).substr(0, language.find('_'));
  // en_GB has no entry of its own above, so it ends here as mythes-en-us; de_DE matches neither
  // table and becomes mythes-de.
  for (std::string_view other : kThesauriForOtherCountries)
    if (other.substr(0, 2) == base) return packageName("mythes-", std::string(other), true);
  return packageName("mythes-", language, false);
}

}  // namespace lyra::spell
