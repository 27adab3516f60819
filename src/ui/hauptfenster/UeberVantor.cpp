/*
 * Fills a message box with the program's name, version, purpose and web link as rich text; the
 * constructor does all the work and the caller only shows the box.
 */
#include "ui/hauptfenster/UeberVantor.h"

#include <VantorVersion.h>
#include <QPixmap>

#include "ui/hauptfenster/Programmsymbol.h"
#include "ui/hauptfenster/Webseite.h"

UeberVantor::UeberVantor(QWidget* parent)
    : QMessageBox(QMessageBox::NoIcon, QStringLiteral("Über Vantor"), QString(), QMessageBox::Ok,
                  parent) {
    setObjectName(QStringLiteral("Dlg_UeberVantor"));
    setIconPixmap(Programmsymbol(48));
    setTextFormat(Qt::RichText);
    setText(
        QStringLiteral("<p><b>Vantor %1</b></p>"
                       "<p>Plant die Rückzahlung eines Darlehens Monat für Monat, "
                       "auf den Cent genau.</p>"
                       "<p>© 2008–2026 Vantor-Projekt<br>Musterstraße 1<br>"
                       "12345 Musterstadt<br>Deutschland</p>"
                       "<p><a href=\"%2\">%3</a></p>")
            .arg(QLatin1String(VANTOR_VERSION), Startseite().toString(), QLatin1String(kWebHost)));
    // Lets mouse and keyboard reach the link and the text be selected for copying.
    setTextInteractionFlags(Qt::TextBrowserInteraction);
}
