// "Berechne" for a plan of 100 years, and for a financing of four 30-year
// loans: from the click to a filled table model and a laid-out, painted
// table. One frame is 16 ms.
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

#include "../tests/ui/hilfen/GuiTestfall.h"
#include "rechnung/Betrag.h"
#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Tilgungsplan.h"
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

    // The whole of four loans: each worked out, summed by calendar month,
    // its effective rate by PAngV, and the table of the whole painted.
    void berechneVierDarlehen() {
        DVantor fenster(QDate(2027, 1, 1), vantor::Regionaleinstellungen::Deutsch());
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        std::vector<vantor::Eingaben> darlehen;
        for (int i = 0; i < 4; ++i) {
            vantor::Eingaben e = fenster.Startwerte();
            e.bezeichnung = "Darlehen " + std::to_string(i + 1);
            e.vantorsumme = 100000.0 + 50000.0 * i;
            e.nominalzins = 3.0 + 0.25 * i;
            e.wertstellung = vantor::Wertstellung::Monat;
            e.anfangsMonat = 1 + 3 * i;
            e.zinsbindungJahre = 10 + 5 * (i % 2);
            e.rueckzahlung = vantor::BetragAlsEuro(*vantor::RateFuerLaufzeit(e, 30));
            darlehen.push_back(e);
        }
        fenster.SetzeFinanzierung(darlehen);
        auto* berechne = fenster.findChild<QPushButton*>(QStringLiteral("Btn_Berechne"));
        QTableView* tabelle = fenster.Tabelle();
        berechne->click();
        QCOMPARE(tabelle->model()->rowCount(), 369);
        QCoreApplication::processEvents();
        tabelle->grab();

        QBENCHMARK {
            berechne->click();
            QCoreApplication::processEvents();
            tabelle->grab();
        }
        QCOMPARE(tabelle->model()->rowCount(), 369);
    }
};

QTEST_MAIN(FensterBench)
#include "FensterBench.moc"
