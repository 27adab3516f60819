#include "ui/hauptfenster/Festtexte.h"

#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>

#include "ui/hauptfenster/Platzierung.h"
#include "ui/hauptfenster/Programmsymbol.h"
#include "ui/hauptfenster/Verweis.h"
#include "ui/hauptfenster/Webseite.h"

using namespace vantor::ui::platz;

void ErzeugeGebrauchsanweisung(QWidget* flaeche) {
    auto* box = Platziere(new QGroupBox(QStringLiteral("Gebrauchsanweisung"), flaeche),
                          "GB_Gebrauchsanweisung", {8, 8, 241, 121});
    Hinweis(box, "Lbl_Gebrauchsanweisung1",
            QStringLiteral("Geben sie in den untenstehenden Feldern nacheinander die Werte Ihres "
                           "Vantors ein und drücken Sie danach den Knopf \"Berechne\"."),
            {8, 16, 225, 41});
    Hinweis(box, "Lbl_Gebrauchsanweisung2",
            QStringLiteral("In der darunterliegenden Info-Box erhalten Sie Informationen zum "
                           "Vantor, in der rechten Tabelle erscheint eine Auflistung des "
                           "Vantorverlaufs."),
            {8, 56, 225, 41});
    auto* verweis = Platziere(
        new Verweis(QStringLiteral("Hier erhalten Sie weitere Online-Informationen"), box),
        "Lbl_OnlineInformationen", {8, 96, 215, 13});
    // The address is asked for at the click, not when the box is built. The lambda captures
    // nothing, so the connection needs no context object and ends with the link.
    QObject::connect(verweis, &Verweis::geklickt,
                     [] { QDesktopServices::openUrl(Downloadseite()); });
}

QWidget* ErzeugeCopyright(QWidget* flaeche) {
    // Ends at 568 + 105 = 673, which leaves 8 pixels of the 681 in kFensterHoehe.
    auto* box = Platziere(new QGroupBox(flaeche), "GB_Copyright", {8, 568, 241, 105});
    // The box has no title, so a screen reader needs this name to announce it.
    box->setAccessibleName(QStringLiteral("Copyright"));
    Beschriftung(box, "Lbl_Copyright1", QStringLiteral("© 2008–2026 Vantor-Projekt"),
                 {64, 16, 144, 13});
    Beschriftung(box, "Lbl_Copyright2", QStringLiteral("Musterstraße 1"), {64, 32, 88, 13});
    Beschriftung(box, "Lbl_Copyright3", QStringLiteral("12345 Musterstadt"), {64, 48, 88, 13});
    Beschriftung(box, "Lbl_Copyright4", QStringLiteral("Deutschland"), {64, 64, 111, 13});
    auto* bild = Platziere(new QLabel(box), "Img_Quirel", {8, 24, 48, 48});
    // The size asked for matches the label's 48 by 48, since a QLabel does not scale its pixmap by
    // default.
    bild->setPixmap(Programmsymbol(48));
    bild->setAccessibleName(QStringLiteral("Vantor-Symbol"));
    Platziere(new QLabel(box), "Img_Symbol", {200, 40, 32, 32});
    // Continues the text column at x = 64 in steps of 16, ending at 80 + 13 = 93 within the box's
    // 105.
    auto* www = Platziere(new Verweis(QLatin1String(kWebHost), box), "Lbl_WWW", {64, 80, 78, 13});
    QObject::connect(www, &Verweis::geklickt, [] { QDesktopServices::openUrl(Startseite()); });
    return box;
}
