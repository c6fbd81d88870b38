#include "platform/ErrorReport.h"

#include "platform/KeysReturn.h"
#include "platform/Language.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QMessageBox>
#include <QRegularExpression>
#include <array>
#include <string>

namespace pellora {

namespace {

ErrorReporter& currentReporter() {
    static ErrorReporter reporter = ShowErrorBox;
    return reporter;
}

// Every message the game's failures give, as the box shows it, full stop and all; %1 stands for the
// part that varies. Each is translated in the context "Errors".
constexpr std::array<const char*, 13> ErrorTexts{
    QT_TRANSLATE_NOOP("Errors", "File not found."),
    QT_TRANSLATE_NOOP("Errors", "Invalid filename."),
    QT_TRANSLATE_NOOP("Errors", "Too many open files."),
    QT_TRANSLATE_NOOP("Errors", "File access denied."),
    QT_TRANSLATE_NOOP("Errors", "Read beyond end of file."),
    QT_TRANSLATE_NOOP("Errors", "Disk full."),
    QT_TRANSLATE_NOOP("Errors", "Invalid numeric input."),
    //: %1 is a number that names the cause.
    QT_TRANSLATE_NOOP("Errors", "I/O error %1."),
    //: %1 is the picture file's path as the game spells it ("Images\LOgo.bmp"); keep it as it is.
    QT_TRANSLATE_NOOP("Errors", "Cannot open file %1."),
    QT_TRANSLATE_NOOP("Errors", "Bitmap image is not valid."),
    QT_TRANSLATE_NOOP("Errors", "Stream read error."),
    //: %1 is the record file's line as it was read, shown between the quotes.
    QT_TRANSLATE_NOOP("Errors", "'%1' is not a valid integer value."),
    QT_TRANSLATE_NOOP("Errors", "Unknown failure."),
};

// `source` with its %1 standing for any text, as a pattern of the whole box text.
QRegularExpression errorPattern(const QString& source) {
    const qsizetype hole = source.indexOf(QStringLiteral("%1"));
    const QString pattern = hole < 0 ? QRegularExpression::escape(source)
                                     : QRegularExpression::escape(source.left(hole)) + QStringLiteral("(.*)") +
                                           QRegularExpression::escape(source.mid(hole + 2));
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                              QRegularExpression::DotMatchesEverythingOption);
}

} // namespace

QString TranslatedErrorText(const QString& boxText) {
    for (const char* text : ErrorTexts) {
        const QString translated = QCoreApplication::translate("Errors", text);
        const QString source = QString::fromLatin1(text);
        // Without a catalogue nothing is matched, and the box says exactly what it always said.
        if (translated == source) {
            continue;
        }
        const QRegularExpressionMatch match = errorPattern(source).match(boxText);
        if (match.hasMatch()) {
            return match.lastCapturedIndex() >= 1 ? translated.arg(match.captured(1)) : translated;
        }
    }
    return boxText;
}

QString ErrorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) {
        return message + QLatin1Char('.');
    }
    return message;
}

QString ApplicationTitle(const QString& programPath) {
    // Only the part after the last "/" is the file name: a dot in a folder name must not cut it.
    const QString fileName = programPath.mid(programPath.lastIndexOf(QLatin1Char('/')) + 1);
    const QString name = fileName.left(fileName.indexOf(QLatin1Char('.')));
    if (name.isEmpty()) {
        return name;
    }
    return name.front() + name.mid(1).toLower();
}

QString RunningApplicationTitle() {
    // The program file as started, not as resolved through links: the player named it.
    if (QCoreApplication::instance() == nullptr) {
        return {};
    }
    const QStringList arguments = QCoreApplication::arguments();
    return ApplicationTitle(arguments.isEmpty() ? QCoreApplication::applicationFilePath()
                                                : arguments.front());
}

void ShowErrorBox(const ErrorReport& report) {
    const KeysReturn keysReturn;
    QMessageBox box(QMessageBox::Critical, report.caption, report.text, QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("Buttons", "OK"));
    box.setLayoutDirection(CatalogueDirection());
    box.exec();
}

void ReportFailure(std::string_view message) noexcept {
    try {
        const QString text = QString::fromLatin1(message.data(), static_cast<qsizetype>(message.size()));
        const ErrorReporter reporter = currentReporter();
        reporter(ErrorReport{TranslatedErrorText(ErrorBoxText(text)), RunningApplicationTitle()});
    } catch (...) {
        // Nothing is left to tell the player with; the event loop must go on all the same.
    }
}

void ReportFailureLater(std::string_view message) noexcept {
    try {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [text = std::string(message)] { ReportFailure(text); },
            Qt::QueuedConnection);
    } catch (...) {
        // As in ReportFailure: the event loop goes on.
    }
}

ErrorReporter SetErrorReporter(ErrorReporter reporter) {
    ErrorReporter previous = std::move(currentReporter());
    currentReporter() = reporter ? std::move(reporter) : ErrorReporter(ShowErrorBox);
    return previous;
}

} // namespace pellora
