// Scenario files in the window: what it writes, the command line reads to
// the same plan; what it refuses changes nothing; the title follows the
// file; unsaved inputs are not given up without asking.
#include <sys/stat.h>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "../hilfen/Tastatur.h"
#include "../hilfen/fenster/Fenstertestfall.h"
#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Szenario.h"
#include "ui/datei/Dateiwahl.h"
#include "ui/datei/Szenariodatei.h"
#include "ui/hauptfenster/Szenarioverwaltung.h"

using vantor::testhilfen::TippeIn;

namespace {

// A file that cannot be opened gives an empty array, just as an empty file does, so the callers
// compare or search the content instead of asking for an error.
QByteArray Inhalt(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// True when the file opened and took every byte. Opening for writing replaces what was there, and
// the destructor closes the file on return, so the content is on disk before the window is given
// the path.
bool Schreibe(const QString& pfad, const QByteArray& inhalt) {
    QFile datei(pfad);
    return datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size();
}

// The plan's texts as the table shows them, row by row.
QList<QStringList> Tabellentexte(const QAbstractItemModel& modell) {
    QList<QStringList> zeilen;
    for (int z = 0; z < modell.rowCount(); ++z) {
        QStringList zeile;
        // Six texts a row, since whole rows are compared with the `texte` lists of the command
        // line: a row with more or fewer there fails the comparison.
        for (int s = 0; s < 6; ++s) {
            zeile << modell.index(z, s).data().toString();
        }
        zeilen << zeile;
    }
    return zeilen;
}

}  // namespace

// Drives the window by keys and clicks and looks at the result in three places: the window itself,
// the bytes on disk and, in one test, the command line. The file dialogs are replaced by functions
// that answer from ziel_ and quelle_ and note their titles in gefragt_, so a test sets the answer
// first, then triggers the command, then reads what was asked.
class SzenariodateiTest : public vantor::testhilfen::Fenstertestfall {
    Q_OBJECT

  private slots:
    // Qt Test finds the rows for a slot by its name plus `_data`; the two have to be renamed
    // together.
    void wieDieKommandozeile_data();
    void wieDieKommandozeile();
    void falscheDateienAendernNichts_data();
    void falscheDateienAendernNichts();
    void titelFolgtDerDatei();
    void aenderungen_data();
    void aenderungen();
    void ungespeichertesFragt_data();
    void ungespeichertesFragt();
    void ohneAenderungenKeineFrage();
    void tilgungssatzUndLaufzeitBleibenWieGetippt();
    void grossesSzenarioBleibtLesbar_data();
    void grossesSzenarioBleibtLesbar();

  private:
    void VorJedemTest() override;

    // Adds one row to the table of Sondertilgungen through the keyboard. Both texts are compared
    // as typed afterwards, so pass them in a form the table keeps, such as "3.2009" and "1234,5".
    void FuegeSondertilgungHinzu(const QString& monat, const QString& betrag);
    // Everything the user has entered and the window's title and marker.
    QStringList Zustand() const;
    // A path inside the temporary folder; the file need not exist.
    QString Datei(const QString& name) const { return ordner_->filePath(name); }
    // Saves the inputs as they are to `name`, through "Speichern unter…".
    void SpeichereUnter(const QString& name);

