// After the Zinsbindung: the Forward-Darlehen's rate, the assumption, and the
// Zinsrisiko's tables against the plans their inputs give.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "Testdarlehen.h"
#include "rechnung/Darlehenspruefung.h"
#include "rechnung/Forward.h"
#include "rechnung/HoechsteBelastung.h"
#include "rechnung/Monatsnummer.h"
#include "rechnung/Rechnung.h"
#include "rechnung/Szenario.h"
#include "rechnung/Zinsrisiko.h"

using namespace vantor;

namespace {

// Adds just the Zinsbindung to the common test loan. Tests whose figures depend on the repayment
// set rueckzahlung or tilgungssatz themselves.
Eingaben Darlehen(double summe, double zins, int zinsbindung) {
    Eingaben e = testhilfen::MonatlichAb2027(summe, zins);
    e.zinsbindungJahre = zinsbindung;
    return e;
}

// The Zinsbindung is the same for all callers, so the Abschluss alone decides the Vorlauf: from
// 07.2027 to 01.2030 it is 30 months. The result is not always valid, and the refusal tests use
// that.
Eingaben MitForward(int abschlussMonat, int abschlussJahr, double zins, double aufschlag,
                    int frei) {
    Eingaben e = Darlehen(300000.0, 3.6, 3);  // first month after it: 01.2030
    e.rueckzahlung = 1400.0;
    e.forward = ForwardDarlehen{zins, aufschlag, abschlussMonat, abschlussJahr, frei};
    return e;
}

}  // namespace

TEST(Forward, AnschlusszinsAusVorlaufGenauAufVierStellen) {
    struct Fall {
        int monat, jahr;
        double zins, aufschlag;
        int frei;
        int vorlauf;
        double anschlusszins;  // as --anschlusszins reads its text
    };
    // The rate is zins plus aufschlag for each month of the Vorlauf beyond the free ones, and none
    // when the free months reach or exceed it. The last row gives 2,9999 + 0,0007 × (24 − 3) =
    // 3,0146.
    const Fall faelle[] = {
        {7, 2027, 3.5, 0.0150, 6, 30, 3.86},       // 3,5 + 0,015 × 24
        {7, 2027, 3.5, 0.0150, 30, 30, 3.5},       // all months free
        {7, 2027, 3.5, 0.0150, 40, 30, 3.5},       // more free months than Vorlauf
        {12, 2029, 4.1, 0.0333, 0, 1, 4.1333},     // the shortest Vorlauf
        {7, 2024, 0.1, 0.0001, 0, 66, 0.1066},     // the longest
        {1, 2028, 2.9999, 0.0007, 3, 24, 3.0146},  // sums that binary fractions miss
    };
    for (const Fall& f : faelle) {
        const Eingaben e = MitForward(f.monat, f.jahr, f.zins, f.aufschlag, f.frei);
        SCOPED_TRACE(std::to_string(f.monat) + "." + std::to_string(f.jahr));
        EXPECT_EQ(Vorlauf(e), f.vorlauf);
        // Compared for equality, without a tolerance: the result has to be the very double that
        // the four-decimal literal gives. Adding up binary fractions could miss it in the last
        // bit.
        EXPECT_EQ(ForwardAnschlusszins(e), f.anschlusszins);
        EXPECT_EQ(WirksamerAnschlusszins(e), f.anschlusszins);
        // A Forward-Darlehen fixes the later rate, so it does not count as assumed.
        EXPECT_FALSE(AnschlusszinsAngenommen(e));
        EXPECT_FALSE(PruefeForward(e));
        // The plan runs on exactly the rate an Anschlusszins of that text gives.
        Eingaben gleich = e;
        // The forward has to go before the Anschlusszins is set, as a loan with both is refused.
        gleich.forward.reset();
        gleich.anschlusszins = f.anschlusszins;
        EXPECT_EQ(BerechneTilgungsplan(e).zeilen.Letzte().Saldo,
                  BerechneTilgungsplan(gleich).zeilen.Letzte().Saldo);
        EXPECT_EQ(BerechneTilgungsplan(e).zinssumme, BerechneTilgungsplan(gleich).zinssumme);
    }
    // 4,0 + 0,01 × 24 = 4,24, printed with four decimals. The second loan has a Vorlauf of 1 and
    // takes the singular "Monat".
    EXPECT_EQ(Anschlusshinweis(MitForward(1, 2028, 4.0, 0.01, 0)),
              "Forward-Zins ab 01.2030: 4,2400 % (Vorlauf 24 Monate)");
    EXPECT_EQ(Anschlusshinweis(MitForward(12, 2029, 4.0, 0.01, 0)),
              "Forward-Zins ab 01.2030: 4,0100 % (Vorlauf 1 Monat)");
}

