// The player's language: the code of the installed catalogue of the game's words.
#pragma once

#include <QString>

namespace pellora {

// Makes `code` the installed catalogue's language; "" goes back to English. Always true.
bool InstallCatalogue(const QString& code);

// The code of the installed catalogue, or "" for English.
QString CatalogueLanguage();

} // namespace pellora
