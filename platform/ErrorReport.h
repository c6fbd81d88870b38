// The error box: how a failure that ends an event handler is told to the player.
//
// Every text of the game is single-byte text, so a failure's message is read as Latin-1: each byte
// is one character, and "its last character" is its last byte.
#pragma once

#include <QString>
#include <functional>
#include <string_view>

namespace pellora {

// What the error box shows.
struct ErrorReport {
    QString text;
    QString caption;
};

// The box's text: the message with "." appended when its last character's code is above that of ".",
// so "File not found" gets a full stop and "(x)." or "a)" do not. An empty message stays empty: it has
// no last character to judge.
QString ErrorBoxText(const QString& message);
// The box's text (ErrorBoxText) in the player's language: each of the game's failure messages is
// translated whole, the part that varies (a path, a number, a line of the record) kept as it is. A
// text the game does not know, or any text without a catalogue, is returned as it is.
QString TranslatedErrorText(const QString& boxText);

// The application title for a program file: its name without the folder, cut at its first ".", the first
// letter kept as it is and every later letter in lower case ("/usr/games/PELLORA.bin" gives "Pellora").
// A name that starts with "." gives an empty title.
QString ApplicationTitle(const QString& programPath);

// The title of the running program (ApplicationTitle of the application's file path).
QString RunningApplicationTitle();

// Shows the report in a modal box with the stop icon and one OK button; returns when it is closed, with
// the window that was active before active again if it is still shown.
void ShowErrorBox(const ErrorReport& report);

// Reports a failure's message: builds the report and hands it to the current reporter, which by default
// is ShowErrorBox. Never throws.
void ReportFailure(std::string_view message) noexcept;

// Reports the message from a later turn of the event loop: for a failure inside a paint, where a modal
// box would run while the paint is still going on. Never throws.
void ReportFailureLater(std::string_view message) noexcept;

// Replaces the reporter (tests record reports instead of showing boxes); an empty one restores
// ShowErrorBox. Returns the reporter it replaces.
using ErrorReporter = std::function<void(const ErrorReport&)>;
ErrorReporter SetErrorReporter(ErrorReporter reporter);

} // namespace pellora
