// Every ball is made through its constructor, so a placed board looks exactly like a played one;
// the constructor draws its colour, so the colour is handed to it by a generator of one value.
#include "rules/tools/BoardText.h"

#include "platform/core/Random.h"

#include <stdexcept>

namespace pellora {

namespace {

bool isColour(char cell) {
    return cell >= '0' && cell < '0' + ColorCount;
}

void check(const BoardText& rows) {
    for (std::int32_t row = 0; row < BoardSize; ++row) {
        const std::string_view text = rows[static_cast<std::size_t>(row)];
        if (text.size() != static_cast<std::size_t>(BoardSize)) {
            throw std::invalid_argument("board row " + std::to_string(row) + " \"" + std::string(text) +
                                        "\" is not " + std::to_string(BoardSize) + " cells long");
        }
        for (std::int32_t col = 0; col < BoardSize; ++col) {
            const char cell = text[static_cast<std::size_t>(col)];
            if (cell != EmptyCellChar && !isColour(cell)) {
                throw std::invalid_argument("board cell " + std::to_string(col) + "," + std::to_string(row) +
                                            " holds '" + std::string(1, cell) + "'");
            }
        }
    }
}

} // namespace

void placeBoard(const BoardText& rows) {
    check(rows);
    for (std::int32_t col = 0; col < BoardSize; ++col) {
        for (std::int32_t row = 0; row < BoardSize; ++row) {
            // Cleared before the release, as the rules do, so a repaint never meets a dangling ball.
            Occupied[col][row] = 0;
            Balls[col][row].reset();
        }
    }
    for (std::int32_t row = 0; row < BoardSize; ++row) {
        for (std::int32_t col = 0; col < BoardSize; ++col) {
            const char cell = rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
            if (cell == EmptyCellChar) {
                continue;
            }
            RandomSource previous = SetRandomSource([colour = cell - '0'](std::int32_t) { return colour; });
            try {
                Balls[col][row] = std::make_unique<TBall>();
            } catch (...) {
                SetRandomSource(std::move(previous));
                throw;
            }
            SetRandomSource(std::move(previous));
            Occupied[col][row] = 1;
        }
    }
}

std::vector<std::string> boardRows() {
    std::vector<std::string> rows(BoardSize, std::string(BoardSize, EmptyCellChar));
    for (std::int32_t col = 0; col < BoardSize; ++col) {
        for (std::int32_t row = 0; row < BoardSize; ++row) {
            if (Occupied[col][row] != 0) {
                rows[row][col] = Balls[col][row] ? static_cast<char>('0' + Balls[col][row]->Color) : '?';
            }
        }
    }
    return rows;
}

std::int32_t ballCount() {
    std::int32_t count = 0;
    for (const auto& column : Occupied) {
        for (const std::uint8_t cell : column) {
            count += cell;
        }
    }
    return count;
}

} // namespace pellora
