/*
 * Checks that a TZeilenliste can be cleared both empty and filled, and that BerechneTilgungsplan
 * fills it in month order, its 130 rows from January 2008 ending at a debt of 0.
 */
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
    TZeilenliste liste;
    Eingaben eingaben;  // start values, January 2008
    BerechneTilgungsplan(eingaben, liste);
    ASSERT_EQ(liste.Count(), 130);
    EXPECT_EQ(liste[0].Bezeichnung, "Jan 08");
    EXPECT_EQ(liste[0].Saldo, 9900000);
    EXPECT_EQ(liste[129].Bezeichnung, "Okt 18");
    EXPECT_EQ(liste[129].Saldo, 0);

    liste.Clear();
    EXPECT_EQ(liste.Count(), 0);
}