    // Replaced by VorJedemTest(); destroying the old QTemporaryDir removes its folder with all
    // files in it, so names like "haus.vantor" can be used again.
    std::unique_ptr<QTemporaryDir> ordner_;
    // The tests also read it back as the path just written, so it has to keep its value between
    // SpeichereUnter() and those checks.
    QString ziel_;    // what the next save dialog answers
    QString quelle_;  // what the next open dialog answers
    // Titles of the save and open dialogs in the order they were asked for; an empty list proves
    // that a command went through without one.
    QStringList gefragt_;
};

void SzenariodateiTest::VorJedemTest() {
    // The override replaces the base class's preparation, so that has to be called here, before
    // anything of this class is set up.
    Fenstertestfall::VorJedemTest();
    ordner_ = std::make_unique<QTemporaryDir>();
    gefragt_.clear();
    ziel_.clear();
    quelle_.clear();
    // The members are read when the dialog is asked for, not when the function is installed. A
    // test can therefore set ziel_ at any point before the command that saves.
    AktuelleDateiwahl() = [this](QWidget*, const QString& titel, const QString&, const QString&) {
        gefragt_ << titel;
        return ziel_;
    };
    // No test here gives quelle_ a path: the command "Öffnen" is followed as far as its dialog,
    // and tests that need a file opened call OeffneSzenario() with the path.
    AktuelleOeffnungswahl() = [this](QWidget*, const QString& titel, const QString&,
                                     const QString&) {
        gefragt_ << titel;
        return quelle_;
    };
}

void SzenariodateiTest::FuegeSondertilgungHinzu(const QString& monat, const QString& betrag) {
    // As typed: the new row opens its month for editing, Tab goes on to the
    // amount, Enter ends.
    Klicke("Btn_Hinzufuegen");
    // Each key goes where the focus is: the first of the amount opens its cell.
    const auto tippe = [](const QString& text) {
        // The focus widget is looked up again for each character. Kept from before the loop, it
        // would still be the table once the first key has opened an editor. toLatin1() limits the
        // texts to Latin-1, enough for digits, point and comma.
        for (const QChar zeichen : text) {
            QTest::keyClick(QApplication::focusWidget(), zeichen.toLatin1());
        }
    };
    tippe(monat);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    tippe(betrag);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    auto* tabelle = Element<QTableWidget>("Grd_Sondertilgungen");
    // The new row is taken to be the last one, and is looked up after the typing is done.
    const int zeile = tabelle->rowCount() - 1;
    // Enter ends the editing once the events are through.
    QTRY_COMPARE(tabelle->item(zeile, 1)->text(), betrag);
    QCOMPARE(tabelle->item(zeile, 0)->text(), monat);
}

// Builds a flat list of texts, so that two snapshots can be compared in one QCOMPARE and a
// difference shows up as the entry concerned.
QStringList SzenariodateiTest::Zustand() const {
    QStringList zustand;
    for (const QLineEdit* feld : fenster_->findChildren<QLineEdit*>()) {
        // Fields are told apart by their names. A line edit without one, such as the editor Qt
        // opens for a table cell, is not an input of the form.
        if (!feld->objectName().isEmpty()) {
            zustand << feld->objectName() + QLatin1Char('=') + feld->text();
        }
    }
    for (const QAbstractButton* knopf : fenster_->findChildren<QAbstractButton*>()) {
        // Radio buttons, check boxes and toggles have a state worth keeping; a plain push button
        // has none.
        if (knopf->isCheckable()) {
            zustand << knopf->objectName() + QLatin1Char('=') + QString::number(knopf->isChecked());
        }
    }
    for (const QComboBox* liste : fenster_->findChildren<QComboBox*>()) {
        zustand << liste->objectName() + QLatin1Char('=') + liste->currentText();
    }
    const auto* sondertilgungen = Element<QTableWidget>("Grd_Sondertilgungen");
    for (int z = 0; z < sondertilgungen->rowCount(); ++z) {
        zustand << sondertilgungen->item(z, 0)->text() + QLatin1Char('/') +
                       sondertilgungen->item(z, 1)->text();
    }
    // With the title go the file path, the marker and ZuletztGeoeffnet(), so a refused file must
    // not turn up there either.
    zustand << fenster_->windowTitle() << fenster_->windowFilePath()
            << QString::number(fenster_->isWindowModified())
            << fenster_->Szenario().ZuletztGeoeffnet();
    // The plan belongs to the snapshot as well: a calculation started on the way would show even
    // with all inputs unchanged.
    for (const QStringList& zeile :
         Tabellentexte(*Element<QTableView>("Grd_Rueckzahlungsplan")->model())) {
        zustand << zeile.join(QLatin1Char('|'));
    }
    return zustand;
}

void SzenariodateiTest::SpeichereUnter(const QString& name) {
    // Has to be set before the key press, because the dialog's replacement answers while
    // keyClick() is still running. Each call also leaves a title in gefragt_, which tests that
    // count dialogs clear afterwards.
    ziel_ = Datei(name);
    QTest::keyClick(fenster_.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(QFile::exists(ziel_));
}

void SzenariodateiTest::wieDieKommandozeile_data() {
    // "Feld=Text" is typed in, a bare name clicked, "Liste=Index" chosen and
    // "Sondertilgung=Monat:Betrag" added to the table.
    QTest::addColumn<QStringList>("eingaben");
    // Whether the financing panel is opened before the typing. The same value is expected of the
    // reopened window, so rows without the panel also check that the file does not open it.
    QTest::addColumn<bool>("finanzierung");
    QTest::newRow("Startwerte") << QStringList{} << false;
    QTest::newRow("alle Grundwerte geändert")
        << QStringList{"Edt_Vantorsumme=250000",   "Edt_Nominalzins=3,75",  "RG_WertstellungZins_0",
                       "Edt_Rueckzahlung=1234,56", "RG_Rueckzahlungstag_1", "CB_AnfangsMonat=2",
                       "Edt_AnfangsJahr=2011"}
        << false;
    QTest::newRow("Anschlusstilgung und Sondertilgungen")
        << QStringList{"Edt_Zinsbindung=5",          "Edt_Anschlusszins=4,25",
                       "Edt_Anschlusstilgung=3",     "Edt_SondertilgungJaehrlich=2000",
                       "CB_SondertilgungMonat=5",    "Sondertilgung=12.2010:5000",
                       "Sondertilgung=3.2009:1234,5"}
        << true;
    // The order matters: the rate is worked out for the start amount and has to follow when the
    // amount becomes 250000. Choosing the amount first would leave that untested.
    QTest::newRow("Tilgungssatz, danach andere Summe")
        << QStringList{"Edt_Tilgungssatz=2", "Btn_RateAusTilgungssatz", "Edt_Vantorsumme=250000",
                       "RG_Rueckzahlungstag_1"}
        << true;
    // The Sondertilgung stands before the button, so it is already in the table when the rate for
    // the Laufzeit is worked out.
    QTest::newRow("Laufzeit mit Sondertilgung")
        << QStringList{"Edt_Laufzeit=12", "Edt_Zinsbindung=10", "Sondertilgung=12.2010:5000",
                       "Btn_RateFuerLaufzeit"}
        << true;
    QTest::newRow("Anschlussrate, Ultimo, jährliche Wertstellung")
        << QStringList{"RG_WertstellungZins_2", "RG_Rueckzahlungstag_1", "Edt_Zinsbindung=10",
                       "Edt_Anschlussrate=800", "Sondertilgung=01.2009:10000"}
        << true;
}

void SzenariodateiTest::wieDieKommandozeile() {
    QFETCH(QStringList, eingaben);
    QFETCH(bool, finanzierung);
    if (finanzierung) {
        OeffneFinanzierung();
    }
    for (const QString& eingabe : eingaben) {
        // "Edt_Rueckzahlung=1234,56" splits into the name and "1234,56"; "RG_WertstellungZins_0"
        // has no equals sign, leaves `wert` empty and is clicked. "Sondertilgung=12.2010:5000" is
        // split once more at the colon, into "12.2010" and "5000".
        const QString name = eingabe.section(QLatin1Char('='), 0, 0);
        const QString wert = eingabe.section(QLatin1Char('='), 1);
        if (name == QLatin1String("Sondertilgung")) {
            FuegeSondertilgungHinzu(wert.section(QLatin1Char(':'), 0, 0),
                                    wert.section(QLatin1Char(':'), 1));
        } else if (name.startsWith(QLatin1String("CB_"))) {
            // The index counts from zero: "CB_AnfangsMonat=2" chooses the third entry.
            Element<QComboBox>(name.toLatin1().constData())->setCurrentIndex(wert.toInt());
        } else if (wert.isEmpty()) {
            Klicke(name.toLatin1().constData());
        } else {
            TippeIn(Element(name.toLatin1().constData()), wert);
        }
    }
    Klicke("Btn_Berechne");
    const QList<QStringList> imFenster =
        Tabellentexte(*Element<QTableView>("Grd_Rueckzahlungsplan")->model());
    // Keeps the comparison below from succeeding on two empty plans.
    QVERIFY(imFenster.size() > 1);

    SpeichereUnter(QStringLiteral("plan.vantor"));
    const QByteArray datei = Inhalt(ziel_);
    QVERIFY(datei.startsWith('{'));  // UTF-8 without a byte order mark
    QVERIFY(QJsonDocument::fromJson(datei).isObject());

    QProcess cli;
    cli.start(
        QStringLiteral(VANTOR_CLI_PFAD),
        {QStringLiteral("--szenario"), ziel_, QStringLiteral("--format"), QStringLiteral("json")});
    // Also false if the program could not be started, so a missing executable fails here and not
    // later as an empty plan. The limit is 30 seconds.
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 0);
    // Output that is not JSON, or has no `zeilen`, ends as an empty array; the plan in the window
    // has more than one row, so the comparison then fails.
    const QJsonArray zeilen = QJsonDocument::fromJson(cli.readAllStandardOutput())
                                  .object()[QStringLiteral("zeilen")]
                                  .toArray();
    QList<QStringList> vonDerKommandozeile;
    for (const QJsonValue zeile : zeilen) {
        QStringList texte;
        for (const QJsonValue text : zeile.toObject()[QStringLiteral("texte")].toArray()) {
            texte << text.toString();
        }
        vonDerKommandozeile << texte;
    }
    // The finished texts are compared, not numbers, so both programs have to agree on the
    // formatting of dates and amounts too.
    QCOMPARE(vonDerKommandozeile, imFenster);

    // Opened again in a new window: the same inputs and the same plan.
    const DVantor::Eingegebenes gespeichert = fenster_->Eingegeben();
    QVERIFY(gespeichert);
    ErsetzeFenster(QDate(2008, 1, 1));
    fenster_->OeffneSzenario(ziel_);
    QCOMPARE(*fenster_->Eingegeben(), *gespeichert);
    QCOMPARE(fenster_->FinanzierungOffen(), finanzierung);
    // Nothing has been clicked in the new window: opening the file has to bring the calculated
    // plan along.
    QCOMPARE(Tabellentexte(*Element<QTableView>("Grd_Rueckzahlungsplan")->model()), imFenster);
    QCOMPARE(fenster_->isWindowModified(), false);
}

void SzenariodateiTest::falscheDateienAendernNichts_data() {
    // The file's content; "<Ordner>" opens a folder, "<fehlt>" a file that is
    // not there, "<groß>" a file of more than a mebibyte, "<FIFO>" a named pipe.
    QTest::addColumn<QByteArray>("inhalt");
    // A part of the expected message; the path of the file is checked separately for every row.
    QTest::addColumn<QString>("meldung");
    // The window writes version 3, as tilgungssatzUndLaufzeitBleibenWieGetippt() checks, so 4 is
    // the first number that is too new. It has to be raised along with the format.
    QTest::newRow("neuere Version") << QByteArray(R"({"vantor": 4, "zins": "4"})")
                                    << "das Szenario stammt aus einer neueren Version von Vantor";
    QTest::newRow("unbekannter Schlüssel")
        << QByteArray(R"({"vantor": 1, "farbe": "rot"})") << "Unbekannter Schlüssel „farbe“";
    QTest::newRow("abgelehnter Wert")
        << QByteArray(R"({"vantor": 1, "summe": "1000", "zins": "5%"})") << "„zins“ erwartet";
    // The message counts the entries from 1, so the first and sole one is "Eintrag 1".
    QTest::newRow("Monat außerhalb")
        << QByteArray(R"({"vantor": 1, "sondertilgungen": [{"monat": "13.2010", "betrag": "1"}]})")
        << "„sondertilgungen“, Eintrag 1, „monat“ erwartet";
    // The value itself is well formed; what is refused is the key without the other one it depends
    // on.
    QTest::newRow("unvereinbar") << QByteArray(R"({"vantor": 1, "anschlusszins": "4.0000"})")
                                 << "„anschlusszins“ braucht „zinsbindung“";
    // The second line is ` "zins": }`: one space, six characters for the quoted key, the colon and
    // a space make nine, so the brace that stands where a value belongs is in column 10.
    QTest::newRow("kaputtes JSON")
        << QByteArray("{\"vantor\": 1,\n \"zins\": }") << "Fehler im JSON in Zeile 2, Spalte 10";
    // The closing brace is missing; all that comes before it is well formed.
    QTest::newRow("abgebrochenes JSON")
        << QByteArray(R"({"vantor": 1, "zins": "4")") << "Das JSON bricht vorzeitig ab";
    // Without the three leading bytes the content would be a JSON object like the others, so the
    // mark alone is the reason for refusal.
    QTest::newRow("Byte-Order-Markierung")
        << QByteArray("\xEF\xBB\xBF{\"vantor\": 1}") << "Byte-Order-Markierung";
    QTest::newRow("keine Datei") << QByteArray("<fehlt>") << "Die Datei gibt es nicht.";
    QTest::newRow("Ordner") << QByteArray("<Ordner>") << "Das ist ein Ordner, keine Datei.";
    QTest::newRow("zu groß") << QByteArray("<groß>") << "größer als 1 MiB";
    QTest::newRow("FIFO") << QByteArray("<FIFO>")
                          << "Das ist keine gewöhnliche Datei, sondern eine benannte Pipe (FIFO).";
}

void SzenariodateiTest::falscheDateienAendernNichts() {
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, meldung);
    // A scenario with entries of every kind, saved and then changed again.
    OeffneFinanzierung();
    // Fields, table, radio button and plan all differ from the start values, so falling back to
    // those would be noticed as much as taking over part of the wrong file.
    TippeIn(Element("Edt_Zinsbindung"), QStringLiteral("7"));
    FuegeSondertilgungHinzu(QStringLiteral("06.2012"), QStringLiteral("3000"));
    Klicke("RG_Rueckzahlungstag_1");
    Klicke("Btn_Berechne");
    SpeichereUnter(QStringLiteral("vorher.vantor"));
    // Typed after saving, so the window has unsaved changes: the refused file must neither discard
    // this value nor clear the marker.
    TippeIn(Element("Edt_Nominalzins"), QStringLiteral("4,5"));
    const QStringList vorher = Zustand();
    QVERIFY(fenster_->isWindowModified());

