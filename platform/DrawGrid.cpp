#include "platform/DrawGrid.h"

#include "platform/Accessibility.h"
#include "platform/AccessibleGrid.h"
#include "platform/Bitmap.h"
#include "platform/FocusRect.h"
#include "platform/Guarded.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace pellora {

TDrawGrid::TDrawGrid(QWidget* parent, int colCount, int rowCount)
    : QWidget(parent), colCount_(colCount), rowCount_(rowCount) {
    setFocusPolicy(Qt::StrongFocus);
    // Every pixel comes from the surface: Qt need not clear anything first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    InstallAccessibleInterfaces();
    RenewAccessibleObject(this);
}

QRect TDrawGrid::CellRect(GridCell cell) {
    return {cell.col * Pitch, cell.row * Pitch, CellSize, CellSize};
}

std::optional<GridCell> TDrawGrid::CellAt(QPoint pixel) const {
    if (pixel.x() < 0 || pixel.y() < 0 || pixel.x() >= cellsExtent(colCount_) ||
        pixel.y() >= cellsExtent(rowCount_)) {
        return std::nullopt;
    }
    return GridCell{pixel.x() / Pitch, pixel.y() / Pitch};
}

void TDrawGrid::SetDefaultDrawing(bool on) {
    defaultDrawing_ = on;
    InvalidateCell(current_);
}

void TDrawGrid::SetColor(QColor color) {
    color_ = color;
    dirty_ = rect();
    update();
}

void TDrawGrid::Draw(QPoint topLeft, const TBitmap& picture) {
    if (cellPainter_ != nullptr) {
        picture.Draw(*cellPainter_, topLeft);
        return;
    }
    ensureSurface();
    {
        QPainter painter(&surface_);
        picture.Draw(painter, topLeft);
    }
    showOnScreen(QRect(topLeft, QSize(picture.Width(), picture.Height())));
}

void TDrawGrid::DrawFocusRect(const QRect& rect) {
    if (cellPainter_ != nullptr) {
        InvertFocusRect(surface_, rect, paintRegion_);
        return;
    }
    ensureSurface();
    InvertFocusRect(surface_, rect, QRegion(this->rect()));
    showOnScreen(rect);
}

void TDrawGrid::InvalidateCell(GridCell cell) {
    const QRect withLines(cell.col * Pitch, cell.row * Pitch, Pitch, Pitch);
    dirty_ += withLines;
    update(withLines);
}

void TDrawGrid::Refresh() {
    ensureSurface();
    dirty_ = rect();
    paintCells(rect());
    if (isVisible()) {
        repaint();
    }
}

void TDrawGrid::paintEvent(QPaintEvent* event) {
    ensureSurface();
    const QRegion stale = dirty_ & event->region();
    if (!stale.isEmpty()) {
        paintCells(stale);
    }
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawImage(QPoint(0, 0), surface_);
    // Over the copy, never into the surface: when the cursor leaves, a copy of the surface is all it
    // takes to give the cell back exactly as its owner painted it, with nothing of the game redrawn.
    if (reading_ != current_ && event->region().intersects(CellRect(reading_))) {
        paintRing(painter);
    }
}

void TDrawGrid::paintRing(QPainter& painter) const {
    const auto frame = [&painter](const QRect& outer, int width, QColor color) {
        painter.fillRect(outer.left(), outer.top(), outer.width(), width, color);
        painter.fillRect(outer.left(), outer.bottom() - width + 1, outer.width(), width, color);
        painter.fillRect(outer.left(), outer.top() + width, width, outer.height() - 2 * width, color);
        painter.fillRect(outer.right() - width + 1, outer.top() + width, width, outer.height() - 2 * width,
                         color);
    };
    const QRect cell = CellRect(reading_);
    constexpr int Band = RingBandWidth;
    constexpr int Edge = RingEdgeWidth;
    // Dark edges around a light band: on a dark ball the band stands out, on a light one the edges do.
    frame(cell, Edge, RingEdgeColor);
    frame(cell.adjusted(Edge, Edge, -Edge, -Edge), Band, RingColor);
    frame(cell.adjusted(Edge + Band, Edge + Band, -Edge - Band, -Edge - Band), Edge, RingEdgeColor);
}

void TDrawGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || event->modifiers().testFlag(Qt::ShiftModifier)) {
        QWidget::mousePressEvent(event);
        return;
    }
    if (const std::optional<GridCell> cell = CellAt(event->position().toPoint())) {
        selectCell(*cell);
    }
}

void TDrawGrid::PressCell(GridCell cell) {
    // A press gives a grid with the focus policy the focus before the grid sees the press.
    setFocus(Qt::MouseFocusReason);
    selectCell(cell);
}

QString TDrawGrid::CellWords(GridCell cell) const {
    return OnCellWords ? OnCellWords(cell.col, cell.row) : QString();
}

void TDrawGrid::CheckCellWords() {
    // Without a listener the words are not even made: a player without a screen reader pays nothing.
    if (!QAccessible::isActive()) {
        toldWords_.clear();
        return;
    }
    const bool noted = !toldWords_.empty();
    toldWords_.resize(static_cast<std::size_t>(colCount_ * rowCount_));
    auto* table = dynamic_cast<AccessibleGrid*>(QAccessible::queryAccessibleInterface(this));
    for (int row = 0; row < rowCount_; ++row) {
        for (int col = 0; col < colCount_; ++col) {
            QString words = CellWords({col, row});
            QString& told = toldWords_[static_cast<std::size_t>(row * colCount_ + col)];
            if (words == told) {
                continue;
            }
            told = std::move(words);
            if (noted && table != nullptr) {
                QAccessibleEvent event(table->Cell({col, row}), QAccessible::NameChanged);
                QAccessible::updateAccessibility(&event);
            }
        }
    }
}

