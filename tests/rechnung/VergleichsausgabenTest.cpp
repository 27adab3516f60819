// What a comparison says about itself: the verdicts (never "cheaper" where
// the offer is not), the warning on different payouts, the inputs compared,
// and the CSV as a spreadsheet reads it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Testdarlehen.h"
#include "rechnung/Vergleich.h"
#include "rechnung/VergleichCsv.h"
#include "rechnung/Vergleichstexte.h"

using namespace vantor;

namespace {

// 300.000 €, 1.425 €/Monat, monthly crediting, Ultimo, from 01.2027.
Eingaben Darlehen(double zins, int zinsbindung) {
    return testhilfen::Angebotsdarlehen(zins, zinsbindung);
}

Eingaben MitAnschlusszins(Eingaben e, double zins) {
    e.anschlusszins = zins;
    return e;
}

Vergleichsvorgaben Geteilt(std::optional<double> anschlusszins) {
    Vergleichsvorgaben v;
    v.anschlusszins = anschlusszins;
    return v;
}

// The costs of an offer at the end of a month, from whole plans.
std::int64_t KostenBis(const Angebot& angebot, int monat, int jahr,
                       std::optional<double> anschlusszins) {
    Vergleichsvorgaben v = Geteilt(anschlusszins);
    v.horizont = Horizontart::Monat;
    v.monat = {monat, jahr};
    return Vergleiche({angebot, angebot}, v).angebote[0].kosten;
}

}  // namespace

