/*
 * Works out the notary's and land register's fees of a purchase. Kaufgebuehren looks up the table
 * fee once for the price and once for the Grundschuld, then walks the fixed item list and lets
 * Gebuehr apply each item's factor. Amounts go in and out in cents, while the table itself is kept
 * in euros.
 */
#include "rechnung/Notarkosten.h"

#include <algorithm>
#include <array>

namespace vantor {

namespace {

// Tabelle B: from the last band's upper limit up to this one, the fee grows
// by `plus` euros per started `schritt` euros.
struct Stufe {
    Betrag bis;  // euros; 0 for no limit
    Betrag schritt;
    Betrag plus;
};

constexpr Betrag kErsteStufe = 500;  // euros: up to them the fee is kMindestgebuehr

// The bands must ascend and the unlimited one must stay last: TabelleB stops at the first band the
// value doesn't reach, and after the entry with 0 its lower limit would be 0.
constexpr std::array<Stufe, 11> kTabelleB{{
    {2'000, 500, 4},
    {10'000, 1'000, 6},
    {25'000, 3'000, 8},
    {50'000, 5'000, 10},
    {200'000, 15'000, 27},
    {500'000, 30'000, 50},
    {5'000'000, 50'000, 80},
    {10'000'000, 200'000, 130},
    {20'000'000, 250'000, 150},
    {30'000'000, 500'000, 280},
    {0, 1'000'000, 120},
}};

struct Postenart {
    std::string_view name;
    std::string_view kv;
    int faktorZehntel;
    bool notar;
    bool aufGrundschuld;  // charged on the Grundschuld, else on the Kaufpreis
};

constexpr std::array<Postenart, 7> kPosten{{
    {"Beurkundung des Kaufvertrags", "21100", 20, true, false},
    {"Vollzug", "22110", 5, true, false},
    {"Betreuung", "22200", 5, true, false},
    {"Grundschuldbestellung", "21200", 10, true, true},
    {"Eigentumsumschreibung", "14110", 10, false, false},
    {"Auflassungsvormerkung", "14150", 5, false, false},
    {"Eintragung der Grundschuld", "14121", 10, false, true},
}};

}  // namespace

// Adds up the bands from the bottom, each started step counting in full. For 300,000 euros: 15 +
// 3×4 + 8×6 + 5×8 + 5×10 + 10×27 = 435 up to 200,000, then 100,000 ÷ 30,000 rounded up to 4 steps
// of 50, so 635 euros.
Betrag TabelleB(Betrag geschaeftswert) {
    Betrag gebuehr = kMindestgebuehr / 100;
    Betrag unten = kErsteStufe * 100;  // in cents, as the value
    for (const Stufe& stufe : kTabelleB) {
        if (geschaeftswert <= unten) {
            break;
        }
        const Betrag oben =
            stufe.bis == 0 ? geschaeftswert : std::min(geschaeftswert, stufe.bis * 100);
        const Betrag schritt = stufe.schritt * 100;
        gebuehr += (oben - unten + schritt - 1) / schritt * stufe.plus;
        unten = stufe.bis * 100;
    }
    return gebuehr * 100;
}

Betrag Gebuehr(int faktorZehntel, Betrag tabellenwert) {
    // Adding 5 before dividing by 10 rounds half a cent up. A factor of 5 on 1500 cents gives 750,
    // which the minimum lifts to 1500.
    const Betrag gebuehr = (tabellenwert * static_cast<Betrag>(faktorZehntel) + 5) / 10;
    return std::max(gebuehr, kMindestgebuehr);
}

std::vector<Gebuehrenposten> Kaufgebuehren(Betrag kaufpreis, Betrag grundschuld) {
    std::vector<Gebuehrenposten> posten;
    const Betrag tabelleKauf = TabelleB(kaufpreis);
    const Betrag tabelleGrundschuld = TabelleB(grundschuld);
    for (const Postenart& art : kPosten) {
        // Without this skip a Grundschuld of 0 would still be charged, as TabelleB(0) gives the
        // minimum fee.
        if (art.aufGrundschuld && grundschuld == 0) {
            continue;
        }
        const Betrag wert = art.aufGrundschuld ? grundschuld : kaufpreis;
        const Betrag tabelle = art.aufGrundschuld ? tabelleGrundschuld : tabelleKauf;
        posten.push_back({art.name, art.kv, art.faktorZehntel, art.notar, wert,
                          Gebuehr(art.faktorZehntel, tabelle)});
    }
    return posten;
}

Betrag Umsatzsteuer(Betrag netto) {
    return (netto * 19 + 50) / 100;
}

}  // namespace vantor
