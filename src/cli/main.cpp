// vantor-cli: the repayment plan on the command line, with the same figures
// as the window.
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include <VantorVersion.h>

#include "cli/Argumente.h"
#include "cli/Ausgabe.h"
#include "cli/Standardkanaele.h"
#include "cli/Vergleich.h"
#include "cli/VorhabenAusgabe.h"
#include "rechnung/CsvExport.h"
#include "rechnung/Hinweis.h"
#include "rechnung/Rechnung.h"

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
    umgebung.heuteTag = heute.tm_mday;
    umgebung.version = VANTOR_VERSION;

    if (argc > 1 && std::string_view(argv[1]) == "vergleich") {
        return cli::Vergleiche(std::vector<std::string>(argv + 2, argv + argc), umgebung);
    }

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

    // One loan is exactly the single plan of old; several add the whole.
    Rechenstand stand;
    Rechne(auftrag.darlehen, auftrag.vorhaben, stand, auftrag.mitDarlehen, auftrag.zinsrisiko);
    const Tilgungsplan& plan = stand.plaene.gesamt;
    if (!auftrag.mitDarlehen) {
        // A Kaufpreis or an Einkommen alone: its figures, no plan.
        const std::string text =
            auftrag.format == cli::Format::Json
                ? cli::VorhabenJsonObjekt(stand.vorhaben)
                : cli::VorhabenText(auftrag.vorhaben, stand.vorhaben).substr(1);
        return cli::SchreibeAusgabe(text) ? 0 : kNichtGeschrieben;
    }
    const std::string zusatz = cli::VorhabenJsonFelder(stand.vorhaben);
    bool geschrieben = true;
    // Text and CSV show nothing of a refused plan; its reason goes to stderr.
    if (auftrag.format == cli::Format::Json) {
        geschrieben = stand.Mehrere() ? cli::SchreibeGesamtJson(stand, cli::SchreibeAusgabe, zusatz)
                                      : cli::SchreibeJson(stand, cli::SchreibeAusgabe, zusatz);
    } else if (stand.Abgelehnt()) {
        // nothing on stdout
    } else if (auftrag.format == cli::Format::Text) {
        geschrieben = stand.Mehrere()
                          ? cli::SchreibeGesamtText(stand, ansicht, cli::SchreibeAusgabe)
                          : cli::SchreibeText(stand, ansicht, cli::SchreibeAusgabe);
    } else {
        geschrieben = SchreibeCsv(Tabellenansicht(plan, ansicht), cli::SchreibeAusgabe);
    }
    if (geschrieben && auftrag.format == cli::Format::Text && !stand.Abgelehnt()) {
        const std::string vorhaben = cli::VorhabenText(auftrag.vorhaben, stand.vorhaben);
        geschrieben = vorhaben.empty() || cli::SchreibeAusgabe(vorhaben);
    }
    if (!geschrieben) {
        return kNichtGeschrieben;
    }
    if (stand.Abgelehnt()) {
        cli::SchreibeMeldung(stand.Meldung());
        // What the window's box and the JSON's "mindestrate" say too; the
        // JSON's readers have it there.
        if (auftrag.format != cli::Format::Json) {
            const Tilgungsplan& abgelehnt =
                stand.Mehrere() ? stand.plaene.darlehen[stand.plaene.abgelehntesDarlehen]
                                : stand.plaene.gesamt;
            if (const std::string hinweis = MindestrateHinweis(abgelehnt.mindestrate);
                !hinweis.empty()) {
                cli::SchreibeMeldung(hinweis);
            }
        }
        return 1;
    }
    return 0;
}
