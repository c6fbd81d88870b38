#include "platform/ResourceIcon.h"

#include "platform/ResourcePicture.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <optional>

namespace pellora {

namespace {

class ResourceIconEngine final : public QIconEngine {
public:
    explicit ResourceIconEngine(std::vector<ResourceIconPicture> pictures) {
        // Smallest first, so the first picture large enough is the best one.
        std::sort(pictures.begin(), pictures.end(), [](const auto& a, const auto& b) {
            return a.size.width() * a.size.height() < b.size.width() * b.size.height();
        });
        for (ResourceIconPicture& picture : pictures) {
            entries_.push_back({std::move(picture), std::nullopt});
        }
    }

    QIconEngine* clone() const override { return new ResourceIconEngine(*this); }

    QString key() const override { return QStringLiteral("pellora-resource"); }

    bool isNull() override { return entries_.empty(); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const Entry& entry : entries_) {
            sizes << entry.picture.size;
        }
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const Entry* entry = bestFor(size);
        return entry == nullptr ? QSize() : entry->picture.size.boundedTo(size);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        Entry* entry = bestFor(size);
        if (entry == nullptr) {
            return {};
        }
        if (!entry->pixmap) {
            entry->pixmap = QPixmap::fromImage(ReadResourcePicture(entry->picture.resourcePath));
        }
        const QPixmap& full = *entry->pixmap;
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
    struct Entry {
        ResourceIconPicture picture;
        std::optional<QPixmap> pixmap; // read at the first request
    };

    Entry* bestFor(const QSize& size) {
        if (entries_.empty()) {
            return nullptr;
        }
        for (Entry& entry : entries_) {
            if (entry.picture.size.width() >= size.width() && entry.picture.size.height() >= size.height()) {
                return &entry;
            }
        }
        return &entries_.back();
    }

    std::vector<Entry> entries_;
};

} // namespace

QIcon ResourceIcon(std::vector<ResourceIconPicture> pictures) {
    // QIcon owns the engine it is given.
    return QIcon(new ResourceIconEngine(std::move(pictures)));
}

} // namespace pellora
