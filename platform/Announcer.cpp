#include "platform/Announcer.h"

#include <QPointer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

namespace pellora {

namespace {

class Notification : public QAccessibleInterface {
public:
    Notification(QWidget* window, QString words) : window_(window), words_(std::move(words)) {}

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
    QString text(QAccessible::Text type) const override { return type == QAccessible::Name ? words_ : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<QWidget> window_;
    const QString words_;
};

// Set by tests that hold what a screen reader said against what the game sent.
bool logAnnouncements() {
    static const bool log = qEnvironmentVariableIsSet("PELLORA_LOG_ANNOUNCEMENTS");
    return log;
}

} // namespace

TAnnouncer::TAnnouncer(QWidget* window, std::chrono::milliseconds lifetime) : window_(window), lifetime_(lifetime) {
    clock_.start();
    releaser_.setSingleShot(true);
    QObject::connect(&releaser_, &QTimer::timeout, [this] { releaseOld(); });
}

TAnnouncer::~TAnnouncer() {
    for (const Said& said : said_) {
        QAccessible::deleteAccessibleInterface(said.id);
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
    QTimer::singleShot(0, &releaser_, [this] { sayPending(); });
}

void TAnnouncer::sayPending() {
    QString words = std::exchange(pending_, QString());
    if (words.isEmpty() || !QAccessible::isActive()) {
        return;
    }
    // A screen reader reads a notification's words only when it gets to its event, which may be long
    // after later sentences came, and Orca drops an event outright when a newer one of the same kind
    // from the same object waits behind it. One object per sentence, never reused: each event is an
    // object's only one and reads its own words. Qt's cache owns the object until deleted by its id.
    if (logAnnouncements()) {
        std::fprintf(stderr, "announced: %s\n", qUtf8Printable(words));
        std::fflush(stderr);
    }
    auto notification = std::make_unique<Notification>(window_, std::move(words));
    const QAccessible::Id id = QAccessible::registerAccessibleInterface(notification.release());
    said_.push_back({id, clock_.elapsed()});
    QAccessibleEvent event(QAccessible::accessibleInterface(id), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
    scheduleRelease();
}

void TAnnouncer::releaseOld() {
    const qint64 now = clock_.elapsed();
    while (!said_.empty() && now - said_.front().appearedAt >= lifetime_.count()) {
        QAccessible::deleteAccessibleInterface(said_.front().id);
        said_.pop_front();
    }
    scheduleRelease();
}

void TAnnouncer::scheduleRelease() {
    if (said_.empty() || releaser_.isActive()) {
        return;
    }
    const qint64 left = said_.front().appearedAt + lifetime_.count() - clock_.elapsed();
    releaser_.start(static_cast<int>(std::max<qint64>(left, 0)));
}

} // namespace pellora
