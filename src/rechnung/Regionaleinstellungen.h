#pragma once

#include <array>
#include <string>

namespace vantor {

// Names and separators the texts of a plan are built with. The core knows only
// the German set; the window fills one from the user's locale.
struct Regionaleinstellungen {
    std::array<std::string, 12> langeMonatsnamen;  // "Januar" … "Dezember"
    std::array<std::string, 12> kurzeMonatsnamen;  // "Jan" … "Dez"
    std::string tausendertrenner;                  // "."
    std::string dezimaltrenner;                    // ","
    std::string minuszeichen = "-";

    static const Regionaleinstellungen& Deutsch();
};

}  // namespace vantor
