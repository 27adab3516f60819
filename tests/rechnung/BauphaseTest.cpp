// A loan paid out in parts: the days counted 30/360, the Bauzeitzinsen and
// Bereitstellungszinsen per month, the refusals, and that the plan after the
// Bauphase is the one the loan has without it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Testdarlehen.h"
#include "rechnung/Bauphase.h"
#include "rechnung/Darlehenspruefung.h"
#include "rechnung/HoechsteBelastung.h"
#include "rechnung/Monatsnummer.h"
#include "rechnung/Rechnung.h"
#include "rechnung/Szenario.h"
#include "rechnung/Tagesangabe.h"
#include "rechnung/Tilgungsplan.h"
#include "rechnung/Vergleich.h"

using namespace vantor;

namespace {

// Dereferences the reader's result unchecked, so the text must be a day of the calendar:
// "01.03.2026" is fine, while "30.02.2026" would yield an empty result with nothing to
// dereference. Use it for fixed test dates only; a refused date is tested through LeseTagesangabe
// itself.
Tagesdatum Tag(const char* text) {
    return *LeseTagesangabe(text);
}

// A loan of `summe` at `zins`, its repayment from `beginnMonat`.`beginnJahr`,
// paid out as given after the Zusage.
Eingaben Neubau(double summe, double zins, const char* zusage,
                std::vector<std::pair<const char*, double>> auszahlungen, int beginnMonat,
                int beginnJahr, int frei, double bereitstellungszins) {
    // The shared test loan supplies every field not set below; its start in 2027 is overwritten by
    // the given month and year.
    Eingaben e = testhilfen::MonatlichAb2027(summe, zins);
    // One percent of the loan a month, so 100.000 € are repaid with 1.000 €. At 3,6 % the first
    // month's interest is 300 €, which leaves a rate that really repays.
    e.rueckzahlung = summe / 100.0;
    e.anfangsMonat = beginnMonat;
    e.anfangsJahr = beginnJahr;
    e.zusage = Tag(zusage);
    // Kept in the order given, without sorting: callers list the payouts by date, since
    // PruefeBauphase refuses any other order. Their amounts must also add up to `summe`.
    for (const auto& [datum, betrag] : auszahlungen) {
        e.auszahlungen.push_back({Tag(datum), betrag});
    }
    // Counted in whole months from the Zusage's day, while the rate below is percent a month, not
    // a year as `zins` is.
    e.bereitstellungszinsfrei = frei;
    e.bereitstellungszins = bereitstellungszins;
    return e;
}

// One expected month, amounts in cents: 5000000 is 50.000,00 €. `auszahlung` is what is paid out
// in that month alone, `ausgezahlt` the running total at its end, so a month without a payout has
// 0 in the first and keeps the second.
struct Erwartet {
    int monat, jahr;
    Betrag auszahlung, ausgezahlt, bauzeitzinsen, bereitstellungszinsen;
};

// Compares month by month and then the totals. It has to return void because of the ASSERT, which
// ends this helper only: the calling test goes on with its next case.
void PruefeZeilen(const Bauphase& phase, const std::vector<Erwartet>& erwartet) {
    // The sizes come first because the loop indexes both lists by the expected one's length.
    ASSERT_EQ(phase.monate.size(), erwartet.size());
    Betrag bau = 0;
    Betrag bereit = 0;
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        const Bauphasenmonat& z = phase.monate[i];
        const Erwartet& w = erwartet[i];
        SCOPED_TRACE("Zeile " + std::to_string(i + 1));
        EXPECT_EQ(z.monat, Monatsnummer(w.jahr, w.monat));
        EXPECT_EQ(z.auszahlung, w.auszahlung);
        EXPECT_EQ(z.ausgezahlt, w.ausgezahlt);
        EXPECT_EQ(z.bauzeitzinsen, w.bauzeitzinsen);
        EXPECT_EQ(z.bereitstellungszinsen, w.bereitstellungszinsen);
        // The totals are built from the months' rounded cents, so the phase's own totals must be
        // the sum of its rows and not a separate rounding of the whole period.
        bau += w.bauzeitzinsen;
        bereit += w.bereitstellungszinsen;
    }
    EXPECT_EQ(phase.bauzeitzinsen, bau);
    EXPECT_EQ(phase.bereitstellungszinsen, bereit);
}

}  // namespace

