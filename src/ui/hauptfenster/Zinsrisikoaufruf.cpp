/*
 * Connects the menu entry to a dialog that is created at the first choice and reused while it is
 * open; each choice first runs the preparation, which can stop it.
 */
#include "ui/hauptfenster/Zinsrisikoaufruf.h"

#include <QPointer>
#include <memory>
#include <utility>

#include "ui/hauptfenster/Hauptmenue.h"
#include "ui/zinsrisiko/DZinsrisiko.h"

void BindeZinsrisiko(Hauptmenue& menue, Finanzierungsdokument& dokument,
                     const vantor::Regionaleinstellungen& region, std::function<bool()> vorbereiten,
                     QWidget* fenster) {
    // The lambda shares this pointer between calls. It turns null when the dialog deletes itself
    // on closing, so the next choice creates a new one instead of using a dead object.
    auto offen = std::make_shared<QPointer<DZinsrisiko>>();
    QObject::connect(&menue, &Hauptmenue::ZinsrisikoGewaehlt, fenster,
                     [offen, &dokument, &region, vorbereiten = std::move(vorbereiten), fenster] {
                         if (!vorbereiten()) {
                             return;
                         }
                         if (!*offen) {
                             *offen = new DZinsrisiko(dokument, region, fenster);
                             (*offen)->setAttribute(Qt::WA_DeleteOnClose);
                         }
                         (*offen)->show();
                         (*offen)->raise();
                         (*offen)->activateWindow();
                     });
}
