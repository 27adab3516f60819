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
        QVERIFY(!dokument.HatPlan());
        QVERIFY(!dokument.Veraltet());
        QSignalSpy plan(&dokument, &Finanzierungsdokument::PlanGeaendert);
        QCOMPARE(dokument.Berechne().art, Finanzierungsdokument::Rueckmeldung::Art::Keine);
        QCOMPARE(plan.size(), 1);
        QCOMPARE(dokument.Zeilen().Count(), 130);
        QCOMPARE(*dokument.EingabenDesPlans(), vantor::Eingaben());
        QVERIFY(dokument.PAngV().effektivzins.has_value());
        QVERIFY(dokument.Effektivzins().has_value());
        QVERIFY(!dokument.ZeigtGesamt());
        QVERIFY(!dokument.Veraltet());

        // Out of date exactly while the inputs differ from the plan's.
        vantor::Eingaben zuKlein;
        zuKlein.rueckzahlung = 100.0;
        dokument.AendereGewaehltes(zuKlein);
        QVERIFY(dokument.Veraltet());
        dokument.AendereGewaehltes(vantor::Eingaben());
        QVERIFY(!dokument.Veraltet());

        // A refused plan leaves the one on show, without offering its rows,
        // and out of date; the smallest repayment comes with the warning.
        dokument.AendereGewaehltes(zuKlein);
        const auto rueckmeldung = dokument.Berechne();
        QCOMPARE(rueckmeldung.art, Finanzierungsdokument::Rueckmeldung::Art::Warnung);
        QCOMPARE(rueckmeldung.text,
                 QStringLiteral("Der Rückzahlungsbetrag ist kleiner als die Zinsen"));
        QVERIFY(rueckmeldung.mindestrate > 0);
        QCOMPARE(dokument.Plan().Monate(), 130);
        QCOMPARE(dokument.Zeilen().Count(), 0);
        QVERIFY(dokument.Veraltet());

        dokument.SetzeDarlehen({});
        QVERIFY(!dokument.HatPlan());
        QVERIFY(!dokument.EingabenDesPlans());
        QCOMPARE(dokument.Plan().Monate(), 0);
        QVERIFY(!dokument.Veraltet());
    }

    // The Zinsrisiko is a question to the calculation, not an input: asking
    // it works out the plan on show again from its own inputs (not the ones
    // typed since), the file stays unmodified, and every later calculation
    // answers it too.
    void zinsrisikoGehoertZurBerechnung() {
        vantor::Eingaben e;
        e.zinsbindungJahre = 5;
        Finanzierungsdokument dokument{e};
        dokument.SetzeZinsrisiko(vantor::Zinsrisikoauftrag{});  // nothing on show yet
        QVERIFY(!dokument.HatPlan());
        dokument.SetzeZinsrisiko(std::nullopt);
        QCOMPARE(dokument.Berechne().art, Finanzierungsdokument::Rueckmeldung::Art::Keine);
        QVERIFY(!dokument.Stand()->zinsrisiko);

        vantor::Eingaben getippt = e;
        getippt.vantorsumme = 50000.0;
        dokument.AendereGewaehltes(getippt);
        dokument.UebernimmPfad(QString());
        QSignalSpy plan(&dokument, &Finanzierungsdokument::PlanGeaendert);
        dokument.SetzeZinsrisiko(vantor::Zinsrisikoauftrag{{6.0}, {}});
        QCOMPARE(plan.size(), 1);
        QVERIFY(!dokument.Geaendert());
        QVERIFY(dokument.Veraltet());
        QCOMPARE(dokument.Stand()->darlehen.front().vantorsumme, 100000.0);
        QCOMPARE(dokument.Stand()->zinsrisiko->front().zeilen.front().anschlusszins, 6.0);
        dokument.SetzeZinsrisiko(vantor::Zinsrisikoauftrag{{6.0}, {}});
        QCOMPARE(plan.size(), 1);  // the same question asks nothing new

        QCOMPARE(dokument.Berechne().art, Finanzierungsdokument::Rueckmeldung::Art::Keine);
        QCOMPARE(dokument.Stand()->darlehen.front().vantorsumme, 50000.0);
        QCOMPARE(dokument.Stand()->zinsrisiko->size(), 1u);
    }

    void dasGanzeUndJedesDarlehen() {
        Finanzierungsdokument dokument{vantor::Eingaben()};
        std::vector<vantor::Eingaben> darlehen{Darlehen("A", 100000.0), Darlehen("B", 40000.0)};
        darlehen[1].anfangsMonat = 7;
        dokument.SetzeDarlehen(darlehen);
        dokument.Waehle(1);
        QCOMPARE(dokument.Berechne().art, Finanzierungsdokument::Rueckmeldung::Art::Keine);
        const vantor::Gesamtplan gesamt = vantor::BerechneGesamtplan(darlehen);

        // The whole has no nominal effective rate and no loan of its own.
        QVERIFY(dokument.ZeigtGesamt());
        QCOMPARE(dokument.Plan().Monate(), gesamt.gesamt.Monate());
        QVERIFY(dokument.Plan().hatBelastung);
        QVERIFY(!dokument.EingabenDesPlans());
        QVERIFY(!dokument.Effektivzins());
        QCOMPARE(dokument.PAngV().gesamtbetrag,
                 vantor::BerechnePAngV(std::span<const vantor::Eingaben>(darlehen)).gesamtbetrag);

        dokument.ZeigeAnsicht(9);  // past the last loan: the last
        QCOMPARE(dokument.Ansicht(), std::size_t{2});
        QVERIFY(!dokument.ZeigtGesamt());
        QCOMPARE(dokument.Plan().Monate(), gesamt.darlehen[1].Monate());
        QCOMPARE(dokument.Plan().rueckzahlungssumme, gesamt.darlehen[1].rueckzahlungssumme);
        QCOMPARE(dokument.EingabenDesPlans()->bezeichnung, std::string("B"));
        QCOMPARE(dokument.PAngV().gesamtbetrag, vantor::BerechnePAngV(darlehen[1]).gesamtbetrag);

        // A view is no change of the inputs.
        QVERIFY(!dokument.Veraltet());
        // A problem of the loans is named and nothing is worked out.
        dokument.AendereGewaehltes(Darlehen("A", 40000.0));
        const auto rueckmeldung = dokument.Berechne();
        QCOMPARE(rueckmeldung.art, Finanzierungsdokument::Rueckmeldung::Art::Fehler);
        QVERIFY(rueckmeldung.text.startsWith(QStringLiteral("A: ")));
        QCOMPARE(dokument.Plan().Monate(), gesamt.darlehen[1].Monate());
    }

    // The whole runs by calendar month for at most 1200 months: a loan that
    // ends later is named, and nothing is worked out, as the command line does.
    void gesamtHoechstens1200Monate_data() {
        QTest::addColumn<int>("beginnMonat");
        QTest::addColumn<bool>("passt");
        // Ten months of 100 € from 03.2125 end in 12.2125, the 1200th month.
        QTest::newRow("endet im 1200. Monat") << 3 << true;
        QTest::newRow("endet im 1201. Monat") << 4 << false;
    }
    void gesamtHoechstens1200Monate() {
        QFETCH(int, beginnMonat);
        QFETCH(bool, passt);
        vantor::Eingaben frueh = Darlehen("A", 100000.0);
        frueh.anfangsMonat = 1;
        frueh.anfangsJahr = 2026;
        vantor::Eingaben spaet = Darlehen("B", 1000.0);
        spaet.nominalzins = 0.0;
        spaet.rueckzahlung = 100.0;
        spaet.anfangsMonat = beginnMonat;
        spaet.anfangsJahr = 2125;
        Finanzierungsdokument dokument{frueh};
        dokument.SetzeDarlehen({frueh, spaet});
        const auto rueckmeldung = dokument.Berechne();
        if (passt) {
            QCOMPARE(rueckmeldung.art, Finanzierungsdokument::Rueckmeldung::Art::Keine);
            QCOMPARE(dokument.Plan().Monate(), 1200);
            QCOMPARE(vantor::Schuldenfrei(dokument.Plan()), std::string("12.2125"));
            return;
        }
        QCOMPARE(rueckmeldung.art, Finanzierungsdokument::Rueckmeldung::Art::Fehler);
        QCOMPARE(rueckmeldung.text,
                 QStringLiteral("B: Die Darlehen laufen von 01.2026 bis 01.2126; die "
                                "Gesamtübersicht reicht höchstens 1200 Monate."));
    }
};

QTEST_GUILESS_MAIN(DokumentTest)
#include "DokumentTest.moc"
