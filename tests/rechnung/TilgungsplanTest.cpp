/*
 * Checks computed repayment plans against worked figures, from refused loans to ones still unpaid
 * after 100 years. Inputs come from the defaults of Eingaben or from Mit, and Berechne turns them
 * into a plan plus its rows. Tests then read raw row values and totals, or go through Texte to see
 * the cells as the table formats them. Amounts go in as euros and come out as whole cents. Row
 * indices start at 0, plan months at 1.
 */
#include "rechnung/Tilgungsplan.h"

#include <gtest/gtest.h>

#include <array>

#include "rechnung/Tabellenansicht.h"

using namespace vantor;

namespace {

using Planzeile = std::array<std::string, 6>;
// The order must match the table's column numbers, because Texte fills its array by column index
// and the tests pick cells out with these names.
enum Spalte { Datum, Monat, Saldo, Rueckzahlung, Zinssummen, Zinsen };

// A plan with what its table shows, as the tests read them.
struct Ergebnis {
    Tilgungsplan plan;
    // Must stay declared after plan: members are initialised in declaration order, and this
    // default reads plan.
    TZeilenliste zeilen = plan.zeilen;

    Planzeile Texte(int zeile) const {
        const Tabellenansicht ansicht(plan, Ansicht::Monate);
        Planzeile texte;
        for (int s = 0; s < 6; ++s) {
            texte[static_cast<std::size_t>(s)] = ansicht.Zelle(zeile, s);
        }
        return texte;
    }
};

Ergebnis Berechne(const Eingaben& eingaben) {
    Tilgungsplan plan = BerechneTilgungsplan(eingaben);
    // Taken before the move below, since a moved-from plan can't be relied on to still hold its
    // rows.
    TZeilenliste zeilen = plan.zeilen;
    return Ergebnis{std::move(plan), std::move(zeilen)};
}

// Sets the three amounts only. Start month, crediting and repayment day keep their defaults:
// January 2008, quarterly, on the 1st.
Eingaben Mit(double summe, double zins, double rueckzahlung) {
    Eingaben e;
    e.vantorsumme = summe;
    e.nominalzins = zins;
    e.rueckzahlung = rueckzahlung;
    return e;
}

}  // namespace

// 100000 €, 5 %, quarterly, 1000 € on the 1st, January 2008.
TEST(Tilgungsplan, BeispielErsterDesMonats) {
    const Ergebnis e = Berechne(Eingaben{});
    const Tilgungsplan& p = e.plan;
    ASSERT_FALSE(p.abgelehnt());
    // The first month's interest is 416.67 €, which leaves 583.33 € of the 1,000 € as repayment.
    // The per mille figure follows from these rounded cents, so it is exactly 5.8333 and not
    // 5.83333...
    EXPECT_EQ(p.anfangstilgung, 58333u);
    EXPECT_EQ(p.anfangstilgungPromille, 5.8333);

    ASSERT_EQ(e.zeilen.Count(), 130);
    EXPECT_EQ(e.Texte(0), (Planzeile{"Januar 2008", "1", "99.000,00", "1.000,00", "0,00", ""}));
    EXPECT_EQ(e.Texte(1)[Zinsen], "");
    // A payment on the 1st still leaves one day's interest on the old balance, with 30 days to the
    // month. The quarter therefore bears interest on 99,033.33, 98,033.33 and 97,033.33 €,
    // together 294,100 €, and a twelfth of 5 % of that is 1,225.42 €.
    EXPECT_EQ(e.Texte(2),
              (Planzeile{"März 2008", "3", "98.225,42", "3.000,00", "1.225,42", "1.225,42"}));
    EXPECT_EQ(e.zeilen[1].Saldo, 9800000);
    EXPECT_EQ(e.zeilen[2].Saldo, 9822542);
    EXPECT_EQ(e.zeilen[2].Zinsen, 122542);
    EXPECT_EQ(e.zeilen[2].Zinssumme, 122542);
    EXPECT_EQ(e.zeilen[2].Rueckzahlung, 300000);
    EXPECT_EQ(e.zeilen[5].Zinsen, 120323);
    EXPECT_EQ(e.zeilen[128].Zinsen, 1087);
    EXPECT_EQ(e.Texte(129)[Datum], "Oktober 2018");
    EXPECT_EQ(e.zeilen[129].Saldo, 0);
    // Rows in month order, each with its plan month and calendar month.
    EXPECT_EQ(e.zeilen[0].Monat, 1);
    EXPECT_EQ(e.zeilen[0].Kalendermonat, 1);
    EXPECT_EQ(e.zeilen[0].Kalenderjahr, 2008);
    EXPECT_EQ(e.zeilen[129].Monat, 130);
    EXPECT_EQ(e.zeilen[129].Kalendermonat, 10);
    EXPECT_EQ(e.zeilen[129].Kalenderjahr, 2018);

    EXPECT_EQ(p.rueckzahlungssumme, 12876840u);
    EXPECT_EQ(p.zinssumme, 2876840u);
    EXPECT_EQ(p.restschuld, 0u);
    EXPECT_EQ(Dauer(p), "10 Jahre 10 Monate");
}