TEST(Forward, AbgelehnteForwardDarlehen) {
    struct Fall {
        const char* name;
        Eingaben eingaben;
        Forwardfehler fehler;
    };
    // Both altered loans start from a Forward-Darlehen that is accepted, with a Vorlauf of 24
    // months, so the one change made is what gets them refused.
    Eingaben ohneBindung = MitForward(1, 2028, 4.0, 0.01, 0);
    ohneBindung.zinsbindungJahre.reset();
    Eingaben mitAnschlusszins = MitForward(1, 2028, 4.0, 0.01, 0);
    mitAnschlusszins.anschlusszins = 4.0;
    // 01.2030 is already the first month after the Zinsbindung, which makes the Vorlauf 0; 06.2024
    // lies 67 months before it, one more than the longest allowed; 01.2031 lies after it. In the
    // last case 999 + 0,5 × 24 = 1011 % passes the limit.
    const Fall faelle[] = {
        {"ohne Zinsbindung", ohneBindung, Forwardfehler::OhneZinsbindung},
        {"neben einem Anschlusszins", mitAnschlusszins, Forwardfehler::NebenAnschlusszins},
        {"Vorlauf 0", MitForward(1, 2030, 4.0, 0.01, 0), Forwardfehler::Vorlauf},
        {"Vorlauf 67", MitForward(6, 2024, 4.0, 0.01, 0), Forwardfehler::Vorlauf},
        {"Abschluss nach dem Ende", MitForward(1, 2031, 4.0, 0.01, 0), Forwardfehler::Vorlauf},
        {"über 999,9999 %", MitForward(1, 2028, 999.0, 0.5, 0), Forwardfehler::ZinsZuHoch},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto problem = PruefeForward(f.eingaben);
        // A result means a refusal. The assertion stops the test here, as the next lines
        // dereference it.
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->fehler, f.fehler);
        EXPECT_FALSE(problem->meldung.empty());
    }
}

TEST(Anschlusszins, AngenommenNurMitZinsbindungOhneFestenZins) {
    // With a Zinsbindung and no rate given for the time after it, the plan goes on at the
    // nominalzins, and the hint has to say that this is an assumption.
    Eingaben e = Darlehen(300000.0, 3.6, 10);
    EXPECT_TRUE(AnschlusszinsAngenommen(e));
    EXPECT_EQ(Anschlusshinweis(e), "Anschluss angenommen: 3,60 %");
    e.nominalzins = 3.625;
    // The hint shows at least two decimals and more where the rate has them: 3,60 but 3,625.
    EXPECT_EQ(Anschlusshinweis(e), "Anschluss angenommen: 3,625 %");
    e.anschlusszins = 3.6;
    EXPECT_FALSE(AnschlusszinsAngenommen(e));
    EXPECT_EQ(Anschlusshinweis(e), "");
    e.anschlusszins.reset();
    // Without a Zinsbindung there is no time after it, so nothing is assumed and the hint is
    // empty, as it is with a given Anschlusszins.
    e.zinsbindungJahre.reset();
    EXPECT_FALSE(AnschlusszinsAngenommen(e));
    EXPECT_EQ(Anschlusshinweis(e), "");
}

