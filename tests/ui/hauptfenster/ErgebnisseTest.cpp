// What a borrower reads in the window: results that never go stale
// unnoticed, the figures borrowers quote, the yearly table in full, the
// "Verlauf" window and the names of exported files.
#include <QAction>
#include <QCheckBox>
#include <QGraphicsSimpleTextItem>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "../hilfen/Tastatur.h"
#include "../hilfen/fenster/Fenstertestfall.h"
#include "rechnung/Regionaleinstellungen.h"
#include "ui/datei/Dateiwahl.h"

using vantor::testhilfen::TippeIn;

class ErgebnisseTest : public vantor::testhilfen::Fenstertestfall {
    Q_OBJECT

  private slots:
    // An input changed after "Berechne": the results stay readable, greyed,
    // with a line saying so; the chart buttons wait; Return calculates again.
    void geaenderteEingabeMarktDieErgebnisse() {
        auto* tabelle = Element<QTableView>("Grd_Rueckzahlungsplan");
        const QColor schwarz = tabelle->palette().color(QPalette::Active, QPalette::Text);
        Klicke("Btn_Berechne");
        QVERIFY(Element("Lbl_Veraltet")->isHidden());
        QVERIFY(Element("Btn_Verlauf")->isEnabled());

        TippeIn(Element("Edt_Nominalzins"), QStringLiteral("4"));
        auto* hinweis = Element<QLabel>("Lbl_Veraltet");
        QVERIFY(hinweis->isVisible());
        QCOMPARE(hinweis->text(), QStringLiteral("Eingaben geändert – bitte „Berechne“"));
        QVERIFY(tabelle->viewport()->geometry().contains(hinweis->geometry()));
        QVERIFY(tabelle->palette().color(QPalette::Active, QPalette::Text) != schwarz);
        QVERIFY(Element<QLineEdit>("Edt_Zinssumme")
                    ->palette()
                    .color(QPalette::Active, QPalette::Text) != schwarz);
        // Every figure of the old plan is greyed, the rates too.
        for (const char* figur : {"Edt_Effektivzins", "Edt_Zinssumme", "Edt_Dauer",
                                  "Edt_EffektivzinsPAngV", "Edt_GesamtbetragPAngV"}) {
            QVERIFY2(Element<QLineEdit>(figur)->palette().color(QPalette::Active, QPalette::Text) !=
                         schwarz,
                     figur);
        }
        QVERIFY(!Element("Btn_Grafik")->isEnabled());
        QVERIFY(!Element("Btn_Verlauf")->isEnabled());
        QCOMPARE(Zelle(2, 2), QStringLiteral("98.225,42"));  // the old plan, still there
        // Out of date is what the inputs say: back to the plan's rate, nothing is.
        TippeIn(Element("Edt_Nominalzins"), QStringLiteral("5"));
        QVERIFY(hinweis->isHidden());
        QCOMPARE(Element<QLineEdit>("Edt_EffektivzinsPAngV")
                     ->palette()
                     .color(QPalette::Active, QPalette::Text),
                 schwarz);
        TippeIn(Element("Edt_Nominalzins"), QStringLiteral("4"));
        QVERIFY(hinweis->isVisible());

        QTest::keyClick(Element("Edt_Nominalzins"), Qt::Key_Return);
        QVERIFY(hinweis->isHidden());
        QCOMPARE(tabelle->palette().color(QPalette::Active, QPalette::Text), schwarz);
        QVERIFY(Element("Btn_Grafik")->isEnabled());
        QVERIFY(Zelle(2, 2) != QStringLiteral("98.225,42"));

        // A refused plan leaves the old one on show, still out of date.
        TippeIn(Element("Edt_Rueckzahlung"), QStringLiteral("100"));
        const auto warnung = SchliesseNaechstesModal();
        QTest::keyClick(Element("Edt_Rueckzahlung"), Qt::Key_Return);
        QVERIFY(warnung->gesehen);
        QVERIFY(hinweis->isVisible());
    }