TEST(Tilgungsplan, BeispielUltimo) {
    Eingaben eingaben;
    eingaben.tag = Rueckzahlungstag::Ultimo;
    const Ergebnis e = Berechne(eingaben);
    ASSERT_EQ(e.zeilen.Count(), 130);
    // Paid at the month's end, each instalment lowers the interest only from the next month:
    // 416.67 + 412.50 + 408.33 = 1,237.50 €.
    EXPECT_EQ(e.zeilen[2].Zinsen, 123750);
    EXPECT_EQ(e.zeilen[2].Saldo, 9823750);
    EXPECT_EQ(e.zeilen[129].Saldo, 0);
    EXPECT_EQ(e.zeilen[129].Rueckzahlung, 12944993);
    // The 187 cents accrued after the last crediting go into the totals only.
    EXPECT_EQ(e.plan.rueckzahlungssumme, 12945180u);
    EXPECT_EQ(e.plan.zinssumme, 2945180u);
}

TEST(Tilgungsplan, AblehnungWennRateNichtUeberDemErstenZins) {
    // A payment equal to the first month's interest is refused too, as it would repay nothing. At
    // 0 % that interest is 0, so a payment of 0 is refused and one cent is enough.
    const struct {
        double summe, zins, rueckzahlung;
        bool abgelehnt;
    } faelle[] = {
        {100000.0, 5.0, 416.67, true},  // exactly the first month's interest
        {100000.0, 5.0, 417.00, false}, {5.00, 6.0, 0.02, true},  // round(2.5) = 2 cents
        {5.00, 6.0, 0.03, false},       {1000.0, 0.0, 0.0, true}, {1000.0, 0.0, 0.01, false},
    };
    for (const auto& f : faelle) {
        const Ergebnis e = Berechne(Mit(f.summe, f.zins, f.rueckzahlung));
        EXPECT_EQ(e.plan.abgelehnt(), f.abgelehnt)
            << f.summe << " " << f.zins << " " << f.rueckzahlung;
        if (f.abgelehnt) {
            EXPECT_EQ(e.zeilen.Count(), 0);
            EXPECT_EQ(Meldung(e.plan), "Der Rückzahlungsbetrag ist kleiner als die Zinsen");
        }
    }
}

TEST(Tilgungsplan, GrosseErsteTilgung) {
    const Ergebnis e = Berechne(Mit(1000000.0, 5.0, 50000.0));
    EXPECT_EQ(e.plan.anfangstilgung, 4583333u);
    EXPECT_EQ(e.plan.anfangstilgungPromille, 45.83333);
}

TEST(Tilgungsplan, EinMonatUndZinsNurInDerSumme) {
    Eingaben eingaben = Mit(10000.0, 5.0, 10000.0);
    const Ergebnis januar = Berechne(eingaben);
    EXPECT_EQ(januar.plan.anfangstilgung, 995833u);
    EXPECT_EQ(januar.plan.anfangstilgungPromille, 995.833);
    ASSERT_EQ(januar.zeilen.Count(), 1);
    EXPECT_EQ(januar.zeilen[0].Saldo, 0);
    EXPECT_EQ(januar.zeilen[0].Rueckzahlung, 1000000);
    // One day at 5 % on 10,000 € is 1.39 €. January credits no interest, so the balance is already
    // 0 and the plan ends, with the 139 cents showing up in the totals alone.
    EXPECT_EQ(januar.plan.rueckzahlungssumme, 1000139u);
    EXPECT_EQ(januar.plan.zinssumme, 139u);
    EXPECT_EQ(Dauer(januar.plan), "1 Monat");

    // Credited in March, the 139 cents make the balance positive again.
    eingaben.anfangsMonat = 3;
    const Ergebnis maerz = Berechne(eingaben);
    ASSERT_EQ(maerz.zeilen.Count(), 2);
    EXPECT_EQ(maerz.zeilen[0].Saldo, 139);
    EXPECT_EQ(maerz.zeilen[1].Saldo, 0);
}

