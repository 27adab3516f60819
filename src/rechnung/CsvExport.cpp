/*
 * Writes a table as semicolon-separated text, header first, either in pieces to a consumer or into
 * one string. Both ways run through SchreibeCsv, so their output is the same.
 */
#include "rechnung/CsvExport.h"

namespace vantor {

namespace {

void HaengeFeldAn(std::string& ziel, std::string_view feld) {
    // Only a field holding a separator, a quote or a line break needs quoting; a quote inside is
    // doubled, so a"b becomes "a""b".
    if (feld.find_first_of(";\"\r\n") == std::string_view::npos) {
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

}  // namespace

bool SchreibeCsv(const Tabellenansicht& tabelle, const Abnehmer& abnehmer) {
    Stueckweise ausgabe(abnehmer);
    std::string& csv = ausgabe.Text();
    for (int s = 0; s < tabelle.Spalten(); ++s) {
        if (s > 0) {
            csv.push_back(';');
        }
        HaengeFeldAn(csv, tabelle.Kopf(s));
    }
    csv.push_back('\n');
    std::string zelle;
    // Asked before each row, so a refused piece ends the loop between rows.
    for (int z = 0; z < tabelle.Zeilen() && ausgabe.Weiter(); ++z) {
        for (int s = 0; s < tabelle.Spalten(); ++s) {
            if (s > 0) {
                csv.push_back(';');
            }
            // HaengeZelleAn appends, so the reused buffer must be emptied first.
            zelle.clear();
            tabelle.HaengeZelleAn(zelle, z, s);
            HaengeFeldAn(csv, zelle);
        }
        csv.push_back('\n');
    }
    return ausgabe.Ende();
}

std::string AlsCsv(const Tabellenansicht& tabelle) {
    std::string csv;
    SchreibeCsv(tabelle, [&csv](std::string_view stueck) {
        csv += stueck;
        return true;
    });
    return csv;
}

}  // namespace vantor
