// vantor-cli: the repayment plan on the command line, with the same figures
// as the window.
#include <ctime>
#include <string>
#include <vector>

#include <VantorVersion.h>

#include "cli/Argumente.h"
#include "cli/Ausgabe.h"
#include "cli/Standardkanaele.h"
#include "rechnung/CsvExport.h"
#include "rechnung/Effektivzins.h"
#include "rechnung/Gesamtplan.h"

namespace {

// Exit status when the output could not be written.
constexpr int kNichtGeschrieben = 3;

}  // namespace

int main(int argc, char** argv) {
    using namespace vantor;
    cli::SichereStandardkanaele();

    const std::time_t jetzt = std::time(nullptr);
    std::tm heute{};
    localtime_r(&jetzt, &heute);
    cli::Umgebung umgebung;
    umgebung.heuteMonat = heute.tm_mon + 1;
    umgebung.heuteJahr = heute.tm_year + 1900;
    umgebung.version = VANTOR_VERSION;

    const cli::Argumentergebnis argumente = cli::LeseArgumente(argc, argv, umgebung);
    if (!argumente.auftrag) {
        if (argumente.exitcode != 0) {
            cli::SchreibeMeldung(argumente.ausgabe);
            return argumente.exitcode;
        }
        return cli::SchreibeAusgabe(argumente.ausgabe + '\n') ? 0 : kNichtGeschrieben;
    }
    const cli::Auftrag& auftrag = *argumente.auftrag;
    const Ansicht ansicht = auftrag.jahresuebersicht ? Ansicht::Jahre : Ansicht::Monate;
    const bool mehrere = auftrag.darlehen.size() > 1;

    // One loan is exactly the single plan of old; several add the whole.
    bool geschrieben = true;
    bool abgelehnt = false;
    std::string meldung;
    if (!mehrere) {
        const Eingaben& eingaben = auftrag.darlehen.front();
        const Tilgungsplan plan = BerechneTilgungsplan(eingaben);
        const double effektivzins = Effektivzins(eingaben.nominalzins, eingaben.wertstellung);
        abgelehnt = plan.abgelehnt();
        meldung = Meldung(plan);
        // Text and CSV show nothing of a refused plan; its reason goes to stderr.
        if (auftrag.format == cli::Format::Json) {
            geschrieben = cli::SchreibeJson(plan, effektivzins, cli::SchreibeAusgabe);
        } else if (abgelehnt) {
            // nothing on stdout
        } else if (auftrag.format == cli::Format::Text) {
            geschrieben =
                cli::SchreibeText(plan, eingaben, effektivzins, ansicht, cli::SchreibeAusgabe);
        } else {
            geschrieben = SchreibeCsv(Tabellenansicht(plan, ansicht), cli::SchreibeAusgabe);
        }
    } else {
        const Gesamtplan gesamtplan = BerechneGesamtplan(auftrag.darlehen);
        std::vector<double> effektivzinsen;
        for (const Eingaben& e : auftrag.darlehen) {
            effektivzinsen.push_back(Effektivzins(e.nominalzins, e.wertstellung));
        }
        abgelehnt = gesamtplan.gesamt.abgelehnt();
        if (abgelehnt) {
            meldung = cli::GesamtMeldung(gesamtplan, auftrag.darlehen);
        }
        if (auftrag.format == cli::Format::Json) {
            geschrieben = cli::SchreibeGesamtJson(gesamtplan, auftrag.darlehen, effektivzinsen,
                                                  cli::SchreibeAusgabe);
        } else if (abgelehnt) {
            // nothing on stdout
        } else if (auftrag.format == cli::Format::Text) {
            geschrieben = cli::SchreibeGesamtText(gesamtplan, auftrag.darlehen, effektivzinsen,
                                                  ansicht, cli::SchreibeAusgabe);
        } else {
            geschrieben =
                SchreibeCsv(Tabellenansicht(gesamtplan.gesamt, ansicht), cli::SchreibeAusgabe);
        }
    }
    if (!geschrieben) {
        return kNichtGeschrieben;
    }
    if (abgelehnt) {
        cli::SchreibeMeldung(meldung);
        return 1;
    }
    return 0;
}
