// A financing of several loans in the window: each loan edited in the same
// form, the whole worked out and shown beside each loan's own plan, the
// loans saved and read back, and names the financing cannot take refused.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "../hilfen/Tastatur.h"
#include "../hilfen/fenster/Fenstertestfall.h"
#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Szenario.h"
#include "rechnung/Tilgungsplan.h"
#include "rechnung/Zahlformat.h"
#include "ui/datei/Dateiwahl.h"
#include "ui/hauptfenster/Szenarioverwaltung.h"

using vantor::testhilfen::TippeIn;

class DarlehenTest : public vantor::testhilfen::Fenstertestfall {
    Q_OBJECT
  public:
    // The fixed date keeps month results stable: 28 years 8 months are 344 months, and counted
    // from January 2027 the last one is August 2055, the 08.2055 expected below.
    DarlehenTest() : Fenstertestfall(QDate(2027, 1, 1)) {}

  private slots:
    void gesamtUndJederDarlehen();
    void speichernUndOeffnen();
    void namenDieNichtGehen();
    void einNeuntesNicht();
    void tabulatorErreichtJedes();

  private:
    void VorJedemTest() override;

    void Tippe(const char* name, const QString& text) const;
    void Benenne(const QString& name) const;
    void Waehle(const char* liste, int stelle) const;
    // The bank's annuity loan and a KfW loan with two free years, as loans 1 and 2.
    void GibBankUndKfwEin() const;
    // The texts of the table's first row by their titles.
    QString Zelle(int zeile, const QString& titel) const;

    // Held by pointer so that each set-up can replace it; the old folder is deleted with its
    // QTemporaryDir.
    std::unique_ptr<QTemporaryDir> ordner_;
    // The path the stubbed file dialog answers with. A test sets it before triggering the action
    // that asks for a file.
    QString ziel_;
};

void DarlehenTest::VorJedemTest() {
    Fenstertestfall::VorJedemTest();
    ordner_ = std::make_unique<QTemporaryDir>();
    // Captures this, not the path, so ziel_ is read when the dialog is asked for and a test can
    // still choose it after the set-up.
    AktuelleDateiwahl() = [this](QWidget*, const QString&, const QString&, const QString&) {
        return ziel_;
    };
    // The tests type into the financing panel's fields and tab through them, and a hidden widget
    // cannot hold the focus.
    Element<QToolButton>("Btn_Finanzierung")->click();
}

// Sends no Return, unlike Benenne; the value stays as typed when the next field takes the focus.
void DarlehenTest::Tippe(const char* name, const QString& text) const {
    auto* feld = Element<QLineEdit>(name);
    feld->setFocus();
    TippeIn(feld, text);
}

void DarlehenTest::Benenne(const QString& name) const {
    auto* feld = Element<QLineEdit>("Edt_Bezeichnung");
    feld->setFocus();
    // The field already holds a name, so it is selected for the typed one to replace it.
    feld->selectAll();
    TippeIn(feld, name);
    // Return ends the editing, which makes the window take or refuse the name before this helper
    // returns.
    QTest::keyClick(feld, Qt::Key_Return);
}

void DarlehenTest::Waehle(const char* liste, int stelle) const {
    auto* auswahl = Element<QComboBox>(liste);
    auswahl->setCurrentIndex(stelle);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so it is
    // sent by hand as if the entry had been clicked.
    emit auswahl->activated(stelle);
}

void DarlehenTest::GibBankUndKfwEin() const {
    Tippe("Edt_Vantorsumme", QStringLiteral("300000"));
    Tippe("Edt_Nominalzins", QStringLiteral("3,6"));
    Element<QRadioButton>("RG_WertstellungZins_0")->click();
    Element<QRadioButton>("RG_Rueckzahlungstag_1")->click();
    Tippe("Edt_Tilgungssatz", QStringLiteral("2"));
    // Needs sum, interest and repayment rate typed before it: 300,000 × (3.6 % + 2 %) / 12 gives
    // the 1,400.00 expected later.
    Element<QPushButton>("Btn_RateAusTilgungssatz")->click();
    Tippe("Edt_Zinsbindung", QStringLiteral("15"));
    Benenne(QStringLiteral("Bank"));

    // Moves the form on to the new loan, so the bank loan must be complete and named by now;
    // everything below goes into loan 2.
    Element<QPushButton>("Btn_DarlehenHinzufuegen")->click();
    Tippe("Edt_Vantorsumme", QStringLiteral("100000"));
    Tippe("Edt_Nominalzins", QStringLiteral("2,5"));
    Element<QRadioButton>("RG_WertstellungZins_0")->click();
    Element<QRadioButton>("RG_Rueckzahlungstag_1")->click();
    Tippe("Edt_TilgungsfreieJahre", QStringLiteral("2"));
    Tippe("Edt_Laufzeit", QStringLiteral("20"));
    // The 20 years include the two free ones, so the loan is repaid in 18 × 12 = 216 instalments,
    // which at 2.5 % gives 575.39.
    Element<QPushButton>("Btn_RateFuerLaufzeit")->click();
    Tippe("Edt_Zinsbindung", QStringLiteral("10"));
    Benenne(QStringLiteral("KfW"));
}

