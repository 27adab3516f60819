// The effective annual rate by PAngV: the worked examples, the flows' times,
// costs, several loans and the solver's bounds.
#include "rechnung/Kosten.h"
#include "rechnung/PAngV.h"

#include <gtest/gtest.h>

#include <vector>

#include "Testdarlehen.h"
#include "rechnung/Tilgungsplan.h"

using namespace vantor;

namespace {

Eingaben Monatlich(double summe, double zins) {
    return testhilfen::MonatlichAb2027(summe, zins);
}

Eingaben MitKosten(Eingaben e, double disagio, double entgelt, double konto) {
    e.disagio = disagio;
    e.bearbeitungsentgelt = entgelt;
    e.kontofuehrung = konto;
    return e;
}

Eingaben MitTilgung(Eingaben e, double tilgung) {
    e.tilgungssatz = tilgung;
    return e;
}

Eingaben MitRate(Eingaben e, double rate) {
    e.rueckzahlung = rate;
    return e;
}

// The solver's root, rounded as the figure is.
Zahlungsstroeme Stroeme(std::vector<Erweitert> amMonat, std::vector<Erweitert> amTag = {}) {
    return Zahlungsstroeme{std::move(amMonat), std::move(amTag)};
}

}  // namespace

TEST(PAngV, DieBeispiele) {
    const Eingaben basis = MitTilgung(Monatlich(200000.0, 3.5), 2.0);
    struct Fall {
        const char* name;
        Eingaben eingaben;
        double effektivzins;
        Betrag gesamtbetrag;
    };
    const Fall faelle[] = {
        {"ohne Kosten", basis, 3.56, 31839480},
        {"Disagio, Entgelt, Kontoführung", MitKosten(basis, 2.0, 500.0, 5.0), 3.80, 32013480},
        {"Plan einer Bank mit 568 Raten", MitRate(Monatlich(100000.0, 2.86), 321.67), 2.90,
         18250801},
    };
    for (const Fall& fall : faelle) {
        const PAngVErgebnis ergebnis = BerechnePAngV(fall.eingaben);
        ASSERT_TRUE(ergebnis.effektivzins) << fall.name;
        EXPECT_EQ(*ergebnis.effektivzins, fall.effektivzins) << fall.name;
        EXPECT_EQ(ergebnis.gesamtbetrag, fall.gesamtbetrag) << fall.name;
    }
    EXPECT_EQ(BerechneTilgungsplan(faelle[2].eingaben).Monate(), 568);
}

// Without costs and with monthly crediting the figure is the monthly
// compounded rate, whatever the term.
TEST(PAngV, MonatlichVerzinstOhneKostenJedeLaufzeit) {
    const struct {
        double nominal;
        double effektiv;
    } faelle[] = {{3.47, 3.53}, {2.51, 2.54}, {3.69, 3.75}, {3.5, 3.56}};
    for (const auto& fall : faelle) {
        for (const double tilgung : {0.5, 1.0, 2.0, 5.0, 30.0, 100.0}) {
            const Eingaben e = MitTilgung(Monatlich(250000.0, fall.nominal), tilgung);
            const PAngVErgebnis ergebnis = BerechnePAngV(e);
            ASSERT_TRUE(ergebnis.effektivzins) << fall.nominal << " " << tilgung;
            EXPECT_EQ(*ergebnis.effektivzins, fall.effektiv) << fall.nominal << " " << tilgung;
        }
    }
}

