#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "Datentypen.h"

namespace vantor {

// The four series a plan is charted by, in the order of the chart pages.
enum class Reihe { Saldo, Rueckzahlung, Zinssumme, Zinsen };

struct Reihenangaben {
    Reihe reihe;
    std::string_view wort;   // for object names: "Rueckzahlungssumme"
    std::string_view titel;  // the chart page's tab and the report's heading
};

inline constexpr std::array<Reihenangaben, 4> kReihen{{
    {Reihe::Saldo, "Saldo", "Saldo"},
    {Reihe::Rueckzahlung, "Rueckzahlungssumme", "Rückzahlungssumme"},
    {Reihe::Zinssumme, "Zinssumme", "Zinssumme"},
    {Reihe::Zinsen, "Zinsen", "Zinsen"},
}};

constexpr std::int64_t Wert(const TZeile& zeile, Reihe reihe) {
    switch (reihe) {
        case Reihe::Saldo:
            return zeile.Saldo;
        case Reihe::Rueckzahlung:
            return zeile.Rueckzahlung;
        case Reihe::Zinssumme:
            return zeile.Zinssumme;
        case Reihe::Zinsen:
            return zeile.Zinsen;
    }
    return 0;
}

}  // namespace vantor
