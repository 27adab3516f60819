#include "rechnung/Zahlformat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vantor;

// Decimals round half away from zero on the double's exact value, as the
// entry fields round: the window, the command line and the report agree.
TEST(DezimalAlsText, RundetHalbeVonNullWeg) {
    const struct {
        double wert;
        int stellen;
        const char* text;
    } faelle[] = {
        {0.0078125, 6, "0,007813"},  // an exact tie: 1280 € at 0 % paying 0,01 €
        {0.0078124, 6, "0,007812"},
        {0.125, 2, "0,13"},
        {1.005, 2, "1,00"},  // stored as 1.00499…
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {-0.0000001, 6, "0,000000"},   // no minus in front of nothing
        {9.99999951, 6, "10,000000"},  // the carry runs into the whole part
        {5.09453369140625, 6, "5,094534"},
        {5.8333, 6, "5,833300"},
        {10000.0, 6, "10000,000000"},
        {0.0, 4, "0,0000"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(DezimalAlsText(f.wert, f.stellen), f.text) << f.wert;
    }
}

TEST(DezimalAlsText, TrennzeichenUndGrenzen) {
    EXPECT_EQ(DezimalAlsText(1234567.891, 2, Regionaleinstellungen::Deutsch(), true),
              "1.234.567,89");
    Regionaleinstellungen englisch = Regionaleinstellungen::Deutsch();
    englisch.tausendertrenner = ",";
    englisch.dezimaltrenner = ".";
    englisch.minuszeichen = "−";
    EXPECT_EQ(DezimalAlsText(-1234.5, 1, englisch, true), "−1,234.5");
    // Decimals beyond what any field has are bounded, never undefined.
    EXPECT_EQ(DezimalAlsText(0.5, -3), "1");
    EXPECT_EQ(DezimalAlsText(1.0 / 3.0, 5000), "0,33333333333333331483");
    EXPECT_EQ(DezimalAlsText(std::numeric_limits<double>::quiet_NaN(), 2), "");
    EXPECT_EQ(DezimalAlsText(std::numeric_limits<double>::max(), 0).size(), 309u);
    EXPECT_EQ(DezimalAlsText(std::numeric_limits<double>::denorm_min(), 20),
              "0,00000000000000000000");
}

TEST(RundeAufStellen, WieDerText) {
    EXPECT_EQ(RundeAufStellen(0.0078125, 6), 0.007813);
    EXPECT_EQ(RundeAufStellen(1.005, 2), 1.0);
    EXPECT_EQ(RundeAufStellen(-0.125, 2), -0.13);
    EXPECT_EQ(RundeAufStellen(123.456, 0), 123.0);
}