TEST(Zinsrisiko, EingabenDerListeUndDerRegel) {
    // An empty text is a valid list without entries, not a refusal; in an order, an empty list
    // stands for the default scenarios.
    EXPECT_EQ(LeseZinsrisikozinsen(""), std::vector<double>{});
    EXPECT_EQ(LeseZinsrisikozinsen("6;8"), (std::vector<double>{6.0, 8.0}));
    EXPECT_EQ(LeseZinsrisikozinsen("4,25;0.0001"), (std::vector<double>{4.25, 0.0001}));
    // Refused are an empty entry at the end, the start or in the middle, a blank, a rate of 1000,
    // a fifth decimal and a negative rate. One bad entry refuses the whole list.
    for (const char* falsch : {"6;", ";6", "6;;8", "x", "6 ;8", "1000", "4.12345", "-1"}) {
        EXPECT_FALSE(LeseZinsrisikozinsen(falsch)) << falsch;
    }
    EXPECT_EQ(LeseAnschlussregel("tilgung"), (Anschlussregel{Anschlussregelart::Tilgung, 0}));
    EXPECT_EQ(LeseAnschlussregel("rate"), (Anschlussregel{Anschlussregelart::Rate, 0}));
    EXPECT_EQ(LeseAnschlussregel("laufzeit:30"), (Anschlussregel{Anschlussregelart::Laufzeit, 30}));
    // The names are matched by case, and the years must be a whole number: 0 and 101 are both
    // refused, as is a missing number.
    for (const char* falsch : {"", "Tilgung", "laufzeit", "laufzeit:", "laufzeit:0", "laufzeit:101",
                               "laufzeit:2.5", "laufzeit:-3"}) {
        EXPECT_FALSE(LeseAnschlussregel(falsch)) << falsch;
    }
    // The Laufzeit must end after every Zinsbindung.
    const std::vector<Eingaben> darlehen{Darlehen(100000.0, 3.0, 10), Darlehen(50000.0, 2.0, 15)};
    // True means an objection here, the opposite of the readers above. The longest Zinsbindung is
    // 15 years, so a Laufzeit of 15 leaves no time after it, while 16 passes.
    EXPECT_TRUE(PruefeAnschlussregel(darlehen, {Anschlussregelart::Laufzeit, 15}));
    EXPECT_FALSE(PruefeAnschlussregel(darlehen, {Anschlussregelart::Laufzeit, 16}));
    EXPECT_FALSE(PruefeAnschlussregel(darlehen, {Anschlussregelart::Rate, 0}));
}

// Worked out by hand: after the Zinsbindung at 0 % every cent paid is
// principal, so the interest after it is nothing and the months left are
// the debt divided by the rate, rounded up.
TEST(Zinsrisiko, NullProzentNachDerZinsbindung) {
    Eingaben e = Darlehen(120000.0, 3.0, 5);
    e.rueckzahlung = 700.0;
    const Rechenstand stand =
        Rechne(std::vector{e}, Zinsrisikoauftrag{{0.0}, {Anschlussregelart::Rate, 0}});
    ASSERT_TRUE(stand.zinsrisiko);
    ASSERT_EQ(stand.zinsrisiko->size(), 1u);  // one loan: no "Gesamt" beside it
    const Zinsrisikozeile& zeile = stand.zinsrisiko->front().zeilen.at(0);
    // With a single loan the total plan is that loan's plan, so its debt at the end of the
    // Zinsbindung is the K to divide.
    const Betrag k = stand.plaene.gesamt.zinsbindung->restschuld;
    EXPECT_EQ(zeile.anschlussrate, 70000u);
    EXPECT_EQ(zeile.zinsenDanach, 0u);
    // The rate was named in the order, so the row carries the rate itself and no distance from the
    // Sollzins.
    EXPECT_FALSE(zeile.aufschlag);
    EXPECT_EQ(zeile.anschlusszins, 0.0);
    // Adding 69999 before the division rounds up: 70001 cents left take two months, 70000 take
    // one.
    const int monateDanach = static_cast<int>((k + 69999) / 70000);
    // 60 months of Zinsbindung come first. The 1 is taken off because the first month is itself
    // counted.
    EXPECT_EQ(zeile.schuldenfrei, Monatsnummer(2027, 1) + 60 + monateDanach - 1);
    EXPECT_EQ(zeile.hoechsteBelastung.betrag, 70000u);
    // The same 700 € fall due month after month, and of equal months the earliest is named.
    EXPECT_EQ(zeile.hoechsteBelastung.monat, Monatsnummer(2027, 1));
}

