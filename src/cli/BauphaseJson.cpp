/*
 * Appends to one string throughout: the array of months first, then the two totals behind it. Feld
 * puts a comma before its pair unless erstes is set, so something must already stand in the
 * object; here that is monat or monate.
 */
#include "cli/BauphaseJson.h"

#include "rechnung/Monatsangabe.h"
#include "rechnung/Zahlformat.h"

namespace vantor::cli {

namespace {

void Feld(std::string& ziel, const char* name, Betrag wert, bool erstes = false) {
    if (!erstes) {
        ziel += ',';
    }
    ziel += '"';
    ziel += name;
    ziel += "\":";
    // Every amount of a Bauphase stays far below 2^53.
    HaengeGanzzahlAn(ziel, static_cast<long long>(wert));
}

}  // namespace

std::string BauphaseJson(const Bauphase& phase) {
    std::string json = "{\"monate\":[";
    for (std::size_t i = 0; i < phase.monate.size(); ++i) {
        const Bauphasenmonat& m = phase.monate[i];
        json += i > 0 ? ",{\"monat\":\"" : "{\"monat\":\"";
        // The month is a running count with January as 0: 24305 gives 24305 % 12 + 1 = 6 and 24305
        // / 12 = 2025, June 2025.
        json += MonatsangabeAlsText(m.monat % 12 + 1, m.monat / 12);
        json += '"';
        Feld(json, "auszahlung", m.auszahlung);
        Feld(json, "ausgezahlt", m.ausgezahlt);
        Feld(json, "bauzeitzinsen", m.bauzeitzinsen);
        Feld(json, "bereitstellungszinsen", m.bereitstellungszinsen);
        json += '}';
    }
    json += ']';
    Feld(json, "bauzeitzinsen", phase.bauzeitzinsen);
    Feld(json, "bereitstellungszinsen", phase.bereitstellungszinsen);
    json += '}';
    return json;
}

}  // namespace vantor::cli
