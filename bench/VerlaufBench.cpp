// The "Verlauf" window of a 100-year plan: opened and painted, to compare
// with grafik-bench's painting of one chart of the chart dialog.
#include <QChartView>
#include <QImage>
#include <QtTest>

#include "../tests/ui/hilfen/Beispielplaene.h"
#include "../tests/ui/hilfen/GuiTestfall.h"
#include "rechnung/Tilgungsplan.h"
#include "rechnung/Verlauf.h"
#include "ui/verlauf/DVerlauf.h"

class VerlaufBench : public vantor::testhilfen::GuiTestfall {
    Q_OBJECT

  private slots:
    // The parts of it: the data, the window with its charts, painting it once made.
    void Daten1200Monate() {
        const vantor::Tilgungsplan plan =
            vantor::BerechneTilgungsplan(vantor::testhilfen::Beispiel1200());
        QBENCHMARK {
            const vantor::Verlauf verlauf = vantor::VerlaufAus(plan);
            QVERIFY(verlauf.monate == 1200);
        }
    }
    void Fenster1200Monate() {
        const vantor::Tilgungsplan plan =
            vantor::BerechneTilgungsplan(vantor::testhilfen::Beispiel1200());
        QBENCHMARK {
            DVerlauf fenster(vantor::VerlaufAus(plan), vantor::Regionaleinstellungen::Deutsch(),
                             nullptr);
            fenster.show();
        }
    }
    void Malen1200Monate() {
        const vantor::Tilgungsplan plan =
            vantor::BerechneTilgungsplan(vantor::testhilfen::Beispiel1200());
        DVerlauf fenster(vantor::VerlaufAus(plan), vantor::Regionaleinstellungen::Deutsch(),
                         nullptr);
        fenster.show();
        QImage bild(fenster.size(), QImage::Format_RGB32);
        QBENCHMARK {
            fenster.render(&bild);
        }
    }

    // From the plan to both charts on screen: the data, the window, its first paint.
    void Verlauf1200Monate() {
        const vantor::Tilgungsplan plan =
            vantor::BerechneTilgungsplan(vantor::testhilfen::Beispiel1200());
        QVERIFY(plan.Monate() == 1200);
        QBENCHMARK {
            DVerlauf fenster(vantor::VerlaufAus(plan), vantor::Regionaleinstellungen::Deutsch(),
                             nullptr);
            fenster.show();
            QImage bild(fenster.size(), QImage::Format_RGB32);
            fenster.render(&bild);
        }
    }
};

QTEST_MAIN(VerlaufBench)
#include "VerlaufBench.moc"
