/*
 * Presents a Tilgungsplan as a table of text cells, one row per month or per year. The constructor
 * decides which columns the plan needs and records their kinds in arten_, in display order.
 * Callers then pass column positions, which Kopf, SchreibeZelle and GroessterText check against
 * spalten_ and translate through Art before choosing a heading or figure. Cell text comes from
 * SchreibeZelle, which writes into a buffer; HaengeZelleAn and Zelle wrap it for strings.
 */
#include "rechnung/Tabellenansicht.h"

#include <algorithm>
#include <array>

#include "rechnung/Anhaengen.h"
#include "rechnung/Texte.h"
#include "rechnung/Zahlformat.h"

namespace vantor {

namespace {

// The values index kMonatskopf, so both must keep the same order. Datum to Zinsen must stay
// consecutive and first, because the constructor adds them as a range.
enum Monatsspalte {
    Datum,
    Monat,
    Saldo,
    Rueckzahlung,
    Zinssummen,
    Zinsen,
    MSondertilgung,
    MZuschuss,
    MZinszahlung,
    MBelastung
};
// Indexes kJahreskopf in the same way; Jahr to JRestschuld is the range every yearly table gets.
enum Jahresspalte {
    Jahr,
    JRueckzahlung,
    JSondertilgung,
    JZinsen,
    JTilgung,
    JRestschuld,
    JZuschuss
};

constexpr std::array<std::string_view, 10> kMonatskopf{
    "Datum",  "Monat",         "Saldo (Ultimo)", "Rückzahlung", "Zinssummen",
    "Zinsen", "Sondertilgung", "Zuschuss",       "Zinszahlung", "Belastung"};
// Every figure but the Restschuld is the year's own, not a running total.
constexpr std::array<std::string_view, 7> kJahreskopf{"Jahr",
                                                      "Rückzahlung im Jahr",
                                                      "Sondertilgung im Jahr",
                                                      "Zinsen im Jahr",
                                                      "Tilgung im Jahr",
                                                      "Restschuld",
                                                      "Zuschuss im Jahr"};

Betrag Cent(std::int64_t wert) {
    return static_cast<Betrag>(wert);
}

// The figure behind a monthly cell, as a number. Datum has none and falls to the 0 of the default,
// so callers deal with it beforehand.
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
        case MZuschuss:
            return Cent(zeile.Zuschuss);
        case MZinszahlung:
            return Cent(zeile.Zinszahlung);
        case MBelastung:
            return Cent(zeile.Belastung);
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
        // Only the magnitude is returned, so a caller must add the sign itself: -12345 comes back
        // as 12345.
        case JTilgung:
            return static_cast<Betrag>(zeile.tilgung < 0 ? -zeile.tilgung : zeile.tilgung);
        case JRestschuld:
            return zeile.saldo;
        case JZuschuss:
            return zeile.zuschuss;
        default:
            return 0;
    }
}

}  // namespace

// Plan and region are kept as pointers, so both must outlive the view. platz_ is the room for the
// longest cell of any kind: a signed amount, a whole number or a calendar month.
Tabellenansicht::Tabellenansicht(const Tilgungsplan& plan, Ansicht ansicht,
                                 const Regionaleinstellungen& region)
    : plan_(&plan),
      ansicht_(ansicht),
      region_(&region),
      spalten_(0),
      platz_(std::max({region.minuszeichen.size() + BetragPlatz(region), kGanzzahlPlatz,
                       KalendermonatPlatz(region)})) {
    // The optional columns appear only in plans that have such amounts, so a
    // basic plan keeps its six.
    const auto dazu = [this](int art) { arten_[static_cast<std::size_t>(spalten_++)] = art; };
    if (ansicht == Ansicht::Jahre) {
        for (int art = Jahr; art <= JRestschuld; ++art) {
            dazu(art);
        }
        if (plan.hatZuschuss) {
            dazu(JZuschuss);
        }
        // Without this return the monthly kinds would be appended after the yearly ones, and their
        // values would pick wrong yearly headings.
        return;
    }
    for (int art = Datum; art <= Zinsen; ++art) {
        dazu(art);
    }
    if (plan.hatSondertilgung) {
        dazu(MSondertilgung);
    }
    if (plan.hatZuschuss) {
        dazu(MZuschuss);
    }
    if (plan.hatZinszahlung) {
        dazu(MZinszahlung);
    }
    if (plan.hatBelastung) {
        dazu(MBelastung);
    }
}

// Cutting the count is enough, as the six basic columns come first and every access is checked
// against spalten_.
Tabellenansicht Tabellenansicht::SechsSpalten(const Tilgungsplan& plan,
                                              const Regionaleinstellungen& region) {
    Tabellenansicht ansicht(plan, Ansicht::Monate, region);
    ansicht.spalten_ = 6;
    return ansicht;
}

// Position and kind differ once an optional column is absent: with a Zuschuss but no
// Sondertilgung, position 6 holds MZuschuss, which is 7.
std::string_view Tabellenansicht::Kopf(int spalte) const {
    if (spalte < 0 || spalte >= spalten_) {
        return {};
    }
    const auto art = static_cast<std::size_t>(Art(spalte));
    return ansicht_ == Ansicht::Jahre ? kJahreskopf[art] : kMonatskopf[art];
}

// Returns the end of the written text. A position outside the table, or an empty cell, returns
// ziel unchanged, meaning no characters. The caller provides room for platz_ characters.
char* Tabellenansicht::SchreibeZelle(char* ziel, int zeile, int spalte) const {
    if (zeile < 0 || zeile >= Zeilen() || spalte < 0 || spalte >= spalten_) {
        return ziel;
    }
    // From here spalte is a kind, no longer a position, so the range check has to come first.
    spalte = Art(spalte);
    if (ansicht_ == Ansicht::Jahre) {
        const Jahreszeile& jahr = plan_->jahre[static_cast<std::size_t>(zeile)];
        if (spalte == Jahr) {
            return SchreibeGanzzahl(ziel, jahr.jahr);
        }
        // Jahreswert drops the sign, so the region's minus goes in front of the amount here.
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
        case MZuschuss:
        case MZinszahlung: {
            // Months without one leave the cell empty.
            const Betrag wert = Monatswert(monat, spalte);
            return wert > 0 ? SchreibeBetrag(ziel, wert, *region_) : ziel;
        }
        // Saldo, Rueckzahlung, Zinssummen and MBelastung are written even when they are zero.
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

// Gives a text for the column's largest magnitude, from one pass over the rows. It is empty for
// the month view's date column, for an empty plan and for an invalid position.
std::string Tabellenansicht::GroessterText(int spalte) const {
    if (spalte < 0 || spalte >= spalten_ || (ansicht_ == Ansicht::Monate && spalte == Datum) ||
        Zeilen() == 0) {
        return {};
    }
    spalte = Art(spalte);
    Betrag groesster = 0;
    if (ansicht_ == Ansicht::Jahre) {
        // Sign and magnitude are gathered separately, so the result may match no cell: yearly
        // values of 500 and -1 give minus 500, which is at least as large as either.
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
