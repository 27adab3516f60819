#include <benchmark/benchmark.h>

#include <string>

#include "rechnung/Bauphase.h"
#include "rechnung/Bauphasentexte.h"
#include "rechnung/Tabellenansicht.h"
#include "rechnung/Tilgungsplan.h"

using namespace vantor;

namespace {

// 300.000 € at 3,6 %, monthly, 2 % Tilgung: a 30-year plan from 01.2028,
// paid out in 24 parts from 03.2026 to 08.2027, the Zusage on 15.02.2026.
Eingaben Neubau() {
    Eingaben e;
    e.vantorsumme = 300000.0;
    e.nominalzins = 3.6;
    e.wertstellung = Wertstellung::Monat;
    e.tag = Rueckzahlungstag::Ultimo;
    e.rueckzahlung = 1387.0;
    e.anfangsMonat = 1;
    e.anfangsJahr = 2028;
    e.zusage = Tagesdatum{2026, 2, 15};
    for (int i = 0; i < 24; ++i) {
        // Two payouts in six of the eighteen months, one in the others.
        const int monat = 2 + i * 18 / 24;
        e.auszahlungen.push_back(
            {Tagesdatum{2026 + monat / 12, monat % 12 + 1, 1 + (i % 2) * 14}, 12500.0});
    }
    return e;
}

// The plan and the Bauphase with every text, as the command line needs them:
// what a new build adds to BM_Plan_Texte.
void BM_Bauphase(benchmark::State& state) {
    const Eingaben eingaben = Neubau();
    if (PruefeBauphase(eingaben)) {
        state.SkipWithError("the Bauphase is refused");
        return;
    }
    std::string text;
    for (auto _ : state) {
        const Tilgungsplan plan = BerechneTilgungsplan(eingaben);
        const Tabellenansicht ansicht(plan, Ansicht::Monate);
        text.resize(ansicht.ZellenPlatz());
        for (int z = 0; z < ansicht.Zeilen(); ++z) {
            for (int s = 0; s < ansicht.Spalten(); ++s) {
                benchmark::DoNotOptimize(ansicht.SchreibeZelle(text.data(), z, s));
                benchmark::ClobberMemory();
            }
        }
        const Bauphase phase = BerechneBauphase(eingaben);
        benchmark::DoNotOptimize(BauphaseAlsText(phase, eingaben));
    }
}
BENCHMARK(BM_Bauphase)->Unit(benchmark::kMicrosecond);

}  // namespace
