// The window's menu bar: its entries and keys, what each entry does, the
// files opened last, and that the menu leaves the layout below it alone.
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "../hilfen/Tastatur.h"
#include "../hilfen/fenster/Fenstertestfall.h"
#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Szenario.h"
#include "ui/datei/Dateiwahl.h"
#include "ui/dokument/Finanzierungsdokument.h"
#include "ui/hauptfenster/Szenarioverwaltung.h"

namespace {

// A menu text as the user reads it: "Ö&ffnen…" is "Öffnen…", "&&" one "&".
QString OhneKuerzel(QString text) {
    text.replace(QLatin1String("&&"), QString(QChar(1)));
    text.remove(QLatin1Char('&'));
    return text.replace(QChar(1), QLatin1Char('&'));
}

}  // namespace

// Takes the addresses the window hands to the desktop.
class Adressbuch : public QObject {
    Q_OBJECT
  public:
    QStringList* protokoll = nullptr;
  public slots:
    void oeffne(const QUrl& adresse) { *protokoll << adresse.toString(); }
};

class MenueTest : public vantor::testhilfen::Fenstertestfall {
    Q_OBJECT

  private slots:
    void eintraegeUndTasten();
    void eintraegeLoesenIhrenBefehlAus_data();
    void eintraegeLoesenIhrenBefehlAus();
    void finanzierungImMenueUndAmKnopf();
    void ueberVantor();
    void zinsrisikoNebenDemFenster();
    void zuletztGeoeffnet();
    void nichtsAbgeschnitten();

  private:
    void VorJedemTest() override;
    void NachJedemTest() override;

    QMenuBar* Menueleiste() const { return fenster_->findChild<QMenuBar*>(); }
    // "Datei/Öffnen…": a menu's title and an entry's text.
    QAction* Eintrag(const QString& pfad) const;
    // What the last command did, as far as it shows outside the window's fields.
    QStringList Beobachtet(const Modalfenster& modal) const;

    std::unique_ptr<QTemporaryDir> ordner_;
    QStringList protokoll_;
    Adressbuch adressbuch_;
};

void MenueTest::VorJedemTest() {
    Fenstertestfall::VorJedemTest();
    ordner_ = std::make_unique<QTemporaryDir>();
    protokoll_.clear();
    QGuiApplication::clipboard()->clear();
    AktuelleDateiwahl() = [this](QWidget*, const QString& titel, const QString&, const QString&) {
        protokoll_ << QStringLiteral("gefragt: ") + titel;
        return QString();
    };
    AktuelleOeffnungswahl() = [this](QWidget*, const QString& titel, const QString&,
                                     const QString&) {
        protokoll_ << QStringLiteral("gefragt: ") + titel;
        return QString();
    };
    AktuelleDruckerwahl() = [this](QWidget*, QPrinter&) {
        protokoll_ << QStringLiteral("Drucker");
        return false;
    };
    adressbuch_.protokoll = &protokoll_;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &adressbuch_, "oeffne");
}