    // Return in a field out of its range calculates nothing and says why.
    void returnPrueftDenBereich() {
        TippeIn(Element("Edt_AnfangsJahr"), QStringLiteral("0"));
        TippeIn(Element("Edt_Vantorsumme"), QStringLiteral("0"));
        const auto fehler = SchliesseNaechstesModal();
        QTest::keyClick(Element("Edt_Vantorsumme"), Qt::Key_Return);
        QVERIFY(fehler->gesehen);
        QCOMPARE(fehler->titel, QStringLiteral("Fehler"));
        QCOMPARE(Text("Edt_Dauer"), QString());
    }

    // Copy, export and print of a plan out of date first ask.
    void ausgabeEinesVeraltetenPlansFragt() {
        QTemporaryDir ordner;
        QStringList gefragt;
        AktuelleDateiwahl() = [&](QWidget*, const QString& titel, const QString&, const QString&) {
            gefragt << titel;
            return ordner.filePath(QStringLiteral("plan.csv"));
        };
        Klicke("Btn_Berechne");
        TippeIn(Element("Edt_Rueckzahlung"), QStringLiteral("2000"));

        const auto abbrechen = SchliesseNaechstesModal(QMessageBox::Cancel);
        QTest::keyClick(fenster_.get(), Qt::Key_E, Qt::ControlModifier);
        QVERIFY(abbrechen->gesehen);
        QCOMPARE(abbrechen->knoepfe.size(), 3);
        QVERIFY(abbrechen->knoepfe.contains(QStringLiteral("Berechnen")));
        QVERIFY(abbrechen->knoepfe.contains(QStringLiteral("Bisherigen Plan verwenden")));
        QVERIFY(gefragt.isEmpty());

        const auto berechnen = SchliesseNaechstesModal(QMessageBox::Yes);
        Csv()->trigger();
        QVERIFY(berechnen->gesehen);
        QCOMPARE(gefragt.size(), 1);
        QFile datei(ordner.filePath(QStringLiteral("plan.csv")));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QVERIFY(datei.readAll().contains("\nJanuar 2008;1;98.000,00;2.000,00;0,00;\n"));
        QVERIFY(Element("Lbl_Veraltet")->isHidden());

        // Up to date, nothing is asked.
        Csv()->trigger();
        QCOMPARE(gefragt.size(), 2);
    }

    // A repayment typed by hand no longer follows from the Tilgungssatz.
    void handeingabeLeertDenTilgungssatz() {
        OeffneFinanzierung();
        TippeIn(Element("Edt_Tilgungssatz"), QStringLiteral("2"));
        Klicke("Btn_RateAusTilgungssatz");
        QCOMPARE(Text("Edt_Rueckzahlung"), QStringLiteral("583,33"));
        QCOMPARE(Text("Edt_Tilgungssatz"), QStringLiteral("2,0000"));
        TippeIn(Element("Edt_Rueckzahlung"), QStringLiteral("600"));
        QCOMPARE(Text("Edt_Tilgungssatz"), QString());
    }

    void ablehnungNenntDieKleinsteRate() {
        TippeIn(Element("Edt_Rueckzahlung"), QStringLiteral("416,67"));
        const auto warnung = SchliesseNaechstesModal();
        Klicke("Btn_Berechne");
        QCOMPARE(warnung->text,
                 QStringLiteral("Der Rückzahlungsbetrag ist kleiner als die Zinsen"));
        QCOMPARE(warnung->hinweis,
                 QStringLiteral("Die kleinste mögliche monatliche Rückzahlung ist 416,68 €."));
    }

    void kennzahlenUndHinweisImPanel() {
        OeffneFinanzierung();
        Klicke("Btn_Berechne");
        QCOMPARE(Text("Edt_Schuldenfrei"), QStringLiteral("10.2018"));
        QCOMPARE(Text("Edt_AnfangstilgungProzent"), QStringLiteral("7,00"));
        QCOMPARE(Element<QLabel>("Lbl_Hinweis")->text(), QString());

        TippeIn(Element("Edt_Rueckzahlung"), QStringLiteral("468,34"));
        Klicke("Btn_Berechne");
        QCOMPARE(Text("Edt_Schuldenfrei"), QStringLiteral("01.2051"));
        QCOMPARE(Text("Edt_AnfangstilgungProzent"), QStringLiteral("0,62"));
        auto* hinweis = Element<QLabel>("Lbl_Hinweis");
        QCOMPARE(hinweis->text(), QStringLiteral("Anfängliche Tilgung 0,62 % – die Rückzahlung "
                                                 "dauert 43 Jahre 1 Monat"));
        QVERIFY(hinweis->heightForWidth(hinweis->width()) <= hinweis->height());
        QVERIFY(Element("GB_Finanzierung")->rect().contains(hinweis->geometry()));
    }

