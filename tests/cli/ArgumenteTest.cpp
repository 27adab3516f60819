#include "cli/Argumente.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vantor;
using namespace vantor::cli;

namespace {

Argumentergebnis Lies(std::vector<const char*> argumente) {
    argumente.insert(argumente.begin(), "vantor-cli");
    return LeseArgumente(static_cast<int>(argumente.size()), argumente.data(), 3, 2026);
}

}  // namespace

TEST(LeseArgumente, VorgabenSindDieStartwerteDesFensters) {
    const Argumentergebnis e = Lies({});
    ASSERT_TRUE(e.auftrag);
    const Eingaben& ein = e.auftrag->eingaben;
    EXPECT_EQ(ein.vantorsumme, 100000.0);
    EXPECT_EQ(ein.nominalzins, 5.0);
    EXPECT_EQ(ein.wertstellung, Wertstellung::Quartal);
    EXPECT_EQ(ein.rueckzahlung, 1000.0);
    EXPECT_EQ(ein.tag, Rueckzahlungstag::ErsterDesMonats);
    EXPECT_EQ(ein.anfangsMonat, 3);
    EXPECT_EQ(ein.anfangsJahr, 2026);
    EXPECT_EQ(e.auftrag->format, Format::Text);
}

TEST(LeseArgumente, NimmtGueltigeWerte) {
    const Argumentergebnis e =
        Lies({"--summe", "1234,56", "--zins=999.9999", "--wertstellung", "jahr", "--rueckzahlung",
              "0", "--tag", "ultimo", "--beginn", "1.0", "--format", "json"});
    ASSERT_TRUE(e.auftrag) << e.ausgabe;
    const Eingaben& ein = e.auftrag->eingaben;
    EXPECT_EQ(ein.vantorsumme, 1234.56);
    EXPECT_EQ(ein.nominalzins, 999.9999);
    EXPECT_EQ(ein.wertstellung, Wertstellung::Jahr);
    EXPECT_EQ(ein.rueckzahlung, 0.0);
    EXPECT_EQ(ein.tag, Rueckzahlungstag::Ultimo);
    EXPECT_EQ(ein.anfangsMonat, 1);
    EXPECT_EQ(ein.anfangsJahr, 0);
    EXPECT_EQ(e.auftrag->format, Format::Json);
}

TEST(LeseArgumente, LehntUngueltigesAbUndNenntDieOption) {
    const struct {
        std::vector<const char*> argumente;
        const char* option;
    } faelle[] = {
        {{"--summe", "0.99"}, "--summe"},
        {{"--summe", "10000000000"}, "--summe"},
        {{"--summe", "1.001"}, "--summe"},
        {{"--summe", "1e5"}, "--summe"},
        {{"--summe", "100.000,00"}, "--summe"},
        {{"--summe", ""}, "--summe"},
        {{"--summe", "+100"}, "--summe"},
        {{"--summe", " 100"}, "--summe"},
        {{"--summe=-100"}, "--summe"},
        {{"--zins", "1000"}, "--zins"},
        {{"--zins", "5.00001"}, "--zins"},
        {{"--rueckzahlung", "1,2,3"}, "--rueckzahlung"},
        {{"--rueckzahlung", "nan"}, "--rueckzahlung"},
        {{"--wertstellung", "woche"}, "--wertstellung"},
        {{"--tag", "mitte"}, "--tag"},
        {{"--beginn", "13.2008"}, "--beginn"},
        {{"--beginn", "0.2008"}, "--beginn"},
        {{"--beginn", "01.10000"}, "--beginn"},
        {{"--beginn", "2008"}, "--beginn"},
        {{"--format", "xml"}, "--format"},
        {{"--unbekannt", "1"}, "--unbekannt"},
        {{"--summe"}, "--summe"},
    };
    for (const auto& fall : faelle) {
        const Argumentergebnis e = Lies(fall.argumente);
        EXPECT_FALSE(e.auftrag) << fall.argumente[0];
        EXPECT_EQ(e.exitcode, 2) << fall.argumente[0];
        EXPECT_NE(e.ausgabe.find(fall.option), std::string::npos) << e.ausgabe;
    }
}

TEST(LeseDezimalzahl, Schreibweisen) {
    EXPECT_EQ(LeseDezimalzahl("100000", 2), 100000.0);
    EXPECT_EQ(LeseDezimalzahl("416,68", 2), 416.68);
    EXPECT_EQ(LeseDezimalzahl("416.68", 2), 416.68);
    EXPECT_EQ(LeseDezimalzahl(",5", 2), 0.5);
    EXPECT_EQ(LeseDezimalzahl("5.", 2), 5.0);
    EXPECT_FALSE(LeseDezimalzahl(".", 2));
    EXPECT_FALSE(LeseDezimalzahl("5.123", 2));
    EXPECT_FALSE(LeseDezimalzahl("1.000.000", 2));
}
