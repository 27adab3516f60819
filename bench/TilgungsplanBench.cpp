#include <benchmark/benchmark.h>

#include "rechnung/Tilgungsplan.h"

using namespace vantor;

namespace {

// 100000 €, 5 %, quarterly, 416,68 € on the 1st, January 2008: 1162 months.
Eingaben LangerPlan() {
    Eingaben eingaben;
    eingaben.rueckzahlung = 416.68;
    return eingaben;
}

void BM_Tilgungsplan_Texte(benchmark::State& state) {
    const Eingaben eingaben = LangerPlan();
    // As in the window: one row list and one result, refilled for every plan.
    TZeilenliste zeilen;
    Tilgungsplan plan;
    for (auto _ : state) {
        zeilen.Clear();
        BerechneTilgungsplan(eingaben, zeilen, plan);
        benchmark::DoNotOptimize(plan);
    }
    state.counters["Monate"] = static_cast<double>(zeilen.Count());
}
BENCHMARK(BM_Tilgungsplan_Texte)->Unit(benchmark::kMicrosecond);

// A fresh result every time, as the command line computes its one plan.
void BM_Tilgungsplan_Neu(benchmark::State& state) {
    const Eingaben eingaben = LangerPlan();
    for (auto _ : state) {
        TZeilenliste zeilen;
        Tilgungsplan plan = BerechneTilgungsplan(eingaben, zeilen);
        benchmark::DoNotOptimize(plan);
    }
}
BENCHMARK(BM_Tilgungsplan_Neu)->Unit(benchmark::kMicrosecond);

}  // namespace
