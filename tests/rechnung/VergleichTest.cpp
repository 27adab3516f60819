// The comparison of offers: figures at the horizon, the kritischer
// Anschlusszins and the sentences, in exact cents and texts.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "Testdarlehen.h"
#include "rechnung/Schwellensuche.h"
#include "rechnung/Tilgungsplan.h"
#include "rechnung/Vergleich.h"
#include "rechnung/Vergleichstexte.h"

using namespace vantor;

namespace {

// 300.000 €, 1.425 €/Monat, monthly crediting, Ultimo, from 01.2027.
Eingaben Darlehen(double zins, int zinsbindung) {
    return testhilfen::Angebotsdarlehen(zins, zinsbindung);
}

std::vector<Angebot> Beispiel() {
    return {{"A", {Darlehen(3.40, 10)}}, {"B", {Darlehen(3.70, 15)}}};
}

Vergleichsvorgaben Horizont(Horizontart art, int monat = 1, int jahr = 0) {
    Vergleichsvorgaben v;
    v.horizont = art;
    v.monat = {monat, jahr};
    return v;
}

// The costs of one offer at the end of a month, with the Anschlusszins given
// to all its loans: the same figure the search works on, from whole plans.
std::int64_t KostenBei(Angebot angebot, int monat, int jahr, std::optional<double> zins) {
    Vergleichsvorgaben v = Horizont(Horizontart::Monat, monat, jahr);
    v.anschlusszins = zins;
    return Vergleiche({angebot, angebot}, v).angebote[0].kosten;
}

}  // namespace

TEST(Vergleich, Beispiel) {
    const Vergleich v = Vergleiche(Beispiel(), {});
    EXPECT_EQ(MonatsangabeAlsText(v.horizont.monat, v.horizont.jahr), "12.2036");
    ASSERT_EQ(v.angebote.size(), 2u);
    const Angebotszahlen& a = v.angebote[0];
    const Angebotszahlen& b = v.angebote[1];
    EXPECT_EQ(a.restschuld, 21795650u);
    EXPECT_EQ(b.restschuld, 22752797u);
    EXPECT_EQ(a.gezahlt, 17100000u);
    EXPECT_EQ(b.gezahlt, 17100000u);
    EXPECT_EQ(a.kosten, 8895650);
    EXPECT_EQ(b.kosten, 9852797);
    EXPECT_EQ(a.rateErsterMonat, 142500u);
    // Monthly crediting without costs: the monthly compounded rate.
    EXPECT_EQ(a.effektivzinsPangv, 3.45);
    EXPECT_EQ(b.effektivzinsPangv, 3.76);
    EXPECT_EQ(Schlusssatz(v), "Bis 12.2036 ist A um 9.571,47 € günstiger als B.");

    ASSERT_EQ(v.kritisch.size(), 1u);
    const KritischerAnschlusszins& k = v.kritisch[0];
    EXPECT_EQ(k.a, 0u);
    EXPECT_EQ(k.b, 1u);
    EXPECT_EQ(MonatsangabeAlsText(k.bis.monat, k.bis.jahr), "12.2041");
    EXPECT_EQ(k.anschlusszins, 47468);
    EXPECT_EQ(Urteil(v, k),
              "A ist bis 12.2041 günstiger als B, solange der Anschlusszins unter 4,7468 % liegt.");

    // The definition itself: at the answer A costs at least as much as B, a
    // step below it less.
    const std::int64_t kostenB = KostenBei(Beispiel()[1], 12, 2041, std::nullopt);
    EXPECT_GE(KostenBei(Beispiel()[0], 12, 2041, 4.7468), kostenB);
    EXPECT_LT(KostenBei(Beispiel()[0], 12, 2041, 4.7467), kostenB);

    for (const Kennzahl kennzahl : {Kennzahl::Restschuld, Kennzahl::Kosten}) {
        EXPECT_TRUE(IstBester(v, kennzahl, 0));
        EXPECT_FALSE(IstBester(v, kennzahl, 1));
    }
    // "Gezahlt bis H" ranks nothing, not even where both paid the same.
    EXPECT_FALSE(IstBester(v, Kennzahl::Gezahlt, 0));
    EXPECT_FALSE(IstBester(v, Kennzahl::Gezahlt, 1));
    // Equal values are best on both sides.
    EXPECT_TRUE(IstBester(v, Kennzahl::RateErsterMonat, 0));
    EXPECT_TRUE(IstBester(v, Kennzahl::RateErsterMonat, 1));
    EXPECT_TRUE(IstBester(v, Kennzahl::EffektivzinsPangv, 0));
    EXPECT_FALSE(IstBester(v, Kennzahl::EffektivzinsPangv, 1));
}