// Worked out by hand: the default scenarios are the Sollzins +0 … +3 points,
// exact in four decimals, and with the Tilgungssatz kept the first rate after
// the Zinsbindung is round(K × (R2 + T) ÷ 1200).
TEST(Zinsrisiko, StandardszenarienMitTilgungssatz) {
    Eingaben e = Darlehen(300000.0, 3.61, 10);
    e.tilgungssatz = 2.0;
    // An order without content stands for the four default scenarios and the rule that keeps the
    // Tilgungssatz.
    const Rechenstand stand = Rechne(std::vector{e}, Zinsrisikoauftrag{});
    const auto& zeilen = stand.zinsrisiko->front().zeilen;
    ASSERT_EQ(zeilen.size(), 4u);
    const double zinsen[] = {3.61, 4.61, 5.61, 6.61};
    const Betrag k = stand.plaene.gesamt.zinsbindung->restschuld;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(zeilen[i].aufschlag, i);
        EXPECT_EQ(zeilen[i].anschlusszins, zinsen[i]);
        // K is in cents and the rates are in percent, so 1200 stands for the hundred and the
        // twelve months. A K of 20.000.000 at 3,61 % + 2 % would give 93.500 cents.
        const long double rate = static_cast<long double>(k) * (zinsen[i] + 2.0L) / 1200.0L;
        EXPECT_EQ(zeilen[i].anschlussrate, static_cast<Betrag>(std::llround(rate)));
    }
    // With the rate kept, the +0 scenario is the plan as it stands, on the
    // assumption said.
    const Rechenstand gleich =
        Rechne(std::vector{e}, Zinsrisikoauftrag{{}, {Anschlussregelart::Rate, 0}});
    const Tilgungsplan& plan = gleich.plaene.gesamt;
    // The interest after the Zinsbindung is the whole plan's interest less the part that fell
    // within it.
    EXPECT_EQ(gleich.zinsrisiko->front().zeilen[0].zinsenDanach,
              plan.zinssumme - plan.zinsbindung->zinsen);
    EXPECT_EQ(gleich.zinsrisiko->front().zeilen[0].schuldenfrei,
              Monatsnummer(2027, 1) + plan.Monate() - 1);
    // At +0 the opening rate of 300.000 × 5,61 ÷ 1200 = 1.402,50 € stays the highest, as the same
    // percentage later applies to a smaller debt. At +3 the rate after the Zinsbindung overtakes
    // it, in its first month, January 2037.
    EXPECT_GT(zeilen[3].hoechsteBelastung.betrag, zeilen[0].hoechsteBelastung.betrag);
    EXPECT_EQ(zeilen[3].hoechsteBelastung.betrag, zeilen[3].anschlussrate);
    EXPECT_EQ(zeilen[3].hoechsteBelastung.monat, Monatsnummer(2037, 1));
}

// The highest Belastung counts the account fee of a single loan as the
// Haushalt's figure does: with the rate kept, the +0 scenario is the plan
// as given, and both figures agree.
TEST(Zinsrisiko, HoechsteBelastungMitKontofuehrungWieDerHaushalt) {
    Eingaben e = Darlehen(200000.0, 3.0, 10);
    e.rueckzahlung = 900.0;
    // Runs without a fee and with one of 7,50 €, each time for one loan and for two equal ones.
    for (const std::optional<double> gebuehr : {std::optional<double>(), std::optional(7.5)}) {
        e.kontofuehrung = gebuehr;
        for (const std::size_t anzahl : {std::size_t{1}, std::size_t{2}}) {
            const std::vector<Eingaben> darlehen(anzahl, e);
            const Rechenstand stand =
                Rechne(darlehen, Zinsrisikoauftrag{{}, {Anschlussregelart::Rate, 0}});
            const HoechsteBelastung erwartet = ErmittleHoechsteBelastung(stand);
            // Two loans with the fee come to 2 × 907,50 = 1.815 €.
            EXPECT_EQ(erwartet.betrag, anzahl * (90000u + (gebuehr ? 750u : 0u)));
            // With two loans, too, each table names the highest Belastung of all loans together,
            // not that of its own loan.
            for (const Zinsrisikotabelle& tabelle : *stand.zinsrisiko) {
                EXPECT_EQ(tabelle.zeilen[0].hoechsteBelastung.betrag, erwartet.betrag);
                EXPECT_EQ(tabelle.zeilen[0].hoechsteBelastung.monat, erwartet.monat);
            }
        }
    }
}

