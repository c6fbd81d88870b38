// TDrawGrid: an owner-drawn grid of equal cells with a current cell, moved by the mouse and the keys.
//
// The grid keeps its surface in an image of its own. A paint of cells the grid has marked dirty draws
// the grid lines and asks OnDrawCell for each cell; drawings made outside a paint (Draw, DrawFocusRect)
// go straight into that image and are on the screen before they return. Other paints only copy the image
// to the screen, so a drawing outside a paint stays until its cell is repainted.
//
// Assistive technologies see the grid as a table of its cells (platform/AccessibleGrid.h). The grid
// knows nothing of what its cells show: it asks OnCellWords for each cell's words, as it asks
// OnDrawCell for its paint, and tells them when the current cell moves and when words change.
//
// Beside the current cell the grid has a reading cursor, which the keys with Alt move as the plain
// keys move the current cell. It selects nothing: it only reads. Assistive technologies follow it as
// the keyboard focus's cell; Alt+Return selects the cell under it as a press would. Whenever the
// current cell moves or is pressed, and at every plain key the grid handles, the reading cursor joins
// it again. While the two stand apart the reading cursor is drawn as a ring over its cell, on the
// screen only: the surface, and every cell's paint, never see it.
#pragma once

#include "platform/core/CellGeometry.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

namespace pellora {

class TBitmap;

struct GridCell {
    int col = 0;
    int row = 0;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// A whole row or column of the grid, as the reading keys ask for one.
enum class GridLine { Row, Column };

struct GridDrawState {
    bool selected = false; // the cell is the current cell
    bool focused = false;  // ... and the grid has the keyboard focus
};

class TDrawGrid : public QWidget {
    Q_OBJECT
public:
    // The board's cells: this grid shows nothing else.
    static constexpr int CellSize = CellPixels;
    static constexpr int LineWidth = GridLinePixels;
    static constexpr int Pitch = CellPitch;
    static constexpr QColor LineColor{192, 192, 192};

    TDrawGrid(QWidget* parent, int colCount, int rowCount);

    int ColCount() const { return colCount_; }
    int RowCount() const { return rowCount_; }
    GridCell CurrentCell() const { return current_; }
    // The reading cursor: the current cell unless keys with Alt have moved it apart.
    GridCell ReadingCell() const { return reading_; }

    // The ring that marks the reading cursor apart from the current cell, inside the cell's own pixels:
    // a band of RingColor between two edges of RingEdgeColor, which stands out on any picture.
    static constexpr int RingEdgeWidth = 2;
    static constexpr int RingBandWidth = 3;
    static constexpr QColor RingEdgeColor{0, 0, 0};
    static constexpr QColor RingColor{255, 255, 0};

    // The cell's own pixels, without the lines: (Pitch·col, Pitch·row), CellSize wide and high.
    static QRect CellRect(GridCell cell);
    // The cell a press at `pixel` counts for: a line belongs to the cell left of it or above it; the
    // margin beyond the last line and everything outside the grid belong to no cell.
    std::optional<GridCell> CellAt(QPoint pixel) const;

    // On: each cell is filled (the current one highlighted) and framed by the focus rectangle around
    // OnDrawCell. Off: OnDrawCell alone paints the cell.
    bool DefaultDrawing() const { return defaultDrawing_; }
    void SetDefaultDrawing(bool on);
    // The colour behind the cells, which shows in the margin beyond the last line.
    void SetColor(QColor color);

    // Draws `picture` at its own size with its top-left corner at `topLeft` of the surface, clipped to the
    // grid (inside OnDrawCell: to the cells being painted). Outside a paint it is on the screen on return.
    void Draw(QPoint topLeft, const TBitmap& picture);
    // Inverts the dotted focus rectangle along `rect`, under the same rules as Draw.
    void DrawFocusRect(const QRect& rect);

    // Marks the cell (with its lines to the right and below) for the next paint.
    void InvalidateCell(GridCell cell);
    // Repaints every cell through OnDrawCell now, before returning.
    void Refresh();

    // What a left press on the cell does: the grid takes the focus and the cell is selected.
    void PressCell(GridCell cell);
    // The cell's words from OnCellWords; none without a handler.
    QString CellWords(GridCell cell) const;
    // Tells assistive technologies of each cell whose words differ from the last check's. While none
    // listens there is nothing to tell, and the first check after one starts listening only notes
    // the words.
    void CheckCellWords();

    // Called for each cell a paint covers, in rows from the top, left to right within a row.
    std::function<void(int col, int row, const QRect& rect, GridDrawState state)> OnDrawCell;
    // Called before a cell becomes current, with canSelect true; leaving it true lets the cell become
    // current. A failing handler keeps the current cell where it was.
    std::function<void(int col, int row, bool& canSelect)> OnSelectCell;
    // What the cell holds, in words, for assistive technologies.
    std::function<QString(int col, int row)> OnCellWords;
    // Alt+R or Alt+C on the grid: the player asks to hear the reading cursor's row or column.
    std::function<void(GridLine line, GridCell cell)> OnReadLine;

protected:
    void paintEvent(QPaintEvent* event) override;
    // A left press without Shift selects the cell under it, also the current cell.
    void mousePressEvent(QMouseEvent* event) override;
    // The second press of a double-click selects nothing.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Arrows, Home, End, Page Up, Page Down and their Ctrl forms, with or without Shift, move the
    // current cell; with Alt they move the reading cursor. Alt+Return (or Enter) selects the reading
    // cursor's cell; Alt+R and Alt+C ask OnReadLine for its row or column. Every other key goes on to
    // the parent.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The cell a moving key leads to from `from`, Ctrl given as `control`; nothing for another key.
    std::optional<GridCell> keyTarget(int key, bool control, GridCell from) const;
    void selectCell(GridCell cell);
    // Moves the reading cursor; its ring goes with it, and assistive technologies hear of its cell.
    void moveReadingCursor(GridCell cell);
    // Puts the reading cursor back on the current cell; true when it had to move.
    bool joinReadingCursor();
    // Assistive technologies follow the keyboard focus onto the reading cursor's cell: when it moves,
    // and when the grid gets the focus.
    void tellReadingCellFocused();
    void paintRing(QPainter& painter) const;
    void ensureSurface();
    // By value: the region is often a part of dirty_, which this changes.
    void paintCells(QRegion region);
    void paintCell(QPainter& painter, GridCell cell);
    void showOnScreen(const QRect& rect);
    int cellsExtent(int count) const { return count * Pitch; }

    int colCount_;
    int rowCount_;
    GridCell current_;
    GridCell reading_;
    bool defaultDrawing_ = true;
    QColor color_ = Qt::white;
    QImage surface_;
    QRegion dirty_;
    // While OnDrawCell runs: the painter of the paint and the region it may change.
    QPainter* cellPainter_ = nullptr;
    QRegion paintRegion_;
    // The words of every cell, row by row, as last told; empty while nobody listens.
    std::vector<QString> toldWords_;
};

} // namespace pellora
