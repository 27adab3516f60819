// The main window with a loan paid out in parts: the form keeps its Bauphase
// when a field changes, and "Ansicht › Bauphase…" opens its dialog.
#include <QAction>
#include <QLabel>
#include <QtTest>

#include "../hilfen/Tastatur.h"
#include "../hilfen/fenster/Fenstertestfall.h"
#include "rechnung/Bauphase.h"
#include "rechnung/Tagesangabe.h"
#include "rechnung/Zahlformat.h"

// Drives the main window with real key presses and clicks and compares what its document and its
// hint panel then hold. The first test sets a loan with a payout, edits another field and
// calculates; the second triggers the menu action and catches the dialog it opens. Both work on
// fenster_, which the base class provides.
class BauphaseFensterTest : public vantor::testhilfen::Fenstertestfall {
    Q_OBJECT

  private slots:
    void formularBehaeltDieBauphase() {
        vantor::Eingaben e = fenster_->Startwerte();
        e.vantorsumme = 100000.0;
        e.anfangsMonat = 7;
        e.anfangsJahr = 2026;
        e.zusage = vantor::LeseTagesangabe("15.01.2026");
        e.auszahlungen = {{*vantor::LeseTagesangabe("01.03.2026"), 100000.0}};
        e.bereitstellungszinsfrei = 6;
        fenster_->SetzeEingaben(e);
        // Typing makes the form hand its inputs to the document again. The payouts, the commitment
        // date and the free months have to survive that, though only the interest rate was
        // touched.
        vantor::testhilfen::TippeIn(Element("Edt_Nominalzins"), QStringLiteral("4"));
        const vantor::Eingaben& gehalten = fenster_->Dokument().GewaehltesDarlehen();
        QCOMPARE(gehalten.nominalzins, 4.0);
        QVERIFY(gehalten.auszahlungen == e.auszahlungen);
        QVERIFY(gehalten.zusage == e.zusage);
        QCOMPARE(gehalten.bereitstellungszinsfrei, 6);
        QVERIFY(fenster_->Finanzierung()->front().auszahlungen == e.auszahlungen);

        // Calculated, the panel says what the Bauphase costs before the first rate.
        QTest::mouseClick(Element("Btn_Berechne"), Qt::LeftButton);
        // The expected amounts come from the same calculation on the loan the document holds, so
        // this checks the wording and the number format of the panel, not the arithmetic. The
        // check for more than zero keeps a loan without Bauphase interest from passing.
        const vantor::Bauphase phase = vantor::BerechneBauphase(gehalten);
        QVERIFY(phase.bauzeitzinsen > 0);
        const QString hinweis = Element<QLabel>("Lbl_Hinweis")->text();
        QVERIFY2(hinweis.contains(
                     QStringLiteral("Bauphase: Bauzeitzinsen %1 €, Bereitstellungszinsen %2 €")
                         .arg(QString::fromStdString(vantor::BetragAlsText(phase.bauzeitzinsen)),
                              QString::fromStdString(
                                  vantor::BetragAlsText(phase.bereitstellungszinsen)))),
                 qPrintable(hinweis));
    }

    void menueOeffnetDenDialog() {
        QAction* bauphase = nullptr;
        // The action is found by its text, so the ampersand of the mnemonic and the single
        // ellipsis character must match exactly.
        for (QAction* aktion : fenster_->findChildren<QAction*>()) {
            if (aktion->text() == QStringLiteral("&Bauphase…")) {
                bauphase = aktion;
            }
        }
        QVERIFY(bauphase != nullptr);
        // Set up before trigger(), which returns only once the modal dialog is closed.
        const auto dialog = SchliesseNaechstesModal();
        bauphase->trigger();
        QVERIFY(dialog->gesehen);
        QVERIFY2(dialog->titel.startsWith(QStringLiteral("Bauphase")), qPrintable(dialog->titel));
    }
};

QTEST_MAIN(BauphaseFensterTest)
#include "BauphaseFensterTest.moc"
