// The whole financing's figures for screen readers: each amount is an
// element of its own, named by its row and described by the amount.
#include <QAccessible>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QtTest>
#include <algorithm>
#include <vector>

#include "../hilfen/GuiTestfall.h"
#include "rechnung/Gesamtplan.h"
#include "ui/hauptfenster/Gesamtergebnisanzeige.h"

namespace {

// Two loans: the second with a Zinsbindung and a lower rate after it ends,
// so the whole has phases of Belastung and one debt at a Zinsbindung's end.
std::vector<vantor::Eingaben> ZweiDarlehen() {
    vantor::Eingaben erstes;
    erstes.anfangsJahr = 2027;
    erstes.rueckzahlung = 600.0;
    vantor::Eingaben zweites = erstes;
    zweites.vantorsumme = 50000.0;
    zweites.rueckzahlung = 400.0;
    zweites.zinsbindungJahre = 10;
    zweites.anschlussrate = 300.0;
    return {erstes, zweites};
}

// The rows of the group's grid: the label and the figure of each.
std::vector<std::pair<QLabel*, QLabel*>> Zeilen(const Gesamtergebnisanzeige& anzeige) {
    auto* raster =
        qobject_cast<QGridLayout*>(anzeige.findChild<QScrollArea*>()->widget()->layout());
    std::vector<std::pair<QLabel*, QLabel*>> zeilen;
    for (int z = 0; z < raster->rowCount(); ++z) {
        QLayoutItem* links = raster->itemAtPosition(z, 0);
        QLayoutItem* rechts = raster->itemAtPosition(z, 1);
        if (links != nullptr && rechts != nullptr && links != rechts) {
            zeilen.emplace_back(qobject_cast<QLabel*>(links->widget()),
                                qobject_cast<QLabel*>(rechts->widget()));
        }
    }
    return zeilen;
}

}  // namespace

class GesamtanzeigeTest : public vantor::testhilfen::GuiTestfall {
    Q_OBJECT

  private slots:
    void jederBetragIstEinElementMitZeileUndBetrag();
    void ungenutzteZeilenSagenNichts();
};

void GesamtanzeigeTest::jederBetragIstEinElementMitZeileUndBetrag() {
    const auto darlehen = ZweiDarlehen();
    const vantor::Gesamtplan g = vantor::BerechneGesamtplan(darlehen);
    QCOMPARE(g.zinsbindungen.size(), std::size_t{1});
    Gesamtergebnisanzeige anzeige(nullptr);
    anzeige.Zeige(&g, darlehen, vantor::Regionaleinstellungen::Deutsch());
    anzeige.show();

    const auto zeilen = Zeilen(anzeige);
    QCOMPARE(zeilen.size(), g.belastung.size() + g.zinsbindungen.size());
    QStringList gelesen;
    for (const auto& [links, rechts] : zeilen) {
        QAccessibleInterface* figur = QAccessible::queryAccessibleInterface(rechts);
        QVERIFY(figur != nullptr);
        QVERIFY(!figur->state().invisible);
        QCOMPARE(figur->text(QAccessible::Name), links->text());
        QCOMPARE(figur->text(QAccessible::Description), rechts->text());
        // The row's label is announced as the figure's label.
        const auto beschriftungen = figur->relations(QAccessible::Label);
        QVERIFY(std::any_of(beschriftungen.begin(), beschriftungen.end(),
                            [&](const auto& r) { return r.first->object() == links; }));
        gelesen << figur->text(QAccessible::Name) + QStringLiteral(": ") +
                       figur->text(QAccessible::Description);
    }
    QCOMPARE(gelesen.mid(0, 2), (QStringList{"ab 01.2027: 1.000,00 €", "ab 01.2037: 900,00 €"}));
    QCOMPARE(gelesen.back(), QStringLiteral("Darlehen 2 (12.2036): 19.887,17 €"));
}

void GesamtanzeigeTest::ungenutzteZeilenSagenNichts() {
    const auto darlehen = ZweiDarlehen();
    const vantor::Gesamtplan mitZinsbindung = vantor::BerechneGesamtplan(darlehen);
    auto ohne = darlehen;
    ohne[1].zinsbindungJahre.reset();
    ohne[1].anschlussrate.reset();
    const vantor::Gesamtplan ohneZinsbindung = vantor::BerechneGesamtplan(ohne);
    Gesamtergebnisanzeige anzeige(nullptr);
    anzeige.show();
    anzeige.Zeige(&mitZinsbindung, darlehen, vantor::Regionaleinstellungen::Deutsch());
    anzeige.Zeige(&ohneZinsbindung, ohne, vantor::Regionaleinstellungen::Deutsch());

    // A row out of use reads as nothing, not as the figure it showed before.
    const auto zeilen = Zeilen(anzeige);
    QCOMPARE(zeilen.size(), ohneZinsbindung.belastung.size());
    int stumm = 0;
    for (QLabel* label : anzeige.findChildren<QLabel*>()) {
        if (label->isVisible() || label->buddy() != nullptr) {
            continue;
        }
        QAccessibleInterface* figur = QAccessible::queryAccessibleInterface(label);
        QVERIFY(figur->state().invisible);
        QCOMPARE(figur->text(QAccessible::Description), QString());
        QCOMPARE(figur->text(QAccessible::Name), QString());
        ++stumm;
    }
    QVERIFY(stumm > 0);
}

QTEST_MAIN(GesamtanzeigeTest)
#include "GesamtanzeigeTest.moc"
