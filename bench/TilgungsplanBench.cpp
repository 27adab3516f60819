#include <benchmark/benchmark.h>

#include <vector>

#include "rechnung/Gesamtplan.h"
#include "rechnung/PAngV.h"
#include "rechnung/Tabellenansicht.h"
#include "rechnung/Tilgungsplan.h"
#include "rechnung/Vergleich.h"

using namespace vantor;

namespace {

// 100000 €, 5 %, quarterly, 416,68 € on the 1st, January 2008: 1162 months.
Eingaben LangerPlan() {
    Eingaben eingaben;
    eingaben.rueckzahlung = 416.68;
    return eingaben;
}

// The yardstick: the same months with the arithmetic alone.
void BM_Nur_Rechnung(benchmark::State& state) {
    const Eingaben eingaben = LangerPlan();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ZaehleMonate(eingaben));
    }
}
BENCHMARK(BM_Nur_Rechnung)->Unit(benchmark::kMicrosecond);

// A fresh plan with every row's numbers, as the window needs it.
void BM_Plan_Zahlen(benchmark::State& state) {
    const Eingaben eingaben = LangerPlan();
    for (auto _ : state) {
        Tilgungsplan plan = BerechneTilgungsplan(eingaben);
        benchmark::DoNotOptimize(plan);
    }
}
BENCHMARK(BM_Plan_Zahlen)->Unit(benchmark::kMicrosecond);

// Every cell written into one buffer, as the command line writes its rows.
void FormatiereAlles(const Tilgungsplan& plan, std::string& text) {
    const Tabellenansicht ansicht(plan, Ansicht::Monate);
    text.resize(ansicht.ZellenPlatz());
    for (int z = 0; z < ansicht.Zeilen(); ++z) {
        for (int s = 0; s < ansicht.Spalten(); ++s) {
            benchmark::DoNotOptimize(ansicht.SchreibeZelle(text.data(), z, s));
            benchmark::ClobberMemory();
        }
    }
}

// A fresh plan with all six texts of every row formatted, as the command line needs it.
void BM_Plan_Texte(benchmark::State& state) {
    const Eingaben eingaben = LangerPlan();
    std::string text;
    for (auto _ : state) {
        const Tilgungsplan plan = BerechneTilgungsplan(eingaben);
        FormatiereAlles(plan, text);
    }
}
BENCHMARK(BM_Plan_Texte)->Unit(benchmark::kMicrosecond);

// The same plan with a Zinsbindung, an Anschlusszins and a yearly Sondertilgung.
void BM_Plan_Finanz(benchmark::State& state) {
    Eingaben eingaben = LangerPlan();
    eingaben.zinsbindungJahre = 10;
    eingaben.anschlusszins = 5.0;
    eingaben.sondertilgungJaehrlich = JaehrlicheSondertilgung{1.0, 12};
    std::string text;
    for (auto _ : state) {
        const Tilgungsplan plan = BerechneTilgungsplan(eingaben);
        FormatiereAlles(plan, text);
    }
}
BENCHMARK(BM_Plan_Finanz)->Unit(benchmark::kMicrosecond);

// A financing of four 30-year loans and the texts of its whole: what the
// whole adds to its parts.
void BM_Gesamtplan(benchmark::State& state) {
    std::vector<Eingaben> darlehen;
    for (int i = 0; i < 4; ++i) {
        Eingaben e;
        e.bezeichnung = "Darlehen " + std::to_string(i + 1);
        e.vantorsumme = 100000.0 * (i + 1);
        e.nominalzins = 3.0 + 0.5 * i;
        e.wertstellung = Wertstellung::Monat;
        e.anfangsMonat = 1 + i;
        e.laufzeitJahre = 30;
        e.tilgungsfreieJahre = i == 1 ? 2 : 0;
        darlehen.push_back(e);
    }
    // The Laufzeit's repayment, worked out once: the search is measured on its own.
    for (Eingaben& e : darlehen) {
        e.rueckzahlung = BetragAlsEuro(*RateFuerLaufzeit(e, 30));
        e.laufzeitJahre.reset();
    }
    std::string text;
    for (auto _ : state) {
        const Gesamtplan plan = BerechneGesamtplan(darlehen);
        FormatiereAlles(plan.gesamt, text);
    }
}
BENCHMARK(BM_Gesamtplan)->Unit(benchmark::kMicrosecond);

// The search for the repayment that ends the plan within 100 years.
void BM_Laufzeit(benchmark::State& state) {
    const Eingaben eingaben = LangerPlan();
    for (auto _ : state) {
        benchmark::DoNotOptimize(RateFuerLaufzeit(eingaben, 100));
    }
}
BENCHMARK(BM_Laufzeit)->Unit(benchmark::kMicrosecond);

// The solver alone on a 30-year plan with costs: 200000 €, 3,5 %, monthly
// credited, 2 % initial repayment (348 months), Disagio, fee and account fee.
void BM_PAngV(benchmark::State& state) {
    Eingaben eingaben;
    eingaben.vantorsumme = 200000.0;
    eingaben.nominalzins = 3.5;
    eingaben.wertstellung = Wertstellung::Monat;
    eingaben.tag = Rueckzahlungstag::Ultimo;
    eingaben.tilgungssatz = 2.0;
    eingaben.disagio = 2.0;
    eingaben.bearbeitungsentgelt = 500.0;
    eingaben.kontofuehrung = 5.0;
    const std::vector<Eingaben> darlehen{eingaben};
    const auto stroeme = PAngVStroeme(darlehen);
    if (!stroeme) {
        state.SkipWithError("der Plan hat keinen Effektivzins nach PAngV");
        return;
    }
    const Erweitert schaetzung = 0.0356L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LoeseBarwertgleichung(*stroeme, schaetzung));
    }
}
BENCHMARK(BM_PAngV)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// Six offers of about 30 years, each with a Zinsbindung of its own length, so
// that all 15 pairs get a kritischer Anschlusszins.
std::vector<Angebot> SechsAngebote() {
    std::vector<Angebot> angebote;
    const int zinsbindungen[] = {5, 10, 15, 20, 25, 28};
    for (int i = 0; i < 6; ++i) {
        Eingaben e;
        e.vantorsumme = 300000.0;
        e.nominalzins = 3.2 + 0.1 * i;
        e.wertstellung = Wertstellung::Monat;
        e.rueckzahlung = 1300.0 + 25.0 * i;
        e.tag = Rueckzahlungstag::Ultimo;
        e.anfangsJahr = 2027;
        e.zinsbindungJahre = zinsbindungen[i];
        angebote.push_back({std::string(1, static_cast<char>('A' + i)), {e}});
    }
    return angebote;
}

// The whole comparison: six plans, the figures at the horizon and 15 searches.
void BM_Vergleich(benchmark::State& state) {
    const std::vector<Angebot> angebote = SechsAngebote();
    for (auto _ : state) {
        Vergleich vergleich = Vergleiche(angebote, {});
        benchmark::DoNotOptimize(vergleich);
    }
}
BENCHMARK(BM_Vergleich)->Unit(benchmark::kMicrosecond);

}  // namespace
