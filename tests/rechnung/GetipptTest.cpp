// Amounts typed where the regional settings apply: a thousands separator
// counts only where it can be one, anything else reads as on the command line.
#include "rechnung/Getippt.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vantor {
namespace {

struct Fall {
    const char* text;
    const char* tausender;
    const char* dezimal;
    std::optional<double> wert;
};

TEST(GetipptTest, TausenderNurWoSieStehenKoennen) {
    const Feldangaben& betrag = Angaben(Feld::Sondertilgung);
    const Fall faelle[] = {
        {"1.000", ".", ",", 1000.0},
        {"1.000,50", ".", ",", 1000.5},
        {"12.345.678,9", ".", ",", 12345678.9},
        {"12.5", ".", ",", 12.5},  // no group of three: the command line's point
        {"12,5", ".", ",", 12.5},
        {"1.2,5", ".", ",", std::nullopt},
        {"1.0000", ".", ",", std::nullopt},
        {".500", ".", ",", std::nullopt},
        {"1.000.5", ".", ",", std::nullopt},
        {" 12", ".", ",", std::nullopt},
        {"1,000.50", ",", ".", 1000.5},
        {"12,5", ",", ".", 12.5},
        {"1\xE2\x80\xAF"
         "000,5",
         "\xE2\x80\xAF", ",", 1000.5},
        {"12\xD9\xAB"
         "5",
         "\xD9\xAC", "\xD9\xAB", 12.5},
        {"1\xD9\xAC"
         "000\xD9\xAB"
         "25",
         "\xD9\xAC", "\xD9\xAB", 1000.25},
        {"-5", ".", ",", std::nullopt},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(LeseGetipptenFeldwert(betrag, fall.text, fall.tausender, fall.dezimal), fall.wert)
            << fall.text;
    }
}

}  // namespace
}  // namespace vantor
