#include "ui/hauptfenster/Ergebnisanzeige.h"

#include <cstddef>

#include "rechnung/Darlehenspruefung.h"
#include "rechnung/Effektivzins.h"
#include "ui/dokument/Finanzierungsdokument.h"
#include "ui/hauptfenster/Finanzierungspanel.h"
#include "ui/hauptfenster/Gesamtergebnisanzeige.h"
#include "ui/hauptfenster/Infobox.h"

namespace {

// The loan whose figures are on show, by its place; none for the whole.
// Before the first calculation, the form's loan.
std::optional<std::size_t> GezeigtesDarlehen(const Finanzierungsdokument& dokument) {
    const vantor::Rechenstand* stand = dokument.Stand();
    if (stand == nullptr) {
        return dokument.Gewaehlt();
    }
    if (!stand->Mehrere()) {
        return 0;
    }
    const std::size_t ansicht = dokument.Ansicht();
    return ansicht == 0 ? std::nullopt : std::optional(ansicht - 1);
}

}  // namespace

void ZeigeErgebnisse(const Finanzierungsdokument& dokument, std::optional<double> effektivzinsJetzt,
                     Infobox& infobox, Finanzierungspanel& panel,
                     Gesamtergebnisanzeige& gesamtanzeige,
                     const vantor::Regionaleinstellungen& region) {
    const bool veraltet = dokument.Veraltet();
    const vantor::Tilgungsplan* plan = dokument.HatPlan() ? &dokument.Plan() : nullptr;
    infobox.Zeige(plan, veraltet);
    // The nominal rate is out of date only where it no longer follows from
    // its loan's rate and crediting.
    const auto stelle = GezeigtesDarlehen(dokument);
    std::optional<double> zins;
    if (stelle) {
        zins = effektivzinsJetzt && *stelle == dokument.Gewaehlt() ? effektivzinsJetzt
                                                                   : dokument.Effektivzins();
    }
    bool zinsVeraltet = veraltet;
    if (zins && *stelle < dokument.Darlehen().size()) {
        const vantor::Eingaben& e = dokument.Darlehen()[*stelle];
        zinsVeraltet = *zins != vantor::Effektivzins(e.nominalzins, e.wertstellung);
    }
    infobox.ZeigeEffektivzins(zins, zinsVeraltet);

    panel.ZeigeZinsbindung(plan);
    panel.ZeigePAngV(dokument.PAngV());
    panel.ZeigeKennzahlen(plan, dokument.ZeigtGesamt());
    panel.SetzeVeraltet(veraltet);
    QString wessen;
    if (const vantor::Rechenstand* stand = dokument.Stand(); stand && stand->Mehrere()) {
        wessen =
            stelle ? QString::fromStdString(vantor::Bezeichnung(stand->darlehen[*stelle], *stelle))
                   : QStringLiteral("Gesamtfinanzierung");
    }
    panel.ZeigeErgebnisname(wessen);
    infobox.ZeigeWessen(wessen);

    const bool gesamt = dokument.ZeigtGesamt();
    gesamtanzeige.Zeige(gesamt ? dokument.Gesamt() : nullptr, dokument.DarlehenDesGesamtplans(),
                        region);
    gesamtanzeige.setVisible(gesamt);
}
