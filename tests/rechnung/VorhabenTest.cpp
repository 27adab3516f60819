// The purchase behind a financing and the household that carries it: the
// law's tables and a few cases worked out by hand.
#include <gtest/gtest.h>

#include "Testdarlehen.h"
#include "rechnung/HoechsteBelastung.h"
#include "rechnung/Monatsnummer.h"
#include "rechnung/Rechnung.h"
#include "rechnung/Szenario.h"
#include "rechnung/Tilgungsplan.h"
#include "rechnung/Vorhabensfelder.h"
#include "rechnung/Vorhabensrechnung.h"

using namespace vantor;

namespace {

// Betrag counts cents here, so Euro(935) is 93500 and an amount that ends in cents has to be
// written out.
constexpr Betrag Euro(Betrag euro) {
    return euro * 100;
}

// The values are in cents and the fees in whole euros. Most neighbouring pairs stand on the two
// sides of a step: exactly 500,00 € still costs 15 €, one cent more costs 19 €. The last value,
// 6000000000, needs more than 32 bits.
TEST(VorhabenTest, TabelleBFolgtDenStufenDesGesetzes) {
    const std::pair<Betrag, Betrag> faelle[] = {
        {0, 15},           {50000, 15},         {50001, 19},         {200000, 27},
        {1000000, 75},     {2500000, 115},      {5000000, 165},      {20000000, 435},
        {48000000, 935},   {50000000, 935},     {50000001, 1015},    {100000000, 1735},
        {500000000, 8135}, {3000000000, 22985}, {3000000001, 23105}, {6000000000, 26585},
    };
    for (const auto& [wert, gebuehr] : faelle) {
        EXPECT_EQ(TabelleB(wert), Euro(gebuehr)) << wert;
    }
}

// The factor is given in tenths: 20 on 935 € is 2,0 × 935 = 1.870 €, and 5 is half the table's
// value, 467,50 €.
TEST(VorhabenTest, GebuehrIstFaktorMalTabellenwertMindestens15Euro) {
    EXPECT_EQ(Gebuehr(20, Euro(935)), 187000U);
    EXPECT_EQ(Gebuehr(5, Euro(935)), 46750U);
    EXPECT_EQ(Gebuehr(5, Euro(15)), 1500U);  // 7,50 € lifted to the least fee
    // 19 % USt, a half cent rounded up.
    EXPECT_EQ(Umsatzsteuer(359000), 68210U);
    // 2,50 € × 19 % is 47,5 cents and becomes 48. The amount before it comes out even at 68210, so
    // the rounding shows here alone.
    EXPECT_EQ(Umsatzsteuer(250), 48U);
}

TEST(VorhabenTest, GrunderwerbsteuerNachMonatDesKaufvertrags) {
    struct Fall {
        Bundesland land;
        int jahr, monat;
        // In ten-thousandths of a percent, 45000 being 4,5 %; empty where no rate is known for the
        // month, as for December 2019.
        std::optional<Satz> satz;
    };
    const Fall faelle[] = {
        {Bundesland::HH, 2022, 12, 45000}, {Bundesland::HH, 2023, 1, 55000},
        {Bundesland::SN, 2022, 12, 35000}, {Bundesland::SN, 2023, 1, 55000},
        {Bundesland::TH, 2023, 12, 65000}, {Bundesland::TH, 2024, 1, 50000},
        {Bundesland::HB, 2025, 6, 50000},  {Bundesland::HB, 2025, 7, 55000},
        {Bundesland::NW, 2020, 1, 65000},  {Bundesland::NW, 2019, 12, std::nullopt},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Grunderwerbsteuersatz(f.land, Monatsnummer(f.jahr, f.monat)), f.satz)
            << Kuerzel(f.land) << " " << f.monat << "." << f.jahr;
    }
    // Down to the full euro: 300.000,99 € × 4,5 % = 13.500,04455 €.
    EXPECT_EQ(Grunderwerbsteuer(30000099, 45000), Euro(13500));
    EXPECT_EQ(Grunderwerbsteuer(30000099, 55000), Euro(16500));
    // 123.456,78 € × 6,5 % = 8.024,69 €, which is cut to 8.024 €; rounding to the nearest euro
    // would give 8.025 €.
    EXPECT_EQ(Grunderwerbsteuer(12345678, 65000), Euro(8024));
}