// Leap years follow the Gregorian rule: 2000 has a 29 February, 1900 has not. A day or month may
// have one digit or two, but a sign, a third digit, a trailing blank or an empty part is refused,
// as is a year of five digits.
TEST(Tagesangabe, LiestNurTageDesKalenders) {
    EXPECT_EQ(LeseTagesangabe("29.02.2024"), (Tagesdatum{2024, 2, 29}));
    EXPECT_EQ(LeseTagesangabe("1.3.2026"), (Tagesdatum{2026, 3, 1}));
    EXPECT_EQ(LeseTagesangabe("29.02.2000"), (Tagesdatum{2000, 2, 29}));
    for (const char* falsch :
         {"29.02.2026", "29.02.1900", "31.04.2026", "0.01.2026", "32.01.2026", "01.13.2026",
          "01.2026", "01.01.10000", "+1.01.2026", "01.01.2026 ", "", "1..2026", "001.01.2026"}) {
        EXPECT_FALSE(LeseTagesangabe(falsch)) << falsch;
    }
    // Writing pads day and month to two digits, though reading takes "5.3.2026" as well. The year
    // 7 below checks that even a very small year survives being written and read again.
    EXPECT_EQ(TagesangabeAlsText({2026, 3, 5}), "05.03.2026");
    EXPECT_EQ(LeseTagesangabe(TagesangabeAlsText({7, 12, 31})), (Tagesdatum{7, 12, 31}));
}

// 100.000 € at 3,6 %, half on 01.03. and half on 01.06., free until 15.04.:
// 50.000 € draw 150,00 € a month; 16 charged days of April on 50.000 € at
// 0,25 % a month are 66,67 €.
TEST(Bauphase, ZinsenJeMonatVonHandGerechnet) {
    // Three free months from 15.01. make 15.04. the first charged day, and 15 … 30 are 16 days:
    // 125,00 € × 16 / 30 = 66,67 €. May costs the full 125,00 €. In June nothing is charged, as
    // the rest is drawn on the 1st.
    const Eingaben e = Neubau(100000.0, 3.6, "15.01.2026",
                              {{"01.03.2026", 50000.0}, {"01.06.2026", 50000.0}}, 7, 2026, 3, 0.25);
    // PruefeBauphase returns the problem it found and nothing when the loan is accepted, so
    // "false" means valid here.
    ASSERT_FALSE(PruefeBauphase(e));
    // The rows run from the Zusage's month to the month before the repayment begins, here January
    // to June. Months before the first payout have a row too, with zeros.
    PruefeZeilen(BerechneBauphase(e), {
                                          {1, 2026, 0, 0, 0, 0},
                                          {2, 2026, 0, 0, 0, 0},
                                          {3, 2026, 5000000, 5000000, 15000, 0},
                                          {4, 2026, 0, 5000000, 15000, 6667},
                                          {5, 2026, 0, 5000000, 15000, 12500},
                                          {6, 2026, 5000000, 10000000, 30000, 0},
                                      });
}

