#include "rechnung/Betrag.h"
#include "rechnung/Zahlformat.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace vantor;

TEST(EuroAlsBetrag, RundetAufGeradenCent) {
    const struct {
        double euro;
        Betrag cent;
    } faelle[] = {
        {1000.0, 100000},
        {100000.0, 10000000},
        {0.125, 12},  // ties go to the even cent
        {0.375, 38},
        {0.01, 1},
        {0.0, 0},
        {-5.0, 0},
        {9999999999.99, 999999999999},
        // Where 32-bit cents wrapped to zero, the amount stays what it is.
        {42949672.96, 4294967296},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(EuroAlsBetrag(fall.euro), fall.cent) << fall.euro;
    }
}

TEST(BetragAlsEuro, TeiltDurchHundert) {
    EXPECT_EQ(BetragAlsEuro(12876840), 128768.4);
    EXPECT_EQ(BetragAlsEuro(1), 0.01);
    EXPECT_EQ(BetragAlsEuro(999999999999), 9999999999.99);
}

TEST(BetragAlsText, DeutschesMuster) {
    const struct {
        Betrag cent;
        const char* text;
    } faelle[] = {
        {0, "0,00"},
        {5, "0,05"},
        {99, "0,99"},
        // Where the count of digits changes.
        {999, "9,99"},
        {1000, "10,00"},
        {9999, "99,99"},
        {10000, "100,00"},
        {99999, "999,99"},
        {100000, "1.000,00"},
        {9822542, "98.225,42"},
        {99999999, "999.999,99"},
        {100000000, "1.000.000,00"},
        {999999999999, "9.999.999.999,99"},
        {4294967296, "42.949.672,96"},
        {kHoechstbetrag, "90.071.992.547.409,91"},
        {std::numeric_limits<Betrag>::max(), "184.467.440.737.095.516,15"},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(BetragAlsText(fall.cent), fall.text) << fall.cent;
    }
}

TEST(BetragAlsText, FolgtDenTrennzeichenDerRegion) {
    Regionaleinstellungen englisch = Regionaleinstellungen::Deutsch();
    // Whole strings rather than literals: g++ 12 at -O3 takes the literal
    // assignment to this copy for an overlapping copy (-Wrestrict).
    englisch.tausendertrenner = std::string(",");
    englisch.dezimaltrenner = std::string(".");
    EXPECT_EQ(BetragAlsText(9822542, englisch), "98,225.42");

    Regionaleinstellungen schweiz = englisch;
    schweiz.tausendertrenner = "’";  // several bytes
    EXPECT_EQ(BetragAlsText(123456789, schweiz), "1’234’567.89");

    Regionaleinstellungen lang = englisch;
    lang.tausendertrenner = "<tausend>";
    lang.dezimaltrenner = "<dezimal>";
    EXPECT_EQ(BetragAlsText(123456789, lang), "1<tausend>234<tausend>567<dezimal>89");
}

// Writers that fill their own buffer rely on the room they are promised.
TEST(SchreibeBetrag, BleibtImVersprochenenPlatz) {
    Regionaleinstellungen lang = Regionaleinstellungen::Deutsch();
    lang.tausendertrenner = "<tausend>";
    for (const Regionaleinstellungen* region :
         {&Regionaleinstellungen::Deutsch(), static_cast<const Regionaleinstellungen*>(&lang)}) {
        const Betrag groesster = std::numeric_limits<Betrag>::max();
        std::string puffer(BetragPlatz(*region) + 1, '#');
        char* ende = SchreibeBetrag(puffer.data(), groesster, *region);
        EXPECT_EQ(std::string(puffer.data(), ende), BetragAlsText(groesster, *region));
        EXPECT_LE(ende, puffer.data() + BetragPlatz(*region));
        EXPECT_EQ(puffer.back(), '#');
    }
}