// The figures below rest on these 2 %: 300.000 € at 3,6 % pay 300.000 × 5,6 ÷ 1200 = 1.400 € a
// month. A test that wants a fixed rate has to reset the Tilgungssatz first.
Eingaben Darlehen(double summe, double zins) {
    Eingaben e = testhilfen::MonatlichAb2027(summe, zins);
    e.tilgungssatz = 2.0;
    return e;
}

// 480.000 € in Nordrhein-Westfalen, 3,57 % Makler, 100.000 € Eigenkapital,
// a bank loan of 300.000 € and a KfW loan of 100.000 €.
Vorhaben HausInNrw() {
    Vorhaben v;
    v.kaufpreis = Euro(480000);
    v.bundesland = Bundesland::NW;
    v.makler = 35700;
    v.eigenkapital = Euro(100000);
    return v;
}

TEST(VorhabenTest, KaufnebenkostenVonHandGerechnet) {
    // The price is passed beside the Vorhaben, so other prices can be tried on the same one. 65000
    // is the tax of 6,5 %, and the last amount is what the Grundschuld's fees are taken on.
    const Kaufkosten k = BerechneKaufkosten(HausInNrw(), Euro(480000), 65000, Euro(400000));
    EXPECT_EQ(k.grunderwerbsteuer, Euro(31200));
    // Notar: 1.870 + 467,50 + 467,50 on 935 €, 785 € on the Grundschuld; 19 % USt.
    ASSERT_EQ(k.posten.size(), 7U);
    EXPECT_EQ(k.posten[3].kv, "21200");
    EXPECT_EQ(k.posten[3].gebuehr, Euro(785));
    EXPECT_EQ(k.umsatzsteuer, 68210U);
    // 3.590 € of fees plus 682,10 € USt; the Grundbuch's fees are added up without USt.
    EXPECT_EQ(k.notar, 427210U);
    EXPECT_EQ(k.grundbuch, 218750U);  // 935 + 467,50 + 785
    EXPECT_EQ(k.makler, Euro(17136));
    // 31.200 + 4.272,10 + 2.187,50 + 17.136 €. Added to the price this makes 534.795,60 €, and
    // less the 100.000 € Eigenkapital it leaves the Bedarf.
    EXPECT_EQ(k.nebenkosten, 5479560U);
    EXPECT_EQ(k.gesamtkosten, 53479560U);
    EXPECT_EQ(k.bedarf, 43479560);

    // A flat rate for notary and Grundbuch leaves no items.
    Vorhaben pauschal = HausInNrw();
    pauschal.notarProzent = 15000;
    const Kaufkosten p = BerechneKaufkosten(pauschal, Euro(480000), 65000, Euro(400000));
    EXPECT_TRUE(p.posten.empty());
    // 1,5 % of 480.000 €. The flat amount is booked under notar as a whole and grundbuch stays 0,
    // so the sum of the two counts it once.
    EXPECT_EQ(p.notar, Euro(7200));
    EXPECT_EQ(p.grundbuch, 0U);
}