// 36.000 € at 3,6 % draw 3,60 € a day; undrawn at 0,3 % a month cost 3,60 € a day.
TEST(Bauphase, TageDreissigDreihundertsechzigAnDenRaendern) {
    // Each case is a whole loan with all its rows, so a day counted in the wrong month shows up in
    // two rows at once.
    struct Fall {
        const char* name;
        Eingaben eingaben;
        std::vector<Erwartet> zeilen;
    };
    // A payout's day already counts as drawn, and each day belongs either to the drawn or to the
    // undrawn part, never to both. The two half-cent cases each come down to a single day: 10.000
    // € at 0,018 % a year are 1,80 € / 360 = 0,005 €, and 150.000 € at 0,0001 % a month are 0,15 €
    // / 30 = 0,005 €; both must give 1 cent.
    const std::vector<Fall> faelle = {
        {"Auszahlung am Tag der Zusage, ohne freie Monate: der Tag ist schon gezogen",
         Neubau(36000.0, 3.6, "10.05.2026", {{"10.05.2026", 36000.0}}, 6, 2026, 0, 0.3),
         {{5, 2026, 3600000, 3600000, 7560, 0}}},  // days 10 … 30: 21 × 3,60
        {"der 31. zählt als 30.: ein Tag im Januar, einer im März",
         Neubau(36000.0, 3.6, "01.01.2026", {{"31.01.2026", 18000.0}, {"31.03.2026", 18000.0}}, 4,
                2026, 0, 0.3),
         {{1, 2026, 1800000, 1800000, 180, 10620},  // 29 × 3,60 + 1,80
          {2, 2026, 0, 1800000, 5400, 5400},
          {3, 2026, 1800000, 3600000, 5580, 5220}}},  // 29 × 1,80 + 3,60; 29 × 1,80
        {"Februar hat 30 Tage: am 28.02. gezogen sind es 3",
         Neubau(36000.0, 3.6, "01.02.2026", {{"28.02.2026", 36000.0}}, 3, 2026, 0, 0.3),
         {{2, 2026, 3600000, 3600000, 1080, 9720}}},  // 3 × 3,60; 27 × 3,60
        {"erster berechneter Tag: 31.01. + 1 Monat ist der 30. Februar",
         Neubau(36000.0, 3.6, "31.01.2026", {{"01.04.2026", 36000.0}}, 5, 2026, 1, 0.3),
         {{1, 2026, 0, 0, 0, 0},
          {2, 2026, 0, 0, 0, 360},
          {3, 2026, 0, 0, 0, 10800},
          {4, 2026, 3600000, 3600000, 10800, 0}}},
        {"erster berechneter Tag: 01.02.2000 + 4 Monate ist der 01.06.2000",
         Neubau(36000.0, 3.6, "01.02.2000", {{"15.06.2000", 36000.0}}, 7, 2000, 4, 0.3),
         {{2, 2000, 0, 0, 0, 0},
          {3, 2000, 0, 0, 0, 0},
          {4, 2000, 0, 0, 0, 0},
          {5, 2000, 0, 0, 0, 0},
          {6, 2000, 3600000, 3600000, 5760, 5040}}},  // 16 and 14 days
        {"Auszahlung am ersten berechneten Tag: an ihm nicht mehr ungezogen",
         Neubau(36000.0, 3.6, "15.01.2026", {{"15.02.2026", 36000.0}}, 3, 2026, 1, 0.3),
         {{1, 2026, 0, 0, 0, 0}, {2, 2026, 3600000, 3600000, 5760, 0}}},
        {"Auszahlungen am selben Tag zählen zusammen",
         Neubau(36000.0, 3.6, "01.02.2026", {{"16.02.2026", 12000.0}, {"16.02.2026", 24000.0}}, 3,
                2026, 0, 0.3),
         {{2, 2026, 3600000, 3600000, 5400, 5400}}},  // 15 days each
        {"ein halber Cent Bauzeitzinsen wird aufgerundet",
         Neubau(10000.0, 0.018, "30.04.2026", {{"30.04.2026", 10000.0}}, 5, 2026, 0, 0.0),
         {{4, 2026, 1000000, 1000000, 1, 0}}},
        {"ein halber Cent Bereitstellungszinsen wird aufgerundet",
         Neubau(150000.0, 0.0, "30.04.2026", {{"01.05.2026", 150000.0}}, 6, 2026, 0, 0.0001),
         {{4, 2026, 0, 0, 0, 1}, {5, 2026, 15000000, 15000000, 0, 0}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The message dereferences the problem only when the assertion fails, which is exactly
        // when there is one.
        ASSERT_FALSE(PruefeBauphase(f.eingaben)) << PruefeBauphase(f.eingaben)->meldung;
        PruefeZeilen(BerechneBauphase(f.eingaben), f.zeilen);
    }
}

// The list of payouts decides whether there is a Bauphase; a Zusage alone neither creates one nor
// gets the loan refused.
TEST(Bauphase, OhneAuszahlungenKeine) {
    Eingaben e = testhilfen::MonatlichAb2027(100000.0, 3.0);
    e.zusage = Tag("01.01.2026");  // kept, but nothing is paid out in parts
    EXPECT_TRUE(BerechneBauphase(e).Leer());
    EXPECT_FALSE(PruefeBauphase(e));
    // With no Bauphase in front of it, the loan's earliest month is the first month of its
    // repayment.
    EXPECT_EQ(FruehesterMonat(e), ErsterMonat(e));
    const Rechenstand stand = Rechne(std::vector{e});
    EXPECT_FALSE(stand.MitBauphase());
}

// Every case starts from a loan that passes and breaks one rule, so the reported reason can only
// come from that change. Both the error code and a telling part of the message are checked, the
// latter because users read it.
TEST(Bauphase, AbgelehntMitGrund) {
    const Eingaben gut =
        Neubau(100000.0, 3.6, "15.01.2026", {{"01.03.2026", 50000.0}, {"01.06.2026", 50000.0}}, 7,
               2026, 3, 0.25);
    struct Fall {
        const char* name;
        Eingaben eingaben;
        Bauphasenfehler fehler;
        const char* teil;  // part of the message
    };
    std::vector<Fall> faelle;
    // Works on a fresh copy of `gut`, so no change leaks into the next case. `aendern` is `auto`
    // because each lambda has a type of its own.
    const auto mit = [&](const char* name, auto aendern, Bauphasenfehler fehler, const char* teil) {
        Eingaben e = gut;
        aendern(e);
        faelle.push_back({name, e, fehler, teil});
    };
    mit(
        "ohne Zusage", [](Eingaben& e) { e.zusage.reset(); }, Bauphasenfehler::OhneZusage,
        "Zusage");
    // 25 × 4.000 € are still 100.000 €, and payouts on the same day are in order, so the number of
    // payouts is the only thing wrong.
    mit(
        "25 Auszahlungen",
        [](Eingaben& e) {
            e.auszahlungen.assign(25, {Tag("01.03.2026"), 4000.0});
        },
        Bauphasenfehler::ZuViele, "Mehr als 24 Auszahlungen; möglich sind 1 bis 24");
    // One day early is enough; the Zusage's own day would be accepted.
    mit(
        "vor der Zusage", [](Eingaben& e) { e.auszahlungen[0].datum = Tag("14.01.2026"); },
        Bauphasenfehler::VorZusage, "am 14.01.2026 liegt vor der Zusage am 15.01.2026");
    mit(
        "nicht der Reihe nach", [](Eingaben& e) { e.auszahlungen[1].datum = Tag("28.02.2026"); },
        Bauphasenfehler::Reihenfolge, "Reihenfolge");
    // 50.000,00 € + 49.999,99 € = 99.999,99 €: the sum has to match to the cent.
    mit(
        "ein Cent zu wenig", [](Eingaben& e) { e.auszahlungen[1].betrag = 49999.99; },
        Bauphasenfehler::Summe, "99.999,99 €; sie müssen den Darlehensbetrag von 100.000,00 €");
    // The last payout is on 01.06., so June is refused although most of the month is still to
    // come: the repayment has to begin in a later month.
    mit(
        "Beginn im Monat der letzten Auszahlung", [](Eingaben& e) { e.anfangsMonat = 6; },
        Bauphasenfehler::Beginn, "Der Rückzahlungsbeginn muss nach der letzten Auszahlung liegen");
    mit(
        "61 freie Monate", [](Eingaben& e) { e.bereitstellungszinsfrei = 61; },
        Bauphasenfehler::Frei, "0 bis 60");
    // The limit itself, 1 % a month, is allowed; the smallest step of four decimals above it is
    // not.
    mit(
        "über 1 % im Monat", [](Eingaben& e) { e.bereitstellungszins = 1.0001; },
        Bauphasenfehler::Bereitstellung, "1,0001 %");
    // 12.1925 … 12.2025 are 1201 months, one more than allowed. The single payout falls on the
    // Zusage's day, so the other rules hold.
    mit(
        "über 100 Jahre",
        [](Eingaben& e) {
            e.zusage = Tag("01.12.1925");
            e.auszahlungen = {{Tag("01.12.1925"), 100000.0}};
            e.anfangsJahr = 2026;
            e.anfangsMonat = 1;
        },
        Bauphasenfehler::ZuLang, "1200 Monate");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto problem = PruefeBauphase(f.eingaben);
        // Has to be fatal: the next lines dereference the problem.
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->fehler, f.fehler);
        EXPECT_NE(problem->meldung.find(f.teil), std::string::npos) << problem->meldung;
    }
    // Exactly 1200 months and 24 payouts are still a Bauphase.
    Eingaben grenze = gut;
    // 23 × 4.166,67 € = 95.833,41 €, and the last payout of 4.166,59 € brings that to 100.000,00
    // €. Changing the number of payouts means working out the last one again, or the sum is
    // refused first.
    grenze.auszahlungen.assign(24, {Tag("01.02.2026"), 4166.67});
    grenze.auszahlungen.back().betrag = 4166.59;
    // With the repayment from 03.2026, February is the last month of the Bauphase and may still
    // hold the payouts.
    grenze.anfangsMonat = 3;
    grenze.zusage = Tag("01.02.1926");  // 02.1926 … 02.2026: 1201 months
    EXPECT_TRUE(PruefeBauphase(grenze));
    grenze.zusage = Tag("01.03.1926");  // 03.1926 … 02.2026: 1200 months
    EXPECT_FALSE(PruefeBauphase(grenze)) << PruefeBauphase(grenze)->meldung;
    // The calculation must also fill the longest phase the check lets through.
    EXPECT_EQ(BerechneBauphase(grenze).monate.size(), 1200U);
}

