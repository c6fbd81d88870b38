// TAnnouncer: says sentences through assistive technologies, and shows nothing. Each sentence is an
// object of the notification role without a widget, inside its window, that appears once: screen
// readers read a notification out whenever one appears, wherever the focus is.
#pragma once

#include <QAccessible>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstddef>
#include <deque>

namespace pellora {

class TAnnouncer {
public:
    // How long a sentence's notification stays readable after it appeared: far longer than a
    // screen reader that is busy reading something else takes to get to it.
    static constexpr std::chrono::milliseconds DefaultLifetime{std::chrono::minutes(1)};

    // Belongs to `window`, which must outlive it. Each notification is released `lifetime` after it
    // appeared, or when the announcer goes.
    explicit TAnnouncer(QWidget* window, std::chrono::milliseconds lifetime = DefaultLifetime);
    ~TAnnouncer();
    TAnnouncer(const TAnnouncer&) = delete;
    TAnnouncer& operator=(const TAnnouncer&) = delete;

    // Says `sentence`, once, when someone listens; nothing otherwise. It is said when the event loop
    // next turns, after whatever else the event that brought it tells (the focus moving to a new
    // cell, a window appearing); sentences announced before then are said together, in order, as one
    // notification. Every notification keeps its own words, so a screen reader that gets to one late
    // still reads what it said, and never a later sentence. With PELLORA_LOG_ANNOUNCEMENTS in the
    // environment, each notification's words are also written to the standard error as it appears,
    // as a line "announced: WORDS".
    void Announce(const QString& sentence);

    // How many notifications are still readable: those that appeared less than their lifetime ago.
    std::size_t Readable() const { return said_.size(); }

private:
    struct Said {
        QAccessible::Id id;
        qint64 appearedAt; // on clock_, in milliseconds
    };

    void sayPending();
    void releaseOld();
    void scheduleRelease();

    QWidget* window_;
    std::chrono::milliseconds lifetime_;
    QString pending_;
    std::deque<Said> said_;
    QElapsedTimer clock_;
    // A member, not a child of the window: it dies with the announcer, and with it every call still
    // waiting for the event loop to turn.
    QTimer releaser_;
};

} // namespace pellora