TEST(PAngV, Grenzfaelle) {
    Eingaben ersterDesMonats = MitTilgung(Monatlich(200000.0, 3.5), 2.0);
    ersterDesMonats.tag = Rueckzahlungstag::ErsterDesMonats;
    Eingaben quartal = MitTilgung(Monatlich(200000.0, 3.5), 2.0);
    quartal.wertstellung = Wertstellung::Quartal;
    Eingaben laufzeit = Monatlich(200000.0, 3.5);
    laufzeit.laufzeitJahre = 20;
    Eingaben anschluss = MitTilgung(Monatlich(200000.0, 3.5), 2.0);
    anschluss.zinsbindungJahre = 10;
    anschluss.anschlusszins = 9.0;
    anschluss.sondertilgungJaehrlich = JaehrlicheSondertilgung{10000.0, 12};
    // Ten rates of 1000 € for a payout of 3000 €.
    Eingaben sprung = MitRate(Monatlich(10000.0, 0.0), 1000.0);
    sprung.bearbeitungsentgelt = 7000.0;
    // A payout of one cent for a year's rates: far beyond any rate searched.
    Eingaben alles = MitKosten(MitRate(Monatlich(10000.0, 3.0), 900.0), 20.0, 7999.99, 0.0);
    struct Fall {
        const char* name;
        Eingaben eingaben;
        std::optional<double> effektivzins;
        std::optional<Betrag> gesamtbetrag;
    };
    const Fall faelle[] = {
        {"Rate unter den Zinsen", MitRate(Monatlich(200000.0, 3.5), 583.33), {}, {}},
        {"nach 100 Jahren nicht getilgt", MitRate(Monatlich(200000.0, 3.5), 583.34), {}, {}},
        // Repaid on the 1st, one day into the month: the interest of the
        // month's other 29 days falls on the lower balance.
        {"1. des Monats", ersterDesMonats, 3.56, 31684980},
        {"Ultimo, vierteljährlich verzinst", quartal, 3.55, 31771779},
        {"Rate für die Laufzeit", laufzeit, 3.56, 27838066},
        // The contract plan knows neither the Anschluss nor the Sondertilgung.
        {"Anschluss und Sondertilgung bleiben außen vor", anschluss, 3.56, 31839480},
        {"Entgelt von 70 % auf zehn Monate", sprung, 2480.76, 1000000},
        {"Kosten bis auf einen Cent", alles, {}, {}},
        {"Kosten übersteigen die Auszahlung",
         MitKosten(Monatlich(10000.0, 3.0), 20.0, 8000.0, 0.0),
         {},
         {}},
    };
    for (const Fall& fall : faelle) {
        const PAngVErgebnis ergebnis = BerechnePAngV(fall.eingaben);
        EXPECT_EQ(ergebnis.effektivzins, fall.effektivzins) << fall.name;
        EXPECT_EQ(ergebnis.gesamtbetrag, fall.gesamtbetrag) << fall.name;
        EXPECT_LE(ergebnis.schritte, kPAngVHoechstensSchritte) << fall.name;
    }
}

TEST(PAngV, KostenGegenAuszahlung) {
    Eingaben e = Monatlich(10000.0, 3.0);
    EXPECT_FALSE(KostenUebersteigenAuszahlung(e));
    e.disagio = 20.0;
    EXPECT_EQ(Disagiobetrag(e), 200000U);
    e.bearbeitungsentgelt = 7999.99;
    EXPECT_FALSE(KostenUebersteigenAuszahlung(e));
    e.bearbeitungsentgelt = 8000.0;
    EXPECT_TRUE(KostenUebersteigenAuszahlung(e));
    e.disagio.reset();
    e.bearbeitungsentgelt = 10000.0;
    EXPECT_TRUE(KostenUebersteigenAuszahlung(e));
    // round(A × D ÷ 100) cents, a half to the even cent.
    e = Monatlich(0.5, 3.0);
    e.disagio = 1.0;
    EXPECT_EQ(Disagiobetrag(e), 0U);
    e.vantorsumme = 1.5;
    EXPECT_EQ(Disagiobetrag(e), 2U);
}

