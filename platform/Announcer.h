// TAnnouncer: says a sentence through assistive technologies, and shows nothing. It is an object of
// the notification role without a widget, inside its window, that appears each time it has a new
// sentence: screen readers read a notification out whenever one appears, wherever the focus is.
#pragma once

#include <QAccessible>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace pellora {

class TAnnouncer {
public:
    // Belongs to `window`, which must outlive it.
    explicit TAnnouncer(QWidget* window);
    ~TAnnouncer();
    TAnnouncer(const TAnnouncer&) = delete;
    TAnnouncer& operator=(const TAnnouncer&) = delete;

    // Says `sentence`, once, when someone listens; nothing otherwise. It is said when the event loop
    // next turns, after whatever else the event that brought it tells (the focus moving to a new
    // cell, a window appearing); sentences announced before then are said together, in order, as a
    // screen reader reads the notification's words only when it gets to it.
    void Announce(const QString& sentence);
    // The last sentence said, for whoever asks the notification what it says.
    const QString& Sentence() const { return sentence_; }

private:
    void sayPending();

    QWidget* window_;
    QString sentence_;
    QString pending_;
    QAccessible::Id id_ = 0;
};

} // namespace pellora
