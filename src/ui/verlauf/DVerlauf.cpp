#include "ui/verlauf/DVerlauf.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/datei/Dateiwahl.h"
#include "ui/datei/SichereDatei.h"
#include "ui/verlauf/Verlaufsdiagramme.h"

DVerlauf::DVerlauf(vantor::Verlauf verlauf, vantor::Regionaleinstellungen region, QWidget* parent)
    : QDialog(parent), verlauf_(std::move(verlauf)), region_(std::move(region)) {
    setObjectName(QStringLiteral("Dlg_Verlauf"));
    setWindowTitle(QStringLiteral("Verlauf"));
    setSizeGripEnabled(true);
    resize(900, 720);

    auto* spalte = new QVBoxLayout(this);
    auto ansicht = [this](QChart* diagramm, const char* name, const QString& titel, bool glatt) {
        auto* chv = new QChartView(diagramm, this);
        chv->setObjectName(QLatin1String(name));
        chv->setAccessibleName(titel);
        // Bars and grid lines lie on whole pixels: smoothing them costs much
        // and shows nothing; the debt's curve needs it.
        chv->setRenderHint(QPainter::Antialiasing, glatt);
        // The chart's own background is a smoothed shape over the whole area;
        // the view's plain fill gives the same white for much less.
        chv->setBackgroundBrush(Qt::white);
        chv->setMinimumHeight(240);
        return chv;
    };
    Chv_Restschuld = ansicht(RestschuldDiagramm(verlauf_, region_), "Chv_Restschuld",
                             QStringLiteral("Restschuld"), true);
    Chv_Jahre = ansicht(JahresDiagramm(verlauf_, region_), "Chv_Jahre",
                        QStringLiteral("Zinsen und Tilgung im Jahr"), false);
    spalte->addWidget(Chv_Restschuld, 1);
    spalte->addWidget(Chv_Jahre, 1);

    auto* knoepfe = new QHBoxLayout;
    Btn_Png = new QPushButton(QStringLiteral("Als PNG speichern…"), this);
    Btn_Png->setObjectName(QStringLiteral("Btn_Png"));
    Btn_Schliessen = new QPushButton(QStringLiteral("Schließen"), this);
    Btn_Schliessen->setObjectName(QStringLiteral("Btn_Schliessen"));
    Btn_Schliessen->setDefault(true);
    knoepfe->addWidget(Btn_Png);
    knoepfe->addStretch(1);
    knoepfe->addWidget(Btn_Schliessen);
    spalte->addLayout(knoepfe);
    connect(Btn_Png, &QPushButton::clicked, this, &DVerlauf::SpeicherePng);
    connect(Btn_Schliessen, &QPushButton::clicked, this, &QDialog::accept);
}

void DVerlauf::SpeicherePng() {
    const QString stamm =
        stamm_.isEmpty() ? QStringLiteral("Verlauf") : stamm_ + QStringLiteral("-Verlauf");
    const QString pfad =
        WaehleZiel(this, QStringLiteral("Als PNG speichern"), stamm + QStringLiteral(".png"),
                   QStringLiteral("PNG-Bilder (*.png)"));
    if (pfad.isEmpty()) {
        return;
    }
    // Both charts one above the other, as the window shows them.
    const QSize oben = Chv_Restschuld->size();
    const QSize unten = Chv_Jahre->size();
    QImage bild(QSize(std::max(oben.width(), unten.width()), oben.height() + unten.height()),
                QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        QPainter painter(&bild);
        painter.setRenderHint(QPainter::Antialiasing);
        Chv_Restschuld->render(&painter, QRectF(QPointF(0, 0), oben));
        Chv_Jahre->render(&painter, QRectF(QPointF(0, oben.height()), unten));
    }
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    SpeichereMitMeldung(this, pfad, daten);
}