TEST(Tilgungsplan, OhneZinsen) {
    const Ergebnis e = Berechne(Mit(1000.0, 0.0, 300.0));
    ASSERT_EQ(e.zeilen.Count(), 4);         // 1000 / 300, rounded up
    EXPECT_EQ(e.Texte(2)[Zinsen], "0,00");  // March credits, even nothing
    EXPECT_EQ(e.Texte(0)[Zinsen], "");
    // This column is cumulative: three payments of 300 € and a last one of just the remaining 100
    // €.
    EXPECT_EQ(e.Texte(3)[Rueckzahlung], "1.000,00");
    EXPECT_EQ(e.plan.zinssumme, 0u);
    EXPECT_EQ(Dauer(e.plan), "4 Monate");
}

TEST(Tilgungsplan, DauerGanzeJahreEndetMitLeerzeichen) {
    const Ergebnis e = Berechne(Mit(1200.0, 0.0, 100.0));
    // Twelve months leave no months part, but the space after the years stays.
    EXPECT_EQ(Dauer(e.plan), "1 Jahr ");
}

TEST(Tilgungsplan, HundertJahreOhneTilgung) {
    // One cent above the first month's interest of 416.67 €, so the loan is accepted but hardly
    // shrinks. The plan stops at 1200 rows and reports the remainder as restschuld.
    Eingaben eingaben = Mit(100000.0, 5.0, 416.68);
    eingaben.wertstellung = Wertstellung::Monat;
    eingaben.tag = Rueckzahlungstag::Ultimo;
    const Ergebnis e = Berechne(eingaben);
    ASSERT_EQ(e.zeilen.Count(), 1200);
    EXPECT_EQ(Dauer(e.plan), "> 100 Jahre");
    ASSERT_GT(e.plan.restschuld, 0u);
    // Interest incurred: what was repaid plus what is still owed, less the loan.
    EXPECT_EQ(e.plan.zinssumme, e.plan.rueckzahlungssumme + e.plan.restschuld - 10000000);
    EXPECT_GT(e.plan.zinssumme, 0u);
}

TEST(Tilgungsplan, JaehrlichAbMaiErstImDezember) {
    Eingaben eingaben;
    eingaben.wertstellung = Wertstellung::Jahr;
    eingaben.anfangsMonat = 5;
    const Ergebnis e = Berechne(eingaben);
    // Yearly crediting follows the calendar year, not the loan's: rows 0 to 6 are May to November,
    // and row 7 is December.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(e.zeilen[i].Zinsen, 0) << i;
    }
    EXPECT_GT(e.zeilen[7].Zinsen, 0);
    EXPECT_EQ(e.Texte(7)[Datum], "Dezember 2008");
}

TEST(Tilgungsplan, BetraegeUeber32Bit) {
    // 42,949,672.96 € is 2^32 cents: the loan stays that large, nothing wraps.
    const Ergebnis e = Berechne(Mit(42949672.96, 5.0, 200000.0));
    ASSERT_FALSE(e.plan.abgelehnt());
    EXPECT_EQ(e.zeilen[0].Saldo, 4294967296 - 20000000);
    EXPECT_EQ(e.Texte(0)[Saldo], "42.749.672,96");

    // Without interest a single payment clears the whole loan, so the first repayment is 1000 per
    // mille. The amount must survive the conversion from euros to the last cent.
    const Ergebnis groesst = Berechne(Mit(9999999999.99, 0.0, 9999999999.99));
    ASSERT_EQ(groesst.zeilen.Count(), 1);
    EXPECT_EQ(groesst.zeilen[0].Rueckzahlung, 999999999999);
    EXPECT_EQ(groesst.plan.rueckzahlungssumme, 999999999999u);
    EXPECT_EQ(groesst.plan.anfangstilgungPromille, 1000.0);
}
