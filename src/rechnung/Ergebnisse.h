#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "rechnung/PAngV.h"
#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Tilgungsplan.h"

namespace vantor {

// Every figure a plan's results show, wherever they are shown: the command
// line's text, the info box and the financing panel, the report and the
// clipboard all take label and text from this one table, and the JSON output
// its keys, in the table's order.
enum class Ergebnis {
    Effektivzins,
    EffektivzinsPAngV,
    GesamtbetragPAngV,
    AnfangstilgungPromille,
    Anfangstilgung,
    AnfangstilgungProzent,
    Dauer,
    Schuldenfrei,
    Rueckzahlungssumme,
    Zinssumme,
    Restschuld,             // the balance the plan ends with
    RueckzahlungMonatlich,  // the repayment worked out from a Tilgungssatz or Laufzeit
    RatenInZinsbindung,
    RestschuldNachZinsbindung,
    ZinsenInZinsbindung,
    TilgungInZinsbindung,
};

enum class Ergebnisart {
    Betrag,            // cents, shown in euros with 2 decimals
    Vorzeichenbetrag,  // the same with a sign
    Dezimal,           // a rate or a share with `stellen` decimals
    Ganzzahl,
    Text,  // a text of its own: a duration or a month
};

// How the JSON output writes a figure.
enum class Jsonart {
    Ganzzahl,  // cents for an amount, the count itself
    Euro,      // an amount in euros as a number, as the plan's first sums were written
    Zahl,      // the number as it is, to read back as the same double
    Text,
};

struct Ergebnisangaben {
    Ergebnis ergebnis;
    std::string_view schluessel;   // the JSON key, also a stable name for tests
    std::string_view bezeichnung;  // the label
    Ergebnisart art;
    int stellen;  // decimals of a Dezimal figure
    Jsonart json;
    bool ausEingaben;  // follows from the inputs alone: a refused plan has it too
    bool imGanzen;     // a whole financing of several loans has it as well
    int ganzstellen;   // whole digits of its display field, grouped in threes from five on
};

const Ergebnisangaben& Angaben(Ergebnis ergebnis);
std::span<const Ergebnisangaben> AlleErgebnisse();

// What a plan's figures are made from. The nominal effective rate follows
// the inputs, not the plan, so it is handed in.
struct Planwerte {
    const Tilgungsplan& plan;
    double effektivzins = 0.0;
    const PAngVErgebnis* pangv = nullptr;  // none: the PAngV figures are empty
};

// The figures of the info box in their order, and those of the Zinsbindung,
// which a plan has only with one.
inline constexpr Ergebnis kInfoErgebnisse[] = {
    Ergebnis::Effektivzins,       Ergebnis::AnfangstilgungPromille,
    Ergebnis::Anfangstilgung,     Ergebnis::Dauer,
    Ergebnis::Rueckzahlungssumme, Ergebnis::Zinssumme,
    Ergebnis::EffektivzinsPAngV,  Ergebnis::GesamtbetragPAngV,
};
inline constexpr Ergebnis kZinsbindungsergebnisse[] = {
    Ergebnis::RestschuldNachZinsbindung,
    Ergebnis::ZinsenInZinsbindung,
    Ergebnis::TilgungInZinsbindung,
    Ergebnis::RatenInZinsbindung,
};
// The figures of a whole financing of several loans.
inline constexpr Ergebnis kGesamtergebnisse[] = {
    Ergebnis::Dauer,        Ergebnis::Rueckzahlungssumme, Ergebnis::Zinssumme,
    Ergebnis::Schuldenfrei, Ergebnis::EffektivzinsPAngV,  Ergebnis::GesamtbetragPAngV,
};
// The figures borrowers quote.
inline constexpr Ergebnis kSchuldnerkennzahlen[] = {Ergebnis::Schuldenfrei,
                                                    Ergebnis::AnfangstilgungProzent};

// The info box's figures of a plan, and the Zinsbindung's where it has one.
std::vector<Ergebnis> Infoergebnisse(const Tilgungsplan& plan);

// Whether the plan has the figure: the Zinsbindung's only with one, the
// PAngV figures only where the rate was found.
bool HatErgebnis(Ergebnis ergebnis, const Planwerte& werte);

// The figure as a number for an entry field's mask: euros, percent, per
// mille or a count; none for a text figure or one the plan does not have.
std::optional<double> Ergebniszahl(Ergebnis ergebnis, const Planwerte& werte);

// The figure as the JSON output writes it, by its `json` column: cents or a
// count, a number or a text; none (null) where the plan does not have it,
// and for "Schuldenfrei" when 100 years do not repay the loan.
using Jsonwert = std::variant<std::monostate, long long, double, std::string>;
Jsonwert Ergebniswert(Ergebnis ergebnis, const Planwerte& werte);

// Whether the figure stands inside a plan's "zinsbindung" object.
bool IstZinsbindungsergebnis(Ergebnis ergebnis);

// The figure's text; empty where the plan does not have it. `gruppiert`
// puts thousands separators into decimal figures, as a printed list shows
// them; amounts always have them.
std::string Ergebnistext(Ergebnis ergebnis, const Planwerte& werte,
                         const Regionaleinstellungen& region = Regionaleinstellungen::Deutsch(),
                         bool gruppiert = false);

}  // namespace vantor