    // The plan after the Zinsbindung says what it rests on, beside
    // "Schuldenfrei im" and on the totals, and stays within the panel.
    void anschlussAngenommen() {
        OeffneFinanzierung();
        TippeIn(Element("Edt_Zinsbindung"), QStringLiteral("10"));
        TippeIn(Element("Edt_Rueckzahlung"), QStringLiteral("468,34"));
        Klicke("Btn_Berechne");
        auto* hinweis = Element<QLabel>("Lbl_Hinweis");
        QVERIFY(hinweis->text().endsWith(QStringLiteral("\nAnschluss angenommen: 5,00 %")));
        QVERIFY(hinweis->heightForWidth(hinweis->width()) <= hinweis->height());
        QVERIFY(Element("GB_Finanzierung")->rect().contains(hinweis->geometry()));
        QCOMPARE(Element("Edt_Zinssumme")->toolTip(),
                 QStringLiteral("Anschluss angenommen: 5,00 %"));

        TippeIn(Element("Edt_Anschlusszins"), QStringLiteral("6"));
        Klicke("Btn_Berechne");
        QVERIFY(!hinweis->text().contains(QStringLiteral("Anschluss")));
        QCOMPARE(Element("Edt_Zinssumme")->toolTip(), QString());
    }

    // A Forward-Darlehen fixes the rate after the Zinsbindung (01.2018 here):
    // its line takes the assumption's place; a Vorlauf out of 1 … 66 months
    // is refused with a box naming the Abschluss, and nothing is calculated.
    void forwardDarlehenStattAnnahme_data() {
        QTest::addColumn<QString>("abschluss");
        QTest::addColumn<QString>("erwartet");  // the hint's last line, or the box's text
        QTest::newRow("24 Monate") << "01.2016"
                                   << "Forward-Zins ab 01.2018: 4,2400 % (Vorlauf 24 Monate)";
        QTest::newRow("1 Monat") << "12.2017"
                                 << "Forward-Zins ab 01.2018: 4,0100 % (Vorlauf 1 Monat)";
        QTest::newRow("0 Monate") << "01.2018"
                                  << "„Forward abgeschlossen im“: ";
        QTest::newRow("67 Monate") << "06.2012"
                                   << "„Forward abgeschlossen im“: ";
    }
    void forwardDarlehenStattAnnahme() {
        QFETCH(QString, abschluss);
        QFETCH(QString, erwartet);
        OeffneFinanzierung();
        TippeIn(Element("Edt_Zinsbindung"), QStringLiteral("10"));
        TippeIn(Element("Edt_Rueckzahlung"), QStringLiteral("468,34"));
        Klicke("Btn_Berechne");
        auto* hinweis = Element<QLabel>("Lbl_Hinweis");
        QVERIFY(hinweis->text().contains(QStringLiteral("Anschluss angenommen")));
        TippeIn(Element("Edt_ForwardZins"), QStringLiteral("4"));
        TippeIn(Element("Edt_ForwardAufschlag"), QStringLiteral("0,01"));
        TippeIn(Element("Edt_ForwardAbschluss"), abschluss);
        if (erwartet.startsWith(QStringLiteral("„"))) {
            const QString vorher = hinweis->text();
            const auto box = SchliesseNaechstesModal();
            Klicke("Btn_Berechne");
            QTRY_VERIFY(box->gesehen);
            QVERIFY2(box->text.startsWith(erwartet), qPrintable(box->text));
            QCOMPARE(hinweis->text(), vorher);
            return;
        }
        Klicke("Btn_Berechne");
        QVERIFY2(hinweis->text().endsWith(QLatin1Char('\n') + erwartet),
                 qPrintable(hinweis->text()));
        QVERIFY(!hinweis->text().contains(QStringLiteral("angenommen")));
        QVERIFY(hinweis->heightForWidth(hinweis->width()) <= hinweis->height());
        QCOMPARE(Element("Edt_Zinssumme")->toolTip(), erwartet);
    }

