#include "platform/Language.h"

namespace pellora {

namespace {

QString installed;

} // namespace

bool InstallCatalogue(const QString& code) {
    installed = code;
    return true;
}

QString CatalogueLanguage() {
    return installed;
}

} // namespace pellora