    QString pfad = Datei(QStringLiteral("falsch.vantor"));
    if (inhalt == "<Ordner>") {
        QVERIFY(QDir(ordner_->path()).mkdir(QStringLiteral("falsch.vantor")));
    } else if (inhalt == "<FIFO>") {
        // Opened for reading, it would wait for a writer for ever.
        QVERIFY(mkfifo(QFile::encodeName(pfad).constData(), 0600) == 0);
    } else if (inhalt == "<groß>") {
        // 25 bytes, then 1,048,576 spaces, then the brace: 1,048,602 bytes, 26 more than 1 MiB.
        // Spaces between tokens are valid JSON, so the size is the one thing left to refuse.
        QByteArray gross = R"({"vantor": 1, "zins": "4")";
        gross += QByteArray(1024 * 1024, ' ');
        gross += '}';
        QVERIFY(Schreibe(pfad, gross));
    } else if (inhalt != "<fehlt>") {
        // For "<fehlt>" nothing is created, and the path leads nowhere.
        QVERIFY(Schreibe(pfad, inhalt));
    }
    // Has to be set up before the file is opened: a modal message holds up the call below until
    // something closes it. What the box showed is read from `box` afterwards.
    const auto box = SchliesseNaechstesModal();
    fenster_->OeffneSzenario(pfad);
    QVERIFY(box->gesehen);
    QCOMPARE(box->titel, QStringLiteral("Fehler"));
    QCOMPARE(box->symbol, QMessageBox::Critical);
    QVERIFY2(box->text.contains(QStringLiteral("„%1“").arg(QDir::toNativeSeparators(pfad))),
             qPrintable(box->text));
    QVERIFY2(box->text.contains(meldung), qPrintable(box->text));
    QCOMPARE(Zustand(), vorher);
}

