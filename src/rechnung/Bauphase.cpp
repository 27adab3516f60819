/*
 * Works out what a loan paid out in parts costs before its repayment starts, checks the inputs for
 * it, and reads and writes its values as text. PruefeBauphase has to accept the inputs first:
 * BerechneBauphase relies on payouts that are sorted by date and add up to the loan amount. Dates
 * become running day numbers in months of 30 days, so a month's interest is a sum over 30 equal
 * steps. Amounts are whole cents and rates whole ten-thousandths of a percent, and each interest
 * figure is rounded once a month. A loan without payouts or without a Zusage gives an empty
 * Bauphase.
 */
#include "rechnung/Bauphase.h"

#include <algorithm>
#include <cmath>

#include "rechnung/Felder.h"
#include "rechnung/Forward.h"
#include "rechnung/Monatsangabe.h"
#include "rechnung/Monatsnummer.h"
#include "rechnung/Tagesangabe.h"
#include "rechnung/Zahlformat.h"

namespace vantor {

namespace {

// Products of a month's drawn days and a rate of up to 999,9999 % pass 64 bits.
__extension__ using Breit = unsigned __int128;

// Days counted 30/360: every month has days 1 … 30, the 31st counts as the 30th.
constexpr int kTageJeMonat = 30;

// A running day number: the 1st of month m is m * 30, the 30th and 31st are both m * 30 + 29, and
// the next month follows without a gap. The 28th of February stays day 28, so a payout then still
// counts three days in its month.
int Zinstag(const Tagesdatum& datum) {
    return Monatsnummer(datum.jahr, datum.monat) * kTageJeMonat + std::min(datum.tag, 30) - 1;
}

// A rate of at most four decimals in ten-thousandths of a percent, as typed.
Breit Zehntausendstel(double prozent) {
    // Rounded, since the product can lie just below the whole number and a plain cast would cut
    // it: 3.85 has to become 38500.
    return static_cast<Breit>(std::llround(prozent * 10000.0));
}

// Half up: every figure here is positive.
Betrag RundeHalbAuf(Breit zaehler, Breit nenner) {
    // Adding half the divisor makes integer division round half up: with 10 as the divisor, 14
    // gives 19 / 10 = 1 and 15 gives 20 / 10 = 2.
    return static_cast<Betrag>((zaehler + nenner / 2) / nenner);
}

// Splits a Monatsnummer back into month and year: 24311 is 24311 % 12 + 1 = 12 and 24311 / 12 =
// 2025, December 2025.
std::string MonatText(int monat) {
    return MonatsangabeAlsText(monat % 12 + 1, monat / 12);
}

}  // namespace

bool HatBauphase(const Eingaben& e) {
    return !e.auszahlungen.empty();
}

// The minimum only matters for inputs not yet checked: in a loan PruefeBauphase accepts, the
// Zusage's month lies before the first month of repayment.
int FruehesterMonat(const Eingaben& e) {
    if (HatBauphase(e) && e.zusage) {
        return std::min(ErsterMonat(e), Monatsnummer(e.zusage->jahr, e.zusage->monat));
    }
    return ErsterMonat(e);
}

// Goes through every day of every month, adding up the drawn and the undrawn balance per day, and
// turns the two sums into interest at the month's end. The interest is not added to the balance,
// so it bears none itself.
Bauphase BerechneBauphase(const Eingaben& e) {
    Bauphase phase;
    if (!HatBauphase(e) || !e.zusage) {
        return phase;
    }
    Betrag summe = 0;
    for (const Teilauszahlung& a : e.auszahlungen) {
        summe += EuroAlsBetrag(a.betrag);
    }
    const Breit sollzins = Zehntausendstel(e.nominalzins);
    const Breit bereitstellungszins = Zehntausendstel(e.bereitstellungszins);
    // Per day: drawn × Sollzins / 100 / 360 and undrawn × p / 100 / 30, the
    // rates in ten-thousandths of a percent.
    const Breit nennerBauzeit = Breit{100} * 10000 * 360;
    // No 360 here because this rate is per month, not per year; 30 days make up the whole month.
    const Breit nennerBereitstellung = Breit{100} * 10000 * kTageJeMonat;
    // Charged from the day F months after the Zusage, by the same day number.
    const Tagesdatum& zusage = *e.zusage;
    // The free months are added to the month number, which carries over the year's end by itself.
    // A Zusage on 31 January with 3 free months is charged from 30 April; with none, from the
    // Zusage's own day.
    const int ersterBerechneterTag =
        (Monatsnummer(zusage.jahr, zusage.monat) + e.bereitstellungszinsfrei) * kTageJeMonat +
        std::min(zusage.tag, 30) - 1;
    const int von = Monatsnummer(zusage.jahr, zusage.monat);
    // Exclusive: the first month of repayment gets no row. Months without a payout do get one.
    const int bis = ErsterMonat(e);
    // Without the maximum, a Beginn before the Zusage would turn a negative count into a huge
    // size.
    phase.monate.reserve(static_cast<std::size_t>(std::max(0, bis - von)));
    Betrag ausgezahlt = 0;
    // Runs on across the months, so each payout is booked once. Looking only at the next one is
    // enough because the payouts are sorted; several on one day are all taken by the inner loop.
    std::size_t naechste = 0;
    for (int monat = von; monat < bis; ++monat) {
        Bauphasenmonat zeile;
        zeile.monat = monat;
        Betrag gezogeneTage = 0;    // Σ drawn over the month's days
        Betrag ungezogeneTage = 0;  // Σ undrawn over its charged days
        const int ersterTag = monat * kTageJeMonat;
        for (int tag = ersterTag; tag < ersterTag + kTageJeMonat; ++tag) {
            // A payout is drawn from its own day on.
            while (naechste < e.auszahlungen.size() &&
                   Zinstag(e.auszahlungen[naechste].datum) <= tag) {
                const Betrag betrag = EuroAlsBetrag(e.auszahlungen[naechste].betrag);
                ausgezahlt += betrag;
                zeile.auszahlung += betrag;
                ++naechste;
            }
            // Added after the day's payouts, so a payout on the 15th counts for 16 days of its
            // month, the 15th to the 30th.
            gezogeneTage += ausgezahlt;
            if (tag >= ersterBerechneterTag) {
                // The day's payouts are already off this amount, so no cent is charged as drawn
                // and undrawn on the same day.
                ungezogeneTage += summe - ausgezahlt;
            }
        }
        zeile.ausgezahlt = ausgezahlt;
        // 50,000 € drawn all month at 3.6 % is 5,000,000 cents * 30 * 36,000 / 360,000,000 =
        // 15,000 cents. 100,000 € undrawn at 0.25 % is 10,000,000 * 30 * 2,500 / 30,000,000 =
        // 25,000 cents.
        zeile.bauzeitzinsen = RundeHalbAuf(Breit{gezogeneTage} * sollzins, nennerBauzeit);
        zeile.bereitstellungszinsen =
            RundeHalbAuf(Breit{ungezogeneTage} * bereitstellungszins, nennerBereitstellung);
        // The totals add the rounded monthly figures, so they match the rows to the cent.
        phase.bauzeitzinsen += zeile.bauzeitzinsen;
        phase.bereitstellungszinsen += zeile.bereitstellungszinsen;
        phase.monate.push_back(zeile);
    }
    return phase;
}

// The shares in kStufen add up to 100 and are taken of the 70 %: for 200,000 € the first rate is
// 60,000 € and Rohbau is 40 % of 140,000 €, 56,000 €. The names are views of string literals and
// stay valid after the return.
std::vector<MaBVRate> MaBVZahlungsplan(Betrag summe) {
    struct Stufe {
        std::string_view name;
        unsigned prozent;  // of the 70 % after the earthworks
    };
    constexpr Stufe kStufen[] = {
        {"Rohbau", 40},
        {"Dach", 8},
        {"Rohinstallation Heizung", 3},
        {"Rohinstallation Sanitär", 3},
        {"Rohinstallation Elektro", 3},
        {"Fenster", 10},
        {"Innenputz", 6},
        {"Estrich", 3},
        {"Fliesen", 4},
        {"Bezugsfertigkeit", 12},
        {"Fassade", 3},
        {"Fertigstellung", 5},
    };
    std::vector<MaBVRate> plan;
    plan.push_back({"Beginn der Erdarbeiten", static_cast<Betrag>((Breit{summe} * 30 + 50) / 100)});
    Betrag verteilt = plan.back().betrag;
    for (const Stufe& stufe : kStufen) {
        // 70 % times a percentage has the divisor 100 * 100; the 5000 is half of it, for rounding.
        const auto betrag = static_cast<Betrag>((Breit{summe} * 70 * stufe.prozent + 5000) / 10000);
        plan.push_back({stufe.name, betrag});
        verteilt += betrag;
    }
    // Rounding may leave a cent or two over or short: the last stage settles it.
    plan.back().betrag = plan.back().betrag + summe - verteilt;
    return plan;
}

// The default covers the four errors about payouts. A new Bauphasenfehler would also land there
// without a warning, so one naming another input needs its own case.
std::string_view Bauphasenfeld(Bauphasenfehler fehler) {
    switch (fehler) {
        case Bauphasenfehler::OhneZusage:
        case Bauphasenfehler::ZuLang:
            return "Zusage";
        case Bauphasenfehler::Beginn:
            return "Rückzahlungsbeginn";
        case Bauphasenfehler::Frei:
            return "Bereitstellungszinsfreie Monate";
        case Bauphasenfehler::Bereitstellung:
            return "Bereitstellungszins [%/Monat]";
        default:
            return "Auszahlungen";
    }
}

// Works out the whole Bauphase on each call and adds up the rows to `monat`; a month after the
// last row gives the full total. The early return gives 0 for months before the Zusage.
Betrag BauphasenzinsenBis(const Eingaben& e, int monat) {
    if (!HatBauphase(e) || !e.zusage || Monatsnummer(e.zusage->jahr, e.zusage->monat) > monat) {
        return 0;
    }
    Betrag summe = 0;
    for (const Bauphasenmonat& m : BerechneBauphase(e).monate) {
        if (m.monat <= monat) {
            summe += m.bauzeitzinsen + m.bereitstellungszinsen;
        }
    }
    return summe;
}

// The order of the checks matters: the Zusage is known to exist before it is dereferenced, and the
// payouts are known not to be empty before back(). The first problem found is the one reported.
std::optional<Bauphasenproblem> PruefeBauphase(const Eingaben& e) {
    if (e.bereitstellungszinsfrei < 0 ||
        e.bereitstellungszinsfrei > kHoechstensBereitstellungszinsfrei) {
        return Bauphasenproblem{Bauphasenfehler::Frei,
                                "Die bereitstellungszinsfreien Monate sind " +
                                    std::to_string(e.bereitstellungszinsfrei) +
                                    "; möglich sind 0 bis " +
                                    std::to_string(kHoechstensBereitstellungszinsfrei)};
    }
    // Written as a negated range so that NaN, for which every comparison is false, is refused too.
    if (!(e.bereitstellungszins >= 0.0 && e.bereitstellungszins <= kHoechsterBereitstellungszins)) {
        return Bauphasenproblem{Bauphasenfehler::Bereitstellung,
                                "Der Bereitstellungszins ist " +
                                    BereitstellungszinsText(e.bereitstellungszins) +
                                    " % im Monat; möglich sind 0 bis 1 % im Monat"};
    }
    // The two values above are checked even for a loan paid out at once; the rest concerns payouts
    // only.
    if (!HatBauphase(e)) {
        return std::nullopt;
    }
    if (!e.zusage) {
        return Bauphasenproblem{Bauphasenfehler::OhneZusage,
                                "Auszahlungen in Teilen brauchen das Datum der Zusage"};
    }
    if (e.auszahlungen.size() > kHoechstensAuszahlungen) {
        return Bauphasenproblem{Bauphasenfehler::ZuViele,
                                "Mehr als " + std::to_string(kHoechstensAuszahlungen) +
                                    " Auszahlungen; möglich sind 1 bis " +
                                    std::to_string(kHoechstensAuszahlungen)};
    }
    Betrag summe = 0;
    for (std::size_t i = 0; i < e.auszahlungen.size(); ++i) {
        const Tagesdatum& datum = e.auszahlungen[i].datum;
        if (datum < *e.zusage) {
            return Bauphasenproblem{Bauphasenfehler::VorZusage, "Die Auszahlung am " +
                                                                    TagesangabeAlsText(datum) +
                                                                    " liegt vor der Zusage am " +
                                                                    TagesangabeAlsText(*e.zusage)};
        }
        // Only an earlier date is refused: payouts may share a day, and the first may fall on the
        // Zusage's day.
        if (i > 0 && datum < e.auszahlungen[i - 1].datum) {
            return Bauphasenproblem{Bauphasenfehler::Reihenfolge,
                                    "Die Auszahlung am " + TagesangabeAlsText(datum) +
                                        " steht nach der am " +
                                        TagesangabeAlsText(e.auszahlungen[i - 1].datum) +
                                        "; die Auszahlungen stehen in der Reihenfolge ihrer Daten"};
        }
        summe += EuroAlsBetrag(e.auszahlungen[i].betrag);
    }
    const Betrag betrag = EuroAlsBetrag(e.vantorsumme);
    // Compared in whole cents, where equality is exact. BerechneBauphase needs it for the undrawn
    // amount to end at 0.
    if (summe != betrag) {
        return Bauphasenproblem{Bauphasenfehler::Summe,
                                "Die Auszahlungen ergeben zusammen " + BetragAlsText(summe) +
                                    " €; sie müssen den Darlehensbetrag von " +
                                    BetragAlsText(betrag) + " € ergeben"};
    }
    const Tagesdatum& letzte = e.auszahlungen.back().datum;
    // Whole months are compared: with a last payout on any day in March, repayment can start in
    // April at the earliest.
    if (Monatsnummer(letzte.jahr, letzte.monat) >= ErsterMonat(e)) {
        return Bauphasenproblem{Bauphasenfehler::Beginn,
                                "Der Rückzahlungsbeginn muss nach der letzten Auszahlung liegen; "
                                "sie ist am " +
                                    TagesangabeAlsText(letzte) + ", der Beginn " +
                                    MonatText(ErsterMonat(e))};
    }
    if (ErsterMonat(e) - Monatsnummer(e.zusage->jahr, e.zusage->monat) > kLaengsteBauphase) {
        return Bauphasenproblem{Bauphasenfehler::ZuLang,
                                "Von der Zusage bis zum Rückzahlungsbeginn reicht die Bauphase "
                                "höchstens " +
                                    std::to_string(kLaengsteBauphase) + " Monate"};
    }
    return std::nullopt;
}

std::string BereitstellungszinsText(double prozent) {
    return ZinsText(prozent);
}

std::optional<double> LeseAuszahlungsbetrag(std::string_view text) {
    return LeseFeldwert(Angaben(Feld::Vantorsumme), text);
}

std::string ErlaubterAuszahlungsbetrag() {
    return Erlaubt(Angaben(Feld::Vantorsumme));
}

// Without decimals the cast to int loses nothing, and the limit is checked before it. Unreadable
// and too large both give no value; ErlaubteBereitstellungszinsfrei words what is admitted.
std::optional<int> LeseBereitstellungszinsfrei(std::string_view text) {
    const auto monate = LeseDezimalzahl(text, 0);
    if (!monate || *monate > kHoechstensBereitstellungszinsfrei) {
        return std::nullopt;
    }
    return static_cast<int>(*monate);
}

std::string ErlaubteBereitstellungszinsfrei() {
    return "eine ganze Zahl von Monaten von 0 bis " +
           std::to_string(kHoechstensBereitstellungszinsfrei);
}

std::optional<double> LeseBereitstellungszins(std::string_view text) {
    const auto prozent = LeseDezimalzahl(text, kBereitstellungszinsStellen);
    if (!prozent || *prozent > kHoechsterBereitstellungszins) {
        return std::nullopt;
    }
    return prozent;
}

// The limit of 1 is written out here and in PruefeBauphase's message, so a change to
// kHoechsterBereitstellungszins has to reach both texts.
std::string ErlaubterBereitstellungszins() {
    return "einen Zinssatz in % je Monat von 0 bis 1 mit höchstens " +
           std::to_string(kBereitstellungszinsStellen) + " Nachkommastellen";
}

// Splits at the first '='. A missing sign, a bad date and a bad amount all give no value; how a
// payout fits the Zusage, the other payouts and the loan amount is left to PruefeBauphase.
std::optional<Teilauszahlung> LeseAuszahlung(std::string_view text) {
    const auto gleich = text.find('=');
    if (gleich == std::string_view::npos) {
        return std::nullopt;
    }
    const auto datum = LeseTagesangabe(text.substr(0, gleich));
    const auto betrag = LeseAuszahlungsbetrag(text.substr(gleich + 1));
    if (!datum || !betrag) {
        return std::nullopt;
    }
    return Teilauszahlung{*datum, *betrag};
}

std::string AuszahlungsbetragAlsText(double betrag) {
    return FeldwertAlsText(Angaben(Feld::Vantorsumme), betrag);
}

// Borrows the Nominalzins field's format, so a change to that field's decimals changes this text
// as well.
std::string BereitstellungszinsAlsText(double prozent) {
    return FeldwertAlsText(Angaben(Feld::Nominalzins), prozent);
}

}  // namespace vantor
