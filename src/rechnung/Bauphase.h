#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rechnung/Betrag.h"
#include "rechnung/Eingaben.h"

namespace vantor {

inline constexpr std::size_t kHoechstensAuszahlungen = 24;
inline constexpr int kHoechstensBereitstellungszinsfrei = 60;  // months
inline constexpr double kHoechsterBereitstellungszins = 1.0;   // percent per month
inline constexpr int kBereitstellungszinsStellen = 4;          // decimals
// The Bauphase's rows, from the Zusage's month to the month before Beginn,
// are bounded as the whole financing's are.
inline constexpr int kLaengsteBauphase = 1200;  // months

// One calendar month of the Bauphase. Both interest figures are paid at its
// end; neither changes what is drawn.
struct Bauphasenmonat {
    int monat = 0;                     // a Monatsnummer
    Betrag auszahlung = 0;             // paid out in the month
    Betrag ausgezahlt = 0;             // drawn at the month's end
    Betrag bauzeitzinsen = 0;          // on the drawn amount
    Betrag bereitstellungszinsen = 0;  // on the undrawn amount, after the free months

    friend bool operator==(const Bauphasenmonat&, const Bauphasenmonat&) = default;
};

// A loan paid out in parts before its repayment starts; empty for a loan
// paid out at once.
struct Bauphase {
    std::vector<Bauphasenmonat> monate;
    Betrag bauzeitzinsen = 0;
    Betrag bereitstellungszinsen = 0;

    bool Leer() const { return monate.empty(); }
    friend bool operator==(const Bauphase&, const Bauphase&) = default;
};

// Whether the loan is paid out in parts.
bool HatBauphase(const Eingaben& eingaben);

// The month the loan's figures start in: the Zusage's with a Bauphase, else
// the first month of repayment. A Monatsnummer.
int FruehesterMonat(const Eingaben& eingaben);

// The Bauphase's rows and sums, days counted 30/360, each month's amounts
// rounded half up to the cent. Empty without payouts; the inputs must have
// passed PruefeBauphase.
Bauphase BerechneBauphase(const Eingaben& eingaben);

// Bauzeitzinsen and Bereitstellungszinsen paid up to the end of `monat` (a
// Monatsnummer): what the Bauphase adds to the payments up to then.
Betrag BauphasenzinsenBis(const Eingaben& eingaben, int monat);

// One instalment of the payment plan of § 3 Abs. 2 MaBV.
struct MaBVRate {
    std::string_view name;
    Betrag betrag = 0;
};

// The MaBV payment plan for a loan of `summe` cents: 30 % at the start of the
// earthworks, then the building stages' shares of the remaining 70 %; each
// rounded half up to the cent, the last one taking what is left so that
// they add up to the whole.
std::vector<MaBVRate> MaBVZahlungsplan(Betrag summe);

// Why a loan's Bauphase cannot be worked out, by the input a message names.
enum class Bauphasenfehler {
    OhneZusage,      // names the Zusage
    ZuLang,          // names the Zusage
    ZuViele,         // names the payouts
    VorZusage,       // names the payouts
    Reihenfolge,     // names the payouts
    Summe,           // names the payouts
    Beginn,          // names Beginn
    Frei,            // names the free months
    Bereitstellung,  // names the rate
};

struct Bauphasenproblem {
    Bauphasenfehler fehler;
    std::string meldung;  // a German sentence without the input's name
};

// The window's name of the input a refusal names: "Zusage", "Auszahlungen",
// "Rückzahlungsbeginn", "Bereitstellungszinsfreie Monate", "Bereitstellungszins [%/Monat]".
std::string_view Bauphasenfeld(Bauphasenfehler fehler);

// The first reason the loan's Bauphase cannot be worked out; none when it
// can, or when the loan is paid out at once (a Zusage alone is kept, unused).
std::optional<Bauphasenproblem> PruefeBauphase(const Eingaben& eingaben);

// "0,25" for a rate of the Bauphase: two decimals at least, four at most.
std::string BereitstellungszinsText(double prozent);

// The Bauphase's values as the command line and scenario files write them,
// with what each admits for messages. A payout's amount follows the loan
// amount's rules.
std::optional<double> LeseAuszahlungsbetrag(std::string_view text);
std::string ErlaubterAuszahlungsbetrag();
std::optional<int> LeseBereitstellungszinsfrei(std::string_view text);
std::string ErlaubteBereitstellungszinsfrei();
std::optional<double> LeseBereitstellungszins(std::string_view text);
std::string ErlaubterBereitstellungszins();
// "15.03.2026=50000.00", as LeseAuszahlung reads it.
std::optional<Teilauszahlung> LeseAuszahlung(std::string_view text);
std::string AuszahlungsbetragAlsText(double betrag);     // "50000.00"
std::string BereitstellungszinsAlsText(double prozent);  // "0.2500"

}  // namespace vantor
