// What assistive technologies see of a TDrawGrid: a table of its cells, each cell an object of its own
// with its place, its words (asked of the grid's owner through OnCellWords), its rectangle on the
// screen and one action, Press, which is a left press on it.
#pragma once

#include "platform/DrawGrid.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <vector>

namespace pellora {

class AccessibleGrid : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit AccessibleGrid(TDrawGrid* grid);
    ~AccessibleGrid() override;

    QAccessible::Role role() const override { return QAccessible::Table; }
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    // The reading cursor's cell (the current cell unless the player reads elsewhere): what a screen
    // reader speaks and a magnifier shows.
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // ---- QAccessibleTableInterface: the current cell is the one selected cell ----
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Never null: for a place off the board, the grid's one stand-in for a missing cell (see
    // AccessibleNoCell), as Qt's bridge reads the answer's cell interface without a check.
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 1; }
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // Rows and columns are no units of choice on this board.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    // The cell's object, made at the first asking and kept while the grid's is; null off the board.
    QAccessibleInterface* Cell(GridCell cell) const;

private:
    TDrawGrid* grid() const;
    bool onBoard(GridCell cell) const;

    mutable std::vector<QAccessible::Id> cellIds_;
    mutable QAccessible::Id noCellId_ = 0;
};

// One cell of a grid. Valid as long as its grid is.
class AccessibleGridCell : public QAccessibleInterface,
                           public QAccessibleTableCellInterface,
                           public QAccessibleActionInterface {
public:
    AccessibleGridCell(TDrawGrid* grid, GridCell cell);

    bool isValid() const override { return !grid_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // The name is the owner's words for the cell.
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // ---- QAccessibleTableCellInterface ----
    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return cell_.col; }
    int rowIndex() const override { return cell_.row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    // ---- QAccessibleActionInterface: Press, as a left press on the cell ----
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<TDrawGrid> grid_;
    GridCell cell_;
};

// What a grid answers when asked for a cell off the board: a cell of the table that spans no row
// and no column, is at row and column -1, is not selected, says nothing and does nothing, and is no
// child of the table. Valid as long as its grid is.
class AccessibleNoCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    explicit AccessibleNoCell(TDrawGrid* grid);

    bool isValid() const override { return !grid_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text) const override { return {}; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // ---- QAccessibleTableCellInterface ----
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return -1; }
    int rowIndex() const override { return -1; }
    int columnExtent() const override { return 0; }
    int rowExtent() const override { return 0; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<TDrawGrid> grid_;
};

} // namespace pellora