TEST(PAngV, KostenSenkenDenEffektivzinsNie) {
    const Eingaben plaene[] = {
        MitTilgung(Monatlich(200000.0, 3.5), 2.0),
        MitRate(Monatlich(100000.0, 2.86), 321.67),
        [] {
            Eingaben e = MitRate(Monatlich(5000.0, 0.0), 100.0);
            e.tag = Rueckzahlungstag::ErsterDesMonats;
            e.wertstellung = Wertstellung::Jahr;
            return e;
        }(),
        MitRate(Monatlich(80000.0, 12.5), 5000.0),
    };
    for (const Eingaben& plan : plaene) {
        double vorher = *BerechnePAngV(plan).effektivzins;
        for (const double kosten : {0.01, 0.5, 2.0, 10.0, 19.99}) {
            const PAngVErgebnis mit = BerechnePAngV(MitKosten(plan, kosten, 0.0, 0.0));
            ASSERT_TRUE(mit.effektivzins) << plan.vantorsumme << " " << kosten;
            EXPECT_GE(*mit.effektivzins, vorher) << plan.vantorsumme << " " << kosten;
            vorher = *mit.effektivzins;
        }
        double ohneEntgelt = *BerechnePAngV(plan).effektivzins;
        for (const double konto : {0.01, 1.0, 50.0, 999.99}) {
            const PAngVErgebnis mit = BerechnePAngV(MitKosten(plan, 0.0, 0.0, konto));
            EXPECT_GE(*mit.effektivzins, ohneEntgelt) << plan.vantorsumme << " " << konto;
            ohneEntgelt = *mit.effektivzins;
        }
    }
}

TEST(PAngV, ZweiDarlehenInVerschiedenenJahren) {
    const Eingaben bank = MitTilgung(Monatlich(200000.0, 3.5), 2.0);
    Eingaben spaeter = MitTilgung(Monatlich(80000.0, 3.5), 4.0);
    spaeter.anfangsMonat = 7;
    spaeter.anfangsJahr = 2029;
    // Flows of the same rate, shifted, keep that rate; the payments add up.
    const std::vector<Eingaben> gleich{spaeter, bank};
    const PAngVErgebnis beide = BerechnePAngV(gleich);
    ASSERT_TRUE(beide.effektivzins);
    EXPECT_EQ(*beide.effektivzins, 3.56);
    EXPECT_EQ(*beide.gesamtbetrag,
              *BerechnePAngV(bank).gesamtbetrag + *BerechnePAngV(spaeter).gesamtbetrag);

    // A costly loan beside a cheap one: the whole lies between the two.
    const Eingaben teuer = MitKosten(spaeter, 5.0, 1000.0, 10.0);
    const std::vector<Eingaben> gemischt{bank, teuer};
    const double ganz = *BerechnePAngV(gemischt).effektivzins;
    EXPECT_GT(ganz, 3.56);
    EXPECT_LT(ganz, *BerechnePAngV(teuer).effektivzins);

    // One loan without a figure leaves the whole without one.
    const std::vector<Eingaben> mitAbgelehntem{bank, MitRate(Monatlich(80000.0, 3.5), 1.0)};
    EXPECT_FALSE(BerechnePAngV(mitAbgelehntem).effektivzins);
    EXPECT_FALSE(BerechnePAngV(std::span<const Eingaben>()).effektivzins);
}

// A loan whose costs eat almost all its payout, a year before a large one:
// its 10 € payout and 200 € repayments outweigh everything else at rates
// around 10^5 %, so the equation has a second root there. The figure is the
// one beside the nominal rates, and the other is found only from near it.
TEST(PAngV, VonMehrerenWurzelnDieBeimSollzins) {
    Eingaben frueh = MitKosten(MitRate(Monatlich(10000.0, 1.0), 200.0), 20.0, 7990.0, 0.0);
    frueh.anfangsJahr = 2026;
    const std::vector<Eingaben> darlehen{MitTilgung(Monatlich(300000.0, 3.5), 2.0), frueh};
    const PAngVErgebnis ganz = BerechnePAngV(darlehen);
    ASSERT_TRUE(ganz.effektivzins);
    EXPECT_EQ(*ganz.effektivzins, 3.84);
    EXPECT_EQ(ganz.gesamtbetrag, Betrag{48781162});

    const auto stroeme = PAngVStroeme(darlehen);
    ASSERT_TRUE(stroeme);
    for (const Erweitert schaetzung : {-0.5L, 0.0356L, 1.0L}) {
        const Loesung nahe = LoeseBarwertgleichung(*stroeme, schaetzung);
        ASSERT_TRUE(nahe.zins) << static_cast<double>(schaetzung);
        EXPECT_NEAR(static_cast<double>(*nahe.zins), 0.0384, 0.0001);
    }
    const Loesung fern = LoeseBarwertgleichung(*stroeme, 1e5L);
    ASSERT_TRUE(fern.zins);
    EXPECT_NEAR(static_cast<double>(*fern.zins), 1263.69, 0.01);  // 126.369 %
}

