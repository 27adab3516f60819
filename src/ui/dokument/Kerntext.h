#pragma once

#include <QString>
#include <string_view>

// A text of the calculation core (UTF-8) as the window shows it.
inline QString Kerntext(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
