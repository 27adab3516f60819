/*
 * Checks the conversion between euro doubles and whole cents, and the writing of cents as grouped
 * decimal text. Expected texts sit where rounding, digit count or grouping changes, and at the
 * ends of the value range. BetragAlsText returns a string, while SchreibeBetrag fills a caller's
 * buffer of BetragPlatz bytes and returns the end of the text; the two are checked against each
 * other. Regions are varied on local copies, so changed separators stay within one test.
 */
#include "rechnung/Betrag.h"
#include "rechnung/Zahlformat.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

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
    // Exact comparison holds because one IEEE division of a whole number by 100 yields the double
    // nearest the true quotient, the same one the literal stands for. Multiplying by 0.01 rounds
    // twice and could miss it.
    EXPECT_EQ(BetragAlsEuro(12876840), 128768.4);
    EXPECT_EQ(BetragAlsEuro(1), 0.01);
    EXPECT_EQ(BetragAlsEuro(999999999999), 9999999999.99);
}

TEST(BetragAlsText, DeutschesMuster) {
    // Below 100 cents the euro part is still written as 0 and the cents are padded to two digits,
    // so 5 gives "0,05". The last two rows are 2^53 - 1 cents, within the whole numbers a double
    // holds exactly, and the largest 64-bit value.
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
        {4294967295, "42.949.672,95"},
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

// Separators of one byte take a shorter way than longer ones; both must give
// the same digits, wherever the groups start and end.
TEST(BetragAlsText, EinByteTrennerWieLaengere) {
    Regionaleinstellungen lang = Regionaleinstellungen::Deutsch();
    lang.tausendertrenner = "<t>";
    lang.dezimaltrenner = "<d>";
    const auto wieDeutsch = [](std::string text) {
        for (const auto& [alt, neu] :
             {std::pair<std::string, std::string>{"<t>", "."}, {"<d>", ","}}) {
            // The search resumes at the replaced position, and since neu does not contain alt the
            // loop ends.
            for (std::size_t i = text.find(alt); i != std::string::npos; i = text.find(alt, i)) {
                text.replace(i, alt.size(), neu);
            }
        }
        return text;
    };
    // Each power of ten is met from below, exactly and from above, so both ways cross every change
    // of length and grouping up to 14 digits: basis 1000 gives 999, 1000, 1001, 7003 and 9099. At
    // basis 1 the first value is 0, so the unsigned subtraction does not wrap.
    for (Betrag basis = 1; basis <= 10'000'000'000'000; basis *= 10) {
        for (const Betrag cent : {basis - 1, basis, basis + 1, basis * 7 + 3, basis * 9 + 99}) {
            EXPECT_EQ(BetragAlsText(cent), wieDeutsch(BetragAlsText(cent, lang))) << cent;
        }
    }
}

// Writers that fill their own buffer rely on the room they are promised.
TEST(SchreibeBetrag, BleibtImVersprochenenPlatz) {
    Regionaleinstellungen lang = Regionaleinstellungen::Deutsch();
    lang.tausendertrenner = "<tausend>";
    // The cast makes both pointers the same type, which a braced list needs for its element type
    // to be deduced.
    for (const Regionaleinstellungen* region :
         {&Regionaleinstellungen::Deutsch(), static_cast<const Regionaleinstellungen*>(&lang)}) {
        const Betrag groesster = std::numeric_limits<Betrag>::max();
        // One byte more than promised serves as a sentinel: the largest amount has the most
        // digits, and the '#' behind the room must survive it.
        std::string puffer(BetragPlatz(*region) + 1, '#');
        char* ende = SchreibeBetrag(puffer.data(), groesster, *region);
        EXPECT_EQ(std::string(puffer.data(), ende), BetragAlsText(groesster, *region));
        EXPECT_LE(ende, puffer.data() + BetragPlatz(*region));
        EXPECT_EQ(puffer.back(), '#');
    }
    // Nor does a short amount touch what follows its text.
    for (const Betrag cent : {Betrag{0}, Betrag{5}, Betrag{12345}, Betrag{100000000}}) {
        std::string puffer(BetragPlatz(Regionaleinstellungen::Deutsch()), '#');
        char* ende = SchreibeBetrag(puffer.data(), cent, Regionaleinstellungen::Deutsch());
        // Everything from the returned end to the end of the buffer must still be '#'. For 5 the
        // text "0,05" takes four bytes, so size - 4 marks remain.
        EXPECT_EQ(std::string(ende, puffer.data() + puffer.size()),
                  std::string(puffer.size() - BetragAlsText(cent).size(), '#'))
            << cent;
    }
}

TEST(GanzzahlAlsText, WoSichDieStellenzahlAendert) {
    // The magnitude of the smallest long long does not fit in a long long, so plain negation would
    // overflow there.
    const struct {
        long long wert;
        const char* text;
    } faelle[] = {
        {0, "0"},         {9, "9"},
        {10, "10"},       {99, "99"},
        {100, "100"},     {999, "999"},
        {1000, "1000"},   {9999, "9999"},
        {10000, "10000"}, {-1, "-1"},
        {-9999, "-9999"}, {std::numeric_limits<long long>::min(), "-9223372036854775808"},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(GanzzahlAlsText(fall.wert), fall.text) << fall.wert;
    }
}