TEST(PAngV, LoeserAnDenRaendern) {
    struct Fall {
        const char* name;
        Zahlungsstroeme stroeme;
        std::optional<Erweitert> zins;
    };
    std::vector<Erweitert> spaet(1201, 0.0L);
    spaet[0] = -1.0L;
    spaet[1200] = 1e-4400L;  // 100 years to lose almost everything
    std::vector<Erweitert> tag(2, 0.0L);
    tag[0] = 1000.0L;  // one day after the payout of 1000
    const Fall faelle[] = {
        {"knapp über −100 %", Stroeme({-1000000.0L, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0L}),
         -0.999999L},
        {"1900 %", Stroeme({-1.0L, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20.0L}), 19.0L},
        {"nur einen Tag später, ohne Zins", Stroeme({-1000.0L, 0}, tag), 0.0L},
        {"über 10^9 %", Stroeme({-1.0L, 1e10L}), std::nullopt},
        {"unter −100 % auf 100 Jahre", Stroeme(spaet), std::nullopt},
        {"nur Zahlungen", Stroeme({0, 5.0L, 5.0L}), std::nullopt},
        {"keine Ströme", Stroeme({}), std::nullopt},
    };
    for (const Fall& fall : faelle) {
        for (const Erweitert schaetzung : {-0.9L, 0.0L, 0.05L, 1e6L}) {
            const Loesung loesung = LoeseBarwertgleichung(fall.stroeme, schaetzung);
            EXPECT_LE(loesung.schritte, kPAngVHoechstensSchritte) << fall.name;
            ASSERT_EQ(loesung.zins.has_value(), fall.zins.has_value()) << fall.name;
            if (fall.zins) {
                EXPECT_NEAR(static_cast<double>(*loesung.zins), static_cast<double>(*fall.zins),
                            1e-10)
                    << fall.name;
            }
        }
    }
}

// In repayment-free years the credited interest is paid at once, at the end
// of the month: with monthly crediting and no costs that is the monthly
// compounded rate as for any other plan, and a grant, being no part of the
// contract, changes nothing.
TEST(PAngV, TilgungsfreieJahreUndZuschuss) {
    Eingaben kfw = Monatlich(100000.0, 2.5);
    kfw.tilgungsfreieJahre = 2;
    kfw.laufzeitJahre = 20;
    const PAngVErgebnis frei = BerechnePAngV(kfw);
    ASSERT_TRUE(frei.effektivzins);
    EXPECT_EQ(*frei.effektivzins, 2.53);
    // The payments: two years of interest, then the repayment found for the Laufzeit.
    const Tilgungsplan plan = BerechneTilgungsplan(kfw);
    ASSERT_TRUE(frei.gesamtbetrag);
    EXPECT_EQ(*frei.gesamtbetrag, plan.rueckzahlungssumme);

    Eingaben mitZuschuss = kfw;
    mitZuschuss.zuschuss = Tilgungszuschuss{12, 2028, 15000.0};
    const PAngVErgebnis zuschuss = BerechnePAngV(mitZuschuss);
    EXPECT_EQ(zuschuss.effektivzins, frei.effektivzins);
    EXPECT_EQ(zuschuss.gesamtbetrag, frei.gesamtbetrag);
}