TEST(Zinsrisiko, NichtsOhneZinsbindung) {
    Eingaben e = Darlehen(100000.0, 3.0, 10);
    e.zinsbindungJahre.reset();
    const Rechenstand stand = Rechne(std::vector{e, e}, Zinsrisikoauftrag{});
    ASSERT_TRUE(stand.zinsrisiko);
    // An order that finds no loan with a Zinsbindung gives an empty list, without even a total for
    // the two loans. With no order the field is not set at all, and callers can tell the two
    // apart.
    EXPECT_TRUE(stand.zinsrisiko->empty());
    EXPECT_FALSE(Rechne(std::vector{e}).zinsrisiko);
}

namespace {

// The bounds are in ten-thousandths of a percent: 1000 to 80000 is 0,1 % to 8 %. Dividing a whole
// number once gives the double nearest to the four-decimal rate, which the exact comparisons below
// need.
double ZinsMitVierStellen(std::mt19937& zufall, int von, int bis) {
    return std::uniform_int_distribution<int>(von, bis)(zufall) / 10000.0;
}

// A loan with every input the tables meet: repayment as a rate or a
// Tilgungssatz, crediting, repayment day, Sondertilgungen, repayment-free years.
Eingaben ZufallsDarlehen(std::mt19937& zufall, int stelle) {
    // The draws come from one shared generator, so their order matters: a draw added or moved
    // changes the loans after it.
    const auto zahl = [&](int von, int bis) {
        return std::uniform_int_distribution<int>(von, bis)(zufall);
    };
    Eingaben e;
    e.bezeichnung = "D" + std::to_string(stelle);
    e.vantorsumme = zahl(10, 500) * 1000.0;
    e.nominalzins = ZinsMitVierStellen(zufall, 1000, 80000);
    e.wertstellung = std::array{Wertstellung::Monat, Wertstellung::Quartal,
                                Wertstellung::Jahr}[static_cast<std::size_t>(zahl(0, 2))];
    e.tag = zahl(0, 1) == 0 ? Rueckzahlungstag::ErsterDesMonats : Rueckzahlungstag::Ultimo;
    e.anfangsMonat = zahl(1, 12);
    e.anfangsJahr = 2026 + zahl(0, 2);
    if (zahl(0, 1) == 0) {
        e.tilgungssatz = ZinsMitVierStellen(zufall, 5000, 40000);
    } else {
        // The rate is worked out from the loan as filled so far, so sum and interest have to be
        // set before. It comes in cents and the field takes euros.
        e.rueckzahlung =
            static_cast<double>(RateAusTilgungssatz(e, ZinsMitVierStellen(zufall, 5000, 40000))) /
            100.0;
    }
    // About one loan in four stays without a Zinsbindung. It gets no table of its own but still
    // counts in the highest Belastung.
    if (zahl(0, 3) > 0) {
        e.zinsbindungJahre = zahl(3, 20);
    }
    if (zahl(0, 2) == 0) {
        // Inside braces the two draws run from left to right; as arguments in parentheses their
        // order would be left open, and with it the loan.
        e.sondertilgungJaehrlich = JaehrlicheSondertilgung{zahl(1, 50) * 100.0, zahl(1, 12)};
    }
    if (zahl(0, 3) == 0) {
        e.tilgungsfreieJahre = zahl(1, 2);
    }
    // Has to come after the fields it works from. It fills in the rate of a loan given by its
    // Tilgungssatz, which the check of the kept rate later reads from rueckzahlung.
    SetzeVorgegebeneRate(e);
    return e;
}

// The loan's rate in plan month n (1-based), Sondertilgungen and interest paid
// at once left out.
Betrag RateImMonat(const Tilgungsplan& plan, int n) {
    const TZeile& zeile = plan.zeilen[n - 1];
    // A row's Rueckzahlung is the running total since the start, so the month's own part is the
    // difference from the row before: totals of 280000 and 420000 make 140000. Before the first
    // month the total is 0.
    const std::int64_t vorher = n > 1 ? plan.zeilen[n - 2].Rueckzahlung : 0;
    return static_cast<Betrag>(zeile.Rueckzahlung - vorher - zeile.Sondertilgung -
                               zeile.Zinszahlung);
}

}  // namespace

