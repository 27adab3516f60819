#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "rechnung/Gesamtplan.h"
#include "rechnung/Tilgungsplan.h"
#include "rechnung/Zinsrisiko.h"

using namespace vantor;

namespace {

// BM_Gesamtplan's four 30-year loans, each with a Zinsbindung, and the
// default table of four scenarios with the whole: what --zinsrisiko adds to
// the plans it starts from.
void BM_Zinsrisiko(benchmark::State& state) {
    std::vector<Eingaben> darlehen;
    const int bindungen[] = {10, 15, 10, 20};
    for (int i = 0; i < 4; ++i) {
        Eingaben e;
        e.bezeichnung = "Darlehen " + std::to_string(i + 1);
        e.vantorsumme = 100000.0 * (i + 1);
        e.nominalzins = 3.0 + 0.5 * i;
        e.wertstellung = Wertstellung::Monat;
        e.anfangsMonat = 1 + i;
        e.tilgungsfreieJahre = i == 1 ? 2 : 0;
        e.rueckzahlung = BetragAlsEuro(*RateFuerLaufzeit(e, 30));
        e.zinsbindungJahre = bindungen[i];
        darlehen.push_back(e);
    }
    const Gesamtplan plaene = BerechneGesamtplan(darlehen);
    const Zinsrisikoauftrag auftrag;
    for (auto _ : state) {
        benchmark::DoNotOptimize(BerechneZinsrisiko(darlehen, plaene, auftrag));
    }
}
BENCHMARK(BM_Zinsrisiko)->Unit(benchmark::kMicrosecond);

}  // namespace
