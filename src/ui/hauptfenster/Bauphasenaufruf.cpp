/*
 * Connects the menu entry to a modal dialog that edits the document. The form is written into the
 * document first, and rejected entries keep the dialog from opening.
 */
#include "ui/hauptfenster/Bauphasenaufruf.h"

#include <QDialog>
#include <utility>

#include "ui/bauphase/DBauphase.h"
#include "ui/dokument/Finanzierungsdokument.h"
#include "ui/hauptfenster/Formularbindung.h"
#include "ui/hauptfenster/Hauptmenue.h"

void VerbindeBauphase(Hauptmenue& menue, Formularbindung& bindung, Finanzierungsdokument& dokument,
                      QWidget* fenster, std::function<void()> berechne) {
    QObject::connect(&menue, &Hauptmenue::BauphaseGewaehlt, fenster,
                     [&bindung, &dokument, fenster, berechne = std::move(berechne)] {
                         // The dialog's amounts check against the amount the form holds.
                         if (!bindung.Uebertrage(true)) {
                             return;
                         }
                         DBauphase dialog(dokument, fenster);
                         // Cancelling never calculates. Accepting does so only if the document is
                         // then out of date, which includes a plan that was already outdated
                         // before the dialog opened.
                         if (dialog.exec() == QDialog::Accepted && dokument.Veraltet()) {
                             berechne();
                         }
                     });
}
