/*
 * Runs the whole path from inputs to CSV text: BerechneTilgungsplan computes the plan,
 * Tabellenansicht turns it into monthly or yearly rows, and AlsCsv joins these with semicolons.
 * The expected amounts also tie the columns to each other.
 */
#include "rechnung/CsvExport.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace vantor;

TEST(AlsCsv, KopfUndZeilen) {
    const Tilgungsplan plan = BerechneTilgungsplan(Eingaben{});
    const std::string csv = AlsCsv(Tabellenansicht(plan, Ansicht::Monate));
    // rfind with position 0 is a prefix test. Months without an interest credit leave the Zinsen
    // field empty; March has one, so 98.000 - 1.000 + 1.225,42 gives 98.225,42.
    EXPECT_EQ(csv.rfind("Datum;Monat;Saldo (Ultimo);Rückzahlung;Zinssummen;Zinsen\n"
                        "Januar 2008;1;99.000,00;1.000,00;0,00;\n"
                        "Februar 2008;2;98.000,00;2.000,00;0,00;\n"
                        "März 2008;3;98.225,42;3.000,00;1.225,42;1.225,42\n",
                        0),
              0u);
    // One header line and 130 months, each ended by a newline.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 131);
    EXPECT_TRUE(csv.ends_with("Oktober 2018;130;0,00;128.768,40;28.768,40;\n"))
        << csv.substr(csv.size() - 80);
}

TEST(AlsCsv, SondertilgungUndJahresuebersicht) {
    Eingaben eingaben;
    eingaben.sondertilgungJaehrlich = JaehrlicheSondertilgung{2000.0, 12};
    const Tilgungsplan plan = BerechneTilgungsplan(eingaben);
    const std::string monate = AlsCsv(Tabellenansicht(plan, Ansicht::Monate));
    EXPECT_EQ(monate.rfind("Datum;Monat;Saldo (Ultimo);Rückzahlung;Zinssummen;Zinsen;"
                           "Sondertilgung\nJanuar 2008;1;99.000,00;1.000,00;0,00;;\n",
                           0),
              0u);
    // Rückzahlung includes the extra payment: 12 × 1.000 + 2.000 = 14.000, and 100.000 + 4.759,12
    // - 14.000 leaves 90.759,12.
    EXPECT_NE(monate.find("\nDezember 2008;12;90.759,12;14.000,00;4.759,12;1.149,70;2.000,00\n"),
              std::string::npos);

    const std::string jahre = AlsCsv(Tabellenansicht(plan, Ansicht::Jahre));
    EXPECT_EQ(
        jahre.rfind("Jahr;Rückzahlung im Jahr;Sondertilgung im Jahr;Zinsen im Jahr;Tilgung im Jahr;"
                    "Restschuld\n"
                    "2008;14.000,00;2.000,00;4.759,12;9.240,88;90.759,12\n",
                    0),
        0u);
}

TEST(AlsCsv, QuotetFelderMitTrennzeichen) {
    Regionaleinstellungen region = Regionaleinstellungen::Deutsch();
    // A field holding a separator or a quote is wrapped in quotes, and its inner quotes are
    // doubled.
    region.langeMonatsnamen[0] = "Jan;\"uar\"";
    const Tilgungsplan plan = BerechneTilgungsplan(Eingaben{});
    const std::string csv = AlsCsv(Tabellenansicht(plan, Ansicht::Monate, region));
    EXPECT_NE(csv.find("\n\"Jan;\"\"uar\"\" 2008\";1;"), std::string::npos) << csv.substr(0, 200);
}
