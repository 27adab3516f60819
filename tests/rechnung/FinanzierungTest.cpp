// Zinsbindung, Anschluss, Sondertilgungen, Tilgungssatz, Laufzeit and the
// yearly summary, and the bound on amounts.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "rechnung/Hinweis.h"
#include "rechnung/Kombination.h"
#include "rechnung/Tabellenansicht.h"
#include "rechnung/Tilgungsplan.h"
#include "rechnung/Zahlformat.h"

using namespace vantor;

namespace {

// The worked example: 100000 €, 5 %, quarterly, 1000 € on the 1st, January
// 2008, a Zinsbindung of 5 years and 2000 € every December.
Eingaben Beispiel() {
    Eingaben e;
    e.zinsbindungJahre = 5;
    e.sondertilgungJaehrlich = JaehrlicheSondertilgung{2000.0, 12};
    return e;
}

// What must hold in every plan, whatever its inputs.
void PruefeInvarianten(const Eingaben& eingaben, const Tilgungsplan& plan) {
    if (plan.abgelehnt()) {
        EXPECT_FALSE(Meldung(plan).empty());
        EXPECT_EQ(plan.Monate(), 0);
        return;
    }
    const auto summe = static_cast<std::int64_t>(EuroAlsBetrag(eingaben.vantorsumme));
    ASSERT_LE(plan.Monate(), kHoechstensMonate);
    std::int64_t saldoVorher = summe;
    for (const TZeile& z : plan.zeilen) {
        EXPECT_GE(z.Saldo, 0);
        EXPECT_GE(z.Sondertilgung, 0);
        EXPECT_GE(z.Zinsen, 0);
        EXPECT_EQ(z.Rueckzahlung - z.Zinssumme, summe - z.Saldo) << "Monat " << z.Monat;
        EXPECT_LE(z.Sondertilgung, saldoVorher) << "Monat " << z.Monat;
        saldoVorher = z.Saldo;
    }
    Betrag vorher = static_cast<Betrag>(summe);
    Betrag rueckzahlung = 0;
    for (const Jahreszeile& j : plan.jahre) {
        EXPECT_EQ(vorher + j.zinsen - j.rueckzahlung, j.saldo) << j.jahr;
        EXPECT_EQ(j.tilgung,
                  static_cast<std::int64_t>(j.rueckzahlung) - static_cast<std::int64_t>(j.zinsen))
            << j.jahr;
        EXPECT_EQ(j.tilgung, static_cast<std::int64_t>(vorher) - static_cast<std::int64_t>(j.saldo))
            << j.jahr;
        vorher = j.saldo;
        rueckzahlung += j.rueckzahlung;
    }
    EXPECT_EQ(rueckzahlung, plan.rueckzahlungssumme);
    EXPECT_EQ(vorher, plan.restschuld);
    if (plan.zinsbindung) {
        const Zinsbindungsergebnis& zb = *plan.zinsbindung;
        EXPECT_EQ(static_cast<std::int64_t>(zb.rueckzahlung),
                  zb.tilgung + static_cast<std::int64_t>(zb.zinsen));
    }
}

}  // namespace