namespace {

// Compares two plans exactly, totals first and then each row, with no tolerance. Being fatal
// inside a helper, a failed ASSERT leaves only this function.
void PruefeGleichePlaene(const Tilgungsplan& a, const Tilgungsplan& b) {
    // Guards the loop below, which reads both plans at the same index.
    ASSERT_EQ(a.Monate(), b.Monate());
    EXPECT_EQ(a.ablehnung, b.ablehnung);
    EXPECT_EQ(a.rueckzahlungssumme, b.rueckzahlungssumme);
    EXPECT_EQ(a.zinssumme, b.zinssumme);
    EXPECT_EQ(a.restschuld, b.restschuld);
    EXPECT_EQ(a.rueckzahlungMonatlich, b.rueckzahlungMonatlich);
    for (int i = 0; i < a.Monate(); ++i) {
        const TZeile& x = a.zeilen[i];
        const TZeile& y = b.zeilen[i];
        // One fatal condition for the whole row: plans that drift apart report the first differing
        // row instead of hundreds that follow from it. A new field of TZeile has to be added here,
        // or a difference in it goes unnoticed.
        ASSERT_TRUE(x.Monat == y.Monat && x.Kalenderjahr == y.Kalenderjahr &&
                    x.Kalendermonat == y.Kalendermonat && x.Saldo == y.Saldo &&
                    x.Rueckzahlung == y.Rueckzahlung && x.Zinsen == y.Zinsen &&
                    x.Zinssumme == y.Zinssumme && x.Sondertilgung == y.Sondertilgung &&
                    x.Aufgelaufen == y.Aufgelaufen && x.Zuschuss == y.Zuschuss &&
                    x.Zinszahlung == y.Zinszahlung && x.Belastung == y.Belastung)
            << "Zeile " << i + 1;
    }
}

}  // namespace

