#include <benchmark/benchmark.h>

#include <string>

#include "rechnung/Szenario.h"

using namespace vantor;

namespace {

// "a", "b", … "z", "ba", …: distinct keys, as short as they come.
std::string Name(std::size_t nummer) {
    std::string name;
    do {
        name.insert(name.begin(), static_cast<char>('a' + nummer % 26));
        nummer /= 26;
    } while (nummer > 0);
    return name;
}

// `anfang`, then `stueck(i)` for i = 0, 1, … as long as the whole, with
// `ende`, stays within the largest scenario file.
template <typename Stueck>
std::string Gefuellt(const std::string& anfang, Stueck stueck, const std::string& ende) {
    std::string text = anfang;
    for (std::size_t i = 0;; ++i) {
        const std::string naechstes = stueck(i);
        if (text.size() + naechstes.size() + ende.size() > kGroessteSzenariodatei) {
            break;
        }
        text += naechstes;
    }
    return text + ende;
}

std::string Schluessel(std::size_t i) {
    return (i > 0 ? ",\"" : "\"") + Name(i) + "\":0";
}

// The texts an attacker would try: each 1 MiB, each refused.
std::string Form(int form) {
    switch (form) {
        case 0:  // distinct keys in the document
            return Gefuellt("{\"vantor\":1,", Schluessel, "}");
        case 1:  // distinct keys in a special repayment
            return Gefuellt("{\"vantor\":1,\"sondertilgungen\":[{", Schluessel, "}]}");
        case 2:  // distinct keys where no object belongs
            return Gefuellt("{\"vantor\":1,\"summe\":{", Schluessel, "}}");
        case 3: {  // lists nested half a million deep
            const std::string halb(kGroessteSzenariodatei / 2 - 16, '[');
            return "{\"vantor\":1,\"summe\":" + halb + std::string(halb.size(), ']') + "}";
        }
        case 4:  // one empty object after another where special repayments belong
            return Gefuellt(
                "{\"vantor\":1,\"sondertilgungen\":[",
                [](std::size_t i) { return std::string(i > 0 ? ",{}" : "{}"); }, "]}");
        case 5:  // a string of a whole mebibyte
            return "{\"vantor\":1,\"summe\":\"" + std::string(kGroessteSzenariodatei - 40, '1') +
                   "\"}";
        default:  // the same key again and again
            return Gefuellt(
                "{\"vantor\":1", [](std::size_t) { return std::string(",\"summe\":\"1.00\""); },
                "}");
    }
}

}  // namespace

// The worst the reader met before: 1 MiB of distinct keys.
void BM_Szenario_Schlimmst(benchmark::State& state) {
    const std::string text = Form(0);
    const Eingaben basis;
    for (auto _ : state) {
        const Szenarioergebnis ergebnis = LeseSzenario(text, basis);
        if (ergebnis) {
            state.SkipWithError("angenommen");
        }
        benchmark::DoNotOptimize(ergebnis);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Szenario_Schlimmst)->Unit(benchmark::kMillisecond);

// Other shapes of 1 MiB; the reader must refuse each within 50 ms.
void BM_Szenario_Form(benchmark::State& state) {
    const std::string text = Form(static_cast<int>(state.range(0)));
    const Eingaben basis;
    for (auto _ : state) {
        const Szenarioergebnis ergebnis = LeseSzenario(text, basis);
        if (ergebnis) {
            state.SkipWithError("angenommen");
        }
        benchmark::DoNotOptimize(ergebnis);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Szenario_Form)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

// The largest file that is read: 1 MiB of special repayments.
void BM_Szenario_Gross(benchmark::State& state) {
    const std::string text = Gefuellt(
        "{\"vantor\":1,\"sondertilgungen\":[",
        [](std::size_t i) {
            return std::string(i > 0 ? "," : "") + "{\"monat\":\"01.2020\",\"betrag\":\"1.00\"}";
        },
        "]}");
    const Eingaben basis;
    for (auto _ : state) {
        const Szenarioergebnis ergebnis = LeseSzenario(text, basis);
        if (!ergebnis) {
            state.SkipWithError(ergebnis.Grund().c_str());
        }
        benchmark::DoNotOptimize(ergebnis);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Szenario_Gross)->Unit(benchmark::kMillisecond);