// Each verdict against the costs it rests on: "ist bis … günstiger" only
// below the threshold, and where the Anschlusszins the offers assume lies at
// or above it, the verdict says that the offer is dearer with it.
TEST(Vergleichsurteil, SagtNieGuenstigerWoEsTeurerIst) {
    struct Fall {
        const char* was;
        std::vector<Angebot> angebote;
        std::optional<double> geteilt;
        std::string urteil;
        bool teurerMitAnnahme;  // a is dearer at `bis` with the offers' own Anschlusszins
        bool teurerAmHorizont;  // a is dearer at the horizon, the end of its Zinsbindung
    };
    const std::vector<Fall> faelle{
        {"cheaper with its own assumption",
         {{"A", {Darlehen(3.40, 10)}}, {"B", {Darlehen(3.70, 15)}}},
         std::nullopt,
         "A ist bis 12.2041 günstiger als B, solange der Anschlusszins unter 4,7468 % liegt.",
         false,
         false},
        // The threshold does not move with a shared Anschlusszins; above it A
        // is dearer, and the verdict must not read as if it were cheaper.
        {"dearer with the shared assumption",
         {{"A", {Darlehen(3.40, 10)}}, {"B", {Darlehen(3.70, 15)}}},
         5.0,
         "A ist bis 12.2041 günstiger als B, solange der Anschlusszins unter 4,7468 % liegt; "
         "mit dem oben genannten Anschlusszins ist A bis dahin um 2.881,35 € teurer.",
         true,
         false},
        // Dearer at the end of its own Zinsbindung (the horizon), cheaper by
        // B's end with the low Anschlusszins it names.
        {"dearer at the horizon, cheaper at B's end",
         {{"C", {MitAnschlusszins(Darlehen(3.40, 10), 1.0)}}, {"B", {Darlehen(3.30, 15)}}},
         std::nullopt,
         "C ist bis 12.2041 günstiger als B, solange der Anschlusszins unter 2,9454 % liegt.",
         false,
         true},
        {"dearer at both ends",
         {{"C", {Darlehen(3.40, 10)}}, {"B", {Darlehen(3.30, 15)}}},
         std::nullopt,
         "C ist bis 12.2041 günstiger als B, solange der Anschlusszins unter 2,9454 % liegt; "
         "mit dem oben genannten Anschlusszins ist C bis dahin um 4.730,66 € teurer.",
         true,
         true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        const Vergleich v = Vergleiche(fall.angebote, Geteilt(fall.geteilt));
        ASSERT_EQ(v.kritisch.size(), 1u);
        const KritischerAnschlusszins& k = v.kritisch[0];
        EXPECT_EQ(Urteil(v, k), fall.urteil);
        EXPECT_EQ(v.angebote[k.a].kosten > v.angebote[k.b].kosten, fall.teurerAmHorizont);
        const Angebot& a = fall.angebote[k.a];
        const Angebot& b = fall.angebote[k.b];
        const std::int64_t mitAnnahme = KostenBis(a, k.bis.monat, k.bis.jahr, fall.geteilt) -
                                        KostenBis(b, k.bis.monat, k.bis.jahr, fall.geteilt);
        EXPECT_EQ(k.differenz, mitAnnahme);
        EXPECT_EQ(mitAnnahme >= 0, fall.teurerMitAnnahme);
        // Below the threshold a is cheaper at `bis`, at it not.
        ASSERT_TRUE(k.anschlusszins && *k.anschlusszins > 0);
        const std::int64_t kostenB = KostenBis(b, k.bis.monat, k.bis.jahr, std::nullopt);
        EXPECT_LT(KostenBis(a, k.bis.monat, k.bis.jahr, (*k.anschlusszins - 1) / 10000.0), kostenB);
        EXPECT_GE(KostenBis(a, k.bis.monat, k.bis.jahr, *k.anschlusszins / 10000.0), kostenB);
    }
}

TEST(Vergleichsausgaben, WarnungBeiVerschiedenenAuszahlungen) {
    Eingaben mitKosten = Darlehen(3.40, 10);
    mitKosten.disagio = 1.5;                // 4.500,00 €
    mitKosten.bearbeitungsentgelt = 500.0;  // 500,00 €
    Eingaben zweites = Darlehen(2.0, 10);
    zweites.vantorsumme = 50000.0;
    struct Fall {
        const char* was;
        std::vector<Angebot> angebote;
        std::string warnung;
    };
    const std::vector<Fall> faelle{
        {"same payouts", {{"A", {Darlehen(3.40, 10)}}, {"B", {Darlehen(3.70, 15)}}}, ""},
        {"costs lower one payout",
         {{"A", {Darlehen(3.40, 10)}}, {"B", {mitKosten}}, {"C", {Darlehen(3.70, 15)}}},
         "Die Angebote zahlen unterschiedlich viel aus: A 300.000,00 €, B 295.000,00 €, "
         "C 300.000,00 €."},
        {"a second loan adds to the payout",
         {{"A", {Darlehen(3.40, 10)}}, {"Zwei", {Darlehen(3.40, 10), zweites}}},
         "Die Angebote zahlen unterschiedlich viel aus: A 300.000,00 €, Zwei 350.000,00 €."},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        const Vergleich v = Vergleiche(fall.angebote, {});
        EXPECT_EQ(AuszahlungsWarnung(v), fall.warnung);
        const std::string csv = VergleichAlsCsv(v);
        EXPECT_EQ(csv.find("Die Angebote zahlen") != std::string::npos, !fall.warnung.empty())
            << csv;
    }
}

// An offer paid out in parts: every output says that the rate by PAngV
// leaves its Bauphase out; offers without one say nothing of it.
TEST(Vergleichsausgaben, HinweisAufDieBauphase) {
    Eingaben neubau = Darlehen(3.40, 10);
    neubau.zusage = Tagesdatum{2026, 2, 1};
    neubau.auszahlungen = {{{2026, 3, 1}, 100000.0}, {{2026, 9, 1}, 200000.0}};
    const Vergleich ohne =
        Vergleiche({{"A", {Darlehen(3.40, 10)}}, {"B", {Darlehen(3.7, 15)}}}, {});
    EXPECT_TRUE(Vergleichshinweise(ohne).empty());
    const Vergleich mit = Vergleiche({{"A", {neubau}}, {"B", {Darlehen(3.7, 15)}}}, {});
    EXPECT_EQ(Vergleichshinweise(mit),
              std::vector<std::string>{"Der Effektivzins (PAngV) lässt die Bauphase außer Acht."});
    EXPECT_NE(VergleichAlsCsv(mit).find("lässt die Bauphase außer Acht"), std::string::npos);
}

TEST(Vergleichsausgaben, EingabenJeDarlehen) {
    Eingaben kfw = Darlehen(2.5, 10);
    kfw.bezeichnung = "KfW";
    kfw.vantorsumme = 100000.0;
    kfw.tilgungssatz = 2.0;
    kfw.tilgungsfreieJahre = 2;
    kfw.zuschuss = Tilgungszuschuss{12, 2028, 15000.0};
    kfw.kontofuehrung = 2.5;
    Eingaben bank = Darlehen(3.6, 15);
    bank.bezeichnung = "Bank";
    bank.disagio = 1.5;
    bank.bearbeitungsentgelt = 500.0;
    Eingaben ohne = Darlehen(3.4, 10);
    ohne.zinsbindungJahre.reset();
    ohne.laufzeitJahre = 25;
    const Vergleich v =
        Vergleiche({{"Haus", {bank, kfw}}, {"Frei", {ohne}}, {"Eins", {Darlehen(3.7, 15)}}}, {});
    const Eingabentabelle t = Eingabenliste(v);
    using Z = std::vector<std::string>;
    EXPECT_EQ(t.zeilen, (Z{"Betrag [€]", "Sollzins [%]", "Zinsbindung [Jahre]", "Rate oder Tilgung",
                           "Disagio [%]", "Bearbeitungsentgelt [€]", "Kontoführung [€/Monat]",
                           "Tilgungsfreie Jahre", "Zuschuss", "Anschlusszins"}));
    // An offer of one unnamed loan is named alone; every other loan with its offer.
    EXPECT_EQ(t.spalten, (Z{"Haus: Bank", "Haus: KfW", "Frei", "Eins"}));
    EXPECT_EQ(t.werte, (std::vector<Z>{
                           Z{"300.000,00", "3,6000", "15", "Rate 1.425,00 €", "1,50", "500,00",
                             "0,00", "0", "keiner", "angenommen: wie Sollzins"},
                           Z{"100.000,00", "2,5000", "10", "Tilgung 2,0000 %", "0,00", "0,00",
                             "2,50", "2", "15.000,00 € im 12.2028", "angenommen: wie Sollzins"},
                           Z{"300.000,00", "3,4000", "keine", "Laufzeit 25 Jahre", "0,00", "0,00",
                             "0,00", "0", "keiner", "keine Zinsbindung"},
                           Z{"300.000,00", "3,7000", "15", "Rate 1.425,00 €", "0,00", "0,00",
                             "0,00", "0", "keiner", "angenommen: wie Sollzins"},
                       }));
    // A shared Anschlusszins stands in every loan with a Zinsbindung.
    Vergleichsvorgaben geteilt;
    geteilt.anschlusszins = 4.5;
    const Eingabentabelle g =
        Eingabenliste(Vergleiche({{"Haus", {bank, kfw}}, {"Frei", {ohne}}}, geteilt));
    EXPECT_EQ(g.werte[0].back(), "4,50 %");
    EXPECT_EQ(g.werte[1].back(), "4,50 %");
    EXPECT_EQ(g.werte[2].back(), "keine Zinsbindung");
}

TEST(Vergleichsausgaben, CsvSagtWasVerglichenWurde) {
    Vergleichsvorgaben vorgaben = Geteilt(4.25);
    vorgaben.stand = Kalendertag{3, 2, 2027};
    const Vergleich v =
        Vergleiche({{"A", {Darlehen(3.40, 10)}}, {"B", {Darlehen(3.70, 15)}}}, vorgaben);
    const std::string csv = VergleichAlsCsv(v);
    // The byte-order mark first, then the header as before.
    EXPECT_EQ(csv.substr(0, 3 + 25), "\xEF\xBB\xBFKennzahl;A;B;Bester Wert\n");
    for (const char* zeile : {
             // Paid up to H ranks nothing: no best value.
             "\nGezahlt bis H;171.000,00;171.000,00;\n",
             "\n\nEingabe;A;B\nBetrag [€];300.000,00;300.000,00\nSollzins [%];3,4000;3,7000\n",
             "\nRate oder Tilgung;Rate 1.425,00 €;Rate 1.425,00 €\n",
             "\nZuschuss;keiner;keiner\nAnschlusszins;4,25 %;4,25 %\n",
             "\nA;B;12.2041;4,7468;A ist bis 12.2041 günstiger als B, solange der Anschlusszins "
             "unter 4,7468 % liegt.\n",
             "\nAnschlusszins für alle Angebote: 4,2500 %\n",
             "\nStand: 03.02.2027\n",
         }) {
        EXPECT_NE(csv.find(zeile), std::string::npos) << zeile << "\n" << csv;
    }
    // Without a date or a shared Anschlusszins neither line.
    const std::string ohne =
        VergleichAlsCsv(Vergleiche({{"A", {Darlehen(3.40, 10)}}, {"B", {Darlehen(3.70, 15)}}}, {}));
    EXPECT_EQ(ohne.find("Stand:"), std::string::npos);
    EXPECT_EQ(ohne.find("für alle"), std::string::npos);
}
