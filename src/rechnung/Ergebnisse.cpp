/*
 * Gives the figures of a calculated plan a common access, as a number, a JSON value or a formatted
 * text. Wert fetches the raw figure or reports that it does not exist, and kErgebnisse says how it
 * is to be read: its art steers numbers and texts, its json field the JSON output. The public
 * functions combine the two, so a new figure needs an entry in the table and a case in Wert. The
 * two textual figures, Dauer and Schuldenfrei, are made from the plan at the point of output.
 */
#include "rechnung/Ergebnisse.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "rechnung/Zahlformat.h"

namespace vantor {

namespace {

// clang-format off
constexpr std::array<Ergebnisangaben, 16> kErgebnisse{{
    {Ergebnis::Effektivzins, "effektivzins", "Effektivzins [%]", Ergebnisart::Dezimal, 6,
     Jsonart::Zahl, true, false, 4},
    {Ergebnis::EffektivzinsPAngV, "effektivzins_pangv", "Effektivzins (PAngV) [%]",
     Ergebnisart::Dezimal, 2, Jsonart::Zahl, true, true, 10},
    {Ergebnis::GesamtbetragPAngV, "gesamtbetrag_pangv", "Gesamtbetrag (PAngV) [€]",
     Ergebnisart::Betrag, 2, Jsonart::Ganzzahl, true, true, 14},
    {Ergebnis::AnfangstilgungPromille, "anfangstilgung_promille", "mtl. Anfangstlg. [Prom.]",
     Ergebnisart::Dezimal, 6, Jsonart::Zahl, false, false, 4},
    {Ergebnis::Anfangstilgung, "anfangstilgung_betrag", "monatl. Anfangstilung [€]",
     Ergebnisart::Betrag, 2, Jsonart::Euro, false, false, 10},
    {Ergebnis::AnfangstilgungProzent, "anfangstilgung_prozent", "Anfängliche Tilgung [% p.a.]",
     Ergebnisart::Dezimal, 2, Jsonart::Zahl, false, false, 3},
    {Ergebnis::Dauer, "dauer", "Rückzahlungsdauer", Ergebnisart::Text, 0, Jsonart::Text, false,
     true, 0},
    {Ergebnis::Schuldenfrei, "schuldenfrei", "Schuldenfrei im", Ergebnisart::Text, 0,
     Jsonart::Text, false, true, 0},
    {Ergebnis::Rueckzahlungssumme, "rueckzahlungssumme", "Rückzahlungssumme [€]",
     Ergebnisart::Betrag, 2, Jsonart::Euro, false, true, 10},
    {Ergebnis::Zinssumme, "zinssumme", "Zinssumme [€]", Ergebnisart::Betrag, 2, Jsonart::Euro,
     false, true, 10},
    {Ergebnis::Restschuld, "restschuld", "Restschuld am Ende [€]", Ergebnisart::Betrag, 2,
     Jsonart::Ganzzahl, false, true, 13},
    {Ergebnis::RueckzahlungMonatlich, "rueckzahlung_monatlich", "monatl. Rückzahlung [€]",
     Ergebnisart::Betrag, 2, Jsonart::Ganzzahl, false, true, 10},
    {Ergebnis::RatenInZinsbindung, "raten", "Raten in der Zinsbindung", Ergebnisart::Ganzzahl, 0,
     Jsonart::Ganzzahl, false, false, 4},
    {Ergebnis::RestschuldNachZinsbindung, "restschuld", "Restschuld nach Zinsbindung [€]",
     Ergebnisart::Betrag, 2, Jsonart::Ganzzahl, false, false, 13},
    {Ergebnis::ZinsenInZinsbindung, "zinsen", "Zinsen in der Zinsbindung [€]",
     Ergebnisart::Betrag, 2, Jsonart::Ganzzahl, false, false, 13},
    {Ergebnis::TilgungInZinsbindung, "tilgung", "Tilgung in der Zinsbindung [€]",
     Ergebnisart::Vorzeichenbetrag, 2, Jsonart::Ganzzahl, false, false, 13},
}};
// clang-format on

// The figure in its own unit: cents for amounts, the number itself otherwise.
struct Rohwert {
    // A figure fills at most one of the two members and leaves the other 0, so a reader has to
    // choose by the figure's art; the wrong member would read as a plausible zero.
    double zahl = 0.0;
    // Signed, because the Tilgung of a Zinsbindung can be negative. Unsigned amounts are cast into
    // it, and anything up to kHoechstbetrag fits easily.
    Vorzeichenbetrag cent = 0;
};

// The one place that knows where each figure is kept. An empty result means that the figure does
// not exist for this plan, which is different from a figure of 0.
std::optional<Rohwert> Wert(Ergebnis ergebnis, const Planwerte& w) {
    const Tilgungsplan& plan = w.plan;
    const auto& zb = plan.zinsbindung;
    switch (ergebnis) {
        case Ergebnis::RueckzahlungMonatlich:
            return Rohwert{0.0, static_cast<Vorzeichenbetrag>(plan.rueckzahlungMonatlich)};
        case Ergebnis::Effektivzins:
            return Rohwert{w.effektivzins, 0};
        case Ergebnis::AnfangstilgungPromille:
            return Rohwert{plan.anfangstilgungPromille, 0};
        case Ergebnis::Anfangstilgung:
            return Rohwert{0.0, static_cast<Vorzeichenbetrag>(plan.anfangstilgung)};
        case Ergebnis::Rueckzahlungssumme:
            return Rohwert{0.0, static_cast<Vorzeichenbetrag>(plan.rueckzahlungssumme)};
        case Ergebnis::Zinssumme:
            return Rohwert{0.0, static_cast<Vorzeichenbetrag>(plan.zinssumme)};
        case Ergebnis::Restschuld:
            return Rohwert{0.0, static_cast<Vorzeichenbetrag>(plan.restschuld)};
        case Ergebnis::EffektivzinsPAngV:
            // Two things can be missing: the whole PAngV calculation, or just this figure within
            // it.
            if (w.pangv == nullptr || !w.pangv->effektivzins) {
                return std::nullopt;
            }
            return Rohwert{*w.pangv->effektivzins, 0};
        case Ergebnis::GesamtbetragPAngV:
            if (w.pangv == nullptr || !w.pangv->gesamtbetrag) {
                return std::nullopt;
            }
            return Rohwert{0.0, static_cast<Vorzeichenbetrag>(*w.pangv->gesamtbetrag)};
        case Ergebnis::RestschuldNachZinsbindung:
            // The explicit std::optional gives both branches of the conditional a common type; a
            // bare Rohwert and std::nullopt have none.
            return zb ? std::optional(Rohwert{0.0, static_cast<Vorzeichenbetrag>(zb->restschuld)})
                      : std::nullopt;
        case Ergebnis::ZinsenInZinsbindung:
            return zb ? std::optional(Rohwert{0.0, static_cast<Vorzeichenbetrag>(zb->zinsen)})
                      : std::nullopt;
        case Ergebnis::TilgungInZinsbindung:
            return zb ? std::optional(Rohwert{0.0, zb->tilgung}) : std::nullopt;
        case Ergebnis::RatenInZinsbindung:
            // The count travels as a double, and the outputs for whole numbers cast it back.
            return zb ? std::optional(Rohwert{static_cast<double>(zb->raten), 0}) : std::nullopt;
        case Ergebnis::AnfangstilgungProzent:
            return Rohwert{plan.AnfangstilgungProzent(), 0};
        case Ergebnis::Dauer:
        case Ergebnis::Schuldenfrei:
            // An empty but present value: it says that the figure exists, and the callers build
            // the text themselves. HatErgebnis is therefore true for Schuldenfrei even when the
            // plan has no such month.
            return Rohwert{};
    }
    return std::nullopt;
}

}  // namespace

const Ergebnisangaben& Angaben(Ergebnis ergebnis) {
    // The enumerator's number is the index, so kErgebnisse must keep the order of the enum. An
    // entry out of place would give a figure the label, unit and decimals of another.
    return kErgebnisse[static_cast<std::size_t>(ergebnis)];
}

std::span<const Ergebnisangaben> AlleErgebnisse() {
    return kErgebnisse;
}

std::vector<Ergebnis> Infoergebnisse(const Tilgungsplan& plan) {
    std::vector<Ergebnis> liste(std::begin(kInfoErgebnisse), std::end(kInfoErgebnisse));
    // Without a Zinsbindung these figures have no value in Wert, so they are listed only when the
    // plan has one, after the general ones.
    if (plan.zinsbindung) {
        liste.insert(liste.end(), std::begin(kZinsbindungsergebnisse),
                     std::end(kZinsbindungsergebnisse));
    }
    return liste;
}

bool HatErgebnis(Ergebnis ergebnis, const Planwerte& werte) {
    return Wert(ergebnis, werte).has_value();
}

std::optional<double> Ergebniszahl(Ergebnis ergebnis, const Planwerte& werte) {
    // Amounts leave here in euros, not cents: 122583 becomes 1225.83. Textual figures have no
    // number and end in the empty result, just like missing ones.
    const auto wert = Wert(ergebnis, werte);
    if (!wert) {
        return std::nullopt;
    }
    switch (Angaben(ergebnis).art) {
        case Ergebnisart::Betrag:
        case Ergebnisart::Vorzeichenbetrag:
            return VorzeichenbetragAlsEuro(wert->cent);
        case Ergebnisart::Dezimal:
        case Ergebnisart::Ganzzahl:
            return wert->zahl;
        case Ergebnisart::Text:
            break;
    }
    return std::nullopt;
}

Jsonwert Ergebniswert(Ergebnis ergebnis, const Planwerte& werte) {
    const auto wert = Wert(ergebnis, werte);
    if (!wert) {
        return {};
    }
    // The json field decides here, not the art, so two amounts can differ in unit: 1,000.00 € is
    // 100000 as Jsonart::Ganzzahl but 1000.0 as Jsonart::Euro.
    switch (Angaben(ergebnis).json) {
        case Jsonart::Ganzzahl:
            // Whole numbers in JSON are either counts, kept in zahl, or amounts, kept in cent.
            // RatenInZinsbindung is the only count in the table.
            return Angaben(ergebnis).art == Ergebnisart::Ganzzahl
                       ? static_cast<long long>(wert->zahl)
                       : static_cast<long long>(wert->cent);
        case Jsonart::Euro:
            return VorzeichenbetragAlsEuro(wert->cent);
        case Jsonart::Zahl:
            return wert->zahl;
        case Jsonart::Text:
            break;
    }
    // Only the textual figures get this far, so whatever is not Dauer is Schuldenfrei. Another
    // textual figure would need its own branch here and in Ergebnistext.
    if (ergebnis == Ergebnis::Dauer) {
        return Dauer(werte.plan);
    }
    std::string schuldenfrei = Schuldenfrei(werte.plan);
    // A plan without a last repayment yields the same empty value as a missing figure, whereas
    // Ergebnistext writes "> 100 Jahre" for it.
    if (schuldenfrei.empty()) {
        return {};
    }
    return schuldenfrei;
}

bool IstZinsbindungsergebnis(Ergebnis ergebnis) {
    // Looks in the same list that Infoergebnisse appends, so the two agree on what belongs to the
    // Zinsbindung.
    return std::find(std::begin(kZinsbindungsergebnisse), std::end(kZinsbindungsergebnisse),
                     ergebnis) != std::end(kZinsbindungsergebnisse);
}

std::string Ergebnistext(Ergebnis ergebnis, const Planwerte& werte,
                         const Regionaleinstellungen& region, bool gruppiert) {
    // Missing figures become an empty text, so a caller can tell them from a formatted zero.
    const auto wert = Wert(ergebnis, werte);
    if (!wert) {
        return {};
    }
    const Ergebnisangaben& angaben = Angaben(ergebnis);
    switch (angaben.art) {
        case Ergebnisart::Betrag:
            // Undoes the cast made in Wert. A figure that can be negative must have the art
            // Vorzeichenbetrag, as this cast would turn −1 cent into an enormous amount.
            return BetragAlsText(static_cast<Betrag>(wert->cent), region);
        case Ergebnisart::Vorzeichenbetrag:
            return VorzeichenbetragAlsText(wert->cent, region);
        case Ergebnisart::Dezimal:
            // The decimals come from the table, 6 for Effektivzins and 2 for EffektivzinsPAngV.
            // This is the only branch that passes on gruppiert; the others ignore it.
            return DezimalAlsText(wert->zahl, angaben.stellen, region, gruppiert);
        case Ergebnisart::Ganzzahl:
            return GanzzahlAlsText(static_cast<long long>(wert->zahl));
        case Ergebnisart::Text:
            break;
    }
    if (ergebnis == Ergebnis::Dauer) {
        return Dauer(werte.plan);
    }
    // A plan that is not repaid within 100 years has no last repayment.
    const std::string schuldenfrei = Schuldenfrei(werte.plan);
    return schuldenfrei.empty() ? "> 100 Jahre" : schuldenfrei;
}

}  // namespace vantor