// The loan's plan, its rates and PAngV are those of the same loan paid out at
// once: the Bauphase stands apart from them.
TEST(Bauphase, AendertDenPlanNie) {
    struct Fall {
        const char* name;
        Eingaben eingaben;
    };
    // The loans differ in how interest and repayment are worked out, so a Bauphase leaking into
    // any of these paths would change at least one plan.
    Eingaben quartal = testhilfen::MonatlichAb2027(300000.0, 3.6);
    quartal.wertstellung = Wertstellung::Quartal;
    quartal.tag = Rueckzahlungstag::ErsterDesMonats;
    quartal.rueckzahlung = 1400.0;
    // A copy of `quartal`, so this case also has its quarterly Wertstellung and its payment on the
    // first.
    Eingaben bindung = quartal;
    bindung.zinsbindungJahre = 10;
    bindung.anschlusszins = 5.0;
    bindung.sondertilgungen = {{12, 2028, 10000.0}};
    bindung.disagio = 2.0;
    bindung.kontofuehrung = 5.0;
    Eingaben kfw = testhilfen::MonatlichAb2027(100000.0, 2.5);
    kfw.tilgungsfreieJahre = 2;
    kfw.rueckzahlung = 575.39;
    kfw.zuschuss = Tilgungszuschuss{12, 2028, 15000.0};
    Eingaben satz = testhilfen::MonatlichAb2027(250000.0, 4.0);
    satz.tilgungssatz = 2.0;
    const std::vector<Fall> faelle = {
        {"vierteljährlich, am Ersten", quartal},
        {"Zinsbindung, Sondertilgung, Kosten", bindung},
        {"tilgungsfrei mit Zuschuss", kfw},
        {"Tilgungssatz", satz},
    };
    // Each loan is calculated twice, with and without payouts in parts; nothing else differs
    // between the two.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Eingaben neubau = f.eingaben;
        neubau.zusage = Tag("20.03.2025");
        const double haelfte = neubau.vantorsumme / 2.0;
        // The second part is the remainder and not another half, so both add up to the loan
        // whatever the division gives. It is paid on 31.12.2026, the last day before the repayment
        // begins.
        neubau.auszahlungen = {{Tag("02.05.2025"), haelfte},
                               {Tag("31.12.2026"), neubau.vantorsumme - haelfte}};
        ASSERT_FALSE(PruefeBauphase(neubau));
        const Rechenstand ohne = Rechne(std::vector{f.eingaben});
        const Rechenstand mit = Rechne(std::vector{neubau});
        // Without this the comparison below would prove nothing, as both sides could be plans
        // without a Bauphase.
        ASSERT_TRUE(mit.MitBauphase());
        EXPECT_EQ(mit.bauphasen.front().monate.size(), 22U);  // 03.2025 … 12.2026
        PruefeGleichePlaene(ohne.Plan(0), mit.Plan(0));
        // Rates are compared for equality, not nearness: the payouts must not enter their
        // calculation at all.
        EXPECT_EQ(ohne.PAngV(0).effektivzins, mit.PAngV(0).effektivzins);
        EXPECT_EQ(ohne.PAngV(0).gesamtbetrag, mit.PAngV(0).gesamtbetrag);
        EXPECT_EQ(ohne.Effektivzins(0), mit.Effektivzins(0));
    }
}

