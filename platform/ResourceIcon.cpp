#include "platform/ResourceIcon.h"

#include "platform/ResourcePicture.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

namespace pellora {

namespace {

class ResourceIconEngine final : public QIconEngine {
public:
    explicit ResourceIconEngine(std::vector<ResourceIconPicture> pictures) : entries_(std::move(pictures)) {
        // Smallest first, so the first picture large enough is the best one.
        std::sort(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
            return a.size.width() * a.size.height() < b.size.width() * b.size.height();
        });
    }

    QIconEngine* clone() const override { return new ResourceIconEngine(*this); }

    QString key() const override { return QStringLiteral("pellora-resource"); }

    bool isNull() override { return entries_.empty(); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const ResourceIconPicture& entry : entries_) {
            sizes << entry.size;
        }
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const ResourceIconPicture* entry = bestFor(size);
        return entry == nullptr ? QSize() : entry->size.boundedTo(size);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const ResourceIconPicture* entry = bestFor(size);
        if (entry == nullptr) {
            return {};
        }
        // Read again at every request rather than kept: a window asks for its icon when it is first
        // shown, and the large picture would otherwise stay in memory for the whole run.
        const QPixmap full = QPixmap::fromImage(ReadResourcePicture(entry->resourcePath));
        if (full.isNull() || (full.width() <= size.width() && full.height() <= size.height())) {
            return full;
        }
        return full.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const QPixmap picture = pixmap(rect.size(), mode, state);
        if (!picture.isNull()) {
            QRect place(QPoint(), picture.size());
            place.moveCenter(rect.center());
            painter->drawPixmap(place, picture);
        }
    }

private:
    const ResourceIconPicture* bestFor(const QSize& size) const {
        if (entries_.empty()) {
            return nullptr;
        }
        for (const ResourceIconPicture& entry : entries_) {
            if (entry.size.width() >= size.width() && entry.size.height() >= size.height()) {
                return &entry;
            }
        }
        return &entries_.back();
    }

    std::vector<ResourceIconPicture> entries_; // smallest first
};

} // namespace

QIcon ResourceIcon(std::vector<ResourceIconPicture> pictures) {
    // QIcon owns the engine it is given.
    return QIcon(new ResourceIconEngine(std::move(pictures)));
}

} // namespace pellora
