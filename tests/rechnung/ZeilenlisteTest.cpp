#include <gtest/gtest.h>

#include "Datentypen.h"
#include "rechnung/Tilgungsplan.h"

using namespace vantor;

TEST(TZeilenliste, ClearAufLeererListe) {
    TZeilenliste liste;
    liste.Clear();
    EXPECT_EQ(liste.Count(), 0);
}

TEST(TZeilenliste, HaeltDenPlanInMonatsfolge) {
    Tilgungsplan plan = BerechneTilgungsplan(Eingaben{});  // start values, January 2008
    TZeilenliste& liste = plan.zeilen;
    ASSERT_EQ(liste.Count(), 130);
    EXPECT_EQ(liste[0].Monat, 1);
    EXPECT_EQ(liste[0].Kalendermonat, 1);
    EXPECT_EQ(liste[0].Kalenderjahr, 2008);
    EXPECT_EQ(liste[0].Saldo, 9900000);
    EXPECT_EQ(liste[129].Monat, 130);
    EXPECT_EQ(liste[129].Kalendermonat, 10);
    EXPECT_EQ(liste[129].Kalenderjahr, 2018);
    EXPECT_EQ(liste[129].Saldo, 0);

    liste.Clear();
    EXPECT_EQ(liste.Count(), 0);
}