void MenueTest::NachJedemTest() {
    Fenstertestfall::NachJedemTest();
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

QAction* MenueTest::Eintrag(const QString& pfad) const {
    QList<QAction*> aktionen = Menueleiste()->actions();
    QAction* gefunden = nullptr;
    for (const QString& teil : pfad.split(QLatin1Char('/'))) {
        const auto treffer = std::find_if(aktionen.cbegin(), aktionen.cend(), [&](QAction* a) {
            return OhneKuerzel(a->text()) == teil;
        });
        if (treffer == aktionen.cend()) {
            qFatal("no menu entry %s", qPrintable(pfad));
        }
        gefunden = *treffer;
        if (gefunden->menu() != nullptr) {
            aktionen = gefunden->menu()->actions();
        }
    }
    return gefunden;
}

QStringList MenueTest::Beobachtet(const Modalfenster& modal) const {
    QStringList beobachtet = protokoll_;
    if (modal.gesehen) {
        beobachtet << QStringLiteral("Dialog ") + modal.klasse;
    }
    if (!fenster_->isVisible()) {
        beobachtet << QStringLiteral("geschlossen");
    }
    if (fenster_->FinanzierungOffen()) {
        beobachtet << QStringLiteral("Finanzierung");
    }
    if (!QGuiApplication::clipboard()->text().isEmpty()) {
        beobachtet << QStringLiteral("Zwischenablage");
    }
    if (fenster_->findChild<QLineEdit*>(QStringLiteral("Edt_Vantorsumme"))->text() ==
        QStringLiteral("100.000,00")) {
        beobachtet << QStringLiteral("Startwerte");
    }
    return beobachtet;
}

void MenueTest::eintraegeUndTasten() {
    // Each menu's entries with their first key; "—" a separator line.
    const QStringList erwartet = {
        "Datei: Neu [Ctrl+N] | Öffnen… [Ctrl+O] | Zuletzt geöffnet | — | Speichern [Ctrl+S] | "
        "Speichern unter… [Ctrl+Shift+S] | — | Exportieren als CSV… [Ctrl+E] | "
        "Exportieren als PDF… [Ctrl+Shift+E] | Drucken… [Ctrl+P] | — | Beenden [Ctrl+Q]",
        "Bearbeiten: Kopieren [Ctrl+C]",
        "Ansicht: Finanzierung | Grafik anzeigen | Verlauf | — | Vorhaben… | Bauphase… | Zinsrisiko… | "
        "Angebote vergleichen… [Ctrl+Shift+O]",
        "Hilfe: Online-Informationen | Über Vantor…",
    };
    QStringList menues;
    for (QAction* menue : Menueleiste()->actions()) {
        QStringList eintraege;
        for (QAction* eintrag : menue->menu()->actions()) {
            QString text =
                eintrag->isSeparator() ? QStringLiteral("—") : OhneKuerzel(eintrag->text());
            if (!eintrag->shortcut().isEmpty()) {
                text += QStringLiteral(" [%1]").arg(eintrag->shortcut().toString());
            }
            eintraege << text;
        }
        menues << OhneKuerzel(menue->text()) + QStringLiteral(": ") +
                      eintraege.join(QStringLiteral(" | "));
    }
    QCOMPARE(menues, erwartet);

    // The table's commands are the same actions in the menu and in the
    // table's context menu: one state, one key.
    for (const QString& befehl :
         {QStringLiteral("Bearbeiten/Kopieren"), QStringLiteral("Datei/Exportieren als CSV…"),
          QStringLiteral("Datei/Exportieren als PDF…"), QStringLiteral("Datei/Drucken…")}) {
        QVERIFY2(fenster_->Tabelle()->actions().contains(Eintrag(befehl)), qPrintable(befehl));
    }
}

void MenueTest::eintraegeLoesenIhrenBefehlAus_data() {
    QTest::addColumn<QString>("eintrag");
    QTest::addColumn<QKeySequence>("taste");  // empty: the entry has none of its own
    QTest::addColumn<bool>("dialog");
    QTest::addColumn<QString>("wirkung");
    const auto zeile = [](const char* eintrag, const char* taste, bool dialog,
                          const char* wirkung) {
        QTest::newRow(eintrag) << QString::fromUtf8(eintrag)
                               << QKeySequence(QString::fromUtf8(taste)) << dialog
                               << QString::fromUtf8(wirkung);
    };
    zeile("Datei/Neu", "Ctrl+N", false, "Startwerte");
    zeile("Datei/Öffnen…", "Ctrl+O", false, "gefragt: Öffnen");
    zeile("Datei/Speichern", "Ctrl+S", false, "gefragt: Speichern unter");
    zeile("Datei/Speichern unter…", "Ctrl+Shift+S", false, "gefragt: Speichern unter");
    zeile("Datei/Exportieren als CSV…", "Ctrl+E", false, "gefragt: Exportieren als CSV");
    zeile("Datei/Exportieren als PDF…", "Ctrl+Shift+E", false, "gefragt: Exportieren als PDF");
    zeile("Datei/Drucken…", "Ctrl+P", false, "Drucker");
    zeile("Datei/Beenden", "Ctrl+Q", false, "geschlossen");
    zeile("Bearbeiten/Kopieren", "", false, "Zwischenablage");
    zeile("Ansicht/Finanzierung", "", false, "Finanzierung");
    zeile("Ansicht/Grafik anzeigen", "", true, "Dialog DGrafik");
    zeile("Hilfe/Online-Informationen", "", false, "https://vantor.example/Downloads.html");
    zeile("Hilfe/Über Vantor…", "", true, "Dialog UeberVantor");
}

// Each entry, chosen in the menu and by its key, does its command and
// nothing else; the inputs differ from the start values, but are not changed
// by the user, so nothing asks before they go.
void MenueTest::eintraegeLoesenIhrenBefehlAus() {
    QFETCH(QString, eintrag);
    QFETCH(QKeySequence, taste);
    QFETCH(bool, dialog);
    QFETCH(QString, wirkung);
    for (const bool mitTaste : {false, true}) {
        if (mitTaste && taste.isEmpty()) {
            continue;
        }
        ErsetzeFenster(QDate(2008, 1, 1));
        vantor::Eingaben eingaben = fenster_->Startwerte();
        eingaben.vantorsumme = 50000.0;
        fenster_->SetzeEingaben(eingaben);
        QTest::mouseClick(fenster_->findChild<QWidget*>(QStringLiteral("Btn_Berechne")),
                          Qt::LeftButton);
        protokoll_.clear();
        QGuiApplication::clipboard()->clear();
        const auto modal = dialog ? SchliesseNaechstesModal() : std::make_shared<Modalfenster>();
        if (mitTaste) {
            // Typed where the focus mostly is: in an entry field.
            QWidget* feld = fenster_->findChild<QWidget*>(QStringLiteral("Edt_Vantorsumme"));
            feld->setFocus();
            QTest::keySequence(feld, taste);
        } else {
            Eintrag(eintrag)->trigger();
        }
        QVERIFY2(!dialog || modal->gesehen, qPrintable(eintrag));
        QCOMPARE(Beobachtet(*modal), QStringList{wirkung});
    }
}

void MenueTest::finanzierungImMenueUndAmKnopf() {
    QAction* imMenue = Eintrag(QStringLiteral("Ansicht/Finanzierung"));
    auto* knopf = fenster_->findChild<QToolButton*>(QStringLiteral("Btn_Finanzierung"));
    QVERIFY(imMenue->isCheckable());
    knopf->click();
    QVERIFY(imMenue->isChecked());
    imMenue->trigger();
    QVERIFY(!knopf->isChecked());
    QVERIFY(!fenster_->FinanzierungOffen());
    QVERIFY(!imMenue->isChecked());
}

// "Zinsrisiko…" calculates the inputs as typed and opens the view beside the
// window, once: a second choice brings the same one to the front.
void MenueTest::zinsrisikoNebenDemFenster() {
    vantor::testhilfen::TippeIn(fenster_->findChild<QLineEdit*>(QStringLiteral("Edt_Vantorsumme")),
                                QStringLiteral("200000"));
    Eintrag(QStringLiteral("Ansicht/Zinsrisiko…"))->trigger();
    auto* ansicht = fenster_->findChild<QDialog*>(QStringLiteral("DZinsrisiko"));
    QVERIFY(ansicht != nullptr);
    QVERIFY(ansicht->isVisible());
    QVERIFY(!ansicht->isModal());
    QVERIFY(fenster_->Dokument().Zinsrisiko().has_value());
    QCOMPARE(fenster_->Dokument().Darlehen().front().vantorsumme, 200000.0);
    QVERIFY(fenster_->Dokument().Stand() != nullptr);
    Eintrag(QStringLiteral("Ansicht/Zinsrisiko…"))->trigger();
    QCOMPARE(fenster_->findChildren<QDialog*>(QStringLiteral("DZinsrisiko")).size(), 1);
    ansicht->close();
}

void MenueTest::ueberVantor() {
    const auto box = SchliesseNaechstesModal();
    Eintrag(QStringLiteral("Hilfe/Über Vantor…"))->trigger();
    QVERIFY(box->gesehen);
    QCOMPARE(box->titel, QStringLiteral("Über Vantor"));
    QVERIFY2(box->text.contains(QStringLiteral("Vantor " VANTOR_VERSION)), qPrintable(box->text));
    QVERIFY2(box->text.contains(QStringLiteral("© 2008–2026 Vantor-Projekt")),
             qPrintable(box->text));
}

void MenueTest::zuletztGeoeffnet() {
    QMenu* zuletzt = Eintrag(QStringLiteral("Datei/Zuletzt geöffnet"))->menu();
    QVERIFY(!zuletzt->isEnabled());

    // Ten files opened one after another: the last eight, newest first.
    QStringList pfade;
    for (int i = 1; i <= 10; ++i) {
        vantor::Eingaben eingaben = fenster_->Startwerte();
        eingaben.vantorsumme = 1000.0 * i;
        const QString pfad = ordner_->filePath(QStringLiteral("Szenario & %1.vantor").arg(i));
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(QByteArray::fromStdString(vantor::SchreibeSzenario(eingaben)));
        datei.close();
        fenster_->OeffneSzenario(pfad);
        pfade.prepend(pfad);
    }
    QTest::qWait(0);  // the replaced entries go once the events are through
    QStringList texte;
    for (QAction* eintrag : zuletzt->actions()) {
        texte << eintrag->text();
    }
    QCOMPARE(texte.size(), 8);
    QCOMPARE(texte.first(), QStringLiteral("&1 %1")
                                .arg(QDir::toNativeSeparators(pfade[0]))
                                .replace(QStringLiteral(" & "), QStringLiteral(" && ")));
    QCOMPARE(fenster_->Szenario().ZuletztGeoeffnet(), pfade.mid(0, 8));

    // Choosing the third opens it and puts it first.
    zuletzt->actions()[2]->trigger();
    QCOMPARE(fenster_->windowFilePath(), pfade[2]);
    QCOMPARE(fenster_->findChild<QLineEdit*>(QStringLiteral("Edt_Vantorsumme"))->text(),
             QStringLiteral("8.000,00"));
    QCOMPARE(fenster_->Szenario().ZuletztGeoeffnet().first(), pfade[2]);

    // A file that cannot be opened does not join them.
    const auto fehler = SchliesseNaechstesModal();
    fenster_->OeffneSzenario(ordner_->filePath(QStringLiteral("fehlt.vantor")));
    QVERIFY(fehler->gesehen);
    QCOMPARE(fenster_->Szenario().ZuletztGeoeffnet().first(), pfade[2]);
}

// The menu's titles and entries fit. Set VANTOR_BILDER to a folder to get
// the pictures of the window with its plan, menu closed and open.
void MenueTest::nichtsAbgeschnitten() {
    QMenu* datei = Eintrag(QStringLiteral("Datei"))->menu();
    for (QAction* menue : Menueleiste()->actions()) {
        const QRect ort = Menueleiste()->actionGeometry(menue);
        QVERIFY2(Menueleiste()->rect().contains(ort), qPrintable(menue->text()));
    }
    const QPoint dateiMenue =
        Menueleiste()->actionGeometry(Menueleiste()->actions().first()).center();
    QTest::mouseClick(Menueleiste(), Qt::LeftButton, {}, dateiMenue);
    QTRY_VERIFY(datei->isVisible());
    QVERIFY(datei->sizeHint().width() <= datei->width());
    datei->close();

    if (const QString ordner = qEnvironmentVariable("VANTOR_BILDER"); !ordner.isEmpty()) {
        QTest::mouseClick(fenster_->findChild<QWidget*>(QStringLiteral("Btn_Berechne")),
                          Qt::LeftButton);
        QVERIFY(fenster_->grab().save(QDir(ordner).filePath(QStringLiteral("hauptfenster.png"))));
        // The open menu is a window of its own, painted where it lies over
        // the window.
        QTest::mouseClick(Menueleiste(), Qt::LeftButton, {}, dateiMenue);
        QTRY_VERIFY(datei->isVisible());
        QImage bild = fenster_->grab().toImage();
        QPainter maler(&bild);
        maler.drawPixmap(fenster_->mapFromGlobal(datei->pos()), datei->grab());
        maler.end();
        QVERIFY(bild.save(QDir(ordner).filePath(QStringLiteral("menue.png"))));
        datei->close();
    }
}

QTEST_MAIN(MenueTest)
#include "MenueTest.moc"
