// What the "Verlauf" charts draw: each year's stacked bar, and the months a
// debt curve is drawn through.
#include <gtest/gtest.h>

#include <cmath>
#include <span>

#include "rechnung/Bauphase.h"
#include "rechnung/Tilgungsplan.h"
#include "rechnung/Verlauf.h"

using namespace vantor;

namespace {

struct Stapelfall {
    const char* wozu;
    Jahresanteile jahr;
    std::array<Balkenteil, kBalkenteile> teile;  // Zinsen, Tilgung, Sondertilgung, Zuschuss
};

// Every dropped month lies within `toleranz` of the straight line between
// the kept months around it.
void PruefeStuetzstellen(const std::vector<Betrag>& werte, Betrag toleranz) {
    const std::vector<int> stellen = Stuetzstellen(werte, toleranz);
    ASSERT_FALSE(stellen.empty());
    EXPECT_EQ(stellen.front(), 0);
    EXPECT_EQ(stellen.back(), static_cast<int>(werte.size()) - 1);
    for (std::size_t k = 1; k < stellen.size(); ++k) {
        const int a = stellen[k - 1];
        const int b = stellen[k];
        ASSERT_LT(a, b);
        for (int i = a + 1; i < b; ++i) {
            const double wa = static_cast<double>(werte[static_cast<std::size_t>(a)]);
            const double wb = static_cast<double>(werte[static_cast<std::size_t>(b)]);
            const double sehne = wa + (wb - wa) * (i - a) / (b - a);
            EXPECT_LE(std::abs(static_cast<double>(werte[static_cast<std::size_t>(i)]) - sehne),
                      static_cast<double>(toleranz))
                << "Monat " << i;
        }
    }
}

}  // namespace

TEST(Verlauf, BalkenteileStapeln) {
    const Stapelfall faelle[] = {
        {"Tilgung auf den Zinsen, Sondertilgung oben",
         {2030, 1000, 500, 200},
         {Balkenteil{0, 1000}, Balkenteil{1000, 1500}, Balkenteil{1500, 1700},
          Balkenteil{1700, 1700}}},
        {"wachsende Schuld: Tilgung hängt unter der Achse",
         {2030, 1000, -300, 200},
         {Balkenteil{0, 1000}, Balkenteil{-300, 0}, Balkenteil{1000, 1200},
          Balkenteil{1200, 1200}}},
        {"ein Jahr ohne Zahlungen",
         {2030, 0, 0, 0},
         {Balkenteil{0, 0}, Balkenteil{0, 0}, Balkenteil{0, 0}, Balkenteil{0, 0}}},
        {"Zuschuss über allem, was der Kreditnehmer zahlt",
         {2030, 1000, 500, 200, 15000},
         {Balkenteil{0, 1000}, Balkenteil{1000, 1500}, Balkenteil{1500, 1700},
          Balkenteil{1700, 16700}}},
        {"Zuschuss in einem Jahr, in dem die Schuld wächst",
         {2030, 1000, -300, 0, 5000},
         {Balkenteil{0, 1000}, Balkenteil{-300, 0}, Balkenteil{1000, 1000},
          Balkenteil{1000, 6000}}},
    };
    for (const Stapelfall& fall : faelle) {
        const std::array<Balkenteil, kBalkenteile> teile = Balkenteile(fall.jahr);
        for (std::size_t t = 0; t < kBalkenteile; ++t) {
            EXPECT_EQ(teile[t].unten, fall.teile[t].unten) << fall.wozu << ", Teil " << t;
            EXPECT_EQ(teile[t].oben, fall.teile[t].oben) << fall.wozu << ", Teil " << t;
        }
    }
}

// A 40-year plan with a yearly Sondertilgung: a few dozen months carry the
// curve within a thousandth of the loan, and each December's step stays a step.
TEST(Verlauf, StuetzstellenEinesPlans) {
    Eingaben e;
    e.vantorsumme = 380000.0;
    e.nominalzins = 3.5;
    e.wertstellung = Wertstellung::Monat;
    e.rueckzahlung = 1500.0;
    e.anfangsMonat = 1;
    e.anfangsJahr = 2027;
    e.sondertilgungJaehrlich = JaehrlicheSondertilgung{2000.0, 12};
    const Verlauf verlauf = VerlaufAus(BerechneTilgungsplan(e));
    const std::vector<Betrag>& restschuld = verlauf.reihen.at(0).restschuld;
    const Betrag toleranz = verlauf.hoechsteRestschuld / 1000;
    PruefeStuetzstellen(restschuld, toleranz);
    EXPECT_LT(Stuetzstellen(restschuld, toleranz).size(), restschuld.size() / 3);

    // A straight line needs its ends only, however strict; a jump keeps its
    // corners even where a generous tolerance would smooth the rest.
    std::vector<Betrag> gerade;
    for (Betrag w = 100000; w > 0; w -= 1000) {
        gerade.push_back(w);
    }
    EXPECT_EQ(Stuetzstellen(gerade, 0), (std::vector<int>{0, static_cast<int>(gerade.size()) - 1}));
    const std::vector<Betrag> stufe{1000, 1000, 1000, 400, 400, 400};
    EXPECT_EQ(Stuetzstellen(stufe, 10), (std::vector<int>{0, 2, 3, 5}));
    PruefeStuetzstellen(stufe, 10);
    EXPECT_EQ(Stuetzstellen(std::vector<Betrag>{5}, 0), (std::vector<int>{0}));
    EXPECT_TRUE(Stuetzstellen(std::vector<Betrag>{}, 0).empty());
}

// A loan paid out in parts: the time line starts with the Zusage's month,
// the debt rises with each payout, and the plan follows as without them.
TEST(Verlauf, BauphaseLaesstDieSchuldSteigen) {
    Eingaben e;
    e.vantorsumme = 200000.0;
    e.nominalzins = 3.0;
    e.wertstellung = Wertstellung::Monat;
    e.rueckzahlung = 1000.0;
    e.anfangsMonat = 1;
    e.anfangsJahr = 2027;
    e.zusage = Tagesdatum{2026, 3, 10};
    e.auszahlungen = {{{2026, 4, 1}, 120000.0}, {{2026, 9, 15}, 80000.0}};
    const Tilgungsplan plan = BerechneTilgungsplan(e);
    const Bauphase phase = BerechneBauphase(e);
    const Darlehensplan mit{"Neubau", &plan, &phase};
    const Verlauf verlauf = VerlaufAus(std::span<const Darlehensplan>(&mit, 1));
    EXPECT_EQ(verlauf.anfangsJahr, 2026);
    EXPECT_EQ(verlauf.anfangsMonat, 3);
    const std::vector<Betrag>& restschuld = verlauf.reihen.at(0).restschuld;
    // [m] the end of month m: nothing in March, 120.000 € from April, all from September.
    EXPECT_EQ(restschuld[0], Betrag{0});
    EXPECT_EQ(restschuld[1], Betrag{0});
    EXPECT_EQ(restschuld[2], Betrag{12'000'000});
    EXPECT_EQ(restschuld[6], Betrag{12'000'000});
    EXPECT_EQ(restschuld[7], Betrag{20'000'000});
    EXPECT_EQ(restschuld[10], Betrag{20'000'000});  // December, before the first rate
    const Verlauf ohne = VerlaufAus(plan);
    ASSERT_EQ(restschuld.size(), ohne.reihen.at(0).restschuld.size() + 10);
    for (std::size_t m = 0; m < ohne.reihen.at(0).restschuld.size(); ++m) {
        ASSERT_EQ(restschuld[m + 10], ohne.reihen.at(0).restschuld[m]) << m;
    }
}
