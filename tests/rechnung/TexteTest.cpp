/*
 * Holds the text helpers to exact strings: month labels counted from a start month, with default
 * or changed month names, and counts with a singular or plural noun.
 */
#include "rechnung/Texte.h"

#include <gtest/gtest.h>

using namespace vantor;

TEST(MonatsText, ZaehltVomStartmonatAn) {
    // Row 1 is the start month itself, so row n lies n - 1 months later: row 130 from January 2008
    // is 129 months on, or 10 years and 9 months, hence October 2018. Only the short form cuts or
    // pads the year to two digits.
    const struct {
        int jahr, monat, zeile;
        Monatsform form;
        const char* text;
    } faelle[] = {
        {2008, 1, 1, Monatsform::Lang, "Januar 2008"},
        {2008, 1, 1, Monatsform::Kurz, "Jan 08"},
        {2008, 11, 3, Monatsform::Kurz, "Jan 09"},
        {2008, 11, 2, Monatsform::Lang, "Dezember 2008"},
        {2009, 1, 13, Monatsform::Kurz, "Jan 10"},
        {2008, 1, 130, Monatsform::Lang, "Oktober 2018"},
        {2008, 3, 1, Monatsform::Lang, "März 2008"},
        {2008, 3, 1, Monatsform::Kurz, "Mär 08"},
        {2000, 1, 1, Monatsform::Kurz, "Jan 00"},
        {5, 6, 1, Monatsform::Kurz, "Jun 05"},
        {5, 6, 1, Monatsform::Lang, "Juni 5"},
        {9999, 12, 1200, Monatsform::Lang, "November 10099"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(MonatsText(f.jahr, f.monat, f.zeile, f.form), f.text)
            << f.jahr << "/" << f.monat << " row " << f.zeile;
    }
}

TEST(MonatsText, NimmtDieNamenDerRegion) {
    Regionaleinstellungen englisch = Regionaleinstellungen::Deutsch();
    // Index 2 is March, as the name lists count from 0.
    englisch.langeMonatsnamen[2] = "March";
    englisch.kurzeMonatsnamen[2] = "Mar";
    EXPECT_EQ(MonatsText(2008, 3, 1, Monatsform::Lang, englisch), "March 2008");
    EXPECT_EQ(MonatsText(2008, 3, 13, Monatsform::Kurz, englisch), "Mar 09");
}

TEST(AnzahlText, EinzahlMehrzahlUndNichts) {
    EXPECT_EQ(AnzahlText(0, "Jahr", "Jahre"), "");
    EXPECT_EQ(AnzahlText(1, "Jahr", "Jahre"), "1 Jahr");
    EXPECT_EQ(AnzahlText(10, "Monat", "Monate"), "10 Monate");
}
