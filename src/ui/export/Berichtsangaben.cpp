/*
 * Turns a plan's inputs and results into pairs of label and text, the form the report's lists are
 * set from. Number fields take their label and decimal places from the calculation core's field
 * tables, and the region settings go into the writing of numbers and months. The inputs open with
 * a fixed block and go on with the optional ones in the order of the core's table; the results
 * pass through two sets of figures with one helper.
 */
#include "ui/export/Berichtsangaben.h"

#include "rechnung/Auswahl.h"
#include "rechnung/Effektivzins.h"
#include "rechnung/Ergebnisse.h"
#include "rechnung/Felder.h"
#include "rechnung/PAngV.h"
#include "rechnung/Texte.h"
#include "rechnung/Zahlformat.h"

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Bezeichnung(vantor::Feld feld) {
    return Text(vantor::Angaben(feld).bezeichnung);
}

// Every figure through the one formatter, with thousands separators as a
// printed list shows them.
QString Zahl(double wert, vantor::Feld feld, const vantor::Regionaleinstellungen& region) {
    return Text(vantor::DezimalAlsText(wert, vantor::Angaben(feld).dezimalstellen, region, true));
}

QString Monat(int jahr, int monat, const vantor::Regionaleinstellungen& region) {
    std::string text;
    vantor::HaengeKalendermonatAn(text, jahr, monat, vantor::Monatsform::Lang, region);
    return Text(text);
}

// The yearly special repayment, then the one-off ones.
void HaengeSondertilgungenAn(QList<QPair<QString, QString>>& liste, const vantor::Eingaben& e,
                             const vantor::Regionaleinstellungen& region) {
    using vantor::Feld;
    // The month counts from 1 and the names from 0. Clamping keeps the index within 0 to 11: month
    // 3 reads name 2, while a month of 0 would read name 0 and one of 13 name 11.
    if (e.sondertilgungJaehrlich) {
        liste.append({Bezeichnung(Feld::SondertilgungJaehrlich),
                      Zahl(e.sondertilgungJaehrlich->betrag, Feld::SondertilgungJaehrlich, region) +
                          QStringLiteral(" im ") +
                          Text(region.langeMonatsnamen[static_cast<std::size_t>(
                              std::clamp(e.sondertilgungJaehrlich->monat, 1, 12) - 1)])});
    }
    // One line per repayment in the order stored; two in the same month stay two lines and are not
    // summed.
    for (const vantor::Sondertilgung& s : e.sondertilgungen) {
        liste.append({QStringLiteral("Sondertilgung ") + Monat(s.jahr, s.monat, region),
                      Zahl(s.betrag, Feld::Sondertilgung, region)});
    }
}

}  // namespace

QList<QPair<QString, QString>> EingabenAlsText(const vantor::Eingaben& e,
                                               const vantor::Regionaleinstellungen& region) {
    using vantor::Feld;
    // These six stand in every list, even with a value of 0.
    QList<QPair<QString, QString>> liste{
        {Bezeichnung(Feld::Vantorsumme), Zahl(e.vantorsumme, Feld::Vantorsumme, region)},
        {Bezeichnung(Feld::Nominalzins), Zahl(e.nominalzins, Feld::Nominalzins, region)},
        {QStringLiteral("Wertstellung der Zinsen"),
         Text(vantor::WahlZumWert(vantor::kWertstellungen, e.wertstellung).name)},
        {Bezeichnung(Feld::Rueckzahlung), Zahl(e.rueckzahlung, Feld::Rueckzahlung, region)},
        {QStringLiteral("Rückzahlungstag"),
         Text(vantor::WahlZumWert(vantor::kRueckzahlungstage, e.tag).name)},
        {QStringLiteral("Rückzahlungsbeginn"), Monat(e.anfangsJahr, e.anfangsMonat, region)},
    };
    // Every single number that may be unused, in the table's order, the
    // special repayments where the one-off ones stand.
    for (const vantor::Feldangaben& angaben : vantor::AlleFelder()) {
        // The test asks whether a value is present, not how large it is, so an entered 0 is listed
        // too.
        if (vantor::IstEinfachOptional(angaben)) {
            if (const auto wert = angaben.zugriff.lies(e)) {
                liste.append({Text(angaben.bezeichnung), Zahl(*wert, angaben.feld, region)});
            }
        } else if (angaben.feld == Feld::Sondertilgung) {
            // This one table entry stands for all special repayments, so the yearly one and the
            // one-off ones are added together here; with neither, no line appears.
            HaengeSondertilgungenAn(liste, e, region);
        } else if (angaben.feld == Feld::TilgungsfreieJahre && e.tilgungsfreieJahre > 0) {
            // A count of years is written as a plain whole number, without the decimal formatter,
            // and 0 leaves the line out.
            liste.append({Text(angaben.bezeichnung), QString::number(e.tilgungsfreieJahre)});
        } else if (angaben.feld == Feld::Tilgungszuschuss && e.zuschuss) {
            liste.append({Text(angaben.bezeichnung),
                          Zahl(e.zuschuss->betrag, Feld::Tilgungszuschuss, region) +
                              QStringLiteral(" im ") +
                              Monat(e.zuschuss->jahr, e.zuschuss->monat, region)});
        }
    }
    return liste;
}

QList<QPair<QString, QString>> ErgebnisseAlsText(const vantor::Tilgungsplan& plan,
                                                 double effektivzins,
                                                 const vantor::PAngVErgebnis& pangv,
                                                 const vantor::Regionaleinstellungen& region) {
    using vantor::Ergebnis;
    // Holds the address of pangv, so it must not outlive this call.
    const vantor::Planwerte werte{plan, effektivzins, &pangv};
    QList<QPair<QString, QString>> liste;
    const auto zeile = [&](Ergebnis ergebnis) {
        // A printed list has no use for the trailing blank of whole years.
        liste.append({Text(vantor::Angaben(ergebnis).bezeichnung),
                      Text(vantor::Ergebnistext(ergebnis, werte, region, true)).trimmed()});
    };
    // Which figures come first depends on the plan; the second set is the same for every plan. The
    // printed order is the order of these two loops.
    for (const Ergebnis ergebnis : vantor::Infoergebnisse(plan)) {
        zeile(ergebnis);
    }
    for (const Ergebnis ergebnis : vantor::kSchuldnerkennzahlen) {
        zeile(ergebnis);
    }
    return liste;
}
