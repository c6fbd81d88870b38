// How test failures print the layer's small types.
#pragma once

#include "platform/DrawGrid.h"

#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace pellora {

inline void PrintTo(const GridCell& cell, std::ostream* out) {
    *out << "(" << cell.col << ", " << cell.row << ")";
}

} // namespace pellora
