// "Berechne" for a plan of 100 years: from the click to a filled table model
// and a laid-out, painted table. One frame is 16 ms.
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

#include "../tests/ui/hilfen/GuiTestfall.h"
#include "rechnung/Regionaleinstellungen.h"
#include "ui/felder/NumerischesFeld.h"
#include "ui/hauptfenster/DVantor.h"

class FensterBench : public vantor::testhilfen::GuiTestfall {
    Q_OBJECT

  private slots:
    void berechne1200Monate() {
        DVantor fenster(QDate(2008, 1, 1), vantor::Regionaleinstellungen::Deutsch());
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        // One cent above the first month's interest, paid at the end of the
        // month: the loan is never paid off.
        fenster.findChild<NumerischesFeld*>(QStringLiteral("Edt_Rueckzahlung"))->SetzeWert(416.68);
        fenster.findChild<QRadioButton*>(QStringLiteral("RG_Rueckzahlungstag_1"))->click();
        auto* berechne = fenster.findChild<QPushButton*>(QStringLiteral("Btn_Berechne"));
        QTableView* tabelle = fenster.Tabelle();
        berechne->click();
        QCOMPARE(tabelle->model()->rowCount(), 1200);
        // Painted once before: the first paint learns the font's figures.
        QCoreApplication::processEvents();
        tabelle->grab();

        QBENCHMARK {
            berechne->click();
            QCoreApplication::processEvents();  // the view's delayed layout
            tabelle->grab();
        }
        QCOMPARE(tabelle->model()->rowCount(), 1200);
    }
};

QTEST_MAIN(FensterBench)
#include "FensterBench.moc"
