/*
 * Checks the geometry of the chart: plot size, the largest value of a series, the scale in cents
 * per pixel, and the positions and labels of the value lines. Maximalwert supplies the maximum,
 * CentProPixel divides it over the plot height, and WertY, ObereKante and Wertlinien use that
 * scale to place things. The y axis grows downwards, so larger values give smaller y. Rounding
 * differs on purpose of place: pixel positions take halves to the even number, labels take them
 * up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Datentypen.h"
#include "rechnung/Diagrammskala.h"
#include "rechnung/Tilgungsplan.h"

using namespace vantor;
using namespace vantor::diagramm;

TEST(Diagrammskala, BreiteNachMonaten) {
    const struct {
        int monate;
        int breite;
    } faelle[] = {{1, 72}, {11, 112}, {13, 120}, {130, 588}, {1200, 4868}};
    // Every case equals 68 + 4 × months, for example 68 + 4 × 130 = 588.
    for (const auto& fall : faelle) {
        EXPECT_EQ(Flaechenbreite(fall.monate), fall.breite) << fall.monate << " Monate";
    }
}

TEST(Diagrammskala, PlothoeheMindestensEinPixel) {
    // The plot is 34 pixels lower than the area, 482 - 34 = 448. From 35 downwards the result
    // stays at 1, so the scale is not divided by a height of zero or less.
    EXPECT_EQ(Plothoehe(482), 448);
    EXPECT_EQ(Plothoehe(36), 2);
    EXPECT_EQ(Plothoehe(35), 1);
    EXPECT_EQ(Plothoehe(34), 1);
    EXPECT_EQ(Plothoehe(0), 1);
    EXPECT_EQ(Plothoehe(-20), 1);
}

TEST(Diagrammskala, MaximalwertJeReiheMitUntergrenze) {
    TZeilenliste zeilen;
    // With no rows the floor of 100 cents is the result, which keeps a scale derived from it above
    // zero.
    EXPECT_EQ(Maximalwert(zeilen, Reihe::Saldo), 100.0);

    auto zeile = [](std::int64_t saldo, std::int64_t rueckzahlung, std::int64_t zinsen) {
        TZeile z;
        z.Saldo = saldo;
        z.Rueckzahlung = rueckzahlung;
        z.Zinsen = zinsen;
        return z;
    };
    zeilen.Add(zeile(5000, 99, 0));
    zeilen.Add(zeile(7000, 12, 0));
    zeilen.Add(zeile(6000, 3, 100));
    // The largest balance stands in the middle row, so taking the first or last row would fail.
    EXPECT_EQ(Maximalwert(zeilen, Reihe::Saldo), 7000.0);
    EXPECT_EQ(Maximalwert(zeilen, Reihe::Rueckzahlung), 100.0);  // every value below the floor
    EXPECT_EQ(Maximalwert(zeilen, Reihe::Zinssumme), 100.0);
    EXPECT_EQ(Maximalwert(zeilen, Reihe::Zinsen), 100.0);

    // Amounts beyond 32 bits are taken exactly.
    zeilen.Add(zeile(999999999999, 0, 0));
    EXPECT_EQ(Maximalwert(zeilen, Reihe::Saldo), 999999999999.0);
}

TEST(Diagrammskala, MaximalwertDesPlans) {
    const Tilgungsplan plan = BerechneTilgungsplan(Eingaben{});  // 100000 €, 5 %, quarterly
    const TZeilenliste& zeilen = plan.zeilen;
    // An assertion that ends the test, because the row indexes below need all 130 rows.
    ASSERT_EQ(zeilen.Count(), 130);
    // The largest balance is that of the first month, already reduced by its instalment, and not
    // the 100000 € borrowed. The sums of payments and interest only grow, so their maximum is in
    // the last row.
    EXPECT_EQ(Maximalwert(zeilen, Reihe::Saldo), 9900000.0);
    EXPECT_EQ(Maximalwert(zeilen, Reihe::Rueckzahlung),
              static_cast<double>(zeilen[129].Rueckzahlung));
    EXPECT_EQ(Maximalwert(zeilen, Reihe::Zinssumme), static_cast<double>(zeilen[129].Zinssumme));
    EXPECT_EQ(Maximalwert(zeilen, Reihe::Zinsen),
              static_cast<double>(zeilen[2].Zinsen));  // the first credit
}

// The maximum stands exactly on the plot's top for every height and size of
// series: the labels and the top value line depend on it.
TEST(Diagrammskala, MaximumAufDerOberkante) {
    const double maxima[] = {100.0,        101.0,          9900000.0,   12876840.0,
                             4294967295.0, 999999999999.0, 123456789.0, 3.0e11 + 7};
    for (const double maximum : maxima) {
        for (int hoehe = 1; hoehe <= 2000; ++hoehe) {
            // The scale is seldom exact in binary, so maximum / c may land slightly beside the
            // height; the pixel must come out right all the same. The first miss ends the test,
            // which keeps the output of the 16000 combinations readable.
            const double c = CentProPixel(maximum, hoehe);
            ASSERT_EQ(ObereKante(500, maximum, c), 500 - hoehe) << maximum << " / " << hoehe;
            ASSERT_EQ(Wertlinien(500, maximum, c).back().y, 500 - hoehe);
        }
    }
}

TEST(Diagrammskala, WertYRundetHalbeZurGeradenZahl) {
    // Rounding halves up would give 99 for the value 1 and 97 for the value 5.
    EXPECT_EQ(WertY(100, 0, 2.0), 100);
    EXPECT_EQ(WertY(100, 1, 2.0), 100);  // 0.5 → 0
    EXPECT_EQ(WertY(100, 3, 2.0), 98);   // 1.5 → 2
    EXPECT_EQ(WertY(100, 5, 2.0), 98);   // 2.5 → 2
    EXPECT_EQ(WertY(100, 7, 2.0), 96);   // 3.5 → 4
    EXPECT_EQ(WertY(100, 8, 2.0), 96);
}

TEST(Diagrammskala, WertlinienEinesMaximumsVon100000Euro) {
    const double maximum = 10000000.0;
    const double c = CentProPixel(maximum, 448);
    const auto linien = Wertlinien(458, maximum, c);
    const char* texte[] = {"10000", "20000", "30000", "40000", "50000",
                           "60000", "70000", "80000", "90000", "100000"};
    int vorher = 458;
    // Lines come from the bottom up, one for each tenth of the maximum, and their y must strictly
    // fall.
    for (std::size_t k = 0; k < linien.size(); ++k) {
        EXPECT_EQ(linien[k].text, texte[k]);
        EXPECT_LT(linien[k].y, vorher);
        vorher = linien[k].y;
    }
    // 44.8 pixels apart, rounded: 45, 90, 134, 179, 224, …
    EXPECT_EQ(linien[0].y, 458 - 45);
    EXPECT_EQ(linien[2].y, 458 - 134);
    EXPECT_EQ(linien[4].y, 458 - 224);
    // The last line is the maximum itself: 458 - 448 = 10.
    EXPECT_EQ(linien[9].y, 10);
}

TEST(Diagrammskala, WertlinienAnDerUntergrenzeVon100Cent) {
    const auto linien = Wertlinien(200, 100.0, CentProPixel(100.0, 190));
    std::vector<std::string> texte;
    for (const auto& linie : linien) {
        texte.push_back(linie.text);
    }
    // The lines stand for 10, 20, … 100 cents. Rounded to whole euros, 40 cents reads 0 and 50
    // cents already reads 1, so labels repeat.
    EXPECT_EQ(texte, (std::vector<std::string>{"0", "0", "0", "0", "1", "1", "1", "1", "1", "1"}));
}

TEST(Diagrammskala, WertlinienTextInGanzenEuro) {
    // The first argument counts tenths of the maximum: 5 × 500 / 10 = 250 cents.
    EXPECT_EQ(WertlinienText(5, 500.0), "3");           // 2.5 rounds up
    EXPECT_EQ(WertlinienText(1, 12876840.0), "12877");  // 12876.84
    EXPECT_EQ(WertlinienText(3, 12876840.0), "38631");  // 38630.52
    EXPECT_EQ(WertlinienText(10, 4294967295.0), "42949673");
    EXPECT_EQ(WertlinienText(10, 999999999999.0), "10000000000");
}

TEST(Diagrammskala, GanzeEuroNachAchtzehnStellen) {
    // Rounding happens twice, first to 18 significant digits and then to whole euros. The 19-digit
    // cases need a type wider than double, which moves in steps of 256 at that size and could not
    // tell them apart.
    const struct {
        Erweitert euro;
        const char* text;
    } faelle[] = {
        {0.0L, "0"},
        {0.49L, "0"},
        {0.5L, "1"},
        {2.5L, "3"},
        {3.5L, "4"},
        {9.5L, "10"},
        {99999.5L, "100000"},
        {12876.84L, "12877"},
        // Just below a half: the 18 digits round it up to the half first.
        {std::nextafter(0.5L, 0.0L), "1"},
        {std::nextafter(2.5L, 0.0L), "3"},
        // Still below a half at 18 digits.
        {2.4999999999999999L, "2"},
        // A tie at the 19th digit goes to the even 18th.
        {static_cast<Erweitert>(1234567890123456785ULL), "1234567890123456780"},
        {static_cast<Erweitert>(1234567890123456775ULL), "1234567890123456780"},
        {static_cast<Erweitert>(1234567890123456786ULL), "1234567890123456790"},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(GanzeEuro(fall.euro), fall.text) << static_cast<double>(fall.euro);
    }
}