TEST(Finanzierung, BeispielMitZinsbindungUndSondertilgung) {
    const Tilgungsplan plan = BerechneTilgungsplan(Beispiel());
    ASSERT_FALSE(plan.abgelehnt());
    PruefeInvarianten(Beispiel(), plan);

    const Tabellenansicht monate(plan, Ansicht::Monate);
    ASSERT_EQ(monate.Spalten(), 7);
    EXPECT_EQ(monate.Kopf(6), "Sondertilgung");
    const std::array<const char*, 7> dezember2008{
        "Dezember 2008", "12", "90.759,12", "14.000,00", "4.759,12", "1.149,70", "2.000,00"};
    for (int s = 0; s < 7; ++s) {
        EXPECT_EQ(monate.Zelle(11, s), dezember2008[static_cast<std::size_t>(s)]) << s;
    }
    EXPECT_EQ(monate.Zelle(10, 6), "");  // no special repayment in November

    ASSERT_TRUE(plan.zinsbindung);
    EXPECT_EQ(plan.zinsbindung->monate, 60);
    EXPECT_EQ(plan.zinsbindung->raten, 60);
    EXPECT_EQ(plan.zinsbindung->restschuld, 4884183u);
    EXPECT_EQ(plan.zinsbindung->zinsen, 1884183u);
    EXPECT_EQ(plan.zinsbindung->tilgung, 5115817);
    EXPECT_EQ(plan.zinsbindung->rueckzahlung, 7000000u);

    const Tabellenansicht jahre(plan, Ansicht::Jahre);
    ASSERT_EQ(jahre.Zeilen(), 10);
    ASSERT_EQ(jahre.Spalten(), 6);
    const std::array<const char*, 6> kopf{
        "Jahr",           "Rückzahlung im Jahr", "Sondertilgung im Jahr",
        "Zinsen im Jahr", "Tilgung im Jahr",     "Restschuld"};
    const std::array<const char*, 6> jahr2008{"2008",     "14.000,00", "2.000,00",
                                              "4.759,12", "9.240,88",  "90.759,12"};
    // In December 2016 nothing is left to repay before that month's crediting.
    const std::array<const char*, 6> jahr2016{"2016",   "11.706,44", "0,00",
                                              "257,89", "11.448,55", "10,43"};
    for (int s = 0; s < 6; ++s) {
        const auto i = static_cast<std::size_t>(s);
        EXPECT_EQ(jahre.Kopf(s), kopf[i]) << s;
        EXPECT_EQ(jahre.Zelle(0, s), jahr2008[i]) << s;
        EXPECT_EQ(jahre.Zelle(8, s), jahr2016[i]) << s;
    }

    EXPECT_EQ(plan.Monate(), 109);
    EXPECT_EQ(Dauer(plan), "9 Jahre 1 Monat");
    EXPECT_EQ(plan.rueckzahlungssumme, 12371687u);
    EXPECT_EQ(plan.zinssumme, 2371687u);
}

TEST(Finanzierung, OhneFinanzierungKeineSondertilgungsspalte) {
    const Tilgungsplan plan = BerechneTilgungsplan(Eingaben{});
    EXPECT_FALSE(plan.hatSondertilgung);
    EXPECT_FALSE(plan.zinsbindung);
    EXPECT_EQ(Tabellenansicht(plan, Ansicht::Monate).Spalten(), 6);
    PruefeInvarianten(Eingaben{}, plan);
}

TEST(Finanzierung, PlanEndetInDerZinsbindung) {
    Eingaben e;
    e.zinsbindungJahre = 20;
    const Tilgungsplan plan = BerechneTilgungsplan(e);
    ASSERT_TRUE(plan.zinsbindung);
    EXPECT_EQ(plan.zinsbindung->raten, 130);
    EXPECT_EQ(plan.zinsbindung->restschuld, 0u);
    EXPECT_EQ(plan.zinsbindung->tilgung, 10000000);
    EXPECT_EQ(plan.zinsbindung->zinsen, plan.zinssumme);
    EXPECT_EQ(plan.zinsbindung->rueckzahlung, plan.rueckzahlungssumme);
}

// At 84 % with yearly crediting the lowered repayment pays less than the
// interest: the debt grows, and the Tilgung of the Zinsbindung is negative.
TEST(Finanzierung, TilgungNegativWennDieSchuldWaechst) {
    Eingaben e;
    e.vantorsumme = 450.57;
    e.nominalzins = 84.0;
    e.wertstellung = Wertstellung::Jahr;
    e.rueckzahlung = 35.29;
    e.anfangsMonat = 10;
    e.anfangsJahr = 2020;
    e.zinsbindungJahre = 5;
    e.anschlussrate = 100000.0;
    e.sondertilgungen = {{9, 2021, 35.44}};
    const Tilgungsplan plan = BerechneTilgungsplan(e);
    ASSERT_FALSE(plan.abgelehnt());
    PruefeInvarianten(e, plan);
    ASSERT_TRUE(plan.zinsbindung);
    EXPECT_EQ(plan.zinsbindung->restschuld, 138894u);
    EXPECT_EQ(plan.zinsbindung->zinsen, 151893u);
    EXPECT_EQ(plan.zinsbindung->tilgung, -93837);
    EXPECT_EQ(plan.zinsbindung->rueckzahlung, 58056u);
}

