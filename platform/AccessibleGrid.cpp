/*
 * Exposes a TDrawGrid as a table whose children are its cells, counted row by row. Cell objects
 * are made at the first asking, one per place, and registered with QAccessible, which then owns
 * them. Their ids are kept in cellIds_, so each place gives back the same object, and the grid's
 * destructor deletes them all. Places off the board get one shared AccessibleNoCell from cellAt.
 * Cells hold a QPointer to the grid and ask it for words, rectangle and current or reading cell on
 * each call.
 */
#include "platform/AccessibleGrid.h"

namespace pellora {

namespace {

// Cells are counted row by row, as a table's children are.
int indexOf(const TDrawGrid& grid, GridCell cell) {
    // With 3 columns, column 1 of row 2 is index 2 * 3 + 1 = 7.
    return cell.row * grid.ColCount() + cell.col;
}

} // namespace

AccessibleGrid::AccessibleGrid(TDrawGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}

AccessibleGrid::~AccessibleGrid() {
    // The registry owns the cells' objects; they go with the grid's.
    for (const QAccessible::Id id : cellIds_) {
        // A zero id marks a place whose object was never asked for.
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    if (noCellId_ != 0) {
        QAccessible::deleteAccessibleInterface(noCellId_);
    }
}

TDrawGrid* AccessibleGrid::grid() const {
    return static_cast<TDrawGrid*>(widget());
}

int AccessibleGrid::childCount() const {
    return grid()->ColCount() * grid()->RowCount();
}

bool AccessibleGrid::onBoard(GridCell cell) const {
    return cell.col >= 0 && cell.row >= 0 && cell.col < grid()->ColCount() && cell.row < grid()->RowCount();
}

QAccessibleInterface* AccessibleGrid::Cell(GridCell cell) const {
    const TDrawGrid& board = *grid();
    if (!onBoard(cell)) {
        return nullptr;
    }
    // The id table is sized at the first asking, from the board's size at that moment, with every
    // id 0.
    if (cellIds_.empty()) {
        cellIds_.assign(static_cast<std::size_t>(childCount()), 0);
    }
    QAccessible::Id& id = cellIds_[static_cast<std::size_t>(indexOf(board, cell))];
    // Registering hands the new object to QAccessible's registry; the stored id finds it again on
    // later calls.
    if (id == 0) {
        id = QAccessible::registerAccessibleInterface(new AccessibleGridCell(grid(), cell));
    }
    return QAccessible::accessibleInterface(id);
}

QAccessibleInterface* AccessibleGrid::child(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    const int cols = grid()->ColCount();
    // Index to place: with 3 columns, index 7 is column 7 % 3 = 1, row 7 / 3 = 2.
    return Cell({index % cols, index / cols});
}

int AccessibleGrid::indexOfChild(const QAccessibleInterface* child) const {
    // The role is checked before any cast, so objects that are not cells are refused cheaply.
    if (child == nullptr || child->role() != QAccessible::Cell) {
        return -1;
    }
    // tableCellInterface is not const, hence the cast on a child that is only read.
    auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
    // A cell of some other table is refused by comparing its table with this object.
    if (cell == nullptr || cell->table() != this) {
        return -1;
    }
    // The stand-in for a missing cell claims the table too, but is none of its children.
    const GridCell place{cell->columnIndex(), cell->rowIndex()};
    return onBoard(place) ? indexOf(*grid(), place) : -1;
}

QAccessibleInterface* AccessibleGrid::childAt(int x, int y) const {
    // childAt gets screen coordinates, which are mapped into the grid's own before CellAt; a point
    // on no cell gives null.
    const std::optional<GridCell> cell = grid()->CellAt(grid()->mapFromGlobal(QPoint(x, y)));
    return cell ? Cell(*cell) : nullptr;
}

QAccessibleInterface* AccessibleGrid::focusChild() const {
    return Cell(grid()->ReadingCell());
}

void* AccessibleGrid::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) {
        return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* AccessibleGrid::cellAt(int row, int column) const {
    // GridCell is built column first, so row and column change places here.
    if (QAccessibleInterface* cell = Cell({column, row})) {
        return cell;
    }
    if (noCellId_ == 0) {
        noCellId_ = QAccessible::registerAccessibleInterface(new AccessibleNoCell(grid()));
    }
    return QAccessible::accessibleInterface(noCellId_);
}

QList<QAccessibleInterface*> AccessibleGrid::selectedCells() const {
    // Always one entry, matching selectedCellCount's answer of 1.
    return {Cell(grid()->CurrentCell())};
}

int AccessibleGrid::columnCount() const {
    return grid()->ColCount();
}

int AccessibleGrid::rowCount() const {
    return grid()->RowCount();
}

AccessibleGridCell::AccessibleGridCell(TDrawGrid* grid, GridCell cell) : grid_(grid), cell_(cell) {}

QWindow* AccessibleGridCell::window() const {
    // Once the grid is gone the cell has no window.
    return grid_ ? grid_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* AccessibleGridCell::parent() const {
    // The parent is asked of Qt for the grid, so it is the interface the factory made for the
    // grid.
    return grid_ ? QAccessible::queryAccessibleInterface(grid_.data()) : nullptr;
}

QString AccessibleGridCell::text(QAccessible::Text type) const {
    if (type != QAccessible::Name || !grid_) {
        return {};
    }
    // Words come from the grid's CellWords on each call; every other text is empty.
    return grid_->CellWords(cell_);
}

QRect AccessibleGridCell::rect() const {
    if (!grid_) {
        return {};
    }
    // CellRect depends on the place alone and is in the grid's coordinates; only its corner is
    // mapped to the screen, since the size is the same in both.
    const QRect cell = TDrawGrid::CellRect(cell_);
    return {grid_->mapToGlobal(cell.topLeft()), cell.size()};
}

QAccessible::State AccessibleGridCell::state() const {
    QAccessible::State state;
    // Once the grid is gone, the cell reports only that it is invalid.
    if (!grid_) {
        state.invalid = true;
        return state;
    }
    state.focusable = true;
    state.selectable = true;
    // Selected means the current cell, while focused also needs the grid to have keyboard focus.
    state.selected = grid_->CurrentCell() == cell_;
    // The reading cursor's cell, which is the current cell unless the player reads elsewhere: a
    // magnifier and a screen reader follow what the player is looking at.
    state.focused = grid_->ReadingCell() == cell_ && grid_->hasFocus();
    // A cell is hidden exactly when its grid is.
    state.invisible = !grid_->isVisible();
    return state;
}

void* AccessibleGridCell::interface_cast(QAccessible::InterfaceType type) {
    switch (type) {
    case QAccessible::TableCellInterface:
        return static_cast<QAccessibleTableCellInterface*>(this);
    case QAccessible::ActionInterface:
        return static_cast<QAccessibleActionInterface*>(this);
    default:
        // Every other interface, text and value included, is refused.
        return nullptr;
    }
}

bool AccessibleGridCell::isSelected() const {
    return grid_ && grid_->CurrentCell() == cell_;
}

QStringList AccessibleGridCell::actionNames() const {
    return {pressAction()};
}

void AccessibleGridCell::doAction(const QString& actionName) {
    if (grid_ && actionName == pressAction()) {
        // Other action names, and any press once the grid is gone, do nothing.
        grid_->PressCell(cell_);
    }
}

AccessibleNoCell::AccessibleNoCell(TDrawGrid* grid) : grid_(grid) {}

QWindow* AccessibleNoCell::window() const {
    return grid_ ? grid_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* AccessibleNoCell::parent() const {
    return grid_ ? QAccessible::queryAccessibleInterface(grid_.data()) : nullptr;
}

QAccessible::State AccessibleNoCell::state() const {
    QAccessible::State state;
    // Always invisible; invalid once the grid is gone.
    state.invisible = true;
    state.invalid = grid_.isNull();
    return state;
}

void* AccessibleNoCell::interface_cast(QAccessible::InterfaceType type) {
    // Only the table cell interface is offered, which is what Qt's bridge reads from a cellAt
    // answer.
    return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                   : nullptr;
}

} // namespace pellora
