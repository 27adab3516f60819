/*
 * Brings the results on show into the info box, the panel and the display of the whole financing.
 * ZeigeErgebnisse first settles whose figures these are, one loan's or the whole's, and the
 * helpers build their texts for that same choice. Names and notes come from the inputs stored with
 * the calculation, so they match the figures even after the user has edited the loans. Only the
 * check of the effective rate looks at the loans as they are now.
 */
#include "ui/hauptfenster/Ergebnisanzeige.h"

#include <QStringList>
#include <cstddef>

#include "rechnung/Darlehenspruefung.h"
#include "rechnung/Effektivzins.h"
#include "rechnung/Forward.h"
#include "rechnung/Vorhabenstexte.h"
#include "rechnung/Zahlformat.h"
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
    // With a single loan there is no whole to choose, so the place is 0 whatever the view.
    if (!stand->Mehrere()) {
        return 0;
    }
    const std::size_t ansicht = dokument.Ansicht();
    // View 0 is the whole and the loans follow from 1, so view 3 is the loan at place 2.
    return ansicht == 0 ? std::nullopt : std::optional(ansicht - 1);
}

// What paying out in parts costs before the first rate: the loan's, or all
// loans' together for the whole; empty without a Bauphase.
QString Bauphasenhinweis(const vantor::Rechenstand& stand, std::optional<std::size_t> stelle) {
    vantor::Betrag bauzeit = 0;
    vantor::Betrag bereitstellung = 0;
    // Kept apart from the sums, so that a Bauphase whose interest comes to 0 still gets its line.
    bool mit = false;
    for (std::size_t i = 0; i < stand.bauphasen.size(); ++i) {
        // With a place given, only that loan's phase counts; without one, all are added up. A
        // place past the list matches nothing and gives an empty text.
        if ((stelle && *stelle != i) || stand.bauphasen[i].Leer()) {
            continue;
        }
        mit = true;
        bauzeit += stand.bauphasen[i].bauzeitzinsen;
        bereitstellung += stand.bauphasen[i].bereitstellungszinsen;
    }
    if (!mit) {
        return {};
    }
    return QStringLiteral("Bauphase: Bauzeitzinsen %1 €, Bereitstellungszinsen %2 €")
        .arg(QString::fromStdString(vantor::BetragAlsText(bauzeit)),
             QString::fromStdString(vantor::BetragAlsText(bereitstellung)));
}

// What the plan after the Zinsbindung rests on, of the loan shown or, for the
// whole, of each loan by its name; from the inputs of the plan shown.
QString Anschlusshinweise(const vantor::Rechenstand* stand, std::optional<std::size_t> stelle) {
    if (stand == nullptr || stand->Abgelehnt()) {
        return {};
    }
    if (stelle) {
        if (*stelle >= stand->darlehen.size()) {
            return {};
        }
        // Either line may be empty. removeAll takes the empty ones out, so that join leaves no
        // blank line.
        QStringList zeilen{
            QString::fromStdString(vantor::Anschlusshinweis(stand->darlehen[*stelle])),
            Bauphasenhinweis(*stand, stelle)};
        zeilen.removeAll(QString());
        return zeilen.join(QLatin1Char('\n'));
    }
    // The assumed rates in one sentence, so that the panel's lines suffice.
    QStringList angenommen;
    QStringList zeilen;
    for (std::size_t i = 0; i < stand->darlehen.size(); ++i) {
        const vantor::Eingaben& e = stand->darlehen[i];
        const QString name = QString::fromStdString(vantor::Bezeichnung(e, i));
        // A loan gives an entry in the list of assumed rates, a line of its own, or nothing when
        // its note is empty.
        if (vantor::AnschlusszinsAngenommen(e)) {
            angenommen << name + QLatin1Char(' ') +
                              QString::fromStdString(vantor::ZinsText(e.nominalzins)) +
                              QStringLiteral(" %");
        } else if (const std::string hinweis = vantor::Anschlusshinweis(e); !hinweis.empty()) {
            zeilen << name + QStringLiteral(": ") + QString::fromStdString(hinweis);
        }
    }
    // Two loans with assumed rates share this one line, parted by a semicolon. It is put in front
    // of the single notes gathered above.
    if (!angenommen.isEmpty()) {
        zeilen.prepend(QStringLiteral("Anschluss angenommen: ") +
                       angenommen.join(QStringLiteral("; ")));
    }
    if (const QString bauphase = Bauphasenhinweis(*stand, std::nullopt); !bauphase.isEmpty()) {
        zeilen << bauphase;
    }
    return zeilen.join(QLatin1Char('\n'));
}

}  // namespace

