// The board read a row or a column at a time, from the reading cursor: a player who cannot see the
// board learns a whole line of it in one sentence, without walking it cell by cell.
#include "main_window/Unit1.h"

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
    return heading.arg(QString::number(number), parts.join(QStringLiteral("; ")));
}

} // namespace

QString TForm1::rowWords(int row) const {
    const auto content = [this, row](int col) -> std::optional<QString> {
        if (Occupied[col][row] != 1) {
            return std::nullopt;
        }
        return cellContentWords(col, row);
    };
    return lineWords(QStringLiteral("Row %1: %2."), row + 1, content, QStringLiteral("%1, column %2"),
                     QStringLiteral("empty, column %1"), QStringLiteral("empty to column %1"));
}

QString TForm1::columnWords(int col) const {
    const auto content = [this, col](int row) -> std::optional<QString> {
        if (Occupied[col][row] != 1) {
            return std::nullopt;
        }
        return cellContentWords(col, row);
    };
    return lineWords(QStringLiteral("Column %1: %2."), col + 1, content, QStringLiteral("%1, row %2"),
                     QStringLiteral("empty, row %1"), QStringLiteral("empty to row %1"));
}

void TForm1::connectReadingKeys() {
    DrawGrid1->OnReadLine = [this](GridLine line, GridCell cell) {
        if (!closed_) {
            announcer_.Announce(line == GridLine::Row ? rowWords(cell.row) : columnWords(cell.col));
        }
    };
}

} // namespace pellora
