/*
 * Opens the dialogs that show the plan, compare offers or edit the Vorhaben, each fed from the
 * document. The charts need calculated rows and do nothing without them. GezeigterVerlauf gathers
 * pointers to the document's plans and building phases, which have to stay unchanged until
 * VerlaufAus returns. The comparison stays open beside the window, while the chart and the
 * Vorhaben run through exec and return once closed.
 */
#include "ui/hauptfenster/Diagrammaufrufe.h"

#include <QDialog>
#include <span>
#include <utility>
#include <vector>

#include "rechnung/Darlehenspruefung.h"
#include "rechnung/Rechnung.h"
#include "ui/diagrammlader/Diagrammlader.h"
#include "ui/dokument/Finanzierungsdokument.h"
#include "ui/grafik/DGrafik.h"
#include "ui/vorhaben/DVorhaben.h"

vantor::Verlauf GezeigterVerlauf(const Finanzierungsdokument& dokument) {
    const vantor::Rechenstand* stand = dokument.Stand();
    // A loan paid out in parts starts with its debt rising.
    const auto bauphase = [stand](std::size_t i) {
        // Null without a calculation or for a place past the list, so callers need no check of
        // their own.
        return stand != nullptr && i < stand->bauphasen.size() ? &stand->bauphasen[i] : nullptr;
    };
    const vantor::Gesamtplan* gesamt = dokument.ZeigtGesamt() ? dokument.Gesamt() : nullptr;
    if (gesamt == nullptr) {
        const std::size_t ansicht = dokument.Ansicht();
        // With several loans, Ansicht counts them from 1, so view 2 takes the Bauphase at place 1.
        // View 0 would wrap to the largest size_t, for which bauphase returns null.
        const vantor::Darlehensplan eines{
            {}, &dokument.Plan(), bauphase(stand != nullptr && stand->Mehrere() ? ansicht - 1 : 0)};
        return vantor::VerlaufAus(std::span<const vantor::Darlehensplan>(&eines, 1));
    }
    std::vector<vantor::Darlehensplan> plaene;
    for (std::size_t i = 0; i < gesamt->darlehen.size(); ++i) {
        // Names, plans and phases are matched by place alone, so the three lists must keep the
        // same order.
        plaene.push_back({vantor::Bezeichnung(dokument.DarlehenDesGesamtplans()[i], i),
                          &gesamt->darlehen[i], bauphase(i)});
    }
    return vantor::VerlaufAus(plaene);
}

void ZeigeGrafik(const Finanzierungsdokument& dokument, const vantor::Regionaleinstellungen& region,
                 QWidget* eltern) {
    if (dokument.Zeilen().Count() == 0) {
        return;
    }
    DGrafik grafik(eltern);
    grafik.SetzeRegion(region);
    grafik.SetzeZeilenliste(&dokument.Zeilen());
    if (dokument.Plan().zinsbindung) {
        grafik.SetzeZinsbindung(dokument.Plan().zinsbindung->monate);
    }
    grafik.exec();
}

void ZeigeVerlauf(const Finanzierungsdokument& dokument,
                  const vantor::Regionaleinstellungen& region, const QString& name,
                  QWidget* eltern) {
    if (dokument.Zeilen().Count() > 0) {
        Nachgeladen::ZeigeVerlauf(GezeigterVerlauf(dokument), region, name, eltern);
    }
}

void ZeigeVergleich(QPointer<QDialog>& offen, Vergleichsquelle aktuelles,
                    const vantor::Regionaleinstellungen& region, QWidget* eltern) {
    // WA_DeleteOnClose deletes the dialog when it is closed and the QPointer then turns null, so
    // the next call builds a new one. While it is open, a newly passed `aktuelles` goes unused.
    if (!offen) {
        offen = Nachgeladen::Vergleichsfenster(std::move(aktuelles), region, eltern);
        if (!offen) {
            return;
        }
        offen->setAttribute(Qt::WA_DeleteOnClose);
    }
    offen->show();
    offen->raise();
    offen->activateWindow();
}

bool ZeigeVorhaben(Finanzierungsdokument& dokument, const vantor::Regionaleinstellungen& region,
                   QWidget* eltern) {
    DVorhaben dialog(dokument, region, eltern);
    // Veraltet is read after the dialog has closed; accepting it while the plan is still up to
    // date gives false.
    return dialog.exec() == QDialog::Accepted && dokument.Veraltet();
}
