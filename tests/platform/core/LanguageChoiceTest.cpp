// Which catalogue the locale variables choose, as gettext reads them.
#include "platform/core/LanguageChoice.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace pellora {
namespace {

// The catalogues every case chooses from. "pt" has only pt_BR here, which is what lets a bare "pt"
// find it, and zh_CN is present while zh_TW is not.
const std::vector<std::string> Carried{"de", "en_XA", "fr", "he", "pt_BR", "zh_CN"};

// One row of the table: the reason printed when the row fails, the environment, and the catalogue
// expected. The English and C-locale rows all expect an empty result.
struct ChoiceCase {
    const char* why;
    // Brace initialisation fills the variables in this order, so each row's four strings must be
    // written as LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
    LocaleEnvironment environment; // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    const char* chosen;
};

// Walks every row through ChooseCatalogue with the same carried list. Rows cover the precedence of
// the four variables, the C and POSIX locales that silence LANGUAGE, English requests,
// territories, and empty LANGUAGE entries.
TEST(ChooseCatalogue, FollowsTheLocaleVariablesInGettextsOrder) {
    // clang-format off
    const ChoiceCase cases[] = {
        {"nothing set is the C locale",            {"", "", "", ""},                                  ""},
        {"LANG alone",                             {"", "", "", "de_DE.UTF-8"},                       "de"},
        {"codeset and modifier are not read",      {"", "", "", "de_AT.ISO-8859-15@euro"},            "de"},
        {"LC_MESSAGES over LANG",                  {"", "", "fr_FR.UTF-8", "de_DE.UTF-8"},            "fr"},
        {"LC_ALL over LC_MESSAGES",                {"", "he_IL.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8"}, "he"},
        {"LANGUAGE over all of them",              {"fr:de", "de_DE.UTF-8", "", ""},                  "fr"},
        {"LANGUAGE's later choice when the first is not carried", {"kl:sv:de", "", "", "de_DE.UTF-8"}, "de"},
        {"LANGUAGE is not heeded under C",         {"de", "", "", "C"},                               ""},
        {"nor under POSIX",                        {"de", "POSIX", "", "de_DE.UTF-8"},                ""},
        {"nor under C.UTF-8",                      {"de", "", "", "C.UTF-8"},                         ""},
        {"English wanted first is English",        {"en_GB:de", "", "", "en_GB.UTF-8"},               ""},
        {"English by LANG",                        {"", "", "", "en_US.UTF-8"},                       ""},
        {"plain English",                          {"", "", "", "en"},                                ""},
        {"the pseudo-language by its exact name",  {"en_XA", "", "", "en_US.UTF-8"},                  "en_XA"},
        {"a territory of its own",                 {"", "", "", "pt_BR.UTF-8"},                       "pt_BR"},
        {"another territory is not that language", {"", "", "", "pt_PT.UTF-8"},                       ""},
        {"a language alone finds its one catalogue", {"", "", "", "pt"},                             "pt_BR"},
        {"zh_TW is not the simplified catalogue",  {"", "", "", "zh_TW.UTF-8"},                       ""},
        {"zh_CN",                                  {"", "", "", "zh_CN.UTF-8"},                       "zh_CN"},
        {"a language nobody carries",              {"", "", "", "kl_GL.UTF-8"},                       ""},
        {"empty entries of LANGUAGE are skipped",  {"::de:", "", "", "fr_FR.UTF-8"},                  "de"},
    };
    // clang-format on
    for (const ChoiceCase& test : cases) {
        // EXPECT_EQ rather than ASSERT_EQ, so one failing row does not stop the rest. The streamed
        // reason names the row in the failure message.
        EXPECT_EQ(ChooseCatalogue(test.environment, Carried), test.chosen) << test.why;
    }
}

// With an empty carried list, a German request on every variable still yields the empty, English
// result.
TEST(ChooseCatalogue, WithoutCataloguesEverythingIsEnglish) {
    EXPECT_EQ(ChooseCatalogue({"de", "", "", "de_DE.UTF-8"}, {}), "");
}

} // namespace
} // namespace pellora
