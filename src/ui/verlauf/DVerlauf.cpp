#include "ui/verlauf/DVerlauf.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "ui/datei/Dateiwahl.h"
#include "ui/datei/SichereDatei.h"
#include "ui/verlauf/Verlaufsdiagramme.h"

DVerlauf::DVerlauf(vantor::Verlauf verlauf, vantor::Regionaleinstellungen region, QWidget* parent)
    : QDialog(parent), verlauf_(std::move(verlauf)), region_(std::move(region)) {
    setObjectName(QStringLiteral("Dlg_Verlauf"));
    setWindowTitle(QStringLiteral("Verlauf"));
    setSizeGripEnabled(true);
    resize(900, 640);

    auto* spalte = new QVBoxLayout(this);
    // One chart a tab, each at the window's full size. The yearly bars are
    // built when their tab is first chosen: a chart with its axes costs as
    // much to make as to paint, and the window opens with the debt. Tab bar
    // and pages sit in this window's layout rather than in a QTabWidget,
    // which settles its pages' size only when shown and so laid the chart
    // out twice.
    Tab_Verlauf = new QTabBar(this);
    Tab_Verlauf->setObjectName(QStringLiteral("Tab_Verlauf"));
    Tab_Verlauf->setAccessibleName(QStringLiteral("Diagramm"));
    Tab_Verlauf->addTab(QStringLiteral("Restschuld"));
    Tab_Verlauf->addTab(QStringLiteral("Zinsen und Tilgung im Jahr"));
    Tab_Verlauf->setExpanding(false);
    seiten_ = new QStackedWidget(this);
    Chv_Restschuld = Ansicht(RestschuldDiagramm(verlauf_, region_), "Chv_Restschuld",
                             QStringLiteral("Restschuld"), true);
    seiten_->addWidget(Chv_Restschuld);
    connect(Tab_Verlauf, &QTabBar::currentChanged, this, [this](int seite) {
        if (seite == 1) {
            ZeigeJahre();
        }
        seiten_->setCurrentIndex(seite);
    });
    // As a QTabWidget pages: Ctrl+Tab and Ctrl+Bild ab forward, with Shift
    // or Bild auf back.
    const auto blaettere = [this](int schritt) {
        Tab_Verlauf->setCurrentIndex(
            (Tab_Verlauf->currentIndex() + schritt + Tab_Verlauf->count()) % Tab_Verlauf->count());
    };
    for (const QKeySequence& taste :
         {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}) {
        connect(new QShortcut(taste, this), &QShortcut::activated, this,
                [blaettere] { blaettere(1); });
    }
    for (const QKeySequence& taste : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                                      QKeySequence(Qt::CTRL | Qt::Key_PageUp)}) {
        connect(new QShortcut(taste, this), &QShortcut::activated, this,
                [blaettere] { blaettere(-1); });
    }
    auto* reiter = new QVBoxLayout;
    reiter->setSpacing(0);
    reiter->addWidget(Tab_Verlauf);
    reiter->addWidget(seiten_, 1);
    spalte->addLayout(reiter, 1);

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

QChartView* DVerlauf::Ansicht(QChart* diagramm, const char* name, const QString& titel,
                              bool glatt) {
    auto* chv = new QChartView(diagramm);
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
}

void DVerlauf::ZeigeJahre() {
    if (Chv_Jahre != nullptr) {
        return;
    }
    Chv_Jahre = Ansicht(JahresDiagramm(verlauf_, region_), "Chv_Jahre",
                        QStringLiteral("Zinsen und Tilgung im Jahr"), false);
    seiten_->addWidget(Chv_Jahre);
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
    // Both charts one above the other at the size a tab shows them, the
    // yearly one too when its tab was never opened.
    const QList<QImage> bilder = Verlaufsbilder(verlauf_, region_, Chv_Restschuld->size());
    QImage bild(QSize(Chv_Restschuld->width(), Chv_Restschuld->height() * 2), QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        QPainter painter(&bild);
        for (qsizetype i = 0; i < bilder.size(); ++i) {
            painter.drawImage(QPoint(0, static_cast<int>(i) * Chv_Restschuld->height()), bilder[i]);
        }
    }
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    SpeichereMitMeldung(this, pfad, daten);
}
