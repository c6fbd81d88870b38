// TBevel: a lowered 1-pixel frame, dark (the style's shadow colour) on its top and left edges and light
// (the style's highlight colour) on its bottom and right edges. It paints nothing inside.
#pragma once

#include <QWidget>

namespace pellora {

class TBevel : public QWidget {
    Q_OBJECT
public:
    explicit TBevel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace pellora
