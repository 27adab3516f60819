#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Datentypen.h"
#include "rechnung/Betrag.h"
#include "rechnung/Eingaben.h"

namespace vantor {

inline constexpr int kHoechstensMonate = 1200;

inline constexpr const char* kMeldungAbgelehnt =
    "Der Rückzahlungsbetrag ist kleiner als die Zinsen";
inline constexpr const char* kMeldungSaldoZuGross = "Der Saldo übersteigt 90.071.992.547.409,91 €";
// The last year a month can be given in, and so the last a plan may reach.
inline constexpr int kLetztesJahr = 9999;
inline constexpr const char* kMeldungJahrZuSpaet = "Der Plan reicht über 12.9999 hinaus";

enum class Ablehnung {
    Keine,
    RateZuKlein,           // the repayment does not exceed the first month's interest
    SaldoZuGross,          // the plan's sums would pass kHoechstbetrag
    LaufzeitUnerreichbar,  // no repayment ends the plan within the Laufzeit
    JahrZuSpaet,           // the plan would need a month after 12.9999
};

// The figures of the fixed-rate period, at the end of its last month.
struct Zinsbindungsergebnis {
    int monate = 0;                // 12 × years
    int raten = 0;                 // repayments made in it: fewer when the plan ends earlier
    Betrag restschuld = 0;         // balance + interest accrued but not yet credited
    Betrag zinsen = 0;             // interest of the period, the accrued part included
    Vorzeichenbetrag tilgung = 0;  // loan − restschuld: negative where the debt grew
    Betrag rueckzahlung = 0;       // repayments of the period = tilgung + zinsen − grants
};

// One calendar year of a plan.
struct Jahreszeile {
    int jahr = 0;
    Betrag rueckzahlung = 0;   // regular and special repayments of the year
    Betrag sondertilgung = 0;  // the special ones alone
    Betrag zinsen = 0;         // interest credited in the year
    Betrag saldo = 0;          // balance at the end of the year's last plan month
    Betrag zuschuss = 0;       // grants of the year, not part of `rueckzahlung`
    std::int64_t tilgung = 0;  // rueckzahlung − zinsen: negative in a year the debt grew
};

// A plan: its rows and what the info box shows, all in cents. Texts are made
// from these numbers where they are shown.
struct Tilgungsplan {
    Ablehnung ablehnung = Ablehnung::Keine;
    int laufzeitJahre = 0;  // the Laufzeit asked for, for its refusal's message

    Betrag rueckzahlungMonatlich = 0;  // the first month's repayment, as worked out
    Betrag anfangstilgung = 0;         // principal part of the first repayment
    double anfangstilgungPromille = 0.0;
    // anfangstilgung × 12 ÷ loan in percent, in hundredths, a half rounded up.
    std::uint64_t anfangstilgungHundertstelProzent = 0;
    Betrag rueckzahlungssumme = 0;  // including interest still accrued at the end
    Betrag zinssumme = 0;           // interest incurred; never negative
    Betrag restschuld = 0;          // above 0 only when 100 years did not suffice
    Betrag mindestrate = 0;         // a refused repayment: the smallest one accepted

    TZeilenliste zeilen;  // empty when refused
    bool hatSondertilgung = false;
    bool hatZuschuss = false;
    bool hatZinszahlung = false;
    bool hatBelastung = false;  // the rows' Belastung is shown: a whole financing
    std::optional<Zinsbindungsergebnis> zinsbindung;
    std::vector<Jahreszeile> jahre;

    bool abgelehnt() const { return ablehnung != Ablehnung::Keine; }
    int Monate() const { return zeilen.Count(); }
    bool Getilgt() const { return !abgelehnt() && Monate() > 0 && restschuld == 0; }
    double AnfangstilgungProzent() const {
        return static_cast<double>(anfangstilgungHundertstelProzent) / 100.0;
    }
};

// The warning of a refused plan; empty for a plan that was not refused.
std::string Meldung(const Tilgungsplan& plan);

// "10 Jahre 10 Monate"; whole years keep a trailing blank; "> 100 Jahre".
std::string Dauer(const Tilgungsplan& plan);

// "MM.JJJJ" of the last repayment; empty when the plan is refused or the loan
// is not repaid within 100 years.
std::string Schuldenfrei(const Tilgungsplan& plan);

// Works out the schedule month by month.
Tilgungsplan BerechneTilgungsplan(const Eingaben& eingaben);

// The same into an existing plan, whose storage is reused: a caller that plans
// again and again (the window) then allocates nothing after the first plan.
void BerechneTilgungsplan(const Eingaben& eingaben, Tilgungsplan& plan);

// The plan's first `monate` months only (1 … kHoechstensMonate), for figures
// up to a month such as an offer's costs at a horizon: the rows are those of
// the whole plan, and only these months can refuse it. A plan cut short
// closes its sums as if it ended with the last row (the accrued interest paid,
// the balance left over) and has Zinsbindung figures only once that period
// ended within the rows.
void BerechneTilgungsplan(const Eingaben& eingaben, Tilgungsplan& plan, int monate);

// The whole plan with room for its own months only, counted first: for plans
// kept side by side (a financing of several loans), whose room for 1200
// months each would make every new financing fetch fresh memory.
void BerechneTilgungsplanKnapp(const Eingaben& eingaben, Tilgungsplan& plan);

// The monthly repayment for an initial repayment rate: round(A × (R + T) ÷ 1200).
Betrag RateAusTilgungssatz(const Eingaben& eingaben, double tilgungssatz);

// The smallest whole-cent repayment whose plan, with every other input, ends
// within 12 × jahre months; nothing when not even the whole loan amount does.
std::optional<Betrag> RateFuerLaufzeit(const Eingaben& eingaben, int jahre);

// Writes into `rueckzahlung` the repayment a Tilgungssatz or Laufzeit gives,
// so that every reader of it sees the rate the plan uses; unchanged without
// either, and where no repayment ends the plan within the Laufzeit.
void SetzeVorgegebeneRate(Eingaben& eingaben);

// The months of the plan BerechneTilgungsplan works out, with the arithmetic
// alone; 0 for a plan it refuses.
int Planmonate(const Eingaben& eingaben);

// The plan's months with the arithmetic alone: no rows, no texts, no
// allocation. For measuring what everything else costs.
int ZaehleMonate(const Eingaben& eingaben);

}  // namespace vantor
