/*
 * Checks how LeseMonatsangabe turns a text of month, point and year into numbers, and that
 * MonatsangabeAlsText writes a form which it reads back to the same month and year.
 */
#include "rechnung/Monatsangabe.h"

#include <gtest/gtest.h>

using namespace vantor;

TEST(LeseMonatsangabe, MonatUndJahr) {
    const struct {
        const char* text;
        int monat;
        int jahr;
    } gueltig[] = {
        {"01.2008", 1, 2008}, {"1.2008", 1, 2008}, {"12.9999", 12, 9999},
        {"1.0", 1, 0},        {"09.0005", 9, 5},
    };
    for (const auto& fall : gueltig) {
        const auto angabe = LeseMonatsangabe(fall.text);
        ASSERT_TRUE(angabe) << fall.text;
        EXPECT_EQ(angabe->monat, fall.monat) << fall.text;
        EXPECT_EQ(angabe->jahr, fall.jahr) << fall.text;
    }
    // Length counts as well as value: "001.2008" and "1.10000" have too many digits, and the last
    // text has a digit one that isn't ASCII.
    for (const char* text : {"", ".", "13.2008", "0.2008", "001.2008", "1.10000", "01.02008",
                             "2008", "01.", ".2008", "01.2008.", "01.2008,0", "01,2008", "+1.2008",
                             "1.-5", " 1.2008", "1.2008 ", "01-2008", "١.2008"}) {
        EXPECT_FALSE(LeseMonatsangabe(text)) << text;
    }
}

TEST(MonatsangabeAlsText, WirdZurueckgelesen) {
    EXPECT_EQ(MonatsangabeAlsText(1, 2008), "01.2008");
    // Years are padded to four digits, so 5 becomes 0005.
    EXPECT_EQ(MonatsangabeAlsText(12, 5), "12.0005");
    for (const auto& [monat, jahr] : {std::pair{1, 0}, {12, 9999}, {7, 123}}) {
        const auto angabe = LeseMonatsangabe(MonatsangabeAlsText(monat, jahr));
        ASSERT_TRUE(angabe);
        EXPECT_EQ(angabe->monat, monat);
        EXPECT_EQ(angabe->jahr, jahr);
    }
}
