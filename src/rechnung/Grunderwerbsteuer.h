#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "rechnung/Betrag.h"

namespace vantor {

// A rate in ten-thousandths of a percent: 6,5 % is 65000. Rates are typed
// with up to 4 decimals, so every one is exact.
using Satz = std::int64_t;
inline constexpr Satz kEinProzent = 10000;

enum class Bundesland { BW, BY, BE, BB, HB, HH, HE, MV, NI, NW, RP, SL, SN, ST, SH, TH };

inline constexpr std::array<std::string_view, 16> kBundeslaender{
    "BW", "BY", "BE", "BB", "HB", "HH", "HE", "MV", "NI", "NW", "RP", "SL", "SN", "ST", "SH", "TH"};

std::optional<Bundesland> BundeslandZumKuerzel(std::string_view kuerzel);
std::string_view Kuerzel(Bundesland land);
// "BW|BY|…|TH"
std::string_view AlleKuerzel();

// The earliest month the table of rates knows: older contracts need their rate given.
inline constexpr int kErsterSteuermonat = 2020 * 12;  // 01.2020 as a Monatsnummer

// The Land's rate for a Kaufvertrag of that month (a Monatsnummer); none
// before kErsterSteuermonat.
std::optional<Satz> Grunderwerbsteuersatz(Bundesland land, int monat);

// ⌊K × rate⌋ to the full euro, in cents.
Betrag Grunderwerbsteuer(Betrag kaufpreis, Satz satz);

}  // namespace vantor