// Searches by title because the column count depends on the view shown. Rows count from 0, so row
// 24 is the 25th month.
QString DarlehenTest::Zelle(int zeile, const QString& titel) const {
    const QAbstractItemModel& modell = *Element<QTableView>("Grd_Rueckzahlungsplan")->model();
    for (int spalte = 0; spalte < modell.columnCount(); ++spalte) {
        if (modell.headerData(spalte, Qt::Horizontal).toString() == titel) {
            return modell.index(zeile, spalte).data().toString();
        }
    }
    // Returned as text so that the comparison fails with the missing title in its message.
    return QStringLiteral("keine Spalte %1").arg(titel);
}

// Walks from the whole to a single loan and back, checking that the view (CB_Ansicht) and the loan
// in the form (CB_Darlehen) are chosen independently of each other.
void DarlehenTest::gesamtUndJederDarlehen() {
    GibBankUndKfwEin();
    QCOMPARE(Element<QLineEdit>("Edt_Rueckzahlung")->text(), QStringLiteral("575,39"));
    auto* ansicht = Element<QComboBox>("CB_Ansicht");
    QVERIFY(ansicht->isVisible());
    Element<QPushButton>("Btn_Berechne")->click();

    // Only the bank loan is repaid in month one: 1,400 less 900 interest is 500, and 400,000 − 500
    // leaves 399,500.
    QCOMPARE(Zelle(0, QStringLiteral("Saldo (Ultimo)")), QStringLiteral("399.500,00"));
    // The bank's 1,400.00 plus the KfW's interest alone, 100,000 × 2.5 % / 12 = 208.33.
    QCOMPARE(Zelle(0, QStringLiteral("Belastung")), QStringLiteral("1.608,33"));
    // The first month after the 24 free ones: 1,400.00 + 575.39.
    QCOMPARE(Zelle(24, QStringLiteral("Belastung")), QStringLiteral("1.975,39"));
    QCOMPARE(Element<QLineEdit>("Edt_Dauer")->text(), QStringLiteral("28 Jahre 8 Monate"));
    QCOMPARE(Element<QLineEdit>("Edt_Schuldenfrei")->text(), QStringLiteral("08.2055"));
    QCOMPARE(Element<QLineEdit>("Edt_AnfangstilgungProzent")->text(), QString());
    // The whole has no nominal rate of its own, and every figure says it is the whole's.
    QCOMPARE(Element<QLineEdit>("Edt_Effektivzins")->text(), QString());
    QCOMPARE(Element<QGroupBox>("GB_Info")->title(),
             QStringLiteral("Info-Box: Gesamtfinanzierung"));
    QCOMPARE(Element<QLabel>("Lbl_Ergebnisse")->text(),
             QStringLiteral("Ergebnisse: Gesamtfinanzierung"));
    // The columns the whole adds show their titles in full.
    auto* tabelle = Element<QTableView>("Grd_Rueckzahlungsplan");
    for (int spalte = 7; spalte < tabelle->model()->columnCount(); ++spalte) {
        QVERIFY(tabelle->columnWidth(spalte) >=
                tabelle->horizontalHeader()->sectionSizeHint(spalte));
    }
    // Set VANTOR_BILDER to a folder to get a picture of the whole.
    if (const QString ordner = qEnvironmentVariable("VANTOR_BILDER"); !ordner.isEmpty()) {
        QVERIFY(fenster_->grab().save(QDir(ordner).filePath(QStringLiteral("darlehen.png"))));
    }

    // The KfW loan alone: its own plan, the balance untouched in the free years.
    Waehle("CB_Ansicht", 2);
    // The view's entry 0 is the whole, so loan n stands at entry n there but at index n − 1 here.
    const auto kfw = (*fenster_->Finanzierung()).at(1);
    QCOMPARE(kfw.bezeichnung, std::string("KfW"));
    // Worked out directly from the inputs, as a yardstick independent of what the window displays.
    const vantor::Tilgungsplan eigener = vantor::BerechneTilgungsplan(kfw);
    QCOMPARE(Element<QTableView>("Grd_Rueckzahlungsplan")->model()->rowCount(),
             static_cast<int>(eigener.zeilen.Count()));
    QCOMPARE(Zelle(0, QStringLiteral("Saldo (Ultimo)")), QStringLiteral("100.000,00"));
    // Row 23 is the last free month.
    QCOMPARE(Zelle(23, QStringLiteral("Saldo (Ultimo)")), QStringLiteral("100.000,00"));
    QCOMPARE(Element<QLineEdit>("Edt_Dauer")->text(),
             QString::fromStdString(vantor::Dauer(eigener)));
    // The KfW's figures beside the bank's fields, each part saying whose.
    Waehle("CB_Darlehen", 0);
    QCOMPARE(Element<QLineEdit>("Edt_Bezeichnung")->text(), QStringLiteral("Bank"));
    // 2.5 % a year charged monthly: (1 + 0.025 / 12)^12 − 1 = 2.528846 %.
    QCOMPARE(Element<QLineEdit>("Edt_Effektivzins")->text(), QStringLiteral("2,528846"));
    // Dereferencing zinsbindung relies on the loan having a fixed-interest period, here the 10
    // years typed in.
    QCOMPARE(Element<QLineEdit>("Edt_Restschuld")->text(),
             QString::fromStdString(vantor::BetragAlsText(eigener.zinsbindung->restschuld)));
    QCOMPARE(Element<QGroupBox>("GB_Info")->title(), QStringLiteral("Info-Box: KfW"));
    for (const char* wessen : {"Lbl_Ergebnisse", "Lbl_ErgebnisseKosten"}) {
        QCOMPARE(Element<QLabel>(wessen)->text(), QStringLiteral("Ergebnisse: KfW"));
    }
    // Leaves the bank loan first, so that choosing it below is a real change of the form.
    Waehle("CB_Darlehen", 1);

    // Choosing the bank loan again puts its values back into the form.
    Waehle("CB_Darlehen", 0);
    QCOMPARE(Element<QLineEdit>("Edt_Rueckzahlung")->text(), QStringLiteral("1.400,00"));
    QCOMPARE(Element<QLineEdit>("Edt_Bezeichnung")->text(), QStringLiteral("Bank"));
    // Empty, since the KfW's 2 must not linger in a field the bank loan never filled.
    QCOMPARE(Element<QLineEdit>("Edt_TilgungsfreieJahre")->text(), QString());
    Waehle("CB_Darlehen", 1);
    QCOMPARE(Element<QLineEdit>("Edt_Vantorsumme")->text(), QStringLiteral("100.000,00"));
    QCOMPARE(Element<QLineEdit>("Edt_TilgungsfreieJahre")->text(), QStringLiteral("2"));
}

