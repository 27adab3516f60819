#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rechnung/Betrag.h"
#include "rechnung/Eingaben.h"
#include "rechnung/Monatsangabe.h"

namespace vantor {

inline constexpr std::size_t kWenigstensAngebote = 2;
inline constexpr std::size_t kHoechstensAngebote = 6;

// The highest Anschlusszins the field admits, in steps of 0,0001 %.
inline constexpr int kHoechsterAnschlusszins = 9999999;

// An offer: the loans of one scenario, named as the user knows it.
struct Angebot {
    std::string name;
    std::vector<Eingaben> darlehen;  // one or more
};

enum class Horizontart {
    Kuerzeste,  // the end of the shortest Zinsbindung of any loan of any offer
    Laengste,   // the end of the longest
    Monat,      // the end of a calendar month
};

// A day of the calendar: the date a comparison was made, as it is printed.
struct Kalendertag {
    int tag = 1;
    int monat = 1;
    int jahr = 2008;
};

struct Vergleichsvorgaben {
    Horizontart horizont = Horizontart::Kuerzeste;
    Monatsangabe monat;                   // for Horizontart::Monat
    std::optional<double> anschlusszins;  // replaces every loan's Anschlusszins
    // The day the comparison is made, to be said on what is sent (the core
    // knows no clock); none leaves it unsaid.
    std::optional<Kalendertag> stand;
};

// The rows of the comparison, in the order shown.
enum class Kennzahl {
    RateErsterMonat,
    EffektivzinsPangv,
    Restschuld,
    Gezahlt,
    Kosten,
    Schuldenfrei,
    ZinsenGesamt,
    Gesamtbetrag,
};
inline constexpr std::array<Kennzahl, 8> kKennzahlen{
    Kennzahl::RateErsterMonat, Kennzahl::EffektivzinsPangv,
    Kennzahl::Restschuld,      Kennzahl::Gezahlt,
    Kennzahl::Kosten,          Kennzahl::Schuldenfrei,
    Kennzahl::ZinsenGesamt,    Kennzahl::Gesamtbetrag,
};

// One offer's column, in cents. A refused offer has its reason and no figures.
struct Angebotszahlen {
    std::string name;
    bool abgelehnt = false;
    std::string meldung;  // why it was refused

    Betrag rateErsterMonat = 0;  // what all loans take in the first month, Sondertilgungen aside
    std::optional<double> effektivzinsPangv;
    // At the end of the horizon:
    Betrag restschuld = 0;    // balance and interest accrued, not yet credited
    Betrag gezahlt = 0;       // everything paid from the first month on, costs included
    std::int64_t kosten = 0;  // gezahlt + restschuld − payouts: negative where a grant outweighs
    std::optional<Monatsangabe> schuldenfrei;  // none when a loan outlasts 100 years
    Betrag zinsenGesamt = 0;
    Betrag gesamtbetrag = 0;  // everything paid over the whole term

    std::optional<Monatsangabe> zinsbindungsende;  // of its shortest Zinsbindung
    // What the time after its loans' Zinsbindung rests on: "4,50 %",
    // "angenommen: wie Sollzins", one per loan where they differ; empty
    // without any Zinsbindung.
    std::string anschlusszins;

    std::vector<Eingaben> eingaben;  // the offer's loans as given, before a shared Anschlusszins
    Betrag auszahlungen = 0;  // what its loans pay out: Σ (A − Disagio − Bearbeitungsentgelt)
    std::vector<std::string> anschlusszinsJeDarlehen;  // as `anschlusszins`, for each loan
};

// The kritischer Anschlusszins of two offers whose shortest Zinsbindungen end
// in different months.
struct KritischerAnschlusszins {
    std::size_t a = 0;  // the offer whose shortest Zinsbindung ends first
    std::size_t b = 0;
    Monatsangabe bis;  // the end of b's shortest Zinsbindung: the costs are compared there
    // The smallest Anschlusszins, in 0,0001 %, for all of a's loans after
    // their Zinsbindung, at which a costs at least as much as b: 0 when a is
    // never cheaper; none when a stays cheaper up to 999,9999 %.
    std::optional<int> anschlusszins;
    // a's costs less b's at `bis` with the Anschlusszins each offer assumes:
    // positive where a is dearer there already.
    std::int64_t differenz = 0;
};

struct Vergleich {
    Monatsangabe horizont;
    std::optional<double> anschlusszins;  // the shared one, where the comparison was given one
    std::optional<Kalendertag> stand;
    std::vector<Angebotszahlen> angebote;
    std::vector<KritischerAnschlusszins> kritisch;
    // By the Kosten at the horizon; every offer of the lowest Kosten, then
    // the next cheaper one. Refused offers are left out.
    std::vector<std::size_t> guenstigste;
    std::optional<std::size_t> naechstes;

    bool abgelehnt() const;         // whether any offer was refused
    bool hatAnschlusszins() const;  // whether any offer's loan has a Zinsbindung
};

// Compares the offers (kWenigstensAngebote … kHoechstensAngebote, each of one
// or more loans), each loan planned as on its own.
Vergleich Vergleiche(const std::vector<Angebot>& angebote, const Vergleichsvorgaben& vorgaben);

// Why the horizon the options name cannot be compared at: a month before
// the first month of every loan of every offer, where nothing has been paid
// or owed yet. German, without the option's name; none when it can.
std::optional<std::string> PruefeHorizont(const std::vector<Angebot>& angebote,
                                          const Vergleichsvorgaben& vorgaben);

// Two offers of one name would share a column: each later one whose name an
// earlier one has gets the first free number, "Angebot (2)". Vergleiche()
// applies it; a list of offers may apply it as they come in.
void MacheNamenEindeutig(std::vector<Angebotszahlen>& angebote);

// Whether the offer holds the best value of the row (the lowest; the earliest
// Schuldenfrei): every offer that ties does. Refused offers and missing
// values never do, nor any offer in "Gezahlt bis H", which ranks nothing.
bool IstBester(const Vergleich& vergleich, Kennzahl kennzahl, std::size_t angebot);

}  // namespace vantor