TEST(VorhabenTest, DeckungUndHaushaltEinerFinanzierung) {
    Vorhaben v = HausInNrw();
    v.einkommen = Euro(4500);
    v.weitereEinnahmen = Euro(250);
    v.kinder = 1;
    v.wohnnebenkosten = Euro(350);
    const std::vector<Eingaben> darlehen{Darlehen(300000.0, 3.6), Darlehen(100000.0, 2.5)};
    Rechenstand stand;
    Rechne(darlehen, v, stand);
    const Vorhabensstand& s = stand.vorhaben;
    ASSERT_TRUE(s.kosten && s.deckung && s.haushalt);
    EXPECT_EQ(s.deckung->auszahlungen, Euro(400000));
    EXPECT_EQ(s.deckung->deckung, -3479560);  // a Finanzierungslücke
    // 400.000 ÷ 480.000 = 83,33 %, measured against the price alone and not against the price with
    // its Nebenkosten.
    EXPECT_EQ(s.deckung->beleihungsauslaufHundertstel, 8333U);

    const Haushalt& h = *s.haushalt;
    EXPECT_EQ(h.einnahmen, Euro(4750));
    EXPECT_EQ(h.lebenshaltung, Euro(1400));  // 850 + 300 + 250
    // 4.750 − 1.400 − 350 €: what the household has left before it pays a loan's rate.
    EXPECT_EQ(h.ueberschuss, 300000);
    EXPECT_EQ(h.tragbareRate, 166250);  // 35 % of the Einnahmen
    // 300.000 € at 3,6 % + 2 % and 100.000 € at 2,5 % + 2 % together.
    ASSERT_TRUE(h.hoechsteBelastung);
    EXPECT_EQ(h.hoechsteBelastung->betrag, 140000U + 37500U);
    EXPECT_EQ(h.hoechsteBelastung->monat, Monatsnummer(2027, 1));
    // 1.775 € exceed the tragbare Rate of 1.662,50 €. The Überschuss of 3.000 € would cover them,
    // so the quota decides here.
    EXPECT_EQ(h.tragbar, false);
    // 1.662,50 € at 3,6 % + 2 %: 356.251 € give 1.662,5047 €, 356.252 € 1.662,51 €.
    EXPECT_EQ(h.maxDarlehen, Euro(356251));
    ASSERT_TRUE(h.maxKaufpreis);
    const Betrag k = *h.maxKaufpreis;
    const auto bedarf = [&](Betrag kaufpreis) {
        return BerechneKaufkosten(v, kaufpreis, 65000, *h.maxDarlehen).bedarf;
    };
    // The price is pinned from both sides instead of by a fixed figure: its own Bedarf fits the
    // largest loan, and that of a price 100 cents higher does not.
    EXPECT_LE(bedarf(k), static_cast<Vorzeichenbetrag>(*h.maxDarlehen));
    EXPECT_GT(bedarf(k + 100), static_cast<Vorzeichenbetrag>(*h.maxDarlehen));
}

TEST(VorhabenTest, MaximalesDarlehenUndMaximalerKaufpreis) {
    // 1.500 € at 4 % + 1 %: 360.001 € give 1.500,004… €, 360.002 € 1.500,01 €.
    EXPECT_EQ(MaximalesDarlehen(150000, 4.0, 1.0), Euro(360001));
    // A rate below zero carries no loan, and the answer is 0 instead of a negative or wrapped
    // amount.
    EXPECT_EQ(MaximalesDarlehen(-1, 4.0, 1.0), 0U);

    // 5 % tax, 2 % notary, no Eigenkapital: 93.458 + 4.672 + 1.869,16 =
    // 99.999,16 €; one euro more passes 100.000 €.
    Vorhaben v;
    v.notarProzent = 20000;
    // One euro more gives 93.459 + 4.672 + 1.869,18 = 100.000,18 €, with the tax still cut to
    // 4.672 €.
    EXPECT_EQ(MaximalerKaufpreis(v, 50000, Euro(100000)), Euro(93458));
}

TEST(VorhabenTest, HoechsteBelastungOhneSondertilgungMitKontofuehrung) {
    Eingaben e = Darlehen(100000.0, 5.0);
    e.tilgungssatz.reset();
    e.rueckzahlung = 1000.0;
    e.zinsbindungJahre = 1;
    e.anschlussrate = 1200.0;
    // Were this payment of June 2027 counted, its month would come out highest, far above the
    // 1.205 € of January 2028, which are the Anschlussrate and the fee of 5 €.
    e.sondertilgungen = {{6, 2027, 5000.0}};
    e.kontofuehrung = 5.0;
    const std::vector<Eingaben> darlehen{e};
    const HoechsteBelastung h = ErmittleHoechsteBelastung(Rechne(darlehen));
    EXPECT_EQ(h.betrag, 120500U);
    EXPECT_EQ(h.monat, Monatsnummer(2028, 1));
}