// Every row is the plan its inputs give: that Anschlusszins with the loan's
// Tilgungssatz as Anschlusstilgung, or with the row's Anschlussrate; a
// Laufzeit's rate is the smallest that repays in time.
TEST(Zinsrisiko, JedeZeileIstDerPlanIhrerEingaben) {
    // A fixed seed repeats the same loans in each run, so the number in a failing "Fall" can be
    // found again.
    std::mt19937 zufall(20261218);
    for (int fall = 0; fall < 150; ++fall) {
        const int anzahl = std::uniform_int_distribution<int>(1, 4)(zufall);
        std::vector<Eingaben> darlehen;
        int laengsteBindung = 0;
        for (int i = 0; i < anzahl; ++i) {
            darlehen.push_back(ZufallsDarlehen(zufall, i));
            laengsteBindung =
                std::max(laengsteBindung, darlehen.back().zinsbindungJahre.value_or(0));
        }
        Zinsrisikoauftrag auftrag;
        const int regel = std::uniform_int_distribution<int>(0, 2)(zufall);
        // The Laufzeit is 1 to 25 years longer than the longest Zinsbindung, since a shorter one
        // would be refused. With a Zinsbindung of at most 20 years it stays at 45 or below.
        auftrag.regel = regel == 0   ? Anschlussregel{Anschlussregelart::Tilgung, 0}
                        : regel == 1 ? Anschlussregel{Anschlussregelart::Rate, 0}
                                     : Anschlussregel{Anschlussregelart::Laufzeit,
                                                      laengsteBindung + 1 + fall % 25};
        // Every third case names two rates of its own, from 0 % to 12 %; the others leave the list
        // empty and get the default scenarios.
        if (fall % 3 == 0) {
            auftrag.zinsen = {ZinsMitVierStellen(zufall, 0, 120000),
                              ZinsMitVierStellen(zufall, 0, 120000)};
        }
        // Random inputs may form a loan that is not allowed. Such a case is passed over, as is one
        // that the calculation itself declines.
        if (PruefeDarlehen(darlehen)) {
            continue;
        }
        const Rechenstand stand = Rechne(darlehen, auftrag);
        if (stand.Abgelehnt()) {
            continue;
        }
        SCOPED_TRACE("Fall " + std::to_string(fall));
        ASSERT_TRUE(stand.zinsrisiko);
        const std::size_t szenarien = auftrag.zinsen.empty() ? 4 : auftrag.zinsen.size();
        for (std::size_t k = 0; k < szenarien; ++k) {
            // Row k of every loan at once, built from the inputs alone.
            std::vector<Eingaben> szenario = darlehen;
            std::vector<Betrag> raten(darlehen.size(), 0);
            for (const Zinsrisikotabelle& tabelle : *stand.zinsrisiko) {
                // The total's table belongs to no loan. It is checked further down, once all loans
                // of the scenario are known.
                if (!tabelle.darlehen) {
                    continue;
                }
                const std::size_t i = *tabelle.darlehen;
                const Zinsrisikozeile& zeile = tabelle.zeilen.at(k);
                Eingaben& e = szenario[i];
                // The expected rate is added up in whole ten-thousandths and divided once: 3,61 %
                // in row 2 is (36100 + 20000) ÷ 10000 = 5,61. Adding 2.0 to the double could
                // differ in the last bit.
                const double zins = auftrag.zinsen.empty()
                                        ? (std::llround(e.nominalzins * 10000.0) +
                                           10000LL * static_cast<long long>(k)) /
                                              10000.0
                                        : auftrag.zinsen[k];
                ASSERT_EQ(zeile.anschlusszins, zins);
                e.anschlusszins = zins;
                const Tilgungsplan vorher = BerechneTilgungsplan(darlehen[i]);
                if (auftrag.regel.art == Anschlussregelart::Tilgung) {
                    // A loan given by its rate has no Tilgungssatz, so the initial one of its own
                    // plan is kept instead.
                    e.anschlusstilgung =
                        darlehen[i].tilgungssatz.value_or(vorher.AnfangstilgungProzent());
                } else {
                    // Under the other two rules the row's rate goes in as an input, so the plan
                    // cannot prove it right. The checks for Rate and Laufzeit below do that.
                    e.anschlussrate = static_cast<double>(zeile.anschlussrate) / 100.0;
                }
                const Tilgungsplan plan = BerechneTilgungsplan(e);
                const int bindung = 12 * *e.zinsbindungJahre;
                // If the first month after the Zinsbindung were also the last, it would pay just
                // what is left, which may be less than the rate.
                if (plan.Monate() > bindung + 1) {
                    EXPECT_EQ(zeile.anschlussrate, RateImMonat(plan, bindung + 1));
                }
                if (auftrag.regel.art == Anschlussregelart::Rate && plan.Monate() > bindung) {
                    EXPECT_EQ(zeile.anschlussrate, EuroAlsBetrag(darlehen[i].rueckzahlung));
                }
                if (auftrag.regel.art == Anschlussregelart::Laufzeit && plan.Monate() > bindung &&
                    zeile.anschlussrate > 0) {
                    const int frist = 12 * auftrag.regel.jahre;
                    Eingaben weniger = e;
                    weniger.anschlussrate = static_cast<double>(zeile.anschlussrate - 1) / 100.0;
                    // If the loan is repaid in time, one cent less must miss the Laufzeit; if it
                    // is not, one cent less must take longer still. The larger of the two month
                    // counts covers both cases.
                    EXPECT_GT(ZaehleMonate(weniger), std::max(frist, ZaehleMonate(e)))
                        << "one cent less still repays in time";
                    if (ZaehleMonate(e) > frist) {
                        // No rate repays in time: the rate is the smallest of the fewest months.
                        Eingaben alles = e;
                        // Twice the debt at the end of the Zinsbindung plus 1 € stands for a rate
                        // as high as one likes. If even that takes as many months, the row's rate
                        // already reaches the fewest possible.
                        alles.anschlussrate =
                            static_cast<double>(2 * plan.zinsbindung->restschuld + 100) / 100.0;
                        EXPECT_EQ(ZaehleMonate(e), ZaehleMonate(alles));
                    }
                }
                // A plan that does not pay off its debt has no last month, and the row must then
                // leave schuldenfrei empty.
                const std::optional<int> ende =
                    plan.Getilgt() ? std::optional(ErsterMonat(e) + plan.Monate() - 1)
                                   : std::nullopt;
                EXPECT_EQ(zeile.schuldenfrei, ende);
                EXPECT_EQ(zeile.zinsenDanach, plan.zinssumme - plan.zinsbindung->zinsen);
                raten[i] = zeile.anschlussrate;
            }
            // By now each loan with a table carries its terms for row k, and the rest stand as
            // given. The highest Belastung needs them all calculated together.
            const Rechenstand gerechnet = Rechne(szenario);
            const HoechsteBelastung hoechste = ErmittleHoechsteBelastung(gerechnet);
            for (const Zinsrisikotabelle& tabelle : *stand.zinsrisiko) {
                EXPECT_EQ(tabelle.zeilen.at(k).hoechsteBelastung.betrag, hoechste.betrag);
                EXPECT_EQ(tabelle.zeilen.at(k).hoechsteBelastung.monat, hoechste.monat);
                if (!tabelle.darlehen) {
                    const Zinsrisikozeile& gesamt = tabelle.zeilen.at(k);
                    // By default the loans share the points added but not the rate; with rates
                    // named in the order they share the rate. The total therefore carries exactly
                    // one of the two.
                    EXPECT_EQ(gesamt.aufschlag.has_value(), auftrag.zinsen.empty());
                    EXPECT_EQ(gesamt.anschlusszins.has_value(), !auftrag.zinsen.empty());
                    Betrag zinsenDanach = 0;
                    for (std::size_t i = 0; i < szenario.size(); ++i) {
                        const Tilgungsplan& p = gerechnet.plaene.darlehen[i];
                        // A loan without a Zinsbindung has no time after it and adds nothing to
                        // the total.
                        if (p.zinsbindung) {
                            zinsenDanach += p.zinssumme - p.zinsbindung->zinsen;
                        }
                    }
                    EXPECT_EQ(gesamt.zinsenDanach, zinsenDanach);
                }
            }
        }
    }
}

