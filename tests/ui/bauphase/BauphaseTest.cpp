// The Bauphase dialog: it shows the months the inputs give, fills the MaBV
// amounts, names a wrong input without losing anything, and writes the
// inputs into the document, whose report then lists the Bauphase.
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

#include "../hilfen/GuiTestfall.h"
#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Tagesangabe.h"
#include "ui/bauphase/DBauphase.h"
#include "ui/dokument/Finanzierungsdokument.h"
#include "ui/export/Dokumentbericht.h"

namespace {

// Runs the dialog on a real document with one loan of 100000 at 3.6 %, repaid from 07.2026. The
// tests type into the dialog's widgets, found by object name, read its table and sums, and call
// accept(), which either writes the inputs into the document or names the problem and leaves it
// alone. The round figures keep the expected amounts easy to work out by hand.
vantor::Eingaben Darlehen() {
    vantor::Eingaben e;
    e.vantorsumme = 100000.0;
    e.nominalzins = 3.6;
    e.wertstellung = vantor::Wertstellung::Monat;
    e.tag = vantor::Rueckzahlungstag::Ultimo;
    e.rueckzahlung = 450.0;
    e.anfangsMonat = 7;
    e.anfangsJahr = 2026;
    return e;
}

// Rows added by setRowCount() have no items, so item() is null until one is set. The table takes
// ownership of the new item. The text is set last, through the item in the table, so that the
// table reports the change as it does for typed text.
void Setze(QTableWidget& tabelle, int zeile, int spalte, const QString& text) {
    if (tabelle.item(zeile, spalte) == nullptr) {
        tabelle.setItem(zeile, spalte, new QTableWidgetItem);
    }
    tabelle.item(zeile, spalte)->setText(text);
}

}  // namespace

class BauphaseTest : public vantor::testhilfen::GuiTestfall {
    Q_OBJECT

  private:
    // A new document for each test, so payouts accepted in one do not show up in the next. The
    // dialogs refer to it and live on the stack of a test, so they are gone before NachJedemTest
    // destroys it.
    void VorJedemTest() override {
        dokument_ = std::make_unique<Finanzierungsdokument>(Darlehen());
        dokument_->SetzeDarlehen({Darlehen()});
    }
    void NachJedemTest() override { dokument_.reset(); }

    // Gives null if no child has both this name and this type.
    template <typename T>
    T* Kind(const DBauphase& dialog, const char* name) {
        return dialog.findChild<T*>(QString::fromLatin1(name));
    }

    std::unique_ptr<Finanzierungsdokument> dokument_;

  private slots:
    void zeigtMonateUndSchreibtInsDokument() {
        DBauphase dialog(*dokument_, nullptr);
        auto* zusage = Kind<QLineEdit>(dialog, "Edt_Zusage");
        auto* tabelle = Kind<QTableWidget>(dialog, "Tbl_Auszahlungen");
        QVERIFY(zusage && tabelle);
        QTest::keyClicks(zusage, "15.01.2026");
        tabelle->setRowCount(2);
        Setze(*tabelle, 0, 0, QStringLiteral("01.03.2026"));
        // The two amounts are spelled differently on purpose, with and without separators; both
        // have to be read as 50000.
        Setze(*tabelle, 0, 1, QStringLiteral("50.000,00"));
        Setze(*tabelle, 1, 0, QStringLiteral("01.06.2026"));
        Setze(*tabelle, 1, 1, QStringLiteral("50000"));
        auto* monate = Kind<QTableWidget>(dialog, "Tbl_Bauphase");
        // January, the month of the commitment, to June, the last one before repayment begins,
        // makes six rows.
        QCOMPARE(monate->rowCount(), 6);
        // Row 3 is April. The amount is 16 of 30 days, from 15.04. on, of the 125,00 a full month
        // costs on the 50000 not yet paid out: 125 * 16 / 30 = 66,67.
        QCOMPARE(monate->item(3, 4)->text(), QStringLiteral("66,67"));
        // 50000 at 3.6 % cost 150 a month from March to May, and 100000 cost 300 in June: 450 +
        // 300 = 750. The other sum is 66,67 for April and 125,00 for May; from June on nothing is
        // left to be paid out.
        QCOMPARE(Kind<QLabel>(dialog, "Lbl_Bauphasensummen")->text(),
                 QStringLiteral("Bauzeitzinsen: 750,00 €   Bereitstellungszinsen: 191,67 €"));
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const vantor::Eingaben& e = dokument_->GewaehltesDarlehen();
        QCOMPARE(e.auszahlungen.size(), std::size_t{2});
        QVERIFY(e.zusage == vantor::LeseTagesangabe("15.01.2026"));

        // The report lists it, with the line on the PAngV figure.
        QVERIFY(dokument_->Berechne().art == Finanzierungsdokument::Rueckmeldung::Art::Keine);
        const Bericht bericht =
            DokumentAlsBericht(*dokument_, vantor::Regionaleinstellungen::Deutsch());
        QVERIFY(bericht.ergebnisse.contains(
            qMakePair(QStringLiteral("   Bereitstellungszinsen [€]"), QStringLiteral("191,67"))));
        QCOMPARE(bericht.ergebnisse.last().first,
                 QStringLiteral("Der Effektivzins (PAngV) lässt die Bauphase außer Acht."));
    }

    void mabvFuelltDieBetraege() {
        DBauphase dialog(*dokument_, nullptr);
        auto* tabelle = Kind<QTableWidget>(dialog, "Tbl_Auszahlungen");
        Kind<QPushButton>(dialog, "Btn_MaBV")->click();
        // The MaBV allows 30 % at the start and divides the other 70 % into twelve parts. Of
        // 100000 the first of these, 40 % of 70000, is 28000, and the last, 5 % of 70000, is 3500.
        QCOMPARE(tabelle->rowCount(), 13);
        QCOMPARE(tabelle->item(0, 1)->text(), QStringLiteral("30.000,00"));
        QCOMPARE(tabelle->item(1, 1)->text(), QStringLiteral("28.000,00"));
        QCOMPARE(tabelle->item(12, 1)->text(), QStringLiteral("3.500,00"));
    }

    // A wrong input is named in a box; the dialog stays with what was typed.
    void falscheEingabeBleibtStehen() {
        DBauphase dialog(*dokument_, nullptr);
        QTest::keyClicks(Kind<QLineEdit>(dialog, "Edt_Zusage"), "15.01.2026");
        auto* tabelle = Kind<QTableWidget>(dialog, "Tbl_Auszahlungen");
        tabelle->setRowCount(1);
        Setze(*tabelle, 0, 0, QStringLiteral("01.03.2026"));
        // 90000 falls short of the loan's 100000, and that difference is what the box has to name.
        Setze(*tabelle, 0, 1, QStringLiteral("90000"));
        const auto box = SchliesseNaechstesModal();
        dialog.accept();
        QVERIFY(box->gesehen);
        QVERIFY2(box->text.startsWith(QStringLiteral("Auszahlungen: Die Auszahlungen ergeben")),
                 qPrintable(box->text));
        // Rejected is also the result of a dialog that was never finished, so this says that
        // accept() did not go through.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(tabelle->item(0, 1)->text(), QStringLiteral("90000"));
        QVERIFY(dokument_->GewaehltesDarlehen().auszahlungen.empty());
    }
};

QTEST_MAIN(BauphaseTest)
#include "BauphaseTest.moc"
