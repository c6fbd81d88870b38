// Which of the game's catalogues speaks the player's language, from the locale variables of the
// environment, as gettext reads them: LANGUAGE lists the languages in the player's order, and is
// heeded only when the messages' locale (LC_ALL, else LC_MESSAGES, else LANG) is not C or POSIX.
#pragma once

#include <string>
#include <vector>

namespace pellora {

// The variables as the environment has them; an unset variable is empty.
struct LocaleEnvironment {
    std::string language; // LANGUAGE
    std::string all;      // LC_ALL
    std::string messages; // LC_MESSAGES
    std::string lang;     // LANG
};

// The code of the catalogue to load ("de", "pt_BR", "zh_CN"), one of `available`, or "" for the
// game's own English. Each wanted language ("de_AT.UTF-8@euro" is "de_AT") is looked for first as it
// is, then as its language alone ("de"), then, when it names no territory, as the one catalogue of
// that language ("pt" finds "pt_BR"). The first that is found wins. English ("en", "en_GB"), C or
// POSIX wanted before any catalogue is found, no wanted language at all, or none found: "". An
// English name with a catalogue of exactly that name ("en_XA", the testers' pseudo-language) gets it.
std::string ChooseCatalogue(const LocaleEnvironment& environment, const std::vector<std::string>& available);

// The variables of this process's environment.
LocaleEnvironment ProcessLocaleEnvironment();

} // namespace pellora