TEST(Vergleich, HorizonteVorDemAnfangUndNachDemEnde) {
    Eingaben kurz = Darlehen(3.0, 10);
    kurz.vantorsumme = 100000.0;
    kurz.anfangsJahr = 2028;
    const Tilgungsplan plan = BerechneTilgungsplan(kurz);
    ASSERT_EQ(plan.restschuld, 0u);
    const std::vector<Angebot> angebote{{"A", {Darlehen(3.40, 10)}}, {"K", {kurz}}};

    // 12.2027: K has not started; it neither owes nor has paid anything.
    Vergleich v = Vergleiche(angebote, Horizont(Horizontart::Monat, 12, 2027));
    EXPECT_EQ(v.angebote[1].restschuld, 0u);
    EXPECT_EQ(v.angebote[1].gezahlt, 0u);
    EXPECT_EQ(v.angebote[1].kosten, 0);
    // Its first month's rate does not count before it starts, but its own
    // first month is its first.
    EXPECT_EQ(v.angebote[1].rateErsterMonat, 142500u);

    // In its last month and long after: the plan's totals, nothing owed.
    const int letzter = plan.zeilen.Letzte().Kalendermonat;
    const int jahr = plan.zeilen.Letzte().Kalenderjahr;
    for (const auto& [monat, bis] : {std::pair{letzter, jahr}, std::pair{1, 2080}}) {
        v = Vergleiche(angebote, Horizont(Horizontart::Monat, monat, bis));
        EXPECT_EQ(v.angebote[1].restschuld, 0u);
        EXPECT_EQ(v.angebote[1].gezahlt, plan.rueckzahlungssumme);
        EXPECT_EQ(v.angebote[1].kosten, static_cast<std::int64_t>(plan.zinssumme));
    }
    ASSERT_TRUE(v.angebote[1].schuldenfrei);
    EXPECT_EQ(v.angebote[1].schuldenfrei->monat, letzter);
    EXPECT_EQ(v.angebote[1].schuldenfrei->jahr, jahr);
    EXPECT_EQ(v.angebote[1].zinsenGesamt, plan.zinssumme);
    EXPECT_EQ(v.angebote[1].gesamtbetrag, plan.rueckzahlungssumme);

    // K ends inside its Zinsbindung: no Anschlusszins can make it dearer
    // than A, whatever A's is.
    v = Vergleiche({{"K", {kurz}}, {"B", {Darlehen(3.70, 15)}}}, {});
    ASSERT_EQ(v.kritisch.size(), 1u);
    EXPECT_FALSE(v.kritisch[0].anschlusszins);
    EXPECT_EQ(Urteil(v, v.kritisch[0]),
              "K ist bis 12.2041 bei jedem Anschlusszins bis 999,9999 % günstiger als B.");
}

TEST(Vergleich, RestschuldMitAufgelaufenenZinsen) {
    // Quarterly crediting: at the end of February the interest of January and
    // February is owed but not yet credited.
    Eingaben q = Darlehen(3.40, 10);
    q.wertstellung = Wertstellung::Quartal;
    const Tilgungsplan plan = BerechneTilgungsplan(q);
    const Vergleich v = Vergleiche({{"Q", {q}}, {"A", {Darlehen(3.40, 10)}}},
                                   Horizont(Horizontart::Monat, 2, 2027));
    const long double maerz = static_cast<long double>(plan.zeilen[1].Saldo) * 3.4L / 1200.0L;
    const std::int64_t aufgelaufen = plan.zeilen[2].Zinsen - std::llrint(maerz);
    EXPECT_EQ(v.angebote[0].restschuld, static_cast<Betrag>(plan.zeilen[1].Saldo + aufgelaufen));
    EXPECT_EQ(v.angebote[0].gezahlt, 2u * 142500u);
    EXPECT_GT(aufgelaufen, 0);
}

