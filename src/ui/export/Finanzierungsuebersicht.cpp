/*
 * Condenses a Rechenstand and its Vorhaben into the texts, tables and debt curve of a report's
 * first page. UebersichtAus fills one block after the other through the helpers above it, which
 * leave a block empty where the Stand lacks its part. A refused calculation ends the work after
 * the loans' table, with the refusal as the only hint. Otherwise the whole's results are sorted by
 * their labels into key figures and obligations, and hints, Bauphase costs, Zinsrisiko and Verlauf
 * follow. Loans, their PAngV figures and their phases are matched by index throughout.
 */
#include "ui/export/Finanzierungsuebersicht.h"

#include "rechnung/Bauphasentexte.h"
#include "rechnung/Darlehenspruefung.h"
#include "rechnung/Ergebnisse.h"
#include "rechnung/Forward.h"
#include "rechnung/Gesamtergebnisse.h"
#include "rechnung/Gesamtplan.h"
#include "rechnung/Rechnung.h"
#include "rechnung/Zahlformat.h"
#include "rechnung/Zinsrisikotexte.h"

namespace {

QString Text(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Betrag(vantor::Betrag cent, const vantor::Regionaleinstellungen& region) {
    return Text(vantor::BetragAlsText(cent, region));
}

// Costs and cover are tested separately, so either can appear without the other. The Kaufpreis
// comes from the Vorhaben itself and is left out where none was entered, even if the other costs
// are listed.
QList<QPair<QString, QString>> Vorhabensangaben(const vantor::Vorhaben& vorhaben,
                                                const vantor::Vorhabensstand& stand,
                                                const vantor::Regionaleinstellungen& region) {
    QList<QPair<QString, QString>> liste;
    if (stand.kosten) {
        const vantor::Kaufkosten& k = *stand.kosten;
        if (vorhaben.kaufpreis) {
            liste.append({QStringLiteral("Kaufpreis [€]"), Betrag(*vorhaben.kaufpreis, region)});
        }
        liste.append({QStringLiteral("Nebenkosten [€]"), Betrag(k.nebenkosten, region)});
        liste.append({QStringLiteral("Gesamtkosten [€]"), Betrag(k.gesamtkosten, region)});
        liste.append({QStringLiteral("Eigenkapital [€]"), Betrag(k.eigenkapital, region)});
        liste.append({QStringLiteral("Finanzierungsbedarf [€]"),
                      Text(vantor::VorzeichenbetragAlsText(k.bedarf, region))});
    }
    if (stand.deckung) {
        const vantor::Deckung& d = *stand.deckung;
        liste.append({QStringLiteral("Auszahlungen [€]"), Betrag(d.auszahlungen, region)});
        // A negative cover is listed as a gap with its sign turned: -250 becomes a
        // Finanzierungslücke of 250. From 0 upwards it is listed as Deckung, so exactly one of the
        // two lines appears.
        if (d.deckung < 0) {
            liste.append({QStringLiteral("Finanzierungslücke [€]"), Betrag(-d.deckung, region)});
        } else {
            liste.append({QStringLiteral("Deckung [€]"),
                          Text(vantor::VorzeichenbetragAlsText(d.deckung, region))});
        }
    }
    return liste;
}

QList<QPair<QString, QString>> Haushaltsangaben(const vantor::Vorhabensstand& stand,
                                                const vantor::Regionaleinstellungen& region) {
    QList<QPair<QString, QString>> liste;
    if (stand.haushalt) {
        const vantor::Haushalt& h = *stand.haushalt;
        liste.append({QStringLiteral("Einnahmen [€]"), Betrag(h.einnahmen, region)});
        liste.append({QStringLiteral("Lebenshaltung [€]"), Betrag(h.lebenshaltung, region)});
        liste.append({QStringLiteral("Tragbare Rate [€]"),
                      Text(vantor::VorzeichenbetragAlsText(h.tragbareRate, region))});
        // The verdict stands in the same text as the amount, so the line appears only when both
        // are known.
        if (h.hoechsteBelastung && h.tragbar) {
            liste.append({QStringLiteral("Höchste Belastung [€]"),
                          Betrag(h.hoechsteBelastung->betrag, region) +
                              (*h.tragbar ? QStringLiteral(" (tragbar)")
                                          : QStringLiteral(" (nicht tragbar)"))});
        }
    }
    return liste;
}

// One row per loan, refused ones included. The cells of a row must keep the order of the six
// headings, since nothing but the position ties them together.
Uebersichtstabelle Darlehenstabelle(const vantor::Rechenstand& stand,
                                    const vantor::Regionaleinstellungen& region) {
    Uebersichtstabelle tabelle{
        QStringLiteral("Darlehen"),
        {QStringLiteral("Darlehen"), QStringLiteral("Betrag [€]"), QStringLiteral("Sollzins [%]"),
         QStringLiteral("Zinsbindung"), QStringLiteral("Rate [€]"),
         QStringLiteral("Effektivzins (PAngV) [%]")},
        {}};
    for (std::size_t i = 0; i < stand.darlehen.size(); ++i) {
        const vantor::Eingaben& e = stand.darlehen[i];
        // With several loans their plans are numbered from 1, while a single loan's plan has
        // number 0. Of three loans the first reads Plan(1) and the last Plan(3).
        const vantor::Tilgungsplan& plan = stand.Plan(stand.Mehrere() ? i + 1 : 0);
        const vantor::Planwerte werte{plan, 0.0, &stand.pangv[i]};
        // Two cases end as a dash: a refused plan, which is not asked for its rate at all, and a
        // rate whose text comes back empty, which the last cell replaces.
        const QString pangv =
            plan.abgelehnt()
                ? QStringLiteral("–")
                : Text(vantor::Ergebnistext(vantor::Ergebnis::EffektivzinsPAngV, werte, region));
        tabelle.zeilen.append(
            {Text(vantor::Bezeichnung(e, i)), Betrag(vantor::EuroAlsBetrag(e.vantorsumme), region),
             Text(vantor::DezimalAlsText(e.nominalzins, 3, region)),
             e.zinsbindungJahre ? QStringLiteral("%1 Jahre").arg(*e.zinsbindungJahre)
                                : QStringLiteral("–"),
             plan.abgelehnt() ? QStringLiteral("abgelehnt")
                              : Betrag(plan.rueckzahlungMonatlich, region),
             pangv.isEmpty() ? QStringLiteral("–") : pangv});
    }
    return tabelle;
}

// Loans without a hint are skipped. The loan's name goes in front only where there are several to
// tell apart.
QStringList Anschlusshinweise(const vantor::Rechenstand& stand) {
    QStringList hinweise;
    for (std::size_t i = 0; i < stand.darlehen.size(); ++i) {
        const std::string hinweis = vantor::Anschlusshinweis(stand.darlehen[i]);
        if (!hinweis.empty()) {
            hinweise << (stand.Mehrere() ? Text(vantor::Bezeichnung(stand.darlehen[i], i)) +
                                               QStringLiteral(": ")
                                         : QString()) +
                            Text(hinweis);
        }
    }
    return hinweise;
}

// The whole's scenarios, or the one loan's: what a higher rate after the
// Zinsbindung does to the highest monthly burden.
std::optional<Uebersichtstabelle> Zinsrisikotabelle(const vantor::Rechenstand& stand,
                                                    const vantor::Regionaleinstellungen& region) {
    // A missing list and an empty one both mean no table; the test also keeps back() below from
    // reading an empty list.
    if (!stand.zinsrisiko || stand.zinsrisiko->empty()) {
        return std::nullopt;
    }
    // Of the tables in the Stand only the last is shown. With several loans its name is added to
    // the title, to say whose scenarios these are.
    const vantor::Zinsrisikotabelle& quelle = stand.zinsrisiko->back();
    Uebersichtstabelle tabelle{Text(vantor::Zinsrisikotitel(quelle.regel)), {}, {}};
    if (stand.Mehrere()) {
        tabelle.titel += QStringLiteral(" (") + Text(quelle.name) + QLatin1Char(')');
    }
    for (const std::string_view spalte : vantor::kZinsrisikospalten) {
        // A string_view need not end in a zero byte, so its length is passed along.
        tabelle.kopf << QString::fromUtf8(spalte.data(), static_cast<qsizetype>(spalte.size()));
    }
    for (const vantor::Zinsrisikozeile& zeile : quelle.zeilen) {
        QStringList zellen;
        // Header and rows both run over kZinsrisikospalten, which keeps the number of cells equal
        // to the number of headings.
        for (std::size_t s = 0; s < vantor::kZinsrisikospalten.size(); ++s) {
            zellen << Text(vantor::Zinsrisikozelle(zeile, s, region));
        }
        tabelle.zeilen.append(zellen);
    }
    return tabelle;
}

}  // namespace

Finanzierungsuebersicht UebersichtAus(const vantor::Rechenstand& stand,
                                      const vantor::Vorhaben& vorhaben,
                                      const vantor::Regionaleinstellungen& region,
                                      const QDate& heute) {
    Finanzierungsuebersicht uebersicht;
    // The date is written day first whatever the region says.
    uebersicht.stand = QStringLiteral("Stand: ") + heute.toString(QStringLiteral("dd.MM.yyyy"));
    uebersicht.vorhaben = Vorhabensangaben(vorhaben, stand.vorhaben, region);
    uebersicht.haushalt = Haushaltsangaben(stand.vorhaben, region);
    uebersicht.darlehen = Darlehenstabelle(stand, region);
    // The loans' table is filled by now and marks the refused loans. Everything below is skipped,
    // so key figures, obligations, Zinsrisiko and Verlauf keep their empty defaults.
    if (stand.Abgelehnt()) {
        uebersicht.hinweise << Text(stand.Meldung());
        return uebersicht;
    }
    // One loan has no whole of its own; its phases and its Zinsbindung's end
    // are worked out as a whole's would be.
    const vantor::Gesamtplan einzeln =
        stand.Mehrere() ? vantor::Gesamtplan{} : vantor::BerechneGesamtplan(stand.darlehen);
    // With several loans the Stand's own whole is used and einzeln stays empty; with one loan it
    // is the whole just worked out from that loan.
    const vantor::Gesamtplan& gesamt = stand.Mehrere() ? stand.plaene : einzeln;
    for (const auto& [bezeichnung, wert] :
         vantor::GesamtErgebnisse(gesamt, stand.darlehen, stand.pangvGesamt, region)) {
        // The start of the label decides the list, so a label reworded in GesamtErgebnisse can
        // move its line. The blank in the prefix counts: a label beginning "Belastungen" would go
        // to the key figures.
        const QString titel = Text(bezeichnung);
        (titel.startsWith(QStringLiteral("Restschuld ")) ||
                 titel.startsWith(QStringLiteral("Belastung "))
             ? uebersicht.verpflichtungen
             : uebersicht.eckdaten)
            .append({titel, Text(wert).trimmed()});
    }
    // This assigns the list and would drop earlier entries, so the Bauphase remark has to be added
    // after it.
    uebersicht.hinweise = Anschlusshinweise(stand);
    // What a loan paid out in parts costs before its first rate.
    for (std::size_t i = 0; i < stand.bauphasen.size(); ++i) {
        const vantor::Bauphase& phase = stand.bauphasen[i];
        if (phase.Leer()) {
            continue;
        }
        // The name is placed before the unit: "Bauzeitzinsen (Name) [€]" with several loans,
        // "Bauzeitzinsen [€]" with one.
        const QString wessen =
            stand.Mehrere() ? QStringLiteral(" (") +
                                  Text(vantor::Bezeichnung(stand.darlehen[i], i)) + QLatin1Char(')')
                            : QString();
        uebersicht.verpflichtungen.append({QStringLiteral("Bauzeitzinsen%1 [€]").arg(wessen),
                                           Betrag(phase.bauzeitzinsen, region)});
        uebersicht.verpflichtungen.append(
            {QStringLiteral("Bereitstellungszinsen%1 [€]").arg(wessen),
             Betrag(phase.bereitstellungszinsen, region)});
    }
    // Added once for the page, however many loans have a Bauphase.
    if (stand.MitBauphase()) {
        uebersicht.hinweise << Text(std::string(vantor::kBauphaseOhnePAngV));
    }
    uebersicht.zinsrisiko = Zinsrisikotabelle(stand, region);

    // The entries point to plans and phases instead of holding them, so they are good only while
    // stand lives. A loan beyond the end of bauphasen gets a null phase.
    std::vector<vantor::Darlehensplan> plaene;
    for (std::size_t i = 0; i < stand.darlehen.size(); ++i) {
        plaene.push_back({vantor::Bezeichnung(stand.darlehen[i], i),
                          &stand.Plan(stand.Mehrere() ? i + 1 : 0),
                          i < stand.bauphasen.size() ? &stand.bauphasen[i] : nullptr});
    }
    uebersicht.verlauf = vantor::VerlaufAus(plaene);
    return uebersicht;
}