void TDrawGrid::tellReadingCellFocused() {
    if (!QAccessible::isActive() || !hasFocus()) {
        return;
    }
    if (auto* table = dynamic_cast<AccessibleGrid*>(QAccessible::queryAccessibleInterface(this))) {
        QAccessibleEvent event(table->Cell(reading_), QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void TDrawGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

void TDrawGrid::keyPressEvent(QKeyEvent* event) {
    // Shift changes nothing here, and keypad arrows are arrows.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    const bool reading = modifiers.testFlag(Qt::AltModifier);
    const Qt::KeyboardModifiers rest = modifiers & ~Qt::AltModifier;
    const bool control = rest == Qt::ControlModifier;
    if (rest != Qt::NoModifier && !control) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The reading cursor acts with Alt+Return: every key of the reading cursor has Alt, so the hand
    // that holds it walks and acts without letting go, and plain Return, which the board has never
    // taken, still goes on to the window as it always has.
    if (reading && !control && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        selectCell(reading_);
        return;
    }
    // Read here, in the order of the keys, and not by a shortcut: a shortcut acts as its key arrives,
    // ahead of the keys before it that a screen reader's bridge still holds, and would read the line
    // the reading cursor is about to leave.
    if (reading && !control && (event->key() == Qt::Key_R || event->key() == Qt::Key_C)) {
        if (OnReadLine) {
            OnReadLine(event->key() == Qt::Key_R ? GridLine::Row : GridLine::Column, reading_);
        }
        return;
    }
    const std::optional<GridCell> target = keyTarget(event->key(), control, reading ? reading_ : current_);
    if (!target) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (reading) {
        moveReadingCursor(*target);
    } else if (*target != current_) {
        selectCell(*target);
    } else if (joinReadingCursor()) {
        tellReadingCellFocused();
    }
}

void TDrawGrid::focusInEvent(QFocusEvent* event) {
    InvalidateCell(current_);
    QWidget::focusInEvent(event);
    // Qt tells of the grid's focus after this handler; the cell the keys start from follows it.
    QTimer::singleShot(0, this, [this] { tellReadingCellFocused(); });
}

void TDrawGrid::focusOutEvent(QFocusEvent* event) {
    InvalidateCell(current_);
    QWidget::focusOutEvent(event);
}

std::optional<GridCell> TDrawGrid::keyTarget(int key, bool control, GridCell from) const {
    const int lastCol = colCount_ - 1;
    const int lastRow = rowCount_ - 1;
    GridCell cell = from;
    switch (key) {
    case Qt::Key_Left:
        cell.col = control ? 0 : std::max(cell.col - 1, 0);
        break;
    case Qt::Key_Right:
        cell.col = control ? lastCol : std::min(cell.col + 1, lastCol);
        break;
    case Qt::Key_Up:
        if (!control) {
            cell.row = std::max(cell.row - 1, 0);
        }
        break;
    case Qt::Key_Down:
        if (!control) {
            cell.row = std::min(cell.row + 1, lastRow);
        }
        break;
    case Qt::Key_Home:
        cell = control ? GridCell{0, 0} : GridCell{0, cell.row};
        break;
    case Qt::Key_End:
        cell = control ? GridCell{lastCol, lastRow} : GridCell{lastCol, cell.row};
        break;
    case Qt::Key_PageUp:
        cell.row = 0;
        break;
    case Qt::Key_PageDown:
        cell.row = lastRow;
        break;
    default:
        return std::nullopt;
    }
    return cell;
}

void TDrawGrid::selectCell(GridCell cell) {
    bool canSelect = true;
    const bool finished = RunGuarded([&] {
        if (OnSelectCell) {
            OnSelectCell(cell.col, cell.row, canSelect);
        }
    });
    if (!finished || !canSelect) {
        return;
    }
    const bool moved = cell != current_;
    InvalidateCell(current_);
    current_ = cell;
    InvalidateCell(current_);
    const bool joined = joinReadingCursor();
    if (moved || joined) {
        tellReadingCellFocused();
    }
}

void TDrawGrid::moveReadingCursor(GridCell cell) {
    if (cell == reading_) {
        return;
    }
    update(CellRect(reading_));
    reading_ = cell;
    update(CellRect(reading_));
    tellReadingCellFocused();
}

bool TDrawGrid::joinReadingCursor() {
    if (reading_ == current_) {
        return false;
    }
    update(CellRect(reading_));
    reading_ = current_;
    return true;
}

void TDrawGrid::ensureSurface() {
    const qreal ratio = devicePixelRatioF();
    const QSize deviceSize(static_cast<int>(std::ceil(width() * ratio)),
                           static_cast<int>(std::ceil(height() * ratio)));
    if (surface_.size() == deviceSize && surface_.devicePixelRatio() == ratio) {
        return;
    }
    surface_ = QImage(deviceSize, QImage::Format_RGB32);
    surface_.setDevicePixelRatio(ratio);
    surface_.fill(color_);
    dirty_ = rect();
}

void TDrawGrid::paintCells(QRegion region) {
    dirty_ -= region;
    QPainter painter(&surface_);
    painter.setClipRegion(region);
    // The grid paints only its lines and the margin; what a cell shows is up to its handler, and a
    // picture smaller than its cell leaves the rest as it was.
    const int cellsWidth = cellsExtent(colCount_);
    const int cellsHeight = cellsExtent(rowCount_);
    painter.fillRect(cellsWidth, 0, width() - cellsWidth, height(), color_);
    painter.fillRect(0, cellsHeight, width(), height() - cellsHeight, color_);
    for (int col = 0; col < colCount_; ++col) {
        painter.fillRect(col * Pitch + CellSize, 0, LineWidth, cellsHeight, LineColor);
    }
    for (int row = 0; row < rowCount_; ++row) {
        painter.fillRect(0, row * Pitch + CellSize, cellsWidth, LineWidth, LineColor);
    }
    paintRegion_ = region;
    cellPainter_ = &painter;
    // A failing cell handler ends this paint; its box waits until the paint is over.
    RunGuardedReportingLater([&] {
        for (int row = 0; row < rowCount_; ++row) {
            for (int col = 0; col < colCount_; ++col) {
                if (region.intersects(CellRect({col, row}))) {
                    paintCell(painter, {col, row});
                }
            }
        }
    });
    cellPainter_ = nullptr;
}

void TDrawGrid::paintCell(QPainter& painter, GridCell cell) {
    const QRect rect = CellRect(cell);
    GridDrawState state;
    state.selected = cell == current_;
    state.focused = state.selected && hasFocus();
    if (defaultDrawing_) {
        painter.fillRect(rect, state.focused ? palette().color(QPalette::Highlight) : color_);
    }
    if (OnDrawCell) {
        OnDrawCell(cell.col, cell.row, rect, state);
    }
    if (defaultDrawing_ && state.focused) {
        InvertFocusRect(surface_, rect, paintRegion_);
    }
}

void TDrawGrid::showOnScreen(const QRect& rect) {
    const QRect visible = rect & this->rect();
    if (!visible.isEmpty() && isVisible()) {
        repaint(visible);
    }
}

} // namespace pellora