TEST(Finanzierung, AnschlussAendertZinsUndRate) {
    // The start values with five years' Zinsbindung: 59.960,10 € are left
    // after 60 repayments of 1.000 €, and the plan ends after 130 months.
    Eingaben basis;
    basis.zinsbindungJahre = 5;
    const Tilgungsplan ohne = BerechneTilgungsplan(basis);
    ASSERT_TRUE(ohne.zinsbindung);
    EXPECT_EQ(ohne.zinsbindung->restschuld, 5996010u);
    EXPECT_EQ(ohne.Monate(), 130);

    struct Fall {
        const char* was;
        std::optional<double> anschlusszins;
        std::optional<double> anschlussrate;
        std::optional<double> anschlusstilgung;
        std::int64_t rateAb61;  // cents repaid in month 61
        int monate;
    };
    const Fall faelle[] = {
        // A higher rate from month 61: the same repayment needs 4 months more.
        {"Anschlusszins", 7.0, std::nullopt, std::nullopt, 100000, 134},
        {"Anschlussrate", std::nullopt, 2000.0, std::nullopt, 200000, 92},
        // round(59.960,10 € × (4 % + 3 %) ÷ 12) = 349,77 €
        {"Anschlusstilgung", 4.0, std::nullopt, 3.0, 34977, 313},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        Eingaben e = basis;
        e.anschlusszins = fall.anschlusszins;
        e.anschlussrate = fall.anschlussrate;
        e.anschlusstilgung = fall.anschlusstilgung;
        const Tilgungsplan plan = BerechneTilgungsplan(e);
        ASSERT_FALSE(plan.abgelehnt());
        // The Zinsbindung itself is untouched.
        EXPECT_EQ(plan.zinsbindung->restschuld, 5996010u);
        EXPECT_EQ(plan.zeilen[59].Saldo, 5996010);
        EXPECT_EQ(plan.zeilen[59].Rueckzahlung - plan.zeilen[58].Rueckzahlung, 100000);
        EXPECT_EQ(plan.zeilen[60].Rueckzahlung - plan.zeilen[59].Rueckzahlung, fall.rateAb61);
        EXPECT_EQ(plan.Monate(), fall.monate);
        PruefeInvarianten(e, plan);
    }
}

TEST(Finanzierung, EinmaligeSondertilgungen) {
    Eingaben e;
    e.sondertilgungen = {{3, 2008, 1000.0},
                         {3, 2008, 500.0},    // one month's amounts add up
                         {1, 2007, 9999.0},   // before the plan: ignored
                         {1, 2200, 9999.0}};  // after it: ignored
    const Tilgungsplan plan = BerechneTilgungsplan(e);
    EXPECT_EQ(plan.zeilen[2].Sondertilgung, 150000);
    EXPECT_EQ(plan.zeilen[1].Sondertilgung, 0);
    PruefeInvarianten(e, plan);

    // Never more than the balance.
    Eingaben gross;
    gross.sondertilgungen = {{2, 2008, 1e9}};
    const Tilgungsplan getilgt = BerechneTilgungsplan(gross);
    ASSERT_EQ(getilgt.Monate(), 2);
    EXPECT_EQ(getilgt.zeilen[1].Sondertilgung, 9900000 - 100000);
    PruefeInvarianten(gross, getilgt);
}

TEST(Finanzierung, RateAusTilgungssatz) {
    Eingaben e;
    EXPECT_EQ(RateAusTilgungssatz(e, 2.0), 58333u);  // 100000 × 7 % ÷ 12
    e.tilgungssatz = 2.0;
    const Tilgungsplan plan = BerechneTilgungsplan(e);
    EXPECT_EQ(plan.rueckzahlungMonatlich, 58333u);
    EXPECT_EQ(plan.zeilen[0].Rueckzahlung, 58333);
}

TEST(Finanzierung, RateFuerLaufzeitIstDieKleinste) {
    for (const int jahre : {1, 10, 25}) {
        for (const auto tag : {Rueckzahlungstag::ErsterDesMonats, Rueckzahlungstag::Ultimo}) {
            Eingaben e = Beispiel();
            e.tag = tag;
            const auto rate = RateFuerLaufzeit(e, jahre);
            ASSERT_TRUE(rate) << jahre;
            e.rueckzahlung = BetragAlsEuro(*rate);
            EXPECT_LE(BerechneTilgungsplan(e).Monate(), 12 * jahre);
            e.rueckzahlung = BetragAlsEuro(*rate - 1);
            const Tilgungsplan knapp = BerechneTilgungsplan(e);
            EXPECT_TRUE(knapp.abgelehnt() || knapp.Monate() > 12 * jahre || knapp.restschuld > 0)
                << jahre;
        }
    }
    Eingaben e;
    e.laufzeitJahre = 10;
    const Tilgungsplan plan = BerechneTilgungsplan(e);
    EXPECT_EQ(plan.rueckzahlungMonatlich, *RateFuerLaufzeit(Eingaben{}, 10));
    EXPECT_LE(plan.Monate(), 120);
}