    // A Forward-Darlehen's line and a Bauphase's are read whole. "Gesamt"
    // gives each loan's Forward a line of its own: where more come than the
    // hint holds, the last one shown ends in "…" and the tooltip has them all.
    void hinweiseAllerDarlehenImPanel_data() {
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<bool>("ganz");
        QTest::newRow("ein Darlehen") << 1 << true;
        QTest::newRow("fünf Darlehen") << 5 << false;
    }
    void hinweiseAllerDarlehenImPanel() {
        QFETCH(int, anzahl);
        QFETCH(bool, ganz);
        std::vector<vantor::Eingaben> darlehen(static_cast<std::size_t>(anzahl));
        for (std::size_t i = 0; i < darlehen.size(); ++i) {
            vantor::Eingaben& e = darlehen[i];
            e.bezeichnung = "Darlehen der Hausbank Nr. " + std::to_string(i + 1);
            e.vantorsumme = 100000.0;
            e.nominalzins = 5.0;
            e.rueckzahlung = 700.0;
            e.zinsbindungJahre = 10;
            e.forward = vantor::ForwardDarlehen{4.0, 0.01, 1, 2016, 0};
            e.zusage = vantor::Tagesdatum{2007, 10, 15};
            e.auszahlungen = {{{2007, 11, 1}, 40000.0}, {{2007, 12, 1}, 60000.0}};
        }
        fenster_->SetzeFinanzierung(darlehen);
        Klicke("Btn_Berechne");
        auto* hinweis = Element<QLabel>("Lbl_Hinweis");
        QVERIFY(hinweis->heightForWidth(hinweis->width()) <= hinweis->height());
        QVERIFY(Element("GB_Finanzierung")->rect().contains(hinweis->geometry()));
        const QString ganzerText =
            hinweis->toolTip().isEmpty() ? hinweis->text() : hinweis->toolTip();
        QCOMPARE(ganzerText.count(QStringLiteral("Forward-Zins ab 01.2018")), anzahl);
        QVERIFY(ganzerText.endsWith(QStringLiteral("Bereitstellungszinsen 0,00 €")));
        QCOMPARE(hinweis->toolTip().isEmpty(), ganz);
        if (!ganz) {
            QVERIFY2(hinweis->text().endsWith(QStringLiteral("…")), qPrintable(hinweis->text()));
            QCOMPARE(hinweis->accessibleName(), ganzerText);
        }
    }

    // The yearly table and the table with special repayments show every
    // column, the titles unshortened: the window widens instead of scrolling.
    void alleSpaltenSichtbar() {
        OeffneFinanzierung();
        TippeIn(Element("Edt_Zinsbindung"), QStringLiteral("5"));
        TippeIn(Element("Edt_SondertilgungJaehrlich"), QStringLiteral("2000"));
        Klicke("Btn_Berechne");
        for (const bool jahre : {false, true}) {
            Element<QCheckBox>("Chk_Jahresuebersicht")->setChecked(jahre);
            auto* tabelle = Element<QTableView>("Grd_Rueckzahlungsplan");
            QHeaderView* kopf = tabelle->horizontalHeader();
            int breite = 0;
            for (int s = 0; s < kopf->count(); ++s) {
                breite += kopf->sectionSize(s);
                if (jahre) {
                    QVERIFY(kopf->sectionSize(s) >= kopf->sectionSizeHint(s));
                }
            }
            QVERIFY2(breite <= tabelle->viewport()->width(), jahre ? "Jahre" : "Monate");
            QCOMPARE(tabelle->horizontalScrollBar()->maximum(), 0);
            QVERIFY(fenster_->width() > 737 + 290 + 8);
            // The panel stays beside the table, the buttons below it.
            QCOMPARE(Element("GB_Finanzierung")->x(), tabelle->geometry().right() + 9);
            QCOMPARE(Element("Btn_Verlauf")->geometry().right(), tabelle->geometry().right());
        }
        // Closed, the panel's inputs still count: the plan keeps its special
        // repayments, the table their column, and the window only its width.
        Element<QToolButton>("Btn_Finanzierung")->click();
        TippeIn(Element("Edt_Rueckzahlung"), QStringLiteral("1000"));
        Klicke("Btn_Berechne");
        const int tabelle = Element("Grd_Rueckzahlungsplan")->width();
        QVERIFY(tabelle > 473);
        QCOMPARE(fenster_->width(), 737 + tabelle - 473);
    }