// The values are chosen to lose something if written carelessly: a Zusage on the 31st, a rate with
// four decimals and a number of free months with two digits.
TEST(BauphaseSzenario, GeschriebenUndZurueckGelesen) {
    Eingaben e = Neubau(100000.0, 3.6, "31.01.2026",
                        {{"01.03.2026", 50000.0}, {"29.05.2026", 50000.0}}, 7, 2026, 12, 0.0125);
    const std::string text = SchreibeFinanzierung({e});
    // The file's number depends on its content: 3 with payouts in parts, 1 for the plain loan at
    // the end of this test.
    EXPECT_NE(text.find("\"vantor\": 3"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("zusage": "31.01.2026")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("datum": "29.05.2026")"), std::string::npos) << text;
    const Finanzierungsergebnis zurueck = LeseFinanzierung(text, Eingaben{});
    ASSERT_TRUE(zurueck) << zurueck.Grund();
    // Compares the whole loan, not just the new fields.
    EXPECT_EQ(zurueck->front(), e);
    // A loan without a new build keeps its file as before.
    const Eingaben ohne = testhilfen::MonatlichAb2027(100000.0, 3.6);
    EXPECT_EQ(SchreibeFinanzierung({ohne}).find("zusage"), std::string::npos);
    EXPECT_NE(SchreibeFinanzierung({ohne}).find("\"vantor\": 1"), std::string::npos);
}

// Every case puts its own keys between `vorne` and `hinten`. A refusal has to name the key the
// user must change, in the file's spelling.
TEST(BauphaseSzenario, FalscheWerteNennenDenSchluessel) {
    const std::string vorne =
        R"({"vantor": 3, "darlehen": [{"summe": "100000.00", "beginn": "07.2026", )";
    const std::string hinten = "}]}";
    // Two payouts that fit the amount and the beginning in `vorne`, so in the cases using them the
    // trouble lies in the keys placed before them.
    const std::string zwei =
        R"("auszahlungen": [{"datum": "01.03.2026", "betrag": "50000.00"},
                            {"datum": "01.06.2026", "betrag": "50000.00"}])";
    // 25 × 4.000 € and, further down, 1000 × 100 € both make 100.000 €: the sum is right, and only
    // the length of the list can be refused.
    std::string fuenfundzwanzig = R"("zusage": "01.01.2026", "auszahlungen": [)";
    for (int i = 0; i < 25; ++i) {
        fuenfundzwanzig +=
            std::string(i > 0 ? "," : "") + R"({"datum": "01.03.2026", "betrag": "4000.00"})";
    }
    fuenfundzwanzig += "]";
    std::string tausend = R"("zusage": "01.01.2026", "auszahlungen": [)";
    for (int i = 0; i < 1000; ++i) {
        tausend += std::string(i > 0 ? "," : "") + R"({"datum": "01.03.2026", "betrag": "100.00"})";
    }
    tausend += "]";
    struct Fall {
        std::string inhalt;
        const char* teil;
    };
    // The named key is where the rule is broken, not always where the value was read: a payout on
    // 01.07.2026 is reported under „beginn“, because the repayment starts in that same month. The
    // rate must be quoted text, so a bare 0.25 is refused although its value is allowed.
    const Fall faelle[] = {
        {zwei, "„zusage“: Auszahlungen in Teilen brauchen"},
        {R"("zusage": "30.02.2026", )" + zwei, "„zusage“ erwartet ein Datum"},
        {R"("zusage": "15.01.2026", "bereitstellungszinsfrei": 61, )" + zwei,
         "„bereitstellungszinsfrei“ erwartet"},
        {R"("zusage": "15.01.2026", "bereitstellungszins": "1.5", )" + zwei,
         "„bereitstellungszins“ erwartet"},
        {R"("zusage": "15.01.2026", "bereitstellungszins": 0.25, )" + zwei,
         "als Text in Anführungszeichen"},
        {R"("zusage": "15.03.2026", )" + zwei, "„auszahlungen“: Die Auszahlung am 01.03.2026"},
        {R"("zusage": "15.01.2026", "auszahlungen": [{"datum": "01.03.2026"}])",
         "„auszahlungen“, Eintrag 1: es fehlt „betrag“"},
        {R"("zusage": "15.01.2026", "auszahlungen": [{"datum": "01.03.2026", "monat": "03.2026"}])",
         "unbekannter Schlüssel „monat“; erlaubt sind „datum“ und „betrag“"},
        {R"("zusage": "15.01.2026", "auszahlungen": [{"datum": "01.07.2026", "betrag": "100000.00"}])",
         "„beginn“: Der Rückzahlungsbeginn muss nach der letzten Auszahlung liegen"},
        {fuenfundzwanzig, "„auszahlungen“: Mehr als 24 Auszahlungen; möglich sind 1 bis 24"},
        // The reader keeps no more than it needs to refuse a long list.
        {tausend, "„auszahlungen“: Mehr als 24 Auszahlungen; möglich sind 1 bis 24"},
    };
    for (const Fall& f : faelle) {
        const Finanzierungsergebnis ergebnis =
            LeseFinanzierung(vorne + f.inhalt + hinten, Eingaben{});
        // Fatal, because Grund() below is meant for a refused file.
        ASSERT_FALSE(ergebnis) << f.inhalt;
        EXPECT_NE(ergebnis.Grund().find(f.teil), std::string::npos) << ergebnis.Grund();
    }
}