// Plans whose sums would pass 2^53 − 1 cents are refused instead of wrapping.
TEST(Finanzierung, SaldoUebersteigtDieGrenze) {
    const struct {
        double zins, rueckzahlung;
        int monat;
        Wertstellung wertstellung;
    } faelle[] = {
        {100.0, 99990.0, 2, Wertstellung::Quartal},
        {50.0, 99999.0, 2, Wertstellung::Quartal},
    };
    for (const auto& f : faelle) {
        Eingaben e;
        e.nominalzins = f.zins;
        e.rueckzahlung = f.rueckzahlung;
        e.anfangsMonat = f.monat;
        e.anfangsJahr = 2024;
        e.wertstellung = f.wertstellung;
        const Tilgungsplan plan = BerechneTilgungsplan(e);
        EXPECT_EQ(plan.ablehnung, Ablehnung::SaldoZuGross) << f.zins;
        EXPECT_EQ(Meldung(plan), "Der Saldo übersteigt 90.071.992.547.409,91 €");
        EXPECT_EQ(plan.Monate(), 0);
    }
    // A plan that stays below it is not touched, even over 100 years.
    Eingaben lang;
    lang.rueckzahlung = 416.68;
    PruefeInvarianten(lang, BerechneTilgungsplan(lang));
}

TEST(Kombination, AbgelehnteKombinationen) {
    const struct {
        void (*setze)(Eingaben&);
        Feld feld, anderes;
        bool braucht;
    } faelle[] = {
        {[](Eingaben& e) { e.tilgungssatz = 2.0, e.laufzeitJahre = 10; }, Feld::Tilgungssatz,
         Feld::Laufzeit, false},
        {[](Eingaben& e) { e.anschlusszins = 4.0; }, Feld::Anschlusszins, Feld::Zinsbindung, true},
        {[](Eingaben& e) { e.anschlussrate = 900.0; }, Feld::Anschlussrate, Feld::Zinsbindung,
         true},
        {[](Eingaben& e) { e.zinsbindungJahre = 5, e.anschlussrate = 9, e.anschlusstilgung = 2; },
         Feld::Anschlussrate, Feld::Anschlusstilgung, false},
        {[](Eingaben& e) { e.zinsbindungJahre = 5, e.laufzeitJahre = 20, e.anschlusstilgung = 2; },
         Feld::Laufzeit, Feld::Anschlusstilgung, false},
    };
    for (const auto& f : faelle) {
        Eingaben e;
        f.setze(e);
        const auto konflikt = PruefeKombination(e);
        ASSERT_TRUE(konflikt);
        EXPECT_EQ(konflikt->feld, f.feld);
        EXPECT_EQ(konflikt->anderes, f.anderes);
        EXPECT_EQ(konflikt->braucht, f.braucht);
    }
    Eingaben gut = Beispiel();
    gut.anschlusszins = 4.0;
    gut.laufzeitJahre = 20;
    EXPECT_FALSE(PruefeKombination(gut));
}

TEST(Finanzierung, TilgungImJahrWirdNegativWennDieSchuldWaechst) {
    // After one year the rate rises and the follow-up repayment no longer
    // covers the interest: the debt grows from then on and is never repaid.
    Eingaben e;
    e.nominalzins = 1.0;
    e.zinsbindungJahre = 1;
    e.anschlusszins = 5.0;
    e.anschlussrate = 300.0;
    const Tilgungsplan plan = BerechneTilgungsplan(e);
    ASSERT_FALSE(plan.abgelehnt());
    PruefeInvarianten(e, plan);
    ASSERT_GE(plan.jahre.size(), 2u);
    EXPECT_GT(plan.jahre[0].tilgung, 0);
    EXPECT_LT(plan.jahre[1].tilgung, 0);

    const Tabellenansicht jahre(plan, Ansicht::Jahre);
    const Jahreszeile& zweites = plan.jahre[1];
    EXPECT_EQ(jahre.Zelle(1, 4), "-" + BetragAlsText(static_cast<Betrag>(-zweites.tilgung),
                                                     Regionaleinstellungen::Deutsch()));
    // The column's widest text carries the sign.
    EXPECT_EQ(jahre.GroessterText(4).front(), '-');
    EXPECT_FALSE(plan.Getilgt());
    EXPECT_EQ(Schuldenfrei(plan), "");
}

