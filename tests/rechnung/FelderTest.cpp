/*
 * Checks which sections of the input form NutztAbschnitt reports as used. A table pairs each
 * optional input with its section and a function that sets it; the test first looks at untouched
 * start values, then applies one setter at a time and asks about all three optional sections.
 */
#include "rechnung/Felder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using vantor::Abschnitt;

// Each input alone makes its section used and leaves the others as the
// start values have them: a financing input opens the financing panel and
// adds the yearly plan to the report, nothing else does.
TEST(Felder, JedeEingabeNutztIhrenAbschnitt) {
    const struct {
        const char* name;
        Abschnitt abschnitt;
        // Every lambda has a type of its own, so the table stores them as std::function. Some set
        // 0.0 or a default-constructed value on purpose: an input counts as used once it is set,
        // whatever its value. A new optional input needs a row here to be covered.
        std::function<void(vantor::Eingaben&)> setze;
    } faelle[] = {
        {"tilgungssatz", Abschnitt::Finanzierung, [](auto& e) { e.tilgungssatz = 2.0; }},
        {"laufzeit", Abschnitt::Finanzierung, [](auto& e) { e.laufzeitJahre = 20; }},
        {"zinsbindung", Abschnitt::Finanzierung, [](auto& e) { e.zinsbindungJahre = 10; }},
        {"anschlusszins", Abschnitt::Finanzierung, [](auto& e) { e.anschlusszins = 0.0; }},
        {"anschlussrate", Abschnitt::Finanzierung, [](auto& e) { e.anschlussrate = 900.0; }},
        {"anschlusstilgung", Abschnitt::Finanzierung, [](auto& e) { e.anschlusstilgung = 3.0; }},
        {"sondertilgung", Abschnitt::Finanzierung,
         [](auto& e) {
             e.sondertilgungen.push_back({3, 2009, 500.0});
         }},
        {"sondertilgung_jaehrlich", Abschnitt::Finanzierung,
         [](auto& e) { e.sondertilgungJaehrlich = vantor::JaehrlicheSondertilgung{}; }},
        {"disagio", Abschnitt::Kosten, [](auto& e) { e.disagio = 0.0; }},
        {"kontofuehrung", Abschnitt::Kosten, [](auto& e) { e.kontofuehrung = 5.0; }},
        {"bearbeitungsentgelt", Abschnitt::Kosten, [](auto& e) { e.bearbeitungsentgelt = 1.0; }},
        {"tilgungsfrei", Abschnitt::Darlehen, [](auto& e) { e.tilgungsfreieJahre = 1; }},
        {"zuschuss", Abschnitt::Darlehen, [](auto& e) { e.zuschuss = vantor::Tilgungszuschuss{}; }},
    };
    const vantor::Eingaben start;
    for (const Abschnitt abschnitt :
         {Abschnitt::Finanzierung, Abschnitt::Kosten, Abschnitt::Darlehen}) {
        EXPECT_FALSE(vantor::NutztAbschnitt(start, abschnitt)) << static_cast<int>(abschnitt);
    }
    // The basic form counts as used even when nothing has been entered.
    EXPECT_TRUE(vantor::NutztAbschnitt(start, Abschnitt::Grundformular));
    for (const auto& fall : faelle) {
        // Fresh start values for each case keep one setter from affecting the next.
        vantor::Eingaben e;
        fall.setze(e);
        for (const Abschnitt abschnitt :
             {Abschnitt::Finanzierung, Abschnitt::Kosten, Abschnitt::Darlehen}) {
            // Comparing for equality checks both directions: the input's own section must be used,
            // and the other two must not. Setting disagio, for instance, must give true for Kosten
            // and false for Finanzierung and Darlehen.
            EXPECT_EQ(vantor::NutztAbschnitt(e, abschnitt), abschnitt == fall.abschnitt)
                << fall.name << " in " << static_cast<int>(abschnitt);
        }
    }
}

}  // namespace
