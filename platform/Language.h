// The player's language: the catalogue of the game's words that the program carries for it, chosen
// once, before any window is made. Without one every word is the game's own English.
#pragma once

#include <QString>
#include <QStringList>
#include <Qt>

namespace pellora {

// The codes of the catalogues the program carries (":/i18n/pellora_<code>.qm"), sorted.
QStringList CarriedCatalogues();

// Chooses the catalogue for the environment's locale variables (ChooseCatalogue) and installs it.
// Returns its code, or "" for English.
QString InstallPlayersCatalogue();

// Installs the catalogue `code` in place of any installed before; "" goes back to English. Returns
// false, changing nothing, when the program carries no such catalogue.
bool InstallCatalogue(const QString& code);

// The code of the installed catalogue, or "" for English.
QString CatalogueLanguage();

// The direction the installed catalogue's language is written in: LeftToRight for English.
Qt::LayoutDirection CatalogueDirection();

} // namespace pellora