void ZeigeErgebnisse(const Finanzierungsdokument& dokument, std::optional<double> effektivzinsJetzt,
                     Infobox& infobox, Finanzierungspanel& panel,
                     Gesamtergebnisanzeige& gesamtanzeige,
                     const vantor::Regionaleinstellungen& region) {
    const bool veraltet = dokument.Veraltet();
    // Null while there is no plan; info box and panel are still called, so that they can drop
    // earlier figures.
    const vantor::Tilgungsplan* plan = dokument.HatPlan() ? &dokument.Plan() : nullptr;
    infobox.Zeige(plan, veraltet);
    // The nominal rate is out of date only where it no longer follows from
    // its loan's rate and crediting.
    const auto stelle = GezeigtesDarlehen(dokument);
    std::optional<double> zins;
    if (stelle) {
        // The rate passed in belongs to the loan in the form. If another loan is on show, the
        // document's own rate is used; for the whole, none is shown.
        zins = effektivzinsJetzt && *stelle == dokument.Gewaehlt() ? effektivzinsJetzt
                                                                   : dokument.Effektivzins();
    }
    bool zinsVeraltet = veraltet;
    // zins is set only where stelle holds a place, so this test covers the dereference too. The
    // place stems from the last calculation and may lie past the end once loans have been removed.
    if (zins && *stelle < dokument.Darlehen().size()) {
        const vantor::Eingaben& e = dokument.Darlehen()[*stelle];
        // Comparing doubles exactly works here because the same rate and crediting give the same
        // result again. After a change of the amount alone, the plan is out of date but this rate
        // is not.
        zinsVeraltet = *zins != vantor::Effektivzins(e.nominalzins, e.wertstellung);
    }
    infobox.ZeigeEffektivzins(zins, zinsVeraltet);

    panel.ZeigeZinsbindung(plan);
    panel.ZeigePAngV(dokument.PAngV());
    panel.ZeigeKennzahlen(plan, dokument.ZeigtGesamt());
    const QString anschluss = Anschlusshinweise(dokument.Stand(), stelle);
    panel.ZeigeAnschluss(anschluss);
    infobox.ZeigeAnschluss(anschluss);
    panel.SetzeVeraltet(veraltet);
    QString wessen;
    // Results are named only when the calculation covered several loans; otherwise the empty name
    // is passed on. The name comes from the calculated inputs, so a loan renamed since keeps its
    // old name beside its old figures.
    if (const vantor::Rechenstand* stand = dokument.Stand(); stand && stand->Mehrere()) {
        wessen =
            stelle ? QString::fromStdString(vantor::Bezeichnung(stand->darlehen[*stelle], *stelle))
                   : QStringLiteral("Gesamtfinanzierung");
    }
    panel.ZeigeErgebnisname(wessen);
    infobox.ZeigeWessen(wessen);

    const bool gesamt = dokument.ZeigtGesamt();
    // Passing null when a single loan is on show keeps the display from holding on to a plan that
    // is not shown.
    gesamtanzeige.Zeige(gesamt ? dokument.Gesamt() : nullptr, dokument.DarlehenDesGesamtplans(),
                        region);
    gesamtanzeige.setVisible(gesamt);
    // Taken from the Vorhaben of the last calculation, not from later edits, and handed over with
    // `veraltet`. Before the first calculation the text is empty.
    const std::string luecke = dokument.Stand() != nullptr
                                   ? vantor::Finanzierungsluecke(dokument.Stand()->vorhaben, region)
                                   : std::string();
    gesamtanzeige.ZeigeLuecke(QString::fromStdString(luecke), veraltet);
}
