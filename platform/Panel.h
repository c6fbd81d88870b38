// TPanel: a plain panel in the window colour with a raised 1-pixel edge.
#pragma once

#include <QFrame>

namespace pellora {

class TPanel : public QFrame {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent);
};

} // namespace pellora
