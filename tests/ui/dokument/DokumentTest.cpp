// The document the window edits: its loans, its modified flag and the plan
// on show, whichever view of a financing that is.
#include <QSignalSpy>
#include <QtTest>

#include "rechnung/Gesamtplan.h"
#include "ui/dokument/Finanzierungsdokument.h"

namespace {

vantor::Eingaben Darlehen(const char* name, double summe) {
    vantor::Eingaben e;
    e.bezeichnung = name;
    e.vantorsumme = summe;
    return e;
}

}  // namespace

class DokumentTest : public QObject {
    Q_OBJECT

  private slots:
    void geaendertBisZumNaechstenPfad() {
        Finanzierungsdokument dokument{vantor::Eingaben()};
        QSignalSpy geaendert(&dokument, &Finanzierungsdokument::GeaendertGeaendert);
        dokument.MarkiereGeaendert();
        dokument.MarkiereGeaendert();
        QVERIFY(dokument.Geaendert());
        dokument.UebernimmPfad(QStringLiteral("/tmp/a.vantor"));
        QVERIFY(!dokument.Geaendert());
        QCOMPARE(dokument.Pfad(), QStringLiteral("/tmp/a.vantor"));
        // Once on, once off: the window's title follows each change.
        QCOMPARE(geaendert.size(), 2);
        QCOMPARE(geaendert.at(0).at(0).toBool(), true);
        QCOMPARE(geaendert.at(1).at(0).toBool(), false);
    }

    void darlehenHinzuUndWeg() {
        Finanzierungsdokument dokument{Darlehen("", 50000.0)};
        QCOMPARE(dokument.Darlehen().size(), std::size_t{1});
        dokument.FuegeHinzu();
        QCOMPARE(dokument.Gewaehlt(), std::size_t{1});
        QCOMPARE(dokument.GewaehltesDarlehen().vantorsumme, 50000.0);
        dokument.AendereGewaehltes(Darlehen("KfW", 80000.0));
        dokument.Waehle(7);  // past the last: the last
        QCOMPARE(dokument.GewaehltesDarlehen().bezeichnung, std::string("KfW"));
        dokument.EntferneGewaehltes();
        dokument.EntferneGewaehltes();  // never the last one
        QCOMPARE(dokument.Darlehen().size(), std::size_t{1});
        QCOMPARE(dokument.Gewaehlt(), std::size_t{0});
        dokument.SetzeDarlehen({});
        QCOMPARE(dokument.Darlehen(), std::vector{Darlehen("", 50000.0)});
    }

    // A new loan begins with the first one and is credited and repaid on its
    // days; everything else is the start values, whichever loan is chosen.
    void neuesDarlehenBeginntMitDemErsten() {
        const vantor::Eingaben start = Darlehen("", 50000.0);
        Finanzierungsdokument dokument{start};
        vantor::Eingaben erstes = Darlehen("Bank", 300000.0);
        erstes.anfangsMonat = 11;
        erstes.anfangsJahr = 2031;
        erstes.wertstellung = vantor::Wertstellung::Monat;
        erstes.tag = vantor::Rueckzahlungstag::Ultimo;
        erstes.tilgungssatz = 2.0;
        erstes.zinsbindungJahre = 15;
        vantor::Eingaben zweites = Darlehen("KfW", 100000.0);
        zweites.anfangsMonat = 3;
        zweites.anfangsJahr = 2040;
        dokument.SetzeDarlehen({erstes, zweites});
        dokument.Waehle(1);
        dokument.FuegeHinzu();
        QCOMPARE(dokument.Gewaehlt(), std::size_t{2});
        vantor::Eingaben erwartet = start;
        erwartet.anfangsMonat = 11;
        erwartet.anfangsJahr = 2031;
        erwartet.wertstellung = vantor::Wertstellung::Monat;
        erwartet.tag = vantor::Rueckzahlungstag::Ultimo;
        QVERIFY(dokument.GewaehltesDarlehen() == erwartet);
        QCOMPARE(dokument.Darlehen().size(), std::size_t{3});
        QVERIFY(dokument.Darlehen()[0] == erstes);
    }

    void einPlanUndSeineAblehnung() {
        Finanzierungsdokument dokument{vantor::Eingaben()};
        QVERIFY(!dokument.EingabenDesPlans());
        const vantor::Eingaben eingaben;
        vantor::BerechneTilgungsplan(eingaben, dokument.Rechnung());
        dokument.UebernimmRechnung(eingaben);
        QCOMPARE(dokument.Zeilen().Count(), 130);
        QVERIFY(dokument.PAngV().effektivzins.has_value());
        QVERIFY(!dokument.ZeigtGesamt());

        // A refused plan leaves the one on show, without offering its rows.
        dokument.Rechnung().ablehnung = vantor::Ablehnung::RateZuKlein;
        dokument.RechnungAbgelehnt();
        QCOMPARE(dokument.Plan().Monate(), 130);
        QCOMPARE(dokument.Zeilen().Count(), 0);
        dokument.VerwerfePlan();
        QVERIFY(!dokument.EingabenDesPlans());
        QCOMPARE(dokument.Plan().Monate(), 0);
    }

    void dasGanzeUndJedesDarlehen() {
        Finanzierungsdokument dokument{vantor::Eingaben()};
        std::vector<vantor::Eingaben> darlehen{Darlehen("A", 100000.0), Darlehen("B", 40000.0)};
        darlehen[1].anfangsMonat = 7;
        dokument.SetzeDarlehen(darlehen);
        dokument.Waehle(1);
        vantor::Gesamtplan gesamt = vantor::BerechneGesamtplan(darlehen);
        const vantor::Tilgungsplan b = gesamt.darlehen[1];
        const vantor::Tilgungsplan ganzes = gesamt.gesamt;
        dokument.UebernimmGesamtplan(std::move(gesamt), darlehen);

        dokument.ZeigeAnsicht(0);
        QVERIFY(dokument.ZeigtGesamt());
        QCOMPARE(dokument.Plan().Monate(), ganzes.Monate());
        QVERIFY(dokument.Plan().hatBelastung);
        QCOMPARE(dokument.EingabenDesPlans()->bezeichnung, std::string("B"));

        dokument.ZeigeAnsicht(9);  // past the last loan: the last
        QCOMPARE(dokument.Ansicht(), 2);
        QVERIFY(!dokument.ZeigtGesamt());
        QCOMPARE(dokument.Plan().Monate(), b.Monate());
        QCOMPARE(dokument.Plan().rueckzahlungssumme, b.rueckzahlungssumme);
        QCOMPARE(dokument.PAngV().gesamtbetrag, vantor::BerechnePAngV(darlehen[1]).gesamtbetrag);

        // One loan's plan worked out anew ends the financing's.
        vantor::BerechneTilgungsplan(darlehen[0], dokument.Rechnung());
        dokument.UebernimmRechnung(darlehen[0]);
        QVERIFY(!dokument.Gesamt());
        QCOMPARE(dokument.Ansicht(), 0);
    }
};

QTEST_GUILESS_MAIN(DokumentTest)
#include "DokumentTest.moc"
