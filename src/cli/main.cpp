// vantor-cli: the repayment plan on the command line, with the same figures
// as the window.
#include <ctime>
#include <iostream>

#include "cli/Argumente.h"
#include "cli/Ausgabe.h"
#include "rechnung/CsvExport.h"
#include "rechnung/Effektivzins.h"

int main(int argc, char** argv) {
    using namespace vantor;
    const std::time_t jetzt = std::time(nullptr);
    std::tm heute{};
    localtime_r(&jetzt, &heute);

    const cli::Argumentergebnis argumente =
        cli::LeseArgumente(argc, argv, heute.tm_mon + 1, heute.tm_year + 1900);
    if (!argumente.auftrag) {
        (argumente.exitcode == 0 ? std::cout : std::cerr) << argumente.ausgabe << '\n';
        return argumente.exitcode;
    }
    const cli::Auftrag& auftrag = *argumente.auftrag;

    const Tilgungsplan plan = BerechneTilgungsplan(auftrag.eingaben);
    const double effektivzins =
        Effektivzins(auftrag.eingaben.nominalzins, auftrag.eingaben.wertstellung);

    if (auftrag.format == cli::Format::Json) {
        std::cout << cli::AlsJson(plan, effektivzins);
    }
    if (plan.abgelehnt()) {
        std::cerr << Meldung(plan) << '\n';
        return 1;
    }
    if (auftrag.format == cli::Format::Text) {
        std::cout << cli::AlsText(plan, auftrag.eingaben, effektivzins, Ansicht::Monate);
    } else if (auftrag.format == cli::Format::Csv) {
        std::cout << AlsCsv(Tabellenansicht(plan, Ansicht::Monate));
    }
    return 0;
}
