// The board read a row or a column at a time, from the reading cursor: a player who cannot see the
// board learns a whole line of it in one sentence, without walking it cell by cell.
#include "main_window/Unit1.h"

#include <QCoreApplication>
#include <QStringList>
#include <optional>

namespace pellora {

namespace {

// The words of one line of the board, the `number`th: `heading` holds its number and its parts,
// `place` a ball's words and place, `emptyOne` a single empty cell's place and `emptyRun` the end of a
// run of them; `content` is asked for each of the nine cells, by their index along the line, and gives
// a ball's words or nothing for an empty cell.
template <typename Content>
QString lineWords(const QString& heading, int number, Content content, const QString& place,
                  const QString& emptyOne, const QString& emptyRun) {
    QStringList parts;
    int index = 0;
    while (index < BoardSize) {
        const std::optional<QString> ball = content(index);
        if (ball) {
            parts << place.arg(*ball, QString::number(index + 1));
            ++index;
            continue;
        }
        int last = index;
        while (last + 1 < BoardSize && !content(last + 1)) {
            ++last;
        }
        // A run begins where the part before it ends, so only its end is said.
        parts << (last == index ? emptyOne : emptyRun).arg(last + 1);
        index = last + 1;
    }
    return heading.arg(QString::number(number), parts.join(QCoreApplication::translate("Spoken", "; ")));
}

} // namespace

QString TForm1::rowWords(int row) const {
    const auto content = [this, row](int col) -> std::optional<QString> {
        if (Occupied[col][row] != 1) {
            return std::nullopt;
        }
        return cellContentWords(col, row);
    };
    return lineWords(
        //: A whole row read out: %1 its number, %2 its cells from left to right, joined by "; ".
        QCoreApplication::translate("Spoken", "Row %1: %2."), row + 1, content,
        //: In a row read out: %1 a ball ("red ball, heart"), %2 its column.
        QCoreApplication::translate("Spoken", "%1, column %2"),
        //: In a row read out: one empty cell in column %1.
        QCoreApplication::translate("Spoken", "empty, column %1"),
        //: In a row read out: empty cells from the one after the last part up to column %1.
        QCoreApplication::translate("Spoken", "empty to column %1"));
}

QString TForm1::columnWords(int col) const {
    const auto content = [this, col](int row) -> std::optional<QString> {
        if (Occupied[col][row] != 1) {
            return std::nullopt;
        }
        return cellContentWords(col, row);
    };
    return lineWords(
        //: A whole column read out: %1 its number, %2 its cells from top to bottom, joined by "; ".
        QCoreApplication::translate("Spoken", "Column %1: %2."), col + 1, content,
        //: In a column read out: %1 a ball ("red ball, heart"), %2 its row.
        QCoreApplication::translate("Spoken", "%1, row %2"),
        //: In a column read out: one empty cell in row %1.
        QCoreApplication::translate("Spoken", "empty, row %1"),
        //: In a column read out: empty cells from the one after the last part up to row %1.
        QCoreApplication::translate("Spoken", "empty to row %1"));
}

void TForm1::connectReadingKeys() {
    DrawGrid1->OnReadLine = [this](GridLine line, GridCell cell) {
        if (!closed_) {
            announcer_.Announce(line == GridLine::Row ? rowWords(cell.row) : columnWords(cell.col));
        }
    };
}

} // namespace pellora
