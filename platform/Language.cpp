/*
 * Finds, installs and reports the translation catalogue carried in the program's resources. One
 * translator at a time is kept in a function-local static together with its code. InstallCatalogue
 * loads the new translator before removing the old, so a load that fails leaves the current
 * catalogue in place.
 */
#include "platform/Language.h"

#include "platform/core/LanguageChoice.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace pellora {

namespace {

const QString CatalogueFolder = QStringLiteral(":/i18n");
const QString CataloguePrefix = QStringLiteral("pellora_");
const QString CatalogueSuffix = QStringLiteral(".qm");

struct InstalledCatalogue {
    QString code;
    std::unique_ptr<QTranslator> translator;
};

InstalledCatalogue& installed() {
    // Built on first use.
    static InstalledCatalogue catalogue;
    return catalogue;
}

} // namespace

QStringList CarriedCatalogues() {
    QStringList codes;
    const QStringList files =
        QDir(CatalogueFolder).entryList({CataloguePrefix + QLatin1Char('*') + CatalogueSuffix}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        // Cuts off prefix and suffix: "pellora_de.qm" gives "de".
        codes << file.mid(CataloguePrefix.size(), file.size() - CataloguePrefix.size() - CatalogueSuffix.size());
    }
    return codes;
}

QString InstallPlayersCatalogue() {
    std::vector<std::string> available;
    for (const QString& code : CarriedCatalogues()) {
        available.push_back(code.toStdString());
    }
    const QString code = QString::fromStdString(ChooseCatalogue(ProcessLocaleEnvironment(), available));
    // When the chosen code cannot be loaded, nothing changes and "" is returned.
    return InstallCatalogue(code) ? code : QString();
}

bool InstallCatalogue(const QString& code) {
    InstalledCatalogue& current = installed();
    std::unique_ptr<QTranslator> translator;
    // An empty code leaves translator null, so the old one is removed and none replaces it.
    if (!code.isEmpty()) {
        translator = std::make_unique<QTranslator>();
        if (!translator->load(CataloguePrefix + code, CatalogueFolder)) {
            return false;
        }
        // Installed before the old one is removed, so there is no moment without a catalogue.
        QCoreApplication::installTranslator(translator.get());
    }
    if (current.translator) {
        QCoreApplication::removeTranslator(current.translator.get());
    }
    current.translator = std::move(translator);
    current.code = code;
    return true;
}

QString CatalogueLanguage() {
    return installed().code;
}

Qt::LayoutDirection CatalogueDirection() {
    const QString& code = installed().code;
    // The locale named by the code decides: "ar", for example, gives RightToLeft.
    return code.isEmpty() ? Qt::LeftToRight : QLocale(code).textDirection();
}

} // namespace pellora
