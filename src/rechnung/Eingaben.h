#pragma once

#include <compare>
#include <optional>
#include <string>
#include <vector>

#include "rechnung/Wertstellung.h"

namespace vantor {

enum class Rueckzahlungstag { ErsterDesMonats, Ultimo };

// A one-off special repayment, paid in one calendar month.
struct Sondertilgung {
    int monat = 12;       // 1 … 12
    int jahr = 0;         // 0 … 9999
    double betrag = 0.0;  // euros

    friend bool operator==(const Sondertilgung&, const Sondertilgung&) = default;
};

// A special repayment paid every year in the same calendar month.
struct JaehrlicheSondertilgung {
    double betrag = 0.0;  // euros
    int monat = 12;       // 1 … 12

    friend bool operator==(const JaehrlicheSondertilgung&,
                           const JaehrlicheSondertilgung&) = default;
};

// A repayment grant: paid by the lender's programme in one calendar month,
// it lowers the balance without being a repayment of the borrower.
struct Tilgungszuschuss {
    int monat = 12;       // 1 … 12
    int jahr = 0;         // 0 … 9999
    double betrag = 0.0;  // euros

    friend bool operator==(const Tilgungszuschuss&, const Tilgungszuschuss&) = default;
};

// A follow-up rate fixed today: the Forward-Zins plus a monthly surcharge for
// every month of Vorlauf beyond the free ones.
struct ForwardDarlehen {
    double zins = 0.0;       // percent per year
    double aufschlag = 0.0;  // percentage points per month of Vorlauf
    int abschlussMonat = 1;  // 1 … 12
    int abschlussJahr = 0;
    int frei = 0;  // months of Vorlauf without surcharge

    friend bool operator==(const ForwardDarlehen&, const ForwardDarlehen&) = default;
};

// A calendar day of the Bauphase: the Zusage, a payout. Members in this order
// so that dates compare as the calendar runs.
struct Tagesdatum {
    int jahr = 0;   // 0 … 9999
    int monat = 1;  // 1 … 12
    int tag = 1;    // 1 … the month's last day

    friend auto operator<=>(const Tagesdatum&, const Tagesdatum&) = default;
};

// A part of the loan paid out while the house is built.
struct Teilauszahlung {
    Tagesdatum datum;
    double betrag = 0.0;  // euros

    friend bool operator==(const Teilauszahlung&, const Teilauszahlung&) = default;
};

// What the user entered. The defaults are the window's start values; every
// financing input is optional, and without any of them the plan is the basic one.
struct Eingaben {
    double vantorsumme = 100000.0;  // euros
    double nominalzins = 5.0;       // percent per year
    Wertstellung wertstellung = Wertstellung::Quartal;
    double rueckzahlung = 1000.0;  // euros per month
    Rueckzahlungstag tag = Rueckzahlungstag::ErsterDesMonats;
    int anfangsMonat = 1;  // 1 … 12
    int anfangsJahr = 2008;

    // The monthly repayment from an initial repayment rate, or the one that
    // ends the plan within a number of years; either replaces `rueckzahlung`.
    std::optional<double> tilgungssatz;  // percent per year
    std::optional<int> laufzeitJahre;

    // The fixed-rate period and what follows it.
    std::optional<int> zinsbindungJahre;
    std::optional<double> anschlusszins;     // percent per year; default the nominal rate
    std::optional<double> anschlussrate;     // euros per month
    std::optional<double> anschlusstilgung;  // percent per year
    // Fixes the Anschlusszins instead of `anschlusszins`.
    std::optional<ForwardDarlehen> forward;

    std::vector<Sondertilgung> sondertilgungen;
    std::optional<JaehrlicheSondertilgung> sondertilgungJaehrlich;

    // The loan's costs, for the effective rate by PAngV; unused when empty.
    std::optional<double> bearbeitungsentgelt;  // euros, deducted from the payout
    std::optional<double> disagio;              // percent of the loan, deducted from the payout
    std::optional<double> kontofuehrung;        // euros in every month of the plan
    // One loan of several: its name (empty: "Darlehen N" by its place), the
    // first years without regular repayment, and a grant.
    std::string bezeichnung;
    int tilgungsfreieJahre = 0;  // 0 … 10
    std::optional<Tilgungszuschuss> zuschuss;
    // A new build: the loan paid out in parts after the Zusage. Without
    // payouts the loan is paid out at once and the rest is unused.
    std::optional<Tagesdatum> zusage;
    std::vector<Teilauszahlung> auszahlungen;
    int bereitstellungszinsfrei = 3;    // months after the Zusage, 0 … 60
    double bereitstellungszins = 0.25;  // percent per month on the undrawn amount

    friend bool operator==(const Eingaben&, const Eingaben&) = default;
};

}  // namespace vantor
