#include "platform/Announcer.h"

#include <QTimer>
#include <QWindow>
#include <utility>

namespace pellora {

namespace {

class Notification : public QAccessibleInterface {
public:
    Notification(QWidget* window, const TAnnouncer& announcer) : window_(window), announcer_(announcer) {}

    bool isValid() const override { return !window_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
    // Not among its window's children: nobody meets it by walking the tree, it only speaks.
    QAccessibleInterface* parent() const override {
        return window_ ? QAccessible::queryAccessibleInterface(window_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text type) const override {
        return type == QAccessible::Name ? announcer_.Sentence() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<QWidget> window_;
    const TAnnouncer& announcer_;
};

} // namespace

TAnnouncer::TAnnouncer(QWidget* window) : window_(window) {}

TAnnouncer::~TAnnouncer() {
    if (id_ != 0) {
        QAccessible::deleteAccessibleInterface(id_);
    }
}

void TAnnouncer::Announce(const QString& sentence) {
    if (!QAccessible::isActive()) {
        return;
    }
    if (!pending_.isEmpty()) {
        pending_ += QLatin1Char(' ') + sentence;
        return;
    }
    pending_ = sentence;
    QTimer::singleShot(0, window_, [this] { sayPending(); });
}

void TAnnouncer::sayPending() {
    sentence_ = std::exchange(pending_, QString());
    if (sentence_.isEmpty() || !QAccessible::isActive()) {
        return;
    }
    if (id_ == 0) {
        id_ = QAccessible::registerAccessibleInterface(new Notification(window_, *this));
    }
    QAccessibleEvent event(QAccessible::accessibleInterface(id_), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

} // namespace pellora
