// The comparison of offers: figures at the horizon, the kritischer
// Anschlusszins and the sentences, in exact cents and texts.
#include <gtest/gtest.h>

#include "rechnung/Schwellensuche.h"
#include "rechnung/Tilgungsplan.h"
#include "rechnung/Vergleich.h"
#include "rechnung/Vergleichstexte.h"

using namespace vantor;

namespace {

// 300.000 €, 1.425 €/Monat, monthly crediting, Ultimo, from 01.2027.
Eingaben Darlehen(double zins, int zinsbindung) {
    Eingaben e;
    e.vantorsumme = 300000.0;
    e.nominalzins = zins;
    e.wertstellung = Wertstellung::Monat;
    e.rueckzahlung = 1425.0;
    e.tag = Rueckzahlungstag::Ultimo;
    e.anfangsMonat = 1;
    e.anfangsJahr = 2027;
    e.zinsbindungJahre = zinsbindung;
    return e;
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
    EXPECT_FALSE(a.effektivzinsPangv);
    EXPECT_EQ(Schlusssatz(v), "Bis 12.2036 ist A um 9.571,47 € günstiger als B.");

    ASSERT_EQ(v.kritisch.size(), 1u);
    const KritischerAnschlusszins& k = v.kritisch[0];
    EXPECT_EQ(k.a, 0u);
    EXPECT_EQ(k.b, 1u);
    EXPECT_EQ(MonatsangabeAlsText(k.bis.monat, k.bis.jahr), "12.2041");
    EXPECT_EQ(k.anschlusszins, 47468);
    EXPECT_EQ(Urteil(v, k),
              "A bleibt günstiger als B, solange der Anschlusszins unter 4,7468 % liegt.");

    // The definition itself: at the answer A costs at least as much as B, a
    // step below it less.
    const std::int64_t kostenB = KostenBei(Beispiel()[1], 12, 2041, std::nullopt);
    EXPECT_GE(KostenBei(Beispiel()[0], 12, 2041, 4.7468), kostenB);
    EXPECT_LT(KostenBei(Beispiel()[0], 12, 2041, 4.7467), kostenB);

    for (const Kennzahl kennzahl : {Kennzahl::Restschuld, Kennzahl::Kosten}) {
        EXPECT_TRUE(IstBester(v, kennzahl, 0));
        EXPECT_FALSE(IstBester(v, kennzahl, 1));
    }
    // Equal values are best on both sides; a missing value on neither.
    EXPECT_TRUE(IstBester(v, Kennzahl::Gezahlt, 0));
    EXPECT_TRUE(IstBester(v, Kennzahl::Gezahlt, 1));
    EXPECT_FALSE(IstBester(v, Kennzahl::EffektivzinsPangv, 0));
}