TEST(VorhabenTest, PruefungNenntDenSchluessel) {
    const Eingaben erstes = Darlehen(100000.0, 3.0);
    Vorhaben v;
    v.kaufpreis = Euro(300000);
    EXPECT_EQ(PruefeVorhaben(v, erstes)->schluessel, "bundesland");
    v.bundesland = Bundesland::BY;
    EXPECT_FALSE(PruefeVorhaben(v, erstes));
    v.kaufdatum = Monatsnummer(2019, 12);
    EXPECT_EQ(PruefeVorhaben(v, erstes)->schluessel, "kaufdatum");
    // With a tax rate given, here 3,5 %, no rate has to be known for the month, so the date
    // refused above passes.
    v.grunderwerbsteuer = 35000;
    EXPECT_FALSE(PruefeVorhaben(v, erstes));
}

TEST(VorhabenTest, FelderLesenNurWasErlaubtIst) {
    // Each call starts from a fresh Vorhaben, so no value carries over. The key must name an
    // existing field, as the lookup's result is dereferenced at once.
    const auto liest = [](std::string_view schluessel, std::string_view text) {
        Vorhaben v;
        return SetzeVorhabenswert(v, *VorhabensfeldNamens(schluessel), text);
    };
    EXPECT_TRUE(liest("makler", "10"));
    EXPECT_FALSE(liest("makler", "10.0001"));
    EXPECT_FALSE(liest("kaufpreis", "0"));
    EXPECT_FALSE(liest("eigenkapital", "-1"));
    EXPECT_FALSE(liest("erwachsene", "0"));
    EXPECT_FALSE(liest("erwachsene", "10"));
    EXPECT_TRUE(liest("kinder", "19"));
    EXPECT_FALSE(liest("kinder", "20"));
    EXPECT_FALSE(liest("bundesland", "XY"));
    EXPECT_TRUE(liest("notar", "gnotkg"));
    EXPECT_FALSE(liest("belastungsquote", "0"));

    // What is written reads back.
    Vorhaben v = HausInNrw();
    v.kaufdatum = Monatsnummer(2027, 1);
    v.notarProzent = 15000;
    v.erwachsene = 1;
    Vorhaben gelesen;
    for (const Vorhabensfeld& feld : AlleVorhabensfelder()) {
        // A field without a text is skipped and keeps its default in gelesen, so the comparison at
        // the end also fails when a value set above was not written.
        if (const auto text = VorhabenswertAlsText(v, feld)) {
            EXPECT_TRUE(SetzeVorhabenswert(gelesen, feld, *text)) << feld.schluessel;
        }
    }
    EXPECT_EQ(gelesen, v);
}

}  // namespace

namespace {

// Writes loan and Vorhaben to one text and reads both back. The loan read differs from the one
// written, as reading fills in the rate that follows from its Tilgungssatz.
TEST(VorhabenTest, SzenarioBehaeltDasVorhaben) {
    Vorhaben v = HausInNrw();
    v.kaufdatum = Monatsnummer(2026, 11);
    v.einkommen = Euro(4500);
    v.kinder = 2;
    v.notarProzent = 20000;
    const std::vector<Eingaben> darlehen{Darlehen(300000.0, 3.6)};
    const std::string text = SchreibeFinanzierung(darlehen, v);
    EXPECT_NE(text.find("\"vantor\": 3"), std::string::npos) << text;
    const Szenarioergebnisse gelesen = LeseSzenarioinhalt(text, Eingaben{});
    ASSERT_TRUE(gelesen) << gelesen.Grund();
    EXPECT_EQ(gelesen->vorhaben, v);
    Eingaben erwartet = darlehen.front();
    SetzeVorgegebeneRate(erwartet);  // as every reader of a Tilgungssatz does
    EXPECT_EQ(gelesen->darlehen, std::vector{erwartet});
    // Without a Vorhaben the file stays what it was.
    EXPECT_EQ(SchreibeFinanzierung(darlehen, Vorhaben{}), SchreibeFinanzierung(darlehen));
}

}  // namespace