TEST(Finanzierung, SchuldenfreiUndAnfaenglicheTilgung) {
    struct Fall {
        double rueckzahlung;
        std::uint64_t hundertstel;  // of a percent
        const char* schuldenfrei;   // "" when not repaid within 100 years
    };
    // The first month's interest of the start values is 416,67 €; with 100000 €
    // one cent of principal is 0,012 % a year, so 1,25 € is a tie, rounded up.
    const std::array<Fall, 4> faelle{{
        {1000.0, 700, "10.2018"},  // 583,33 € × 12 = 6.999,96 €
        {417.92, 2, "07.2098"},    // 1,25 €: 0,015 %
        {417.91, 1, "08.2098"},    // 1,24 €: 0,0149 %
        {9999999999.99, 11999999500, "01.2008"},
    }};
    for (const Fall& fall : faelle) {
        Eingaben e;
        e.rueckzahlung = fall.rueckzahlung;
        const Tilgungsplan plan = BerechneTilgungsplan(e);
        ASSERT_FALSE(plan.abgelehnt()) << fall.rueckzahlung;
        EXPECT_EQ(plan.anfangstilgungHundertstelProzent, fall.hundertstel) << fall.rueckzahlung;
        EXPECT_EQ(plan.AnfangstilgungProzent(), static_cast<double>(fall.hundertstel) / 100.0);
        EXPECT_EQ(Schuldenfrei(plan), fall.schuldenfrei) << fall.rueckzahlung;
    }
}

TEST(Finanzierung, AbgelehnteRateNenntDieKleinsteMoegliche) {
    for (const auto& [rueckzahlung, tag, mindestrate] :
         {std::tuple{416.67, Rueckzahlungstag::ErsterDesMonats, Betrag{41668}},
          std::tuple{0.0, Rueckzahlungstag::Ultimo, Betrag{41668}}}) {
        Eingaben e;
        e.rueckzahlung = rueckzahlung;
        e.tag = tag;
        const Tilgungsplan plan = BerechneTilgungsplan(e);
        ASSERT_EQ(plan.ablehnung, Ablehnung::RateZuKlein);
        EXPECT_EQ(plan.mindestrate, mindestrate);
        e.rueckzahlung = BetragAlsEuro(mindestrate);
        EXPECT_FALSE(BerechneTilgungsplan(e).abgelehnt());
    }
}

TEST(Finanzierung, HinweisAufSehrLangePlaene) {
    struct Fall {
        double zins;
        double rueckzahlung;
        const char* hinweis;
    };
    const std::array<Fall, 4> faelle{{
        {5.0, 1000.0, ""},  // 7 % and under 11 years
        {5.0, 468.34, "Anfängliche Tilgung 0,62 % – die Rückzahlung dauert 43 Jahre 1 Monat"},
        {2.0, 250.0, "Anfängliche Tilgung 1,00 % – die Rückzahlung dauert 54 Jahre 10 Monate"},
        {5.0, 416.68, "Anfängliche Tilgung 0,00 % – die Rückzahlung dauert 96 Jahre 10 Monate"},
    }};
    for (const Fall& fall : faelle) {
        Eingaben e;
        e.nominalzins = fall.zins;
        e.rueckzahlung = fall.rueckzahlung;
        EXPECT_EQ(LangeLaufzeitHinweis(BerechneTilgungsplan(e)), fall.hinweis) << fall.rueckzahlung;
    }
    Eingaben nie;
    nie.rueckzahlung = 416.68;
    nie.zinsbindungJahre = 1;
    nie.anschlusszins = 6.0;
    EXPECT_EQ(LangeLaufzeitHinweis(BerechneTilgungsplan(nie)),
              "Anfängliche Tilgung 0,00 % – die Rückzahlung dauert über 100 Jahre");
    nie.rueckzahlung = 400.0;  // refused
    EXPECT_EQ(LangeLaufzeitHinweis(BerechneTilgungsplan(nie)), "");
}
