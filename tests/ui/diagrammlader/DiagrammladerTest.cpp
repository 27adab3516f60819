// The chart windows' module: the main window starts without it and without
// Qt Charts, loads it at the first chart, and says so in German where it is
// missing or damaged instead of failing.
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "../hilfen/GuiTestfall.h"
#include "rechnung/Tilgungsplan.h"
#include "rechnung/Verlauf.h"
#include "ui/diagrammlader/Diagrammlader.h"
#include "ui/hauptfenster/DVantor.h"

namespace {

// Whether a library whose file name contains `teil` is mapped into this process.
bool Geladen(const QString& teil) {
    QFile karte(QStringLiteral("/proc/self/maps"));
    if (!karte.open(QIODevice::ReadOnly)) {
        return false;
    }
    return QString::fromLocal8Bit(karte.readAll()).contains(teil);
}

vantor::Verlauf EinVerlauf() {
    static const vantor::Tilgungsplan plan = vantor::BerechneTilgungsplan(vantor::Eingaben{});
    return vantor::VerlaufAus(plan);
}

enum class Aufruf { Verlauf, Vergleich, Bilder };

// Calls the loader as the main window does; true when the chart part did its work.
bool Rufe(Aufruf aufruf, QWidget* parent) {
    switch (aufruf) {
        case Aufruf::Verlauf: {
            // The Verlauf is modal: it is closed again as soon as it is open.
            const auto gezeigt = std::make_shared<bool>(false);
            QTimer::singleShot(0, parent, [gezeigt] {
                QWidget* modal = QApplication::activeModalWidget();
                if (modal != nullptr &&
                    modal->metaObject()->className() == QLatin1String("DVerlauf")) {
                    *gezeigt = true;
                    modal->close();
                }
            });
            Nachgeladen::ZeigeVerlauf(EinVerlauf(), vantor::Regionaleinstellungen::Deutsch(),
                                      QStringLiteral("Plan"), parent);
            return *gezeigt;
        }
        case Aufruf::Vergleich: {
            std::unique_ptr<QDialog> fenster(Nachgeladen::Vergleichsfenster(
                [] { return Vergleichsangebot::Abgelehnt(QStringLiteral("keins")); },
                vantor::Regionaleinstellungen::Deutsch(), nullptr));
            return fenster != nullptr;
        }
        case Aufruf::Bilder:
            return Nachgeladen::Verlaufsbilder(EinVerlauf(),
                                               vantor::Regionaleinstellungen::Deutsch(),
                                               QSize(400, 300), 1.0, parent)
                       .size() == 2;
    }
    return false;
}

}  // namespace

Q_DECLARE_METATYPE(Aufruf)

class DiagrammladerTest : public vantor::testhilfen::GuiTestfall {
    Q_OBJECT

  private:
    void VorAllenTests() override { echtePfade_ = Nachgeladen::Modulpfade(); }
    void NachJedemTest() override { Nachgeladen::Modulpfade() = echtePfade_; }

    QStringList echtePfade_;

  private slots:
    // Before any module is loaded: every way into the charts meets a missing
    // or a damaged module with the same box and nothing else.
    void fehlendesModulMeldetSich_data() {
        QTest::addColumn<Aufruf>("aufruf");
        QTest::addColumn<bool>("beschaedigt");
        for (const bool beschaedigt : {false, true}) {
            const char* art = beschaedigt ? "beschädigt" : "fehlt";
            QTest::addRow("Verlauf, %s", art) << Aufruf::Verlauf << beschaedigt;
            QTest::addRow("Vergleich, %s", art) << Aufruf::Vergleich << beschaedigt;
            QTest::addRow("Bericht, %s", art) << Aufruf::Bilder << beschaedigt;
        }
    }
    void fehlendesModulMeldetSich() {
        QFETCH(Aufruf, aufruf);
        QFETCH(bool, beschaedigt);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("vantor-diagramme.so"));
        if (beschaedigt) {
            QFile datei(pfad);
            QVERIFY(datei.open(QIODevice::WriteOnly));
            datei.write("kein Modul");
        }
        Nachgeladen::Modulpfade() = {pfad};
        QWidget fenster;
        fenster.show();
        const auto meldung = SchliesseNaechstesModal();
        QVERIFY(!Rufe(aufruf, &fenster));
        QVERIFY(meldung->gesehen);
        QCOMPARE(meldung->symbol, QMessageBox::Warning);
        QCOMPARE(meldung->titel, QStringLiteral("Diagramme nicht verfügbar"));
        QVERIFY2(meldung->text.startsWith(QStringLiteral("Die Diagramme können nicht angezeigt "
                                                         "werden")),
                 qPrintable(meldung->text));
        // Where it looked, or why the file found is no module.
        QVERIFY2(meldung->text.contains(pfad), qPrintable(meldung->text));
        QVERIFY(!Geladen(QStringLiteral("libQt6Charts")));
    }

    // The window comes up without Qt Charts; the first chart brings it.
    void chartsErstMitDemErstenDiagramm() {
        DVantor vantor(QDate(2008, 1, 1), vantor::Regionaleinstellungen::Deutsch());
        vantor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vantor));
        QVERIFY(!Geladen(QStringLiteral("libQt6Charts")));
        QVERIFY(!Geladen(QStringLiteral("vantor-diagramme")));
        QVERIFY(Rufe(Aufruf::Bilder, &vantor));
        QVERIFY(Geladen(QStringLiteral("libQt6Charts")));
        QVERIFY(Rufe(Aufruf::Vergleich, &vantor));
        QVERIFY(Rufe(Aufruf::Verlauf, &vantor));
    }
};

QTEST_MAIN(DiagrammladerTest)
#include "DiagrammladerTest.moc"
