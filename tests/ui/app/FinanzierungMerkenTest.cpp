// A financing of several loans survives a restart: every loan comes back,
// with its name, and the panel that names the loan the form edits is open.
#include <QSettings>
#include <QtTest>
#include <memory>

#include "../hilfen/GuiTestfall.h"
#include "rechnung/Regionaleinstellungen.h"
#include "ui/app/Anwendung.h"
#include "ui/app/Einstellungen.h"
#include "ui/hauptfenster/DVantor.h"

class FinanzierungMerkenTest : public vantor::testhilfen::GuiTestfall {
    Q_OBJECT

  private slots:
    void alleDarlehenKommenWieder() {
        std::vector<vantor::Eingaben> darlehen(3);
        for (std::size_t i = 0; i < darlehen.size(); ++i) {
            darlehen[i].bezeichnung = "Teil " + std::to_string(i + 1);
            darlehen[i].vantorsumme = 10000.0 * static_cast<double>(i + 1);
        }
        darlehen[2].tilgungsfreieJahre = 2;
        darlehen[2].zuschuss = vantor::Tilgungszuschuss{12, 2010, 500.0};
        {
            DVantor fenster(QDate(2008, 1, 1), vantor::Regionaleinstellungen::Deutsch());
            fenster.SetzeFinanzierung(darlehen);
            QSettings speicher;
            Einstellungen(speicher).Sichere(fenster);
        }
        DVantor fenster(QDate(2008, 1, 1), vantor::Regionaleinstellungen::Deutsch());
        QSettings speicher;
        Einstellungen(speicher).StelleWiederHer(fenster);
        QCOMPARE(*fenster.Finanzierung(), darlehen);
        QVERIFY(fenster.FinanzierungOffen());
    }

    // One loan is written as before, so that an older program reads it.
    void einDarlehenWieBisher() {
        DVantor fenster(QDate(2008, 1, 1), vantor::Regionaleinstellungen::Deutsch());
        QSettings speicher;
        Einstellungen(speicher).Sichere(fenster);
        QVERIFY2(speicher.value(QStringLiteral("Eingaben/Szenario"))
                     .toString()
                     .contains(QLatin1String("\"vantor\": 1")),
                 qPrintable(speicher.value(QStringLiteral("Eingaben/Szenario")).toString()));
    }

  private:
    void VorAllenTests() override { RichteAnwendungEin(*qApp); }
    void VorJedemTest() override {
        QSettings speicher;
        speicher.clear();
    }
};

QTEST_MAIN(FinanzierungMerkenTest)
#include "FinanzierungMerkenTest.moc"