    void verlaufOeffnetSich() {
        Klicke("Btn_Berechne");
        const auto verlauf = SchliesseNaechstesModal();
        Klicke("Btn_Verlauf");
        QVERIFY(verlauf->gesehen);
        QCOMPARE(verlauf->klasse, QStringLiteral("DVerlauf"));
        QCOMPARE(verlauf->titel, QStringLiteral("Verlauf"));
    }

    // Exports are named after the scenario the inputs came from.
    void exportNamenVomSzenario() {
        QTemporaryDir ordner;
        const QString szenario = ordner.filePath(QStringLiteral("Haus am See.vantor"));
        QFile datei(szenario);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(R"({"vantor": 1, "summe": "200000.00"})");
        datei.close();
        fenster_->OeffneSzenario(szenario);
        Klicke("Btn_Berechne");
        QStringList vorschlaege;
        AktuelleDateiwahl() = [&](QWidget*, const QString&, const QString& vorschlag,
                                  const QString&) {
            vorschlaege << QFileInfo(vorschlag).fileName();
            return QString();
        };
        QTest::keyClick(fenster_.get(), Qt::Key_E, Qt::ControlModifier);
        QTest::keyClick(fenster_.get(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(vorschlaege, (QStringList{"Haus am See.csv", "Haus am See.pdf"}));
    }

    // Set VANTOR_BILDER to a folder to get pictures of the window with the
    // panel, its yearly table and the Verlauf window, for looking at them.
    void bilder() {
        const QString ordner = qEnvironmentVariable("VANTOR_BILDER");
        if (ordner.isEmpty()) {
            QSKIP("VANTOR_BILDER not set");
        }
        TippeIn(Element("Edt_Vantorsumme"), QStringLiteral("380000"));
        TippeIn(Element("Edt_Nominalzins"), QStringLiteral("3,5"));
        TippeIn(Element("Edt_Rueckzahlung"), QStringLiteral("1700"));
        TippeIn(Element("Edt_AnfangsJahr"), QStringLiteral("2027"));
        OeffneFinanzierung();
        TippeIn(Element("Edt_Zinsbindung"), QStringLiteral("15"));
        TippeIn(Element("Edt_SondertilgungJaehrlich"), QStringLiteral("5000"));
        Klicke("Btn_Berechne");
        fenster_->grab().save(ordner + QStringLiteral("/finanzierung.png"));
        Element<QCheckBox>("Chk_Jahresuebersicht")->setChecked(true);
        fenster_->grab().save(ordner + QStringLiteral("/jahresuebersicht.png"));
        TippeIn(Element("Edt_Nominalzins"), QStringLiteral("3,6"));
        fenster_->grab().save(ordner + QStringLiteral("/veraltet.png"));
        QTimer::singleShot(150, Testdauer(), [ordner] {
            QWidget* verlauf = QApplication::activeModalWidget();
            verlauf->grab().save(ordner + QStringLiteral("/verlauf.png"));
            verlauf->close();
        });
        QTest::keyClick(Element("Edt_Nominalzins"), Qt::Key_Return);
        Klicke("Btn_Verlauf");
        QTimer::singleShot(150, Testdauer(), [ordner] {
            QWidget* grafik = QApplication::activeModalWidget();
            grafik->grab().save(ordner + QStringLiteral("/grafik-zinsbindung.png"));
            grafik->close();
        });
        Klicke("Btn_Grafik");
    }

  private:
    QAction* Csv() const { return Aktion(QStringLiteral("Exportieren als CSV…")); }
};

QTEST_MAIN(ErgebnisseTest)
#include "ErgebnisseTest.moc"
