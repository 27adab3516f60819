#include "rechnung/CsvExport.h"

namespace vantor {

namespace {

void HaengeFeldAn(std::string& ziel, const std::string& feld) {
    if (feld.find_first_of(";\"\r\n") == std::string::npos) {
        ziel += feld;
        return;
    }
    ziel.push_back('"');
    for (const char c : feld) {
        if (c == '"') {
            ziel.push_back('"');
        }
        ziel.push_back(c);
    }
    ziel.push_back('"');
}

template <typename Zeile>
void HaengeZeileAn(std::string& ziel, const Zeile& felder) {
    for (std::size_t i = 0; i < felder.size(); ++i) {
        if (i > 0) {
            ziel.push_back(';');
        }
        HaengeFeldAn(ziel, felder[i]);
    }
    ziel.push_back('\n');
}

}  // namespace

std::string PlanAlsCsv(const Tilgungsplan& plan) {
    std::string csv;
    csv.reserve(64 * (plan.zeilen.size() + 1));
    HaengeZeileAn(csv, Tabellenkopf());
    for (const Planzeile& zeile : plan.zeilen) {
        HaengeZeileAn(csv, zeile);
    }
    return csv;
}

}  // namespace vantor
