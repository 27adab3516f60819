// Saving: a file is written whole or not at all, and the suggested place is
// a folder that exists.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "../hilfen/GuiTestfall.h"
#include "ui/datei/Dateiwahl.h"
#include "ui/datei/SichereDatei.h"

namespace {

// Checks saving on real temporary folders and the suggested path through a replaced file chooser.
// SchreibeDateiSicher answers with an empty text on success and a reason on failure, and the tests
// look at the folder afterwards as well as at the answer. Inhalt gives empty bytes for a file that
// cannot be opened, so it is compared only with text that is not empty.
QByteArray Inhalt(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

}  // namespace

class SichereDateiTest : public vantor::testhilfen::GuiTestfall {
    Q_OBJECT

  private slots:
    void ersetztDieDateiGanz();
    void ohneOrdnerNichtsUndEinGrund();
    void schlaegtEinenVorhandenenOrdnerVor();

  private:
    // The chooser is shared by the whole process, and one test installs a lambda that refers to a
    // local variable. It is replaced after each test, so that no later call reaches a variable
    // that is gone.
    void NachJedemTest() override {
        AktuelleDateiwahl() = [](QWidget*, const QString&, const QString&, const QString&) {
            return QString();
        };
    }
};

void SichereDateiTest::ersetztDieDateiGanz() {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("plan.csv"));
    QVERIFY(SchreibeDateiSicher(pfad, QByteArray(100000, 'a')).isEmpty());
    // A shorter text leaves nothing of the longer one behind.
    QCOMPARE(SchreibeDateiSicher(pfad, "kurz"), QString());
    QCOMPARE(Inhalt(pfad), QByteArray("kurz"));
    // Hidden files are listed too, so a temporary file left beside the target would be noticed.
    QCOMPARE(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("plan.csv")});
}

void SichereDateiTest::ohneOrdnerNichtsUndEinGrund() {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("fehlt/plan.csv"));
    QVERIFY(!SchreibeDateiSicher(pfad, "Inhalt").isEmpty());
    QVERIFY(!QFile::exists(pfad));
    QVERIFY(QDir(ordner.path()).isEmpty());
}

void SichereDateiTest::schlaegtEinenVorhandenenOrdnerVor() {
    // A home folder without a documents folder, then with one.
    QTemporaryDir heim;
    const QByteArray bisher = qgetenv("HOME");
    const QByteArray konfiguration = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(heim.path()));
    qunsetenv("XDG_CONFIG_HOME");  // its user-dirs.dirs could name another folder
    QString vorschlag;
    // Keeps the suggested path and returns an empty one, as a cancelled dialog does, so no window
    // opens.
    AktuelleDateiwahl() = [&vorschlag](QWidget*, const QString&, const QString& v, const QString&) {
        vorschlag = v;
        return QString();
    };

    WaehleZiel(nullptr, QStringLiteral("Speichern"), QStringLiteral("plan.pdf"), QString());
    const QString ohne = vorschlag;
    QVERIFY(QDir(heim.path()).mkdir(QStringLiteral("Documents")));
    WaehleZiel(nullptr, QStringLiteral("Speichern"), QStringLiteral("plan.pdf"), QString());
    const QString mit = vorschlag;
    // The environment is put back before the comparisons, because a failing QCOMPARE leaves the
    // function at once and later code would run with the temporary home.
    qputenv("HOME", bisher);
    if (!konfiguration.isEmpty()) {
        qputenv("XDG_CONFIG_HOME", konfiguration);
    }

    QCOMPARE(ohne, QDir(heim.path()).filePath(QStringLiteral("plan.pdf")));
    QCOMPARE(mit, QDir(heim.path()).filePath(QStringLiteral("Documents/plan.pdf")));
}

QTEST_MAIN(SichereDateiTest)
#include "SichereDateiTest.moc"
