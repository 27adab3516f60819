// The Verlauf window of a 100-year plan against the chart dialog's painting
// of one chart of the same length, in one process, so that both can run
// interleaved on a machine whose load changes: the window has to open and
// paint within twice the chart's time.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QStandardPaths>

#include "../tests/ui/hilfen/Beispielplaene.h"
#include "../tests/ui/hilfen/GuiTestfall.h"
#include "rechnung/Diagrammskala.h"
#include "rechnung/Tilgungsplan.h"
#include "rechnung/Verlauf.h"
#include "ui/grafik/DGrafik.h"
#include "ui/grafik/Diagramm.h"
#include "ui/verlauf/DVerlauf.h"

namespace dg = vantor::diagramm;

namespace {

// As grafik-bench's Diagramm1200Monate: the Saldo chart over the whole area
// of the dialog's default size.
void BM_Grafik_Diagramm1200(benchmark::State& state) {
    const vantor::TZeilenliste zeilen = vantor::testhilfen::Plan1200();
    const vantor::Reihe reihe = vantor::kReihen[0].reihe;
    const QSize flaeche(dg::Flaechenbreite(zeilen.Count()), 530);
    const Diagramm diagramm = FuellendesDiagramm(zeilen, reihe, flaeche, QColor(0xef, 0xef, 0xef));
    QImage bild(flaeche, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&bild);
        ZeichneDiagramm(painter, diagramm);
    }
}
BENCHMARK(BM_Grafik_Diagramm1200)->Unit(benchmark::kMillisecond)->UseRealTime();

// As grafik-bench's Zeichenflaeche1200Monate: the dialog's shown page painting itself.
void BM_Grafik_Zeichenflaeche1200(benchmark::State& state) {
    const vantor::TZeilenliste zeilen = vantor::testhilfen::Plan1200();
    DGrafik dialog(nullptr);
    dialog.SetzeZeilenliste(&zeilen);
    dialog.show();
    QWidget* flaeche = dialog.findChild<QWidget*>(QStringLiteral("PB_Saldo"));
    QImage bild(flaeche->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        flaeche->render(&bild);
    }
}
BENCHMARK(BM_Grafik_Zeichenflaeche1200)->Unit(benchmark::kMillisecond)->UseRealTime();

// As verlauf-bench's Verlauf1200Monate: from the plan to the window on screen
// with both charts painted, and closed again.
void BM_Verlauf1200(benchmark::State& state) {
    const vantor::Tilgungsplan plan =
        vantor::BerechneTilgungsplan(vantor::testhilfen::Beispiel1200());
    for (auto _ : state) {
        DVerlauf fenster(vantor::VerlaufAus(plan), vantor::Regionaleinstellungen::Deutsch(),
                         nullptr);
        fenster.show();
        QImage bild(fenster.size(), QImage::Format_RGB32);
        fenster.render(&bild);
    }
}
BENCHMARK(BM_Verlauf1200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QStandardPaths::setTestModeEnabled(true);
    QApplication anwendung(argc, argv);
    vantor::testhilfen::GuiTestfall::RichteSchriftEin();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
