#include "rechnung/Grunderwerbsteuer.h"

#include "rechnung/Monatsnummer.h"

namespace vantor {

namespace {

struct Steuersatz {
    Bundesland land;
    int ab;  // Monatsnummer from which the rate applies
    Satz satz;
};

// The rates since 01.2020; a Land's change is one more line with its month.
// A later line of the same Land replaces an earlier one from its month on.
constexpr std::array<Steuersatz, 20> kSaetze{{
    {Bundesland::BW, kErsterSteuermonat, 50000}, {Bundesland::BY, kErsterSteuermonat, 35000},
    {Bundesland::BE, kErsterSteuermonat, 60000}, {Bundesland::BB, kErsterSteuermonat, 65000},
    {Bundesland::HB, kErsterSteuermonat, 50000}, {Bundesland::HB, Monatsnummer(2025, 7), 55000},
    {Bundesland::HH, kErsterSteuermonat, 45000}, {Bundesland::HH, Monatsnummer(2023, 1), 55000},
    {Bundesland::HE, kErsterSteuermonat, 60000}, {Bundesland::MV, kErsterSteuermonat, 60000},
    {Bundesland::NI, kErsterSteuermonat, 50000}, {Bundesland::NW, kErsterSteuermonat, 65000},
    {Bundesland::RP, kErsterSteuermonat, 50000}, {Bundesland::SL, kErsterSteuermonat, 65000},
    {Bundesland::SN, kErsterSteuermonat, 35000}, {Bundesland::SN, Monatsnummer(2023, 1), 55000},
    {Bundesland::ST, kErsterSteuermonat, 50000}, {Bundesland::SH, kErsterSteuermonat, 65000},
    {Bundesland::TH, kErsterSteuermonat, 65000}, {Bundesland::TH, Monatsnummer(2024, 1), 50000},
}};

}  // namespace

std::optional<Bundesland> BundeslandZumKuerzel(std::string_view kuerzel) {
    for (std::size_t i = 0; i < kBundeslaender.size(); ++i) {
        if (kBundeslaender[i] == kuerzel) {
            return static_cast<Bundesland>(i);
        }
    }
    return std::nullopt;
}

std::string_view Kuerzel(Bundesland land) {
    return kBundeslaender[static_cast<std::size_t>(land)];
}

std::string_view AlleKuerzel() {
    return "BW|BY|BE|BB|HB|HH|HE|MV|NI|NW|RP|SL|SN|ST|SH|TH";
}

std::optional<Satz> Grunderwerbsteuersatz(Bundesland land, int monat) {
    std::optional<Satz> satz;
    for (const Steuersatz& s : kSaetze) {
        if (s.land == land && s.ab <= monat) {
            satz = s.satz;
        }
    }
    return satz;
}

Betrag Grunderwerbsteuer(Betrag kaufpreis, Satz satz) {
    // K in cents × rate in 1/10000 % ÷ (100 % × 10000) gives cents; the euro
    // below it is the tax.
    // Both stay within their ranges (below 10^11 cents, at most 100 %), so
    // the product fits.
    const Betrag cent =
        kaufpreis * static_cast<Betrag>(satz) / static_cast<Betrag>(100 * kEinProzent);
    return cent / 100U * 100U;
}

}  // namespace vantor