// Two loans, the bank's paid out in parts from 01.2026: the whole starts with
// the Zusage's month, its Belastung carries both interests in their months,
// and every loan keeps its own plan.
TEST(BauphaseGesamt, ZeitleisteUndBelastungAbDerZusage) {
    const Eingaben bank =
        Neubau(100000.0, 3.6, "15.01.2026", {{"01.03.2026", 50000.0}, {"01.06.2026", 50000.0}}, 7,
               2026, 3, 0.25);
    // Its repayment starts in 07.2026 like the bank's, so the months before July can only come
    // from the Bauphase.
    Eingaben kfw = testhilfen::MonatlichAb2027(50000.0, 2.0);
    kfw.anfangsMonat = 7;
    kfw.anfangsJahr = 2026;
    kfw.rueckzahlung = 300.0;
    // The same loan paid out at once. The Zusage stays in it, but has no effect without payouts.
    Eingaben bankAufEinmal = bank;
    bankAufEinmal.auszahlungen.clear();
    const Rechenstand mit = Rechne(std::vector{bank, kfw});
    const Rechenstand ohne = Rechne(std::vector{bankAufEinmal, kfw});
    ASSERT_FALSE(mit.Abgelehnt());
    const Tilgungsplan& gesamt = mit.plaene.gesamt;
    // January to June 2026 come before the first repayment, so the whole is six rows longer and
    // row z of the plan without a Bauphase is row z + 6 here.
    ASSERT_EQ(gesamt.Monate(), ohne.plaene.gesamt.Monate() + 6);
    EXPECT_EQ(gesamt.zeilen[0].Kalendermonat, 1);
    EXPECT_EQ(gesamt.zeilen[0].Kalenderjahr, 2026);
    const Bauphase& phase = mit.bauphasen.front();
    // The months of the Bauphase carry their interest as Belastung, but a Saldo of 0 even once
    // money is drawn: the balance starts with the repayment's rows.
    for (int z = 0; z < 6; ++z) {
        const Bauphasenmonat& m = phase.monate[static_cast<std::size_t>(z)];
        EXPECT_EQ(gesamt.zeilen[z].Belastung,
                  static_cast<std::int64_t>(m.bauzeitzinsen + m.bereitstellungszinsen))
            << z;
        EXPECT_EQ(gesamt.zeilen[z].Saldo, 0) << z;
    }
    for (int z = 0; z < ohne.plaene.gesamt.Monate(); ++z) {
        EXPECT_EQ(gesamt.zeilen[z + 6].Belastung, ohne.plaene.gesamt.zeilen[z].Belastung) << z;
        EXPECT_EQ(gesamt.zeilen[z + 6].Saldo, ohne.plaene.gesamt.zeilen[z].Saldo) << z;
    }
    // Phases: nothing in January and February, then 150,00 €, 216,67 €, …
    ASSERT_GE(mit.plaene.belastung.size(), 5U);
    // Neighbouring months with the same Belastung form one entry that names its first month.
    // January and February share the first, so the second starts in March: 150,00 €. April adds
    // 66,67 € to that and makes 216,67 €.
    EXPECT_EQ(mit.plaene.belastung[0].monat, 1);
    EXPECT_EQ(mit.plaene.belastung[0].betrag, 0U);
    EXPECT_EQ(mit.plaene.belastung[1].monat, 3);
    EXPECT_EQ(mit.plaene.belastung[1].betrag, 15000U);
    EXPECT_EQ(mit.plaene.belastung[2].betrag, 21667U);
    for (std::size_t i = 0; i < 2; ++i) {
        PruefeGleichePlaene(mit.plaene.darlehen[i], ohne.plaene.darlehen[i]);
    }
    // The rate for both loans together ignores the Bauphase just as the single loans' rates do.
    EXPECT_EQ(mit.pangvGesamt.effektivzins, ohne.pangvGesamt.effektivzins);
}

TEST(BauphaseGesamt, ZeitleisteHoechstens1200Monate) {
    // The repayment from 01.2027 alone would leave 1189 months up to 01.2126. It is the Zusage, a
    // year earlier, that makes the span too long.
    Eingaben bank =
        Neubau(100000.0, 3.6, "01.01.2026", {{"01.03.2026", 100000.0}}, 1, 2027, 3, 0.25);
    Eingaben spaet = testhilfen::MonatlichAb2027(50000.0, 2.0);
    spaet.anfangsJahr = 2126;  // 01.2026 … 01.2126: one month too many for the whole
    const auto problem = PruefeDarlehen({bank, spaet});
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->fehler, Darlehensfehler::ZuWeitAuseinander);
    // 02.2026 … 01.2126 are exactly 1200 months, and the Zusage still lies before the payout on
    // 01.03.
    bank.zusage = Tag("01.02.2026");
    EXPECT_FALSE(PruefeDarlehen({bank, spaet}));
}

