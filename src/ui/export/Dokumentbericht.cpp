/*
 * Turns the plan a Finanzierungsdokument shows into a Bericht made of label and value pairs.
 * DokumentAlsBericht starts from the inputs and results of the whole or of one loan, appends the
 * lines of the Vorhaben and the Bauphasen to the results, and adds the first page where the
 * document has a Stand. A pair with an empty value is a heading or a remark; three leading blanks
 * set a line under its heading. The document must have a plan on show, because its inputs or its
 * whole are dereferenced directly.
 */
#include "ui/export/Dokumentbericht.h"

#include <QDate>

#include "rechnung/Bauphasentexte.h"
#include "rechnung/Darlehenspruefung.h"
#include "rechnung/Felder.h"
#include "rechnung/Gesamtergebnisse.h"
#include "rechnung/Vorhabenstexte.h"
#include "rechnung/Zahlformat.h"
#include "ui/dokument/Finanzierungsdokument.h"
#include "ui/export/Berichtsangaben.h"

namespace {

QString Text(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QList<QPair<QString, QString>> GesamtEingabenAlsText(const std::vector<vantor::Eingaben>& darlehen,
                                                     const vantor::Regionaleinstellungen& region) {
    QList<QPair<QString, QString>> liste;
    for (std::size_t i = 0; i < darlehen.size(); ++i) {
        // The reader counts from 1, Bezeichnung from 0: index 0 is headed "Darlehen 1: ...". The
        // name is filled in last, so a percent sign in it is not taken for a place marker.
        liste.append({QStringLiteral("Darlehen %1: %2")
                          .arg(i + 1)
                          .arg(Text(vantor::Bezeichnung(darlehen[i], i))),
                      QString()});
        for (const auto& zeile : EingabenAlsText(darlehen[i], region)) {
            // Indented under its loan's heading.
            liste.append({QStringLiteral("   ") + zeile.first, zeile.second});
        }
    }
    return liste;
}

QList<QPair<QString, QString>> GesamtErgebnisseAlsText(
    const vantor::Gesamtplan& gesamtplan, const std::vector<vantor::Eingaben>& darlehen,
    const vantor::PAngVErgebnis& pangv, const vantor::Regionaleinstellungen& region) {
    QList<QPair<QString, QString>> liste;
    for (const auto& [bezeichnung, wert] :
         vantor::GesamtErgebnisse(gesamtplan, darlehen, pangv, region)) {
        // Whole years keep a trailing blank in a terminal's column; not on paper.
        liste.append({Text(bezeichnung), Text(wert).trimmed()});
    }
    return liste;
}

namespace {

// The Vorhaben's figures after the financing's, as the text output lists
// them, the Finanzierungslücke last.
void HaengeVorhabenAn(QList<QPair<QString, QString>>& liste, const Finanzierungsdokument& dokument,
                      const vantor::Regionaleinstellungen& region) {
    // Without a Stand there are no figures to add and the list stays as it is.
    if (dokument.Stand() == nullptr) {
        return;
    }
    const vantor::Vorhabensstand& stand = dokument.Stand()->vorhaben;
    // Costs come before the household; within both, only the lines marked as posten are indented.
    for (const auto& zeilen : {vantor::Kostenzeilen(dokument.VorhabenDesStands(), stand, region),
                               vantor::Haushaltszeilen(stand, region)}) {
        for (const vantor::Vorhabenszeile& zeile : zeilen) {
            liste.append(
                {(zeile.posten ? QStringLiteral("   ") : QString()) + Text(zeile.bezeichnung),
                 Text(zeile.wert)});
        }
    }
    const std::string luecke = vantor::Finanzierungsluecke(stand, region);
    if (!luecke.empty()) {
        // The text is cut at its first colon. The value starts two characters on, past the colon
        // and one blank: in "Name: 500" the colon is at 4 and the value at 6. A text that isn't
        // empty must therefore hold a colon with a separator after it.
        const auto doppelpunkt = luecke.find(':');
        liste.append({Text(luecke.substr(0, doppelpunkt)), Text(luecke.substr(doppelpunkt + 2))});
    }
}

// Each shown loan's Bauphase: its months and sums, and that the PAngV
// figure leaves it out.
void HaengeBauphaseAn(QList<QPair<QString, QString>>& liste, const Finanzierungsdokument& dokument,
                      const vantor::Regionaleinstellungen& region) {
    const vantor::Rechenstand* stand = dokument.Stand();
    if (stand == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < stand->bauphasen.size(); ++i) {
        // The whole shows every loan's phase and a single loan its own. Otherwise Ansicht counts
        // the loans from 1, so view 2 shows bauphasen[1].
        const bool gezeigt =
            dokument.ZeigtGesamt() || !stand->Mehrere() || dokument.Ansicht() == i + 1;
        const vantor::Bauphase& phase = stand->bauphasen[i];
        if (!gezeigt || phase.Leer()) {
            continue;
        }
        // Phases and loans share their index, so the title comes from the loan at the same place.
        liste.append({Text(vantor::Bauphasentitel(stand->darlehen[i])), QString()});
        for (const vantor::Bauphasenmonat& monat : phase.monate) {
            QStringList werte;
            // Cell 0 becomes the line's label below, so the values begin at column 1, each with
            // its column's name in front.
            for (std::size_t s = 1; s < vantor::kBauphasenspalten.size(); ++s) {
                werte << Text(std::string(vantor::kBauphasenspalten[s])) + QStringLiteral(" ") +
                             Text(vantor::Bauphasenzelle(monat, s, region));
            }
            liste.append({QStringLiteral("   ") + Text(vantor::Bauphasenzelle(monat, 0, region)),
                          werte.join(QStringLiteral(", "))});
        }
        liste.append({QStringLiteral("   Bauzeitzinsen [€]"),
                      Text(vantor::BetragAlsText(phase.bauzeitzinsen, region))});
        liste.append({QStringLiteral("   Bereitstellungszinsen [€]"),
                      Text(vantor::BetragAlsText(phase.bereitstellungszinsen, region))});
        liste.append({Text(std::string(vantor::kBauphaseOhnePAngV)), QString()});
    }
}

// The values go into Bericht by position. The last three are only defaults here:
// DokumentAlsBericht sets the first page, Tabellenaktionen the yearly view and the charts.
Bericht Finanzierungsbericht(const Finanzierungsdokument& dokument,
                             const vantor::Regionaleinstellungen& region) {
    const vantor::Tilgungsplan& plan = dokument.Plan();
    if (dokument.ZeigtGesamt()) {
        const std::vector<vantor::Eingaben>& darlehen = dokument.DarlehenDesGesamtplans();
        return Bericht{
            GesamtEingabenAlsText(darlehen, region),
            GesamtErgebnisseAlsText(*dokument.Gesamt(), darlehen, dokument.PAngV(), region),
            plan,
            region,
            false,
            {},
            std::nullopt};
    }
    // One loan is on show. A missing Effektivzins is passed on as 0.
    const vantor::Eingaben& eingaben = *dokument.EingabenDesPlans();
    return Bericht{
        EingabenAlsText(eingaben, region),
        ErgebnisseAlsText(plan, dokument.Effektivzins().value_or(0.0), dokument.PAngV(), region),
        plan,
        region,
        false,
        {},
        std::nullopt};
}

}  // namespace

Bericht DokumentAlsBericht(const Finanzierungsdokument& dokument,
                           const vantor::Regionaleinstellungen& region) {
    Bericht bericht = Finanzierungsbericht(dokument, region);
    HaengeVorhabenAn(bericht.ergebnisse, dokument, region);
    HaengeBauphaseAn(bericht.ergebnisse, dokument, region);
    if (dokument.Stand() != nullptr) {
        // Today's date is handed in, so UebersichtAus itself does not read the clock.
        bericht.uebersicht = UebersichtAus(*dokument.Stand(), dokument.VorhabenDesStands(), region,
                                           QDate::currentDate());
    }
    return bericht;
}
