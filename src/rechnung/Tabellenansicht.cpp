#include "rechnung/Tabellenansicht.h"

#include <algorithm>
#include <array>

#include "rechnung/Texte.h"
#include "rechnung/Zahlformat.h"

namespace vantor {

namespace {

enum Monatsspalte { Datum, Monat, Saldo, Rueckzahlung, Zinssummen, Zinsen, MSondertilgung };
enum Jahresspalte { Jahr, JRueckzahlung, JSondertilgung, JZinsen, JSaldo };

constexpr std::array<std::string_view, 7> kMonatskopf{
    "Datum", "Monat", "Saldo (Ultimo)", "Rückzahlung", "Zinssummen", "Zinsen", "Sondertilgung"};
constexpr std::array<std::string_view, 5> kJahreskopf{"Jahr", "Rückzahlung", "Sondertilgung",
                                                      "Zinsen", "Saldo"};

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
        case JSaldo:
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
      spalten_(ansicht == Ansicht::Jahre ? 5 : (plan.hatSondertilgung ? 7 : 6)) {}

Tabellenansicht Tabellenansicht::SechsSpalten(const Tilgungsplan& plan,
                                              const Regionaleinstellungen& region) {
    Tabellenansicht ansicht(plan, Ansicht::Monate, region);
    ansicht.spalten_ = 6;
    return ansicht;
}

int Tabellenansicht::Zeilen() const {
    return ansicht_ == Ansicht::Jahre ? static_cast<int>(plan_->jahre.size()) : plan_->Monate();
}

std::string_view Tabellenansicht::Kopf(int spalte) const {
    if (spalte < 0 || spalte >= spalten_) {
        return {};
    }
    return ansicht_ == Ansicht::Jahre ? kJahreskopf[static_cast<std::size_t>(spalte)]
                                      : kMonatskopf[static_cast<std::size_t>(spalte)];
}

void Tabellenansicht::HaengeZelleAn(std::string& ziel, int zeile, int spalte) const {
    if (zeile < 0 || zeile >= Zeilen() || spalte < 0 || spalte >= spalten_) {
        return;
    }
    if (ansicht_ == Ansicht::Jahre) {
        const Jahreszeile& jahr = plan_->jahre[static_cast<std::size_t>(zeile)];
        if (spalte == Jahr) {
            HaengeGanzzahlAn(ziel, jahr.jahr);
        } else {
            HaengeBetragAn(ziel, Jahreswert(jahr, spalte), *region_);
        }
        return;
    }
    const TZeile& monat = plan_->zeilen[zeile];
    switch (spalte) {
        case Datum:
            HaengeKalendermonatAn(ziel, monat.Kalenderjahr, monat.Kalendermonat, Monatsform::Lang,
                                  *region_);
            return;
        case Monat:
            HaengeGanzzahlAn(ziel, monat.Monat);
            return;
        case Zinsen:
            // Crediting months show their interest even when it is nothing.
            if (monat.Wertstellung) {
                HaengeBetragAn(ziel, Cent(monat.Zinsen), *region_);
            }
            return;
        case MSondertilgung:
            if (monat.Sondertilgung > 0) {
                HaengeBetragAn(ziel, Cent(monat.Sondertilgung), *region_);
            }
            return;
        default:
            HaengeBetragAn(ziel, Monatswert(monat, spalte), *region_);
    }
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
        for (const Jahreszeile& jahr : plan_->jahre) {
            groesster = std::max(groesster, Jahreswert(jahr, spalte));
        }
        return spalte == Jahr ? GanzzahlAlsText(static_cast<long long>(groesster))
                              : BetragAlsText(groesster, *region_);
    }
    for (const TZeile& monat : plan_->zeilen) {
        groesster = std::max(groesster, Monatswert(monat, spalte));
    }
    return spalte == Monat ? GanzzahlAlsText(static_cast<long long>(groesster))
                           : BetragAlsText(groesster, *region_);
}

}  // namespace vantor
