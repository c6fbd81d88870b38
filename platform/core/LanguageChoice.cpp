/*
 * Picks the message catalogue from the locale variables. The messages locale comes from LC_ALL,
 * then LC_MESSAGES, then LANG, and a C or POSIX locale ends the choice with "". Otherwise each
 * entry of LANGUAGE (or the messages locale alone), stripped to language and territory, goes to
 * catalogueFor in order, and the first match wins.
 */
#include "platform/core/LanguageChoice.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace pellora {

namespace {

// An empty name counts as C, so when LC_ALL, LC_MESSAGES and LANG are all empty the game stays in
// English.
bool isCLocale(std::string_view name) {
    return name.empty() || name == "C" || name == "POSIX" || name.starts_with("C.");
}

// "de_AT.UTF-8@euro" → "de_AT": the codeset and the modifier choose no other words.
std::string languageAndTerritory(std::string_view name) {
    return std::string(name.substr(0, name.find_first_of(".@")));
}

bool contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// The catalogue for one wanted language, or "".
std::string catalogueFor(const std::string& wanted, const std::vector<std::string>& available) {
    if (contains(available, wanted)) {
        return wanted;
    }
    // "pt_BR" gives "pt". A name without '_' comes back whole, which is how the next test tells
    // that no territory was given.
    const std::string language = wanted.substr(0, wanted.find('_'));
    if (contains(available, language)) {
        return language;
    }
    // The fallback to a territory variant applies only when no territory was named, and only when
    // it is unambiguous: "pt" finds "pt_BR" alone, but with both "pt_BR" and "pt_PT" available it
    // gives "".
    if (language.size() == wanted.size()) {
        const std::string prefix = language + "_";
        std::vector<std::string> variants;
        std::copy_if(available.begin(), available.end(), std::back_inserter(variants),
                     [&](const std::string& code) { return code.starts_with(prefix); });
        if (variants.size() == 1) {
            return variants.front();
        }
    }
    return {};
}

std::vector<std::string> splitList(const std::string& list) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    // "<=" lets the text after the last colon count. Empty parts are skipped: "de::fr:" gives
    // {"de", "fr"}.
    while (start <= list.size()) {
        const std::string::size_type end = std::min(list.find(':', start), list.size());
        if (end > start) {
            parts.push_back(list.substr(start, end - start));
        }
        start = end + 1;
    }
    return parts;
}

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

} // namespace

std::string ChooseCatalogue(const LocaleEnvironment& environment, const std::vector<std::string>& available) {
    // An empty variable counts as unset, so it does not hide the next one.
    const std::string& messagesLocale = !environment.all.empty()        ? environment.all
                                        : !environment.messages.empty() ? environment.messages
                                                                        : environment.lang;
    if (isCLocale(messagesLocale)) {
        return {};
    }
    const std::vector<std::string> wanted =
        environment.language.empty() ? std::vector<std::string>{messagesLocale} : splitList(environment.language);
    for (const std::string& name : wanted) {
        const std::string language = languageAndTerritory(name);
        // English is the game's own: a player who puts it first gets it, not their second choice.
        // Only a catalogue named exactly (the testers' pseudo-language) stands in for it.
        if (isCLocale(name) || language == "en" || language.starts_with("en_")) {
            // This returns even when there is no catalogue, so later entries in LANGUAGE are never
            // tried.
            return contains(available, language) ? language : std::string();
        }
        if (const std::string found = catalogueFor(language, available); !found.empty()) {
            return found;
        }
    }
    return {};
}

LocaleEnvironment ProcessLocaleEnvironment() {
    return {variable("LANGUAGE"), variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG")};
}

} // namespace pellora
