// Where the comparison opens: beside the main window where the screen has
// room, and whole on a laptop's 1366×768 screen, which this test program's
// screen is.
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "../hilfen/fenster/Fenstertestfall.h"
#include "ui/vergleich/DVergleich.h"
#include "ui/vergleich/Fensterplatz.h"

class VergleichsplatzTest : public vantor::testhilfen::Fenstertestfall {
    Q_OBJECT

  public:
    VergleichsplatzTest() : Fenstertestfall(QDate(2026, 12, 1)) {}

  private slots:
    void platzNeben_data() {
        QTest::addColumn<QRect>("neben");
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<QRect>("frei");
        QTest::addColumn<QRect>("ort");
        const QRect breit(0, 0, 1920, 1040);
        QTest::newRow("rechts") << QRect(100, 50, 739, 700) << QSize(962, 740) << breit
                                << QRect(839, 50, 962, 740);
        QTest::newRow("rechts bündig")
            << QRect(0, 0, 958, 700) << QSize(962, 740) << breit << QRect(958, 0, 962, 740);
        QTest::newRow("links") << QRect(1100, 50, 739, 700) << QSize(962, 740) << breit
                               << QRect(138, 50, 962, 740);
        // Neither side has room: as far left as the screen allows, off the
        // panel on the window's right.
        QTest::newRow("kein Platz") << QRect(314, 43, 739, 683) << QSize(962, 740)
                                    << QRect(0, 0, 1366, 768) << QRect(0, 28, 962, 740);
        QTest::newRow("zu hoch") << QRect(314, 43, 739, 683) << QSize(962, 900)
                                 << QRect(0, 0, 1366, 768) << QRect(0, 0, 962, 768);
        QTest::newRow("Leiste oben, zweiter Bildschirm")
            << QRect(1950, 10, 739, 683) << QSize(962, 740) << QRect(1920, 30, 1920, 1050)
            << QRect(2689, 30, 962, 740);
    }
    void platzNeben() {
        QFETCH(QRect, neben);
        QFETCH(QSize, groesse);
        QFETCH(QRect, frei);
        QFETCH(QRect, ort);
        QCOMPARE(PlatzNeben(neben, groesse, frei), ort);
    }

    // Opened on the laptop's screen, with the financing panel open or not:
    // the dialog and every button of it are on the screen, and the panel
    // keeps as much in view as the screen leaves.
    void ganzAufDemBildschirm_data() {
        QTest::addColumn<bool>("panel");
        QTest::newRow("ohne Panel") << false;
        QTest::newRow("mit Panel") << true;
    }
    void ganzAufDemBildschirm() {
        QFETCH(bool, panel);
        const QRect frei = fenster_->screen()->availableGeometry();
        QCOMPARE(frei.size(), QSize(1366, 768));
        if (panel) {
            OeffneFinanzierung();
        }
        QWidget* dialog = Oeffne();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QVERIFY2(frei.contains(dialog->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3×%4")
                                .arg(dialog->frameGeometry().x())
                                .arg(dialog->frameGeometry().y())
                                .arg(dialog->frameGeometry().width())
                                .arg(dialog->frameGeometry().height())));
        for (QPushButton* knopf : dialog->findChildren<QPushButton*>()) {
            if (knopf->isVisible()) {
                const QRect global(knopf->mapToGlobal(QPoint(0, 0)), knopf->size());
                QVERIFY2(frei.contains(global), qPrintable(knopf->objectName()));
            }
        }
        // Neither side of the window has room for it: it stands at the
        // screen's left edge, clear of the window's right one.
        QCOMPARE(dialog->frameGeometry().left(), frei.left());
        QVERIFY(dialog->frameGeometry().right() < fenster_->frameGeometry().right());
    }

  private:
    QWidget* Oeffne() {
        for (QAction* menue : fenster_->findChild<QMenuBar*>()->actions()) {
            for (QAction* a : menue->menu()->actions()) {
                if (a->text() == QStringLiteral("&Angebote vergleichen…")) {
                    a->trigger();
                }
            }
        }
        auto* dialog = fenster_->findChild<DVergleich*>();
        if (dialog == nullptr) {
            qFatal("no comparison open");
        }
        return dialog;
    }
};

QTEST_MAIN(VergleichsplatzTest)
#include "VergleichsplatzTest.moc"
