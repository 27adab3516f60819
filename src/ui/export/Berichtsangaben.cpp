#include "ui/export/Berichtsangaben.h"

#include "rechnung/Effektivzins.h"
#include "rechnung/Texte.h"

namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

QString Wertstellungstext(vantor::Wertstellung wertstellung) {
    switch (wertstellung) {
        case vantor::Wertstellung::Monat:
            return QStringLiteral("Monat");
        case vantor::Wertstellung::Quartal:
            return QStringLiteral("Quartal");
        case vantor::Wertstellung::Jahr:
            return QStringLiteral("Jahr");
    }
    return {};
}

}  // namespace

QList<QPair<QString, QString>> EingabenAlsText(const vantor::Eingaben& eingaben,
                                               const vantor::Regionaleinstellungen& region,
                                               const QLocale& locale) {
    const bool ersterDesMonats = eingaben.tag == vantor::Rueckzahlungstag::ErsterDesMonats;
    return {
        {QStringLiteral("Vantorsumme [€]"), locale.toString(eingaben.vantorsumme, 'f', 2)},
        {QStringLiteral("Nominalzins [%]"), locale.toString(eingaben.nominalzins, 'f', 4)},
        {QStringLiteral("Wertstellung der Zinsen"), Wertstellungstext(eingaben.wertstellung)},
        {QStringLiteral("monatl. Rückzahlung [€]"), locale.toString(eingaben.rueckzahlung, 'f', 2)},
        {QStringLiteral("Rückzahlungstag"),
         ersterDesMonats ? QStringLiteral("1. des Monats") : QStringLiteral("Ultimo")},
        {QStringLiteral("Rückzahlungsbeginn"),
         Text(vantor::MonatsText(eingaben.anfangsJahr, eingaben.anfangsMonat, 1,
                                 vantor::Monatsform::Lang, region))},
    };
}

QList<QPair<QString, QString>> ErgebnisseAlsText(const vantor::Eingaben& eingaben,
                                                 const vantor::Tilgungsplan& plan,
                                                 const QLocale& locale) {
    const double effektivzins = vantor::Effektivzins(eingaben.nominalzins, eingaben.wertstellung);
    return {
        {QStringLiteral("Effektivzins [%]"), locale.toString(effektivzins, 'f', 6)},
        {QStringLiteral("mtl. Anfangstlg. [Prom.]"),
         locale.toString(plan.anfangstilgungPromille, 'f', 6)},
        {QStringLiteral("monatl. Anfangstilung [€]"),
         locale.toString(plan.anfangstilgungBetrag, 'f', 2)},
        {QStringLiteral("Rückzahlungsdauer"), Text(plan.dauer).trimmed()},
        {QStringLiteral("Rückzahlungssumme [€]"), locale.toString(plan.rueckzahlungssumme, 'f', 2)},
        {QStringLiteral("Zinssumme [€]"), locale.toString(plan.zinssumme, 'f', 2)},
    };
}
