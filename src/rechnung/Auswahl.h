#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "rechnung/Eingaben.h"
#include "rechnung/Wertstellung.h"

namespace vantor {

// The choices a user picks from, with the name the window shows and the word
// the command line and scenario files use. The order is the order shown.
template <typename Wert>
struct Wahl {
    Wert wert;
    std::string_view name;  // "Quartal", "1. des Monats"
    std::string_view wort;  // "quartal", "erster"
};

inline constexpr std::array<Wahl<Wertstellung>, 3> kWertstellungen{{
    {Wertstellung::Monat, "Monat", "monat"},
    {Wertstellung::Quartal, "Quartal", "quartal"},
    {Wertstellung::Jahr, "Jahr", "jahr"},
}};

inline constexpr std::array<Wahl<Rueckzahlungstag>, 2> kRueckzahlungstage{{
    {Rueckzahlungstag::ErsterDesMonats, "1. des Monats", "erster"},
    {Rueckzahlungstag::Ultimo, "Ultimo", "ultimo"},
}};

template <typename Wert, std::size_t N>
constexpr std::optional<Wert> WahlZumWort(const std::array<Wahl<Wert>, N>& wahlen,
                                          std::string_view wort) {
    for (const auto& wahl : wahlen) {
        if (wahl.wort == wort) {
            return wahl.wert;
        }
    }
    return std::nullopt;
}

template <typename Wert, std::size_t N>
constexpr const Wahl<Wert>& WahlZumWert(const std::array<Wahl<Wert>, N>& wahlen, Wert wert) {
    for (const auto& wahl : wahlen) {
        if (wahl.wert == wert) {
            return wahl;
        }
    }
    return wahlen.front();
}

// The words for messages: "monat, quartal oder jahr".
template <typename Wert, std::size_t N>
std::string WoerterDerWahl(const std::array<Wahl<Wert>, N>& wahlen) {
    std::string text;
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) {
            text += i + 1 == N ? " oder " : ", ";
        }
        text += wahlen[i].wort;
    }
    return text;
}

}  // namespace vantor