TEST(ForwardSzenario, VersionDreiHinUndZurueck) {
    Eingaben e = MitForward(1, 2028, 4.0, 0.0125, 6);
    const std::string text = SchreibeFinanzierung({e});
    EXPECT_NE(text.find("\"vantor\": 3"), std::string::npos) << text;
    // Rates are written as text with four decimals and the Abschluss as month and year, while the
    // free months are a plain number.
    EXPECT_NE(text.find("\"forward_zins\": \"4.0000\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"forward_aufschlag\": \"0.0125\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"forward_abschluss\": \"01.2028\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"forward_frei\": 6"), std::string::npos) << text;
    const auto gelesen = LeseFinanzierung(text, Eingaben{});
    ASSERT_TRUE(gelesen) << gelesen.Grund();
    EXPECT_EQ(gelesen->front().forward, e.forward);
    // Without a Forward-Darlehen the file stays as it was.
    e.forward.reset();
    EXPECT_EQ(SchreibeFinanzierung({e}).find("forward"), std::string::npos);
}

TEST(ForwardSzenario, AbgelehnteSchluessel) {
    // The loan is left open after its last comma. Each case adds its own keys, and the closing
    // brackets follow when the text is put together.
    const std::string anfang =
        R"({"vantor": 3, "darlehen": [{"summe": "300000.00", "zins": "3.6000",
           "rueckzahlung": "1400.00", "beginn": "01.2027", )";
    struct Fall {
        const char* schluessel;
        const char* genannt;
    };
    // Each case expects the message to name the key at fault. Beside a Forward-Darlehen that is
    // "anschlusszins"; a Vorlauf of 67 months is put down to the Abschluss; 67 free months are
    // refused on their own account.
    const Fall faelle[] = {
        {R"("zinsbindung": 3, "forward_zins": "4.0000", "forward_aufschlag": "0.01")",
         "„forward_zins“ braucht „forward_abschluss“"},
        {R"("forward_zins": "4.0000", "forward_aufschlag": "0.01", "forward_abschluss": "01.2028")",
         "„forward_zins“: Ein Forward-Darlehen braucht eine Zinsbindung"},
        {R"("zinsbindung": 3, "anschlusszins": "4.0000", "forward_zins": "4.0000",
            "forward_aufschlag": "0.01", "forward_abschluss": "01.2028")",
         "„anschlusszins“: "},
        {R"("zinsbindung": 3, "forward_zins": "4.0000", "forward_aufschlag": "0.01",
            "forward_abschluss": "06.2024")",
         "„forward_abschluss“: Der Vorlauf"},
        {R"("zinsbindung": 3, "forward_zins": "4.0000", "forward_aufschlag": "0.01",
            "forward_abschluss": "01.2028", "forward_frei": 67)",
         "„forward_frei“"},
        {R"("zinsbindung": 3, "forward_zins": "4,00000", "forward_aufschlag": "0.01",
            "forward_abschluss": "01.2028")",
         "„forward_zins“"},
    };
    for (const Fall& f : faelle) {
        const auto gelesen = LeseFinanzierung(anfang + f.schluessel + "}]}", Eingaben{});
        ASSERT_FALSE(gelesen) << f.schluessel;
        // Just a part of the message is looked for, so the rest of its wording can change without
        // breaking the test.
        EXPECT_NE(gelesen.Grund().find(f.genannt), std::string::npos) << gelesen.Grund();
    }
}
