// Without a window system the program still answers --help and --version,
// as it does with one, and says in German that its window needs one instead
// of Qt's abort.
#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

#include "ui/app/Anzeige.h"

namespace {

struct Lauf {
    int status = -1;
    QByteArray ausgabe;
    QByteArray fehler;
};

// Without DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM, but for `variable`
// set to `wert` where one is given.
Lauf Starte(const QStringList& argumente, const QString& variable, const QString& wert) {
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        umgebung.remove(QString::fromLatin1(name));
    }
    if (!variable.isEmpty()) {
        umgebung.insert(variable, wert);
    }
    QProcess programm;
    programm.setProcessEnvironment(umgebung);
    programm.start(QStringLiteral(VANTOR_PFAD), argumente);
    Lauf lauf;
    if (!programm.waitForFinished(30000)) {
        programm.kill();
        programm.waitForFinished();
        return lauf;
    }
    lauf.status = programm.exitStatus() == QProcess::NormalExit ? programm.exitCode() : -1;
    lauf.ausgabe = programm.readAllStandardOutput();
    lauf.fehler = programm.readAllStandardError();
    return lauf;
}

}  // namespace

class OhneAnzeigeTest : public QObject {
    Q_OBJECT

  private slots:
    void auskunftWieMitAnzeige_data() {
        QTest::addColumn<QString>("option");
        QTest::newRow("--version") << QStringLiteral("--version");
        QTest::newRow("--help") << QStringLiteral("--help");
        QTest::newRow("-h") << QStringLiteral("-h");
    }
    void auskunftWieMitAnzeige() {
        QFETCH(QString, option);
        const Lauf ohne = Starte({option}, {}, {});
        const Lauf mit =
            Starte({option}, QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QCOMPARE(ohne.status, 0);
        QCOMPARE(ohne.fehler, QByteArray());
        QVERIFY(!ohne.ausgabe.isEmpty());
        QCOMPARE(ohne.ausgabe, mit.ausgabe);
        QCOMPARE(ohne.status, mit.status);
    }

    // No window system named, or one named that does not answer.
    void fensterBrauchtEineAnzeige_data() {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("wert");
        QTest::newRow("keine") << QString() << QString();
        QTest::newRow("DISPLAY ohne Server") << QStringLiteral("DISPLAY") << QStringLiteral(":77");
    }
    void fensterBrauchtEineAnzeige() {
        QFETCH(QString, variable);
        QFETCH(QString, wert);
        const Lauf lauf = Starte({}, variable, wert);
        QCOMPARE(lauf.status, 1);
        QCOMPARE(lauf.ausgabe, QByteArray());
        QCOMPARE(lauf.fehler, QByteArray(kMeldungKeineAnzeige));
    }
};

QTEST_GUILESS_MAIN(OhneAnzeigeTest)
#include "OhneAnzeigeTest.moc"
