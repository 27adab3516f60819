#include "rechnung/Tabellenansicht.h"

#include <algorithm>
#include <array>

#include "rechnung/Anhaengen.h"
#include "rechnung/Texte.h"
#include "rechnung/Zahlformat.h"

namespace vantor {

namespace {

enum Monatsspalte { Datum, Monat, Saldo, Rueckzahlung, Zinssummen, Zinsen, MSondertilgung };
enum Jahresspalte { Jahr, JRueckzahlung, JSondertilgung, JZinsen, JTilgung, JRestschuld };

constexpr std::array<std::string_view, 7> kMonatskopf{
    "Datum", "Monat", "Saldo (Ultimo)", "Rückzahlung", "Zinssummen", "Zinsen", "Sondertilgung"};
// Every figure but the last is the year's own, not a running total.
constexpr std::array<std::string_view, 6> kJahreskopf{
    "Jahr",           "Rückzahlung im Jahr", "Sondertilgung im Jahr",
    "Zinsen im Jahr", "Tilgung im Jahr",     "Restschuld"};

Betrag Cent(std::int64_t wert) {
    return static_cast<Betrag>(wert);
}

Betrag Monatswert(const TZeile& zeile, int spalte) {
    switch (spalte) {
        case Monat:
            return static_cast<Betrag>(zeile.Monat);
        case Saldo:
            return Cent(zeile.Saldo);
        case Rueckzahlung:
            return Cent(zeile.Rueckzahlung);
        case Zinssummen:
            return Cent(zeile.Zinssumme);
        case Zinsen:
            return Cent(zeile.Zinsen);
        case MSondertilgung:
            return Cent(zeile.Sondertilgung);
        default:
            return 0;
    }
}

Betrag Jahreswert(const Jahreszeile& zeile, int spalte) {
    switch (spalte) {
        case Jahr:
            return static_cast<Betrag>(zeile.jahr);
        case JRueckzahlung:
            return zeile.rueckzahlung;
        case JSondertilgung:
            return zeile.sondertilgung;
        case JZinsen:
            return zeile.zinsen;
        case JTilgung:
            return static_cast<Betrag>(zeile.tilgung < 0 ? -zeile.tilgung : zeile.tilgung);
        case JRestschuld:
            return zeile.saldo;
        default:
            return 0;
    }
}

}  // namespace

Tabellenansicht::Tabellenansicht(const Tilgungsplan& plan, Ansicht ansicht,
                                 const Regionaleinstellungen& region)
    : plan_(&plan),
      ansicht_(ansicht),
      region_(&region),
      spalten_(ansicht == Ansicht::Jahre ? 6 : (plan.hatSondertilgung ? 7 : 6)),
      platz_(std::max({region.minuszeichen.size() + BetragPlatz(region), kGanzzahlPlatz,
                       KalendermonatPlatz(region)})) {}

Tabellenansicht Tabellenansicht::SechsSpalten(const Tilgungsplan& plan,
                                              const Regionaleinstellungen& region) {
    Tabellenansicht ansicht(plan, Ansicht::Monate, region);
    ansicht.spalten_ = 6;
    return ansicht;
}

std::string_view Tabellenansicht::Kopf(int spalte) const {
    if (spalte < 0 || spalte >= spalten_) {
        return {};
    }
    return ansicht_ == Ansicht::Jahre ? kJahreskopf[static_cast<std::size_t>(spalte)]
                                      : kMonatskopf[static_cast<std::size_t>(spalte)];
}

char* Tabellenansicht::SchreibeZelle(char* ziel, int zeile, int spalte) const {
    if (zeile < 0 || zeile >= Zeilen() || spalte < 0 || spalte >= spalten_) {
        return ziel;
    }
    if (ansicht_ == Ansicht::Jahre) {
        const Jahreszeile& jahr = plan_->jahre[static_cast<std::size_t>(zeile)];
        if (spalte == Jahr) {
            return SchreibeGanzzahl(ziel, jahr.jahr);
        }
        if (spalte == JTilgung && jahr.tilgung < 0) {
            const std::string& minus = region_->minuszeichen;
            ziel = std::copy(minus.begin(), minus.end(), ziel);
        }
        return SchreibeBetrag(ziel, Jahreswert(jahr, spalte), *region_);
    }
    const TZeile& monat = plan_->zeilen[zeile];
    switch (spalte) {
        case Datum:
            return SchreibeKalendermonat(ziel, monat.Kalenderjahr, monat.Kalendermonat,
                                         Monatsform::Lang, *region_);
        case Monat:
            return SchreibeGanzzahl(ziel, monat.Monat);
        case Zinsen:
            // Crediting months show their interest even when it is nothing.
            return monat.Wertstellung ? SchreibeBetrag(ziel, Cent(monat.Zinsen), *region_) : ziel;
        case MSondertilgung:
            return monat.Sondertilgung > 0
                       ? SchreibeBetrag(ziel, Cent(monat.Sondertilgung), *region_)
                       : ziel;
        default:
            return SchreibeBetrag(ziel, Monatswert(monat, spalte), *region_);
    }
}

void Tabellenansicht::HaengeZelleAn(std::string& ziel, int zeile, int spalte) const {
    HaengeGeschriebenAn(ziel, platz_,
                        [&](char* platz) { return SchreibeZelle(platz, zeile, spalte); });
}

std::string Tabellenansicht::Zelle(int zeile, int spalte) const {
    std::string text;
    HaengeZelleAn(text, zeile, spalte);
    return text;
}

std::string Tabellenansicht::GroessterText(int spalte) const {
    if (spalte < 0 || spalte >= spalten_ || (ansicht_ == Ansicht::Monate && spalte == Datum) ||
        Zeilen() == 0) {
        return {};
    }
    Betrag groesster = 0;
    if (ansicht_ == Ansicht::Jahre) {
        bool negativ = false;
        for (const Jahreszeile& jahr : plan_->jahre) {
            groesster = std::max(groesster, Jahreswert(jahr, spalte));
            negativ = negativ || (spalte == JTilgung && jahr.tilgung < 0);
        }
        if (spalte == Jahr) {
            return GanzzahlAlsText(static_cast<long long>(groesster));
        }
        // A sign widens the text: the widest one may be negative.
        return (negativ ? region_->minuszeichen : std::string()) +
               BetragAlsText(groesster, *region_);
    }
    for (const TZeile& monat : plan_->zeilen) {
        groesster = std::max(groesster, Monatswert(monat, spalte));
    }
    return spalte == Monat ? GanzzahlAlsText(static_cast<long long>(groesster))
                           : BetragAlsText(groesster, *region_);
}

}  // namespace vantor