void SzenariodateiTest::titelFolgtDerDatei() {
    // Until a scenario is opened or saved the window carries the program's name.
    TippeIn(Element("Edt_Vantorsumme"), QStringLiteral("50000"));
    QCOMPARE(fenster_->windowTitle(), QStringLiteral("Vantor"));
    // Without a file the title shows no marker, so the change is asked of Szenario() directly.
    QVERIFY(fenster_->Szenario().Geaendert());

    SpeichereUnter(QStringLiteral("haus.vantor"));
    QCOMPARE(fenster_->windowFilePath(), ziel_);
    // "[*]" is Qt's placeholder for the modified marker. windowTitle() returns it as it stands,
    // whether or not the marker is showing.
    QCOMPARE(fenster_->windowTitle(), QStringLiteral("haus.vantor[*]"));
    QVERIFY(!fenster_->isWindowModified());

    TippeIn(Element("Edt_Vantorsumme"), QStringLiteral("60000"));
    QVERIFY(fenster_->isWindowModified());
    // Ctrl+S writes to the file without asking for one.
    gefragt_.clear();
    QTest::keyClick(fenster_.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(gefragt_.isEmpty());
    QVERIFY(!fenster_->isWindowModified());
    // The file has the amount as a string with a point and two decimals, unlike the German form in
    // the field.
    QVERIFY(Inhalt(ziel_).contains(R"("summe": "60000.00")"));

    // "Neu": the start values and the program's name again.
    QTest::keyClick(fenster_.get(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(fenster_->windowTitle(), QStringLiteral("Vantor"));
    QCOMPARE(fenster_->windowFilePath(), QString());
    QCOMPARE(Text("Edt_Vantorsumme"), QStringLiteral("100.000,00"));
    QVERIFY(!fenster_->Szenario().Geaendert());
}

void SzenariodateiTest::aenderungen_data() {
    // Decides which branch of aenderungen() runs and need not match the row's name. A value
    // without a branch there ends in QFAIL.
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<bool>("geaendert");
    QTest::newRow("Summe getippt") << "Summe getippt" << true;
    QTest::newRow("Wertstellung gewählt") << "Wertstellung gewählt" << true;
    QTest::newRow("Rückzahlungstag gewählt") << "Rückzahlungstag gewählt" << true;
    QTest::newRow("Monat gewählt") << "Monat gewählt" << true;
    QTest::newRow("Zinsbindung getippt") << "Zinsbindung getippt" << true;
    QTest::newRow("Monat der jährlichen Sondertilgung") << "Sondertilgungsmonat gewählt" << true;
    QTest::newRow("Sondertilgung hinzugefügt") << "Sondertilgung hinzugefügt" << true;
    QTest::newRow("Sondertilgung geändert") << "Sondertilgung geändert" << true;
    QTest::newRow("Sondertilgung entfernt") << "Sondertilgung entfernt" << true;
    QTest::newRow("Rate aus Tilgungssatz") << "Rate aus Tilgungssatz" << true;
    QTest::newRow("Berechne") << "Berechne" << false;
    QTest::newRow("Finanzierung geschlossen") << "Finanzierung geschlossen" << false;
    QTest::newRow("Jahresübersicht") << "Jahresübersicht" << false;
    QTest::newRow("leeres Feld betreten und verlassen") << "Feld betreten" << false;
}

// What the user changes marks the inputs as changed; what only shows them
// differently does not.
void SzenariodateiTest::aenderungen() {
    QFETCH(QString, aktion);
    QFETCH(bool, geaendert);
    // The start values have to offer something for each action: a Tilgungssatz to work out the
    // rate from, and one Sondertilgung (December 2010, 5000) to change or remove. Saving
    // afterwards clears the marker, so that whatever sets it again is the action.
    vantor::Eingaben eingaben = fenster_->Startwerte();
    eingaben.tilgungssatz = 2.0;
    eingaben.sondertilgungen.push_back({12, 2010, 5000.0});
    fenster_->SetzeEingaben(eingaben);
    OeffneFinanzierung();
    SpeichereUnter(QStringLiteral("vorher.vantor"));
    QVERIFY(!fenster_->isWindowModified());

    auto* sondertilgungen = Element<QTableWidget>("Grd_Sondertilgungen");
    if (aktion == QStringLiteral("Summe getippt")) {
        TippeIn(Element("Edt_Vantorsumme"), QStringLiteral("1"));
    } else if (aktion == QStringLiteral("Wertstellung gewählt")) {
        Klicke("RG_WertstellungZins_2");
    } else if (aktion == QStringLiteral("Rückzahlungstag gewählt")) {
        Klicke("RG_Rueckzahlungstag_1");
    } else if (aktion == QStringLiteral("Monat gewählt")) {
        Element("CB_AnfangsMonat")->setFocus();
        // The key has to lead to an existing neighbour: at the end of a list it would change
        // nothing. The other list below is therefore free to go the opposite way.
        QTest::keyClick(Element("CB_AnfangsMonat"), Qt::Key_Down);
    } else if (aktion == QStringLiteral("Zinsbindung getippt")) {
        TippeIn(Element("Edt_Zinsbindung"), QStringLiteral("5"));
    } else if (aktion == QStringLiteral("Sondertilgungsmonat gewählt")) {
        Element("CB_SondertilgungMonat")->setFocus();
        QTest::keyClick(Element("CB_SondertilgungMonat"), Qt::Key_Up);
    } else if (aktion == QStringLiteral("Sondertilgung hinzugefügt")) {
        // The new row counts as a change by itself, before a month or an amount is typed.
        Klicke("Btn_Hinzufuegen");
    } else if (aktion == QStringLiteral("Sondertilgung geändert")) {
        sondertilgungen->item(0, 1)->setText(QStringLiteral("6000"));
    } else if (aktion == QStringLiteral("Sondertilgung entfernt")) {
        sondertilgungen->setCurrentCell(0, 0);
        Klicke("Btn_Entfernen");
    } else if (aktion == QStringLiteral("Rate aus Tilgungssatz")) {
        Klicke("Btn_RateAusTilgungssatz");
        // 583,33 a month is 7,000 a year, 7 % of the 100,000: the Tilgungssatz of 2 % plus 5 %
        // interest.
        QCOMPARE(Text("Edt_Rueckzahlung"), QStringLiteral("583,33"));
    } else if (aktion == QStringLiteral("Berechne")) {
        Klicke("Btn_Berechne");
    } else if (aktion == QStringLiteral("Finanzierung geschlossen")) {
        // The panel was opened above, so this click closes it.
        Element<QToolButton>("Btn_Finanzierung")->click();
    } else if (aktion == QStringLiteral("Jahresübersicht")) {
        Klicke("Btn_Berechne");
        Element<QCheckBox>("Chk_Jahresuebersicht")->click();
    } else if (aktion == QStringLiteral("Feld betreten")) {
        // The second click takes the focus away again. The field must stay empty and not be filled
        // with a formatted zero, which would count as an input.
        Klicke("Edt_Anschlusszins");
        Klicke("Edt_Vantorsumme");
        QCOMPARE(Text("Edt_Anschlusszins"), QString());
    } else {
        QFAIL(qPrintable(aktion));
    }
    // The window's marker and the scenario's own answer are two ways to ask the same thing and
    // must agree.
    QCOMPARE(fenster_->isWindowModified(), geaendert);
    QCOMPARE(fenster_->Szenario().Geaendert(), geaendert);
}

void SzenariodateiTest::ungespeichertesFragt_data() {
    QTest::addColumn<QString>("befehl");
    QTest::addColumn<bool>("mitDatei");
    QTest::addColumn<QMessageBox::StandardButton>("antwort");
    // Four commands with three answers each make twelve rows; the two below add the case without a
    // file.
    for (const char* befehl : {"Schließen", "Neu", "Öffnen", "Zuletzt geöffnet"}) {
        for (const auto& [antwort, name] : {std::pair{QMessageBox::Save, "Speichern"},
                                            std::pair{QMessageBox::Discard, "Verwerfen"},
                                            std::pair{QMessageBox::Cancel, "Abbrechen"}}) {
            QTest::addRow("%s, %s", befehl, name) << QString::fromUtf8(befehl) << true << antwort;
        }
    }
    // Without a file, "Speichern" asks for one first.
    QTest::newRow("Schließen ohne Datei, Speichern") << "Schließen" << false << QMessageBox::Save;
    QTest::newRow("Neu ohne Datei, Abbrechen") << "Neu" << false << QMessageBox::Cancel;
}

void SzenariodateiTest::ungespeichertesFragt() {
    QFETCH(QString, befehl);
    QFETCH(bool, mitDatei);
    QFETCH(QMessageBox::StandardButton, antwort);
    const QString datei = Datei(QStringLiteral("haus.vantor"));
    if (mitDatei) {
        // Written with the start amount of 100,000, before the 150,000 are typed. The amount found
        // later in file and field thus tells saving from discarding.
        SpeichereUnter(QStringLiteral("haus.vantor"));
    }
    TippeIn(Element("Edt_Vantorsumme"), QStringLiteral("150000"));
    Klicke("Btn_Berechne");
    // Set for every row, so that "Speichern" without a file has a path to answer with; the list is
    // then cleared of the dialog from the first save.
    ziel_ = datei;
    gefragt_.clear();
    const QStringList vorher = Zustand();

    // Ready before the command, because the question holds up close() and the shortcuts until it
    // is answered with `antwort`.
    const auto frage = SchliesseNaechstesModal(antwort);
    if (befehl == QStringLiteral("Schließen")) {
        fenster_->close();
    } else if (befehl == QStringLiteral("Neu")) {
        QTest::keyClick(fenster_.get(), Qt::Key_N, Qt::ControlModifier);
    } else if (befehl == QStringLiteral("Öffnen")) {
        QTest::keyClick(fenster_.get(), Qt::Key_O, Qt::ControlModifier);
    } else {
        auto* menue = fenster_->findChild<QMenuBar*>();
        for (QAction* eintrag : menue->findChildren<QAction*>()) {
            // The entry is recognised by the path at its end, whatever precedes it. If none
            // matches, nothing is triggered and the check for the question fails.
            if (eintrag->text().endsWith(QDir::toNativeSeparators(datei))) {
                eintrag->trigger();
                break;
            }
        }
    }
    QVERIFY(frage->gesehen);
    QCOMPARE(frage->titel, QStringLiteral("Vantor"));
    QCOMPARE(frage->knoepfe.size(), 3);
    // The file's name is expected in the question where there is a file; rows without one skip
    // this.
    QVERIFY2(!mitDatei || frage->text.contains(QStringLiteral("„%1“").arg(datei)),
             qPrintable(frage->text));

    if (antwort == QMessageBox::Cancel) {
        QCOMPARE(Zustand(), vorher);
        QVERIFY(fenster_->isVisible());
        QVERIFY(gefragt_.isEmpty());
        return;
    }
    if (antwort == QMessageBox::Save) {
        QVERIFY(Inhalt(datei).contains(R"("summe": "150000.00")"));
        // removeAll() returns how many it removed: none with a file, one without. It also leaves
        // the list free of that title, on which the check for "Öffnen" below relies.
        QCOMPARE(gefragt_.removeAll(QStringLiteral("Speichern unter")), mitDatei ? 0 : 1);
    } else {
        QVERIFY(!Inhalt(datei).contains(R"("summe": "150000.00")"));
    }
    // Then the command does what it does.
    if (befehl == QStringLiteral("Schließen")) {
        QVERIFY(!fenster_->isVisible());
    } else if (befehl == QStringLiteral("Neu")) {
        QCOMPARE(Text("Edt_Vantorsumme"), QStringLiteral("100.000,00"));
    } else if (befehl == QStringLiteral("Öffnen")) {
        QCOMPARE(gefragt_, QStringList{QStringLiteral("Öffnen")});
    } else {
        // The file opened is the one just saved or left alone, so it holds 150,000 after
        // "Speichern" and still 100,000 after "Verwerfen".
        QCOMPARE(Text("Edt_Vantorsumme"), antwort == QMessageBox::Save
                                              ? QStringLiteral("150.000,00")
                                              : QStringLiteral("100.000,00"));
        QVERIFY(!fenster_->isWindowModified());
    }
}

void SzenariodateiTest::ohneAenderungenKeineFrage() {
    // An unexpected question would fail the test.
    SpeichereUnter(QStringLiteral("haus.vantor"));
    // The scenario has just been saved, so "Neu" has nothing to ask about, and the fresh start
    // values do not count as changes when the window closes.
    QTest::keyClick(fenster_.get(), Qt::Key_N, Qt::ControlModifier);
    fenster_->close();
    QVERIFY(!fenster_->isVisible());
}

// A Tilgungssatz or Laufzeit is kept as typed: the rate follows the amount,
// the file keeps it in place of the rate, and it comes back when the file is
// opened again.
void SzenariodateiTest::tilgungssatzUndLaufzeitBleibenWieGetippt() {
    // `wert` is what is typed and `feldtext` what the reopened window shows: "2" comes back as
    // "2,0000", "30" unchanged. In the file the one is a string and the other a number, hence the
    // QJsonValue.
    const struct {
        const char* feld;
        const char* knopf;
        const char* wert;
        const char* schluessel;
        QJsonValue inDerDatei;
        const char* feldtext;
        const char* rateNachSumme;  // 200.000 € instead of 100.000 €
    } faelle[] = {
        {"Edt_Tilgungssatz", "Btn_RateAusTilgungssatz", "2", "tilgung", QStringLiteral("2.0000"),
         "2,0000", "1.166,67"},
        {"Edt_Laufzeit", "Btn_RateFuerLaufzeit", "30", "laufzeit", 30, "30", "1.068,11"},
    };
    for (const auto& fall : faelle) {
        ErsetzeFenster(QDate(2008, 1, 1));
        OeffneFinanzierung();
        TippeIn(Element(fall.feld), QString::fromLatin1(fall.wert));
        Klicke(fall.knopf);
        // Changed after the button was clicked, so the rate has to be worked out again without
        // another click.
        TippeIn(Element("Edt_Vantorsumme"), QStringLiteral("200000"));
        Klicke("Btn_Berechne");
        // For the Tilgungssatz, 7 % of 200,000 over twelve months is 1.166,67. Doubling the
        // rounded 583,33 would give 1.166,66, so the rate has to come from the new amount.
        QCOMPARE(Text("Edt_Rueckzahlung"), QString::fromUtf8(fall.rateNachSumme));
        const QList<QStringList> plan =
            Tabellentexte(*Element<QTableView>("Grd_Rueckzahlungsplan")->model());

        SpeichereUnter(QStringLiteral("getippt.vantor"));
        const QJsonObject datei = QJsonDocument::fromJson(Inhalt(ziel_)).object();
        QCOMPARE(datei[QStringLiteral("vantor")].toInt(), 3);
        const QJsonObject darlehen = datei[QStringLiteral("darlehen")].toArray().at(0).toObject();
        QCOMPARE(darlehen[QLatin1String(fall.schluessel)], fall.inDerDatei);
        // The rate would be a second source beside the Tilgungssatz or Laufzeit; the file holds
        // just the one the user typed.
        QVERIFY(!darlehen.contains(QStringLiteral("rueckzahlung")));

        ErsetzeFenster(QDate(2008, 1, 1));
        fenster_->OeffneSzenario(ziel_);
        QVERIFY(fenster_->FinanzierungOffen());
        QCOMPARE(Text(fall.feld), QString::fromLatin1(fall.feldtext));
        QCOMPARE(Text("Edt_Rueckzahlung"), QString::fromUtf8(fall.rateNachSumme));
        QCOMPARE(Tabellentexte(*Element<QTableView>("Grd_Rueckzahlungsplan")->model()), plan);

        // A rate typed by hand is the user's own: neither field gives it any longer.
        TippeIn(Element("Edt_Rueckzahlung"), QStringLiteral("900"));
        QCOMPARE(Text("Edt_Tilgungssatz"), QString());
        QCOMPARE(Text("Edt_Laufzeit"), QString());
        QVERIFY(!fenster_->Eingegeben()->tilgungssatz);
        QVERIFY(!fenster_->Eingegeben()->laufzeitJahre);
    }
}

// What the window saves it opens again: a financing whose indented file
// would pass 1 MiB is written compact; one too large even so is not written,
// the file on disk stays, and the message says why before a file is asked for.
void SzenariodateiTest::grossesSzenarioBleibtLesbar_data() {
    QTest::addColumn<int>("jeDarlehen");
    QTest::addColumn<bool>("gespeichert");
    // Eight loans with 2000 entries each make 16,000; the 1,048,576 bytes allowed leave about 65
    // for each. With 4000 it is 32,000 entries and about 32 bytes each. A change to how entries
    // are written may shift these limits.
    QTest::newRow("kompakt lesbar") << 2000 << true;
    QTest::newRow("auch kompakt zu groß") << 4000 << false;
}

void SzenariodateiTest::grossesSzenarioBleibtLesbar() {
    QFETCH(int, jeDarlehen);
    QFETCH(bool, gespeichert);
    std::vector<vantor::Eingaben> darlehen(8);
    for (std::size_t i = 0; i < darlehen.size(); ++i) {
        // From 10,000 to 80,000, all different, so loans that come back in another order are
        // noticed.
        darlehen[i].vantorsumme = 10000.0 * static_cast<double>(i + 1);
        for (int k = 0; k < jeDarlehen; ++k) {
            // Every entry of a loan gets its own month: k = 0 is 1.3000, k = 13 is 2.3001, and the
            // last of 4000, k = 3999, is 4.3333.
            darlehen[i].sondertilgungen.push_back({k % 12 + 1, 3000 + k / 12, 1000.0});
        }
    }
    // Puts a small file in place first: its bytes are the reference for the refused save, and
    // ziel_ keeps pointing at it for the save that succeeds.
    SpeichereUnter(QStringLiteral("haus.vantor"));
    const QByteArray alt = Inhalt(Datei(QStringLiteral("haus.vantor")));
    gefragt_.clear();
    fenster_->SetzeFinanzierung(darlehen);
    if (gespeichert) {
        QVERIFY(fenster_->Szenario().SpeichereUnter());
        const Finanzierungsdatei zurueck =
            LeseFinanzierungsdatei(Datei(QStringLiteral("haus.vantor")), vantor::Eingaben());
        QVERIFY2(zurueck, qPrintable(zurueck ? QString() : zurueck.Grund()));
        // Reading back through the file's own reader shows both that the size is accepted and that
        // no entry was lost.
        QCOMPARE(*zurueck, darlehen);
        return;
    }
    for (const bool unter : {true, false}) {
        // One box per round, as each call takes care of the next modal window; both ways of saving
        // have to bring up the message.
        const auto box = SchliesseNaechstesModal();
        QVERIFY(unter ? !fenster_->Szenario().SpeichereUnter() : !fenster_->Szenario().Speichere());
        QVERIFY(box->gesehen);
        QCOMPARE(box->symbol, QMessageBox::Warning);
        QCOMPARE(box->text, QStringLiteral("Das Szenario wird nicht gespeichert: Das Szenario wäre "
                                           "größer als 1 MiB und ließe sich nicht wieder öffnen."));
        // Still empty after both rounds: the size is found out before a path is asked for, even by
        // "Speichern unter".
        QCOMPARE(gefragt_, QStringList());
        QCOMPARE(Inhalt(Datei(QStringLiteral("haus.vantor"))), alt);
    }
}

// Supplies main() with a QApplication. The moc output is included below because the class with
// Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(SzenariodateiTest)
#include "SzenariodateiTest.moc"