void DarlehenTest::speichernUndOeffnen() {
    GibBankUndKfwEin();
    // A copy taken before saving, to compare with what is read back after the window has been
    // reset.
    const std::vector<vantor::Eingaben> eingegeben = (*fenster_->Finanzierung());
    ziel_ = ordner_->filePath(QStringLiteral("zwei.vantor"));
    QTest::keyClick(fenster_.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QFile datei(ziel_);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const QByteArray inhalt = datei.readAll();
    // The bank's Tilgungssatz and the KfW's Laufzeit are kept as typed.
    QVERIFY(inhalt.contains("\"vantor\": 3"));
    QVERIFY(inhalt.contains("\"tilgung\": \"2.0000\""));
    QVERIFY(inhalt.contains("\"laufzeit\": 20"));

    // Back to a single loan, so that the two found afterwards can only come from the file.
    fenster_->SetzeEingaben(fenster_->Startwerte());
    QCOMPARE(fenster_->Darlehenszahl(), std::size_t{1});
    fenster_->OeffneSzenario(ziel_);
    QCOMPARE(*fenster_->Finanzierung(), eingegeben);
    QCOMPARE(Element<QComboBox>("CB_Darlehen")->count(), 2);
    // The panel names the loan the form edits as the file names it.
    QCOMPARE(Element<QLineEdit>("Edt_Bezeichnung")->text(), QStringLiteral("Bank"));
    // Btn_Berechne is not clicked in this test, yet the table must show the whole's plan.
    QCOMPARE(Zelle(0, QStringLiteral("Belastung")), QStringLiteral("1.608,33"));
}

// The KfW loan is the one being edited: "Bank" collides with loan 1, and 41 characters are one
// more than allowed.
void DarlehenTest::namenDieNichtGehen() {
    GibBankUndKfwEin();
    const struct {
        QString name;
        QString meldung;
    } faelle[] = {
        {QStringLiteral("Bank"),
         QStringLiteral("„Bezeichnung“: Die Bezeichnung „Bank“ tragen zwei Darlehen; jede darf "
                        "nur einmal vorkommen.")},
        {QString(41, QLatin1Char('x')),
         QStringLiteral("„Bezeichnung“: Die Bezeichnung hat 41 Zeichen; erlaubt sind 1 bis 40.")},
    };
    for (const auto& fall : faelle) {
        // Armed before the name is entered, because the modal message blocks inside Benenne until
        // something closes it.
        const auto fehler = SchliesseNaechstesModal();
        Benenne(fall.name);
        QVERIFY(fehler->gesehen);
        QCOMPARE(fehler->titel, QStringLiteral("Fehler"));
        QCOMPARE(fehler->text, fall.meldung);
        // Field and list both fall back to the old name, which also lets the next case start from
        // the same state.
        QCOMPARE(Element<QLineEdit>("Edt_Bezeichnung")->text(), QStringLiteral("KfW"));
        QCOMPARE(Element<QComboBox>("CB_Darlehen")->currentText(), QStringLiteral("KfW"));
    }
}

void DarlehenTest::einNeuntesNicht() {
    auto* hinzufuegen = Element<QPushButton>("Btn_DarlehenHinzufuegen");
    // Seven clicks on top of the loan a new window starts with make eight.
    for (int i = 1; i < 8; ++i) {
        hinzufuegen->click();
    }
    QCOMPARE(fenster_->Darlehenszahl(), std::size_t{8});
    QCOMPARE(Element<QComboBox>("CB_Darlehen")->currentText(), QStringLiteral("Darlehen 8"));
    QVERIFY(!hinzufuegen->isEnabled());

    // The panel names the loan the form edits: it stays open while there are several.
    auto* finanzierung = Element<QToolButton>("Btn_Finanzierung");
    QVERIFY(!finanzierung->isEnabled());
    // Set from code because a disabled button ignores clicks; even unchecked, it must not hide the
    // panel.
    finanzierung->setChecked(false);
    QVERIFY(Element("GB_Finanzierung")->isVisible());

    // Removing asks first; the loans after it keep their places' names.
    const auto frage = SchliesseNaechstesModal(QMessageBox::Yes);
    Element<QPushButton>("Btn_DarlehenEntfernen")->click();
    QVERIFY(frage->gesehen);
    QCOMPARE(fenster_->Darlehenszahl(), std::size_t{7});
    QVERIFY(hinzufuegen->isEnabled());
    // Six more removals, from seven loans down to one; each asks again, so each needs its own
    // answer prepared.
    for (int i = 7; i > 1; --i) {
        SchliesseNaechstesModal(QMessageBox::Yes);
        Element<QPushButton>("Btn_DarlehenEntfernen")->click();
    }
    QCOMPARE(fenster_->Darlehenszahl(), std::size_t{1});
    QVERIFY(finanzierung->isEnabled());
    QVERIFY(!Element("CB_Ansicht")->isVisible());
}

// Tab skips hidden and disabled widgets, so the chain holds only while they can all be used.
void DarlehenTest::tabulatorErreichtJedes() {
    Element<QPushButton>("Btn_DarlehenHinzufuegen")->click();  // the view shows from two loans on
    Element("Edt_Kontofuehrung")->setFocus();
    for (const char* naechstes :
         {"CB_Darlehen", "Btn_DarlehenHinzufuegen", "Btn_DarlehenEntfernen", "Edt_Bezeichnung",
          "Edt_TilgungsfreieJahre", "Edt_Tilgungszuschuss", "Edt_ZuschussMonat", "Edt_ForwardZins",
          "Edt_ForwardAufschlag", "Edt_ForwardAbschluss", "Edt_ForwardFrei", "CB_Ansicht"}) {
        // Sent to whatever has the focus now, so each step starts where the last one landed and
        // the first wrong stop ends the test.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(naechstes));
    }
}

QTEST_MAIN(DarlehenTest)
#include "DarlehenTest.moc"