TEST(Vergleich, AbgelehntesAngebotBleibtStehen) {
    Eingaben zuKlein = Darlehen(3.40, 10);
    zuKlein.rueckzahlung = 800.0;
    const Vergleich v = Vergleiche(
        {{"A", {Darlehen(3.40, 10)}}, {"Z", {zuKlein}}, {"B", {Darlehen(3.70, 15)}}}, {});
    ASSERT_EQ(v.angebote.size(), 3u);
    EXPECT_TRUE(v.abgelehnt());
    EXPECT_TRUE(v.angebote[1].abgelehnt);
    EXPECT_EQ(v.angebote[1].meldung, "Der Rückzahlungsbetrag ist kleiner als die Zinsen");
    EXPECT_EQ(KennzahlText(v.angebote[1], Kennzahl::Kosten), "abgelehnt");
    for (const Kennzahl kennzahl : kKennzahlen) {
        EXPECT_FALSE(IstBester(v, kennzahl, 1));
    }
    // Only the pair of the two that were planned.
    ASSERT_EQ(v.kritisch.size(), 1u);
    EXPECT_EQ(v.kritisch[0].a, 0u);
    EXPECT_EQ(v.kritisch[0].b, 2u);
    EXPECT_EQ(Schlusssatz(v), "Bis 12.2036 ist A um 9.571,47 € günstiger als B.");
}

// A refused offer has no figures at its Zinsbindung's end: its loans choose
// no horizon.
TEST(Vergleich, AbgelehntesAngebotWaehltKeinenHorizont) {
    Eingaben kurz = Darlehen(3.40, 2);
    kurz.rueckzahlung = 800.0;
    Eingaben lang = Darlehen(3.40, 20);
    lang.rueckzahlung = 800.0;
    const std::vector<Angebot> angebote{
        {"A", {Darlehen(3.40, 10)}}, {"K", {kurz}}, {"L", {lang}}, {"B", {Darlehen(3.70, 15)}}};
    Vergleich v = Vergleiche(angebote, {});
    ASSERT_TRUE(v.angebote[1].abgelehnt);
    EXPECT_EQ(MonatsangabeAlsText(v.horizont.monat, v.horizont.jahr), "12.2036");
    v = Vergleiche(angebote, Horizont(Horizontart::Laengste));
    EXPECT_EQ(MonatsangabeAlsText(v.horizont.monat, v.horizont.jahr), "12.2041");
    // Without a Zinsbindung the longest plan that was made.
    Eingaben ohne = Darlehen(3.40, 0);
    ohne.zinsbindungJahre.reset();
    Eingaben ohneZuKlein = ohne;
    ohneZuKlein.rueckzahlung = 800.0;
    ohneZuKlein.anfangsJahr = 2040;
    v = Vergleiche({{"A", {ohne}}, {"Z", {ohneZuKlein}}}, {});
    const Tilgungsplan plan = BerechneTilgungsplan(ohne);
    EXPECT_EQ(v.horizont.monat, plan.zeilen.Letzte().Kalendermonat);
    EXPECT_EQ(v.horizont.jahr, plan.zeilen.Letzte().Kalenderjahr);
}

// A horizon before every offer's first month compares nothing: it is
// refused with the month it would need.
TEST(Vergleich, HorizontVorJedemAngebot) {
    Eingaben spaeter = Darlehen(3.70, 15);
    spaeter.anfangsJahr = 2028;
    const std::vector<Angebot> angebote{{"A", {Darlehen(3.40, 10)}}, {"S", {spaeter}}};
    EXPECT_EQ(PruefeHorizont(angebote, Horizont(Horizontart::Monat, 12, 2026)),
              "Der Horizont 12.2026 liegt vor dem ersten Monat jedes Angebots (01.2027); bis "
              "dahin ist nichts zu vergleichen");
    EXPECT_TRUE(PruefeHorizont(angebote, Horizont(Horizontart::Monat, 1, 2000)));
    for (const Vergleichsvorgaben& vorgaben :
         {Horizont(Horizontart::Monat, 1, 2027), Horizont(Horizontart::Monat, 6, 2027),
          Horizont(Horizontart::Kuerzeste), Horizont(Horizontart::Laengste)}) {
        EXPECT_EQ(PruefeHorizont(angebote, vorgaben), std::nullopt);
    }
}