// The comparison counts both interests in "Gezahlt bis H" and "Kosten bis H".
TEST(BauphaseVergleich, GezahltUndKostenBisHorizont) {
    const Eingaben neubau =
        Neubau(100000.0, 3.6, "15.01.2026", {{"01.03.2026", 50000.0}, {"01.06.2026", 50000.0}}, 7,
               2026, 3, 0.25);
    // The counterpart without a Bauphase; any difference between the two offers is therefore its
    // interest.
    Eingaben aufEinmal = neubau;
    aufEinmal.auszahlungen.clear();
    struct Fall {
        int monat, jahr;
        Betrag bauphase;  // what the Bauphase paid up to then
    };
    // By 2030 the whole phase is paid: 750,00 € Bauzeitzinsen and 191,67 € Bereitstellungszinsen
    // are 94167 cents. Up to April 2026 it is 150,00 € each for March and April plus 66,67 €. A
    // horizon before the Zusage counts nothing.
    for (const Fall& f : {Fall{12, 2030, 94167}, Fall{4, 2026, 30000 + 6667}, Fall{12, 2025, 0}}) {
        Vergleichsvorgaben v;
        v.horizont = Horizontart::Monat;
        // Month first here, whereas Monatsnummer takes the year first.
        v.monat = {f.monat, f.jahr};
        const Vergleich vergleich =
            Vergleiche({Angebot{"Neubau", {neubau}}, Angebot{"Auf einmal", {aufEinmal}}}, v);
        const Angebotszahlen& a = vergleich.angebote[0];
        const Angebotszahlen& b = vergleich.angebote[1];
        SCOPED_TRACE(f.jahr);
        EXPECT_EQ(a.gezahlt, b.gezahlt + f.bauphase);
        // Costs rise by the same amount as payments, because interest repays nothing; so the
        // Restschuld below stays equal.
        EXPECT_EQ(a.kosten, b.kosten + static_cast<std::int64_t>(f.bauphase));
        EXPECT_EQ(a.restschuld, b.restschuld);
    }
}

// The shares are fixed, but each instalment is in whole cents: of 333.333,33 € the first is
// 99.999,999 €, rounded to 100.000,00 €, and Rohbau 93.333,3324 €, rounded to 93.333,33 €. At 1,00
// € the rounding weighs most, which makes it the hardest case for the sum.
TEST(Bauphase, ZahlungsplanNachMaBV) {
    struct Fall {
        Betrag summe;
        Betrag erste, rohbau, letzte;
    };
    for (const Fall& f :
         {Fall{30000000, 9000000, 8400000, 1050000},  // 300.000 €
          Fall{100, 30, 28, 4},  // 1,00 €: 30 + 28 + 6 + 2 × 3 + 7 + 4 + 2 + 3 + 8 + 2 + 4
          Fall{33333333, 10000000, 9333333, 1166667}}) {
        const auto plan = MaBVZahlungsplan(f.summe);
        ASSERT_EQ(plan.size(), 13U);
        Betrag summe = 0;
        for (const MaBVRate& rate : plan) {
            summe += rate.betrag;
        }
        // Whatever the rounding does, no cent may be lost or added over the 13 instalments.
        EXPECT_EQ(summe, f.summe);
        EXPECT_EQ(plan.front().betrag, f.erste);
        EXPECT_EQ(plan[1].name, "Rohbau");
        EXPECT_EQ(plan[1].betrag, f.rohbau);
        EXPECT_EQ(plan.back().name, "Fertigstellung");
        EXPECT_EQ(plan.back().betrag, f.letzte) << f.summe;
    }
}

// The highest Belastung the Haushalt is judged by counts the Bauphase's
// months: for one loan before its rows, for several in the whole's.
TEST(BauphaseGesamt, HoechsteBelastungZaehltDieBauphase) {
    Eingaben e = Neubau(100000.0, 6.0, "15.01.2026", {{"01.03.2026", 100000.0}}, 7, 2026, 0, 0.25);
    // Replaces the helper's 1.000 €, which would hide the Bauphase. 510 € lies just above the 500
    // € of monthly interest at 6 %, so the loan still repays and the rate is only just the highest
    // Belastung.
    e.rueckzahlung = 510.0;
    // Bauzeitzinsen of 500,00 € and at most 250,00 € Bereitstellungszinsen stay below the rate.
    EXPECT_EQ(ErmittleHoechsteBelastung(Rechne(std::vector{e})).betrag, 51000U);
    // At 1 % a month, February's undrawn 100.000 € cost 1.000,00 €.
    e.bereitstellungszins = 1.0;
    // January has only 16 charged days, 533,33 €, and from March everything is drawn at 500 € a
    // month, so February is the one peak.
    const HoechsteBelastung hoechste = ErmittleHoechsteBelastung(Rechne(std::vector{e}));
    EXPECT_EQ(hoechste.betrag, 100000U);
    EXPECT_EQ(hoechste.monat, Monatsnummer(2026, 2));
    // Starts in 2027, when both rates together are 610 €. That stays below February's 1.000 €, so
    // the peak must be found in the whole's rows at the same month.
    Eingaben zweites = testhilfen::MonatlichAb2027(10000.0, 1.0);
    zweites.rueckzahlung = 100.0;
    const HoechsteBelastung ganz = ErmittleHoechsteBelastung(Rechne(std::vector{e, zweites}));
    EXPECT_EQ(ganz.betrag, 100000U);
    EXPECT_EQ(ganz.monat, Monatsnummer(2026, 2));
}
