/*
 * Checks the effective yearly rate that follows from a nominal rate and the number of interest
 * credits a year.
 */
#include "rechnung/Effektivzins.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using namespace vantor;

namespace {
std::string SechsStellen(double wert) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", wert);
    return text;
}
}  // namespace

TEST(Effektivzins, FuenfProzent) {
    // Compared as text with six decimals, so differences in the last bits do not matter.
    EXPECT_EQ(SechsStellen(Effektivzins(5.0, Wertstellung::Monat)), "5.116190");
    // 1.0125^4 is exact in binary, so the quarterly figure is too.
    EXPECT_EQ(Effektivzins(5.0, Wertstellung::Quartal), 5.09453369140625);
    EXPECT_EQ(Effektivzins(5.0, Wertstellung::Jahr), 5.0);
}

TEST(Effektivzins, NullOhneZinsOderOhneWahl) {
    for (const auto w : {Wertstellung::Monat, Wertstellung::Quartal, Wertstellung::Jahr}) {
        EXPECT_EQ(Effektivzins(0.0, w), 0.0);
    }
    // Without a chosen crediting interval the result is 0, even though the rate is 5.
    EXPECT_EQ(Effektivzins(5.0, std::nullopt), 0.0);
}