TEST(Vergleich, NieGuenstigerUndGleicheAngebote) {
    // X pays so much interest in its ten years that even a free Anschluss
    // cannot bring it below B.
    const Vergleich v = Vergleiche({{"X", {Darlehen(5.5, 10)}}, {"B", {Darlehen(3.70, 15)}}}, {});
    ASSERT_EQ(v.kritisch.size(), 1u);
    EXPECT_EQ(v.kritisch[0].anschlusszins, 0);
    EXPECT_EQ(Urteil(v, v.kritisch[0]),
              "X ist bis 12.2041 bei keinem Anschlusszins günstiger als B.");
    EXPECT_GE(KostenBei({"X", {Darlehen(5.5, 10)}}, 12, 2041, 0.0),
              KostenBei({"B", {Darlehen(3.70, 15)}}, 12, 2041, std::nullopt));

    // The same offer twice: no pair to weigh, no winner.
    const Vergleich gleich =
        Vergleiche({{"A", {Darlehen(3.40, 10)}}, {"A2", {Darlehen(3.40, 10)}}}, {});
    EXPECT_TRUE(gleich.kritisch.empty());
    EXPECT_EQ(gleich.guenstigste, (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(Schlusssatz(gleich), "Bis 12.2036 sind A und A2 gleich günstig.");
    for (const Kennzahl kennzahl : {Kennzahl::Kosten, Kennzahl::Schuldenfrei}) {
        EXPECT_TRUE(IstBester(gleich, kennzahl, 0));
        EXPECT_TRUE(IstBester(gleich, kennzahl, 1));
    }
}

// One file twice, two files of one name, the window's current inputs again:
// every column, pair and verdict names one offer.
TEST(Vergleich, GleicheNamenWerdenUnterschieden) {
    const struct {
        std::vector<std::string> namen;
        std::vector<std::string> eindeutig;
    } faelle[] = {
        {{"A", "A"}, {"A", "A (2)"}},
        {{"A", "B", "A", "A"}, {"A", "B", "A (2)", "A (3)"}},
        {{"A", "A", "A (2)"}, {"A", "A (3)", "A (2)"}},
        {{"A (2)", "A", "A"}, {"A (2)", "A", "A (3)"}},
        {{"Aktuelle Eingaben", "Aktuelle Eingaben"},
         {"Aktuelle Eingaben", "Aktuelle Eingaben (2)"}},
        {{"A", "a"}, {"A", "a"}},
    };
    for (const auto& fall : faelle) {
        std::vector<Angebot> angebote;
        for (const std::string& name : fall.namen) {
            angebote.push_back({name, {Darlehen(3.40, 10)}});
        }
        const Vergleich v = Vergleiche(angebote, {});
        ASSERT_EQ(v.angebote.size(), fall.eindeutig.size());
        for (std::size_t i = 0; i < v.angebote.size(); ++i) {
            EXPECT_EQ(v.angebote[i].name, fall.eindeutig[i]) << i;
        }
    }

    // The cheaper of two offers of one name is the one it names.
    const Vergleich v =
        Vergleiche({{"Bank", {Darlehen(3.70, 15)}}, {"Bank", {Darlehen(3.40, 10)}}}, {});
    EXPECT_EQ(v.angebote[1].name, "Bank (2)");
    EXPECT_EQ(Schlusssatz(v), "Bis 12.2036 ist Bank (2) um 9.571,47 € günstiger als Bank.");
    ASSERT_EQ(v.kritisch.size(), 1u);
    EXPECT_EQ(
        Urteil(v, v.kritisch[0]),
        "Bank (2) ist bis 12.2041 günstiger als Bank, solange der Anschlusszins unter 4,7468 % "
        "liegt.");
}

TEST(Vergleich, AngebotAusZweiDarlehen) {
    Eingaben bank = Darlehen(3.40, 10);
    bank.vantorsumme = 200000.0;
    bank.rueckzahlung = 950.0;
    Eingaben zweites = Darlehen(2.50, 15);
    zweites.vantorsumme = 100000.0;
    zweites.rueckzahlung = 475.0;
    zweites.anfangsMonat = 7;
    const Angebot beide{"D", {bank, zweites}};
    const std::vector<Angebot> angebote{beide, {"B", {Darlehen(3.70, 15)}}};

    for (const auto& [monat, jahr] :
         {std::pair{3, 2027}, std::pair{12, 2036}, std::pair{6, 2090}}) {
        const Vergleichsvorgaben h = Horizont(Horizontart::Monat, monat, jahr);
        const Angebotszahlen d = Vergleiche(angebote, h).angebote[0];
        const Angebotszahlen eins = Vergleiche({{"1", {bank}}, {"B", {bank}}}, h).angebote[0];
        const Angebotszahlen zwei = Vergleiche({{"2", {zweites}}, {"B", {zweites}}}, h).angebote[0];
        EXPECT_EQ(d.restschuld, eins.restschuld + zwei.restschuld) << jahr;
        EXPECT_EQ(d.gezahlt, eins.gezahlt + zwei.gezahlt) << jahr;
        EXPECT_EQ(d.kosten, eins.kosten + zwei.kosten) << jahr;
        EXPECT_EQ(d.zinsenGesamt, eins.zinsenGesamt + zwei.zinsenGesamt);
        EXPECT_EQ(d.gesamtbetrag, eins.gesamtbetrag + zwei.gesamtbetrag);
        // The first month is the bank's alone; the loan starting later is not in it.
        EXPECT_EQ(d.rateErsterMonat, 95000u);
        ASSERT_TRUE(d.schuldenfrei && zwei.schuldenfrei);
        EXPECT_EQ(d.schuldenfrei->jahr, std::max(eins.schuldenfrei->jahr, zwei.schuldenfrei->jahr));
    }

    // D's shortest Zinsbindung (the bank's) ends first; its kritischer
    // Anschlusszins holds exactly, the second loan's Zinsbindung running on.
    const Vergleich v = Vergleiche(angebote, {});
    EXPECT_EQ(MonatsangabeAlsText(v.horizont.monat, v.horizont.jahr), "12.2036");
    ASSERT_EQ(v.kritisch.size(), 1u);
    ASSERT_TRUE(v.kritisch[0].anschlusszins);
    const int k = *v.kritisch[0].anschlusszins;
    const std::int64_t kostenB = KostenBei(angebote[1], 12, 2041, std::nullopt);
    EXPECT_GE(KostenBei(beide, 12, 2041, k / 10000.0), kostenB);
    EXPECT_LT(KostenBei(beide, 12, 2041, (k - 1) / 10000.0), kostenB);
}

TEST(Vergleich, HorizontOhneZinsbindungUndLaengste) {
    Eingaben ohne = Darlehen(3.40, 10);
    ohne.zinsbindungJahre.reset();
    const Tilgungsplan plan = BerechneTilgungsplan(ohne);
    Vergleich v = Vergleiche({{"O", {ohne}}, {"P", {ohne}}}, {});
    EXPECT_EQ(v.horizont.monat, plan.zeilen.Letzte().Kalendermonat);
    EXPECT_EQ(v.horizont.jahr, plan.zeilen.Letzte().Kalenderjahr);
    EXPECT_TRUE(v.kritisch.empty());

    v = Vergleiche(Beispiel(), Horizont(Horizontart::Laengste));
    EXPECT_EQ(MonatsangabeAlsText(v.horizont.monat, v.horizont.jahr), "12.2041");
}

TEST(Schwellensuche, TrifftDieKleinsteSchwelle) {
    struct Fall {
        const char* name;
        std::function<long double(int)> f;
    };
    const auto unendlich = std::numeric_limits<long double>::infinity();
    const Fall faelle[] = {
        {"gerade", [](int k) { return 3.0L * k - 1000.0L; }},
        {"Stufen", [](int k) { return static_cast<long double>(k / 7 - 40); }},
        {"gekruemmt", [](int k) { return static_cast<long double>(k) * k / 50.0L - 4000.0L; }},
        {"nie", [](int) { return 5.0L; }},
        {"immer", [](int) { return -5.0L; }},
        {"Null bei 0", [](int k) { return static_cast<long double>(k); }},
        {"unendlich oben", [&](int k) { return k > 600 ? unendlich : k - 590.0L; }},
        {"nur unendlich", [&](int k) { return k >= 321 ? unendlich : -1.0L; }},
    };
    for (const Fall& fall : faelle) {
        std::optional<int> erwartet;
        for (int k = 0; k <= 1000 && !erwartet; ++k) {
            if (fall.f(k) >= 0.0L) {
                erwartet = k;
            }
        }
        for (const int start : {0, 333, 1000}) {
            EXPECT_EQ(KleinsteSchwelle(1000, start, 100, fall.f), erwartet)
                << fall.name << " ab " << start;
        }
    }
}

TEST(Schwellensuche, WenigeSchritteAufEinerGeraden) {
    // Costs in cents rise by about a euro per 0,0001 %: a few plans, not 24.
    int aufrufe = 0;
    const auto f = [&aufrufe](int k) {
        ++aufrufe;
        return std::floor(static_cast<long double>(k) * 1.37L) - 65000.0L;
    };
    EXPECT_EQ(KleinsteSchwelle(kHoechsterAnschlusszins, 34000, 10000, f), 47446);
    EXPECT_LE(aufrufe, 6);
}

TEST(Vergleich, PlanNachMonatenAbgeschnitten) {
    // At 30 % after the Zinsbindung the debt grows past every amount a plan
    // may hold, decades later; the first 15 years are still a plan.
    Eingaben teuer = Darlehen(3.40, 10);
    teuer.anschlusszins = 30.0;
    EXPECT_EQ(BerechneTilgungsplan(teuer).ablehnung, Ablehnung::SaldoZuGross);

    Tilgungsplan kurz;
    BerechneTilgungsplan(teuer, kurz, 180);
    ASSERT_FALSE(kurz.abgelehnt());
    ASSERT_EQ(kurz.Monate(), 180);
    ASSERT_TRUE(kurz.zinsbindung);
    const Tilgungsplan ganz = BerechneTilgungsplan(Darlehen(3.40, 10));
    EXPECT_EQ(kurz.zinsbindung->restschuld, ganz.zinsbindung->restschuld);
    for (int z = 0; z < 120; ++z) {
        EXPECT_EQ(kurz.zeilen[z].Saldo, ganz.zeilen[z].Saldo) << z;
        EXPECT_EQ(kurz.zeilen[z].Rueckzahlung, ganz.zeilen[z].Rueckzahlung) << z;
    }
    EXPECT_GT(kurz.zeilen.Letzte().Saldo, kurz.zeilen[119].Saldo);

    // Cut inside the Zinsbindung: no figures of a period that has not ended.
    BerechneTilgungsplan(teuer, kurz, 60);
    EXPECT_EQ(kurz.Monate(), 60);
    EXPECT_FALSE(kurz.zinsbindung);
}

// Costs count at the horizon: the payout is lower by Disagio and fee, the
// account fee is paid every month. A grant is not paid by the borrower: in
// its own month it lowers the Restschuld, and so the Kosten, by itself.
TEST(Vergleich, KostenUndZuschuss) {
    const Eingaben ohne = Darlehen(3.40, 10);
    Eingaben mitKosten = ohne;
    mitKosten.disagio = 2.0;                // 6.000,00 €
    mitKosten.bearbeitungsentgelt = 500.0;  // 500,00 €
    mitKosten.kontofuehrung = 5.0;          // 24 months: 120,00 €
    const Vergleichsvorgaben h = Horizont(Horizontart::Monat, 12, 2028);
    const Vergleich v = Vergleiche({{"O", {ohne}}, {"K", {mitKosten}}}, h);
    const Angebotszahlen& o = v.angebote[0];
    const Angebotszahlen& k = v.angebote[1];
    EXPECT_EQ(k.restschuld, o.restschuld);
    EXPECT_EQ(k.gezahlt, o.gezahlt + 12000u);
    EXPECT_EQ(k.kosten, o.kosten + 600000 + 50000 + 12000);
    ASSERT_TRUE(o.effektivzinsPangv && k.effektivzinsPangv);
    EXPECT_GT(*k.effektivzinsPangv, *o.effektivzinsPangv);

    Eingaben mitZuschuss = ohne;
    mitZuschuss.zuschuss = Tilgungszuschuss{12, 2028, 10000.0};
    const Vergleich z = Vergleiche({{"O", {ohne}}, {"Z", {mitZuschuss}}}, h);
    EXPECT_EQ(z.angebote[1].gezahlt, z.angebote[0].gezahlt);
    EXPECT_EQ(z.angebote[1].restschuld + 1000000u, z.angebote[0].restschuld);
    EXPECT_EQ(z.angebote[1].kosten + 1000000, z.angebote[0].kosten);
}
