#include "Beispielplaene.h"

#include <string>

namespace vantor::testhilfen {

namespace {

vantor::TZeilenliste Zeilen(const vantor::Eingaben& eingaben) {
    vantor::TZeilenliste zeilen;
    vantor::BerechneTilgungsplan(eingaben, zeilen);
    return zeilen;
}

}  // namespace

vantor::Eingaben Beispiel130() {
    return vantor::Eingaben{};
}

vantor::TZeilenliste Plan130() {
    return Zeilen(Beispiel130());
}

vantor::Eingaben Beispiel1200() {
    vantor::Eingaben eingaben;
    eingaben.wertstellung = vantor::Wertstellung::Monat;
    eingaben.rueckzahlung = 416.68;
    eingaben.tag = vantor::Rueckzahlungstag::Ultimo;
    return eingaben;
}

vantor::TZeilenliste Plan1200() {
    return Zeilen(Beispiel1200());
}

vantor::TZeilenliste Salden(const std::vector<std::int64_t>& salden) {
    vantor::TZeilenliste zeilen;
    for (std::size_t i = 0; i < salden.size(); ++i) {
        std::string name = std::to_string(i + 1);
        name.insert(name.begin(), 'M');
        zeilen.Add(vantor::TZeile{name, salden[i], 0, 0, 0});
    }
    return zeilen;
}

}  // namespace vantor::testhilfen
