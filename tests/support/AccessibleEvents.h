// What assistive technologies are told: every accessibility event Qt sends while a recorder lives,
// with accessibility switched on as when a screen reader listens. Qt passes events on only while its
// platform's accessibility is active, which a real bridge switches on when a screen reader is
// there; the offscreen platform has no bridge, so the recorder switches it on itself.
#pragma once

#include <QAccessible>
#include <QString>
#include <QVariant>
#include <vector>

namespace pellora::testing {

struct AccessibleEventRecord {
    QAccessible::Event type;
    // The object the event is about; objects without a widget (a grid's cells) live as long as their
    // widget's.
    QAccessibleInterface* target = nullptr;
    // The target's id in Qt's cache, which outlives the target: Qt's cache forgets it once the
    // target has been deleted.
    QAccessible::Id id = 0;
    // The target's role and name when the event was sent, readable after the target has gone.
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString text;  // a text change's new text
    QVariant value; // a value change's new value
};

// Switches the platform's accessibility on or off, as a bridge does when a screen reader comes or goes.
void SetAccessibilityActive(bool active);

class AccessibleEvents {
public:
    AccessibleEvents() {
        current() = this;
        previous_ = QAccessible::installUpdateHandler(&record);
        SetAccessibilityActive(true);
    }
    ~AccessibleEvents() {
        SetAccessibilityActive(false);
        QAccessible::installUpdateHandler(previous_);
        current() = nullptr;
    }
    AccessibleEvents(const AccessibleEvents&) = delete;
    AccessibleEvents& operator=(const AccessibleEvents&) = delete;

    const std::vector<AccessibleEventRecord>& All() const { return events_; }
    void Clear() { events_.clear(); }
    // The events of one type, in order.
    std::vector<AccessibleEventRecord> OfType(QAccessible::Event type) const {
        std::vector<AccessibleEventRecord> found;
        for (const AccessibleEventRecord& event : events_) {
            if (event.type == type) {
                found.push_back(event);
            }
        }
        return found;
    }

    // What notifications said, in order: each one appearing is a sentence read out.
    std::vector<QString> Announcements() const {
        std::vector<QString> said;
        for (const AccessibleEventRecord& event : OfType(QAccessible::ObjectShow)) {
            if (event.role == QAccessible::Notification) {
                said.push_back(event.name);
            }
        }
        return said;
    }

private:
    static AccessibleEvents*& current() {
        static AccessibleEvents* recorder = nullptr;
        return recorder;
    }
    static void record(QAccessibleEvent* event) {
        AccessibleEventRecord entry{event->type(), event->accessibleInterface(), 0, QAccessible::NoRole, {}, {}, {}};
        if (entry.target != nullptr) {
            entry.id = QAccessible::uniqueId(entry.target);
            entry.role = entry.target->role();
            entry.name = entry.target->text(QAccessible::Name);
        }
        if (event->type() == QAccessible::TextUpdated) {
            entry.text = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
        } else if (event->type() == QAccessible::ValueChanged) {
            entry.value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
        }
        current()->events_.push_back(entry);
    }

    std::vector<AccessibleEventRecord> events_;
    QAccessible::UpdateHandler previous_ = nullptr;
};

} // namespace pellora::testing
