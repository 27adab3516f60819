#include "rechnung/CsvExport.h"

#include <gtest/gtest.h>

using namespace vantor;

TEST(PlanAlsCsv, KopfUndZeilen) {
    TZeilenliste zeilen;
    const std::string csv = PlanAlsCsv(BerechneTilgungsplan(Eingaben{}, zeilen));
    EXPECT_EQ(csv.rfind("Datum;Monat;Saldo (Ultimo);Rückzahlung;Zinssummen;Zinsen\n"
                        "Januar 2008;1;99.000,00;1.000,00;0,00;\n"
                        "Februar 2008;2;98.000,00;2.000,00;0,00;\n"
                        "März 2008;3;98.225,42;3.000,00;1.225,42;1.225,42\n",
                        0),
              0u);
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 131);
    EXPECT_TRUE(csv.ends_with("Oktober 2018;130;0,00;128.768,40;28.768,40;\n"))
        << csv.substr(csv.size() - 80);
}

TEST(PlanAlsCsv, QuotetFelderMitTrennzeichen) {
    Tilgungsplan plan;
    plan.zeilen.push_back(Planzeile{"a;b", "say \"x\"", "", "", "", ""});
    const std::string csv = PlanAlsCsv(plan);
    EXPECT_TRUE(csv.ends_with("\"a;b\";\"say \"\"x\"\"\";;;;\n")) << csv;
}
