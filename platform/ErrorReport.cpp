#include "platform/ErrorReport.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <string>

namespace pellora {

namespace {

ErrorReporter& currentReporter() {
    static ErrorReporter reporter = ShowErrorBox;
    return reporter;
}

} // namespace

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
    QMessageBox box(QMessageBox::Critical, report.caption, report.text, QMessageBox::Ok);
    box.exec();
}

void ReportFailure(std::string_view message) noexcept {
    try {
        const QString text = QString::fromLatin1(message.data(), static_cast<qsizetype>(message.size()));
        const ErrorReporter reporter = currentReporter();
        reporter(ErrorReport{ErrorBoxText(text), RunningApplicationTitle()});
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
