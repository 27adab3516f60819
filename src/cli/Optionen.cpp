#include "cli/Optionen.h"

#include <array>

#include "rechnung/Monatsangabe.h"

namespace vantor::cli {

namespace {

// The names of the options that set an entry field are the field table's,
// so the two cannot drift apart (a test holds them together).
// clang-format off
constexpr std::array<Optionsangaben, 26> kOptionen{{
    {Option::Szenario, "--szenario", "DATEI",
     "Eingaben aus einer Szenario-Datei (.vantor); Optionen dahinter überschreiben ihre Werte",
     std::nullopt, false},
    {Option::Summe, "--summe", "BETRAG", "Vantorsumme [€]", Feld::Vantorsumme, false},
    {Option::Zins, "--zins", "PROZENT", "Nominalzins [%] pro Jahr", Feld::Nominalzins, false},
    {Option::Wertstellung, "--wertstellung", "monat|quartal|jahr",
     "Wertstellung der Zinsen; Vorgabe quartal", std::nullopt, false},
    {Option::Rueckzahlung, "--rueckzahlung", "BETRAG", "monatliche Rückzahlung [€]",
     Feld::Rueckzahlung, false},
    {Option::Tilgung, "--tilgung", "PROZENT",
     "Tilgungssatz [%]: die Rate aus Anfangstilgung und Zins; statt --rueckzahlung",
     Feld::Tilgungssatz, false},
    {Option::Laufzeit, "--laufzeit", "JAHRE",
     "die kleinste Rate, die das Darlehen in so vielen Jahren tilgt; statt --rueckzahlung",
     Feld::Laufzeit, false},
    {Option::Tag, "--tag", "erster|ultimo", "Rückzahlungstag; Vorgabe erster", std::nullopt, false},
    {Option::Beginn, "--beginn", "MM.JJJJ", "Rückzahlungsbeginn; Vorgabe der laufende Monat",
     std::nullopt, false},
    {Option::Zinsbindung, "--zinsbindung", "JAHRE", "Zinsbindung: so viele Jahre gilt --zins",
     Feld::Zinsbindung, false},
    {Option::Anschlusszins, "--anschlusszins", "PROZENT",
     "Zins nach der Zinsbindung; Vorgabe --zins", Feld::Anschlusszins, false},
    {Option::Anschlussrate, "--anschlussrate", "BETRAG", "monatliche Rate nach der Zinsbindung",
     Feld::Anschlussrate, false},
    {Option::Anschlusstilgung, "--anschlusstilgung", "PROZENT",
     "Tilgungssatz nach der Zinsbindung, auf die Restschuld", Feld::Anschlusstilgung, false},
    {Option::Sondertilgung, "--sondertilgung", "MM.JJJJ=BETRAG",
     "Sondertilgung in diesem Monat; wiederholbar, Beträge eines Monats zählen zusammen",
     Feld::Sondertilgung, true},
    {Option::SondertilgungJaehrlich, "--sondertilgung-jaehrlich", "BETRAG[@MM]",
     "Sondertilgung jedes Jahr im Monat MM (1 bis 12, Vorgabe 12)", Feld::SondertilgungJaehrlich,
     false},
    {Option::Bearbeitungsentgelt, "--bearbeitungsentgelt", "BETRAG",
     "Bearbeitungsentgelt [€], einmalig, mindert die Auszahlung", Feld::Bearbeitungsentgelt, false},
    {Option::Disagio, "--disagio", "PROZENT",
     "Disagio [%] der Vantorsumme, mindert die Auszahlung; Zinsen weiter auf die ganze Summe",
     Feld::Disagio, false},
    {Option::Kontofuehrung, "--kontofuehrung", "BETRAG", "Kontoführung [€] in jedem Monat des Plans",
     Feld::Kontofuehrung, false},
    {Option::Darlehen, "--darlehen", "N",
     "wählt das Darlehen N (1 bis 8), das die Optionen dahinter ändern; die nächste freie Nummer "
     "fügt eines mit den Startwerten hinzu; vor dem ersten --darlehen gilt Darlehen 1",
     std::nullopt, true},
    {Option::Bezeichnung, "--bezeichnung", "TEXT",
     "Name des Darlehens, 1 bis 40 Zeichen, in der Finanzierung einmalig; Vorgabe „Darlehen N“",
     std::nullopt, false},
    {Option::Tilgungsfrei, "--tilgungsfrei", "JAHRE",
     "tilgungsfreie Jahre (0 bis 10): nur die Zinsen werden gezahlt", Feld::TilgungsfreieJahre,
     false},
    {Option::Zuschuss, "--zuschuss", "MM.JJJJ=BETRAG",
     "Tilgungszuschuss in diesem Monat: senkt den Saldo, ohne Zahlung des Kreditnehmers",
     Feld::Tilgungszuschuss, false},
    {Option::Jahresuebersicht, "--jahresuebersicht", "",
     "eine Zeile je Kalenderjahr statt je Monat (text, csv)", std::nullopt, false},
    {Option::Format, "--format", "text|csv|json", "Ausgabe; Vorgabe text", std::nullopt, false},
    {Option::Version, "--version", "", "zeigt die Version", std::nullopt, false},
    {Option::Hilfe, "--help", "", "zeigt diese Hilfe", std::nullopt, false},
}};
// clang-format on

}  // namespace

std::span<const Optionsangaben> AlleOptionen() {
    return kOptionen;
}

const Optionsangaben& AngabenDerOption(Option option) {
    for (const Optionsangaben& angaben : kOptionen) {
        if (angaben.option == option) {
            return angaben;
        }
    }
    return kOptionen.front();
}

std::string Erwartet(const Optionsangaben& option) {
    switch (option.option) {
        case Option::Szenario:
            return "den Pfad einer Szenario-Datei";
        case Option::Wertstellung:
            return WoerterDerWahl(kWertstellungen);
        case Option::Tag:
            return WoerterDerWahl(kRueckzahlungstage);
        case Option::Format:
            return WoerterDerWahl(kFormate);
        case Option::Beginn:
            return ErlaubteMonatsangabe();
        case Option::Sondertilgung:
            return "MM.JJJJ=BETRAG (" + ErlaubteMonatsangabe() + "; als BETRAG " +
                   Erlaubt(Angaben(Feld::Sondertilgung)) + ")";
        case Option::Darlehen:
            return "eine Nummer von 1 bis " + std::to_string(kHoechsteDarlehensnummer);
        case Option::Bezeichnung:
            return "einen Namen von 1 bis 40 Zeichen";
        case Option::Zuschuss:
            return "MM.JJJJ=BETRAG (" + ErlaubteMonatsangabe() + "; als BETRAG " +
                   Erlaubt(Angaben(Feld::Tilgungszuschuss)) + ")";
        case Option::SondertilgungJaehrlich:
            return "BETRAG[@MM] (als BETRAG " + Erlaubt(Angaben(Feld::SondertilgungJaehrlich)) +
                   "; MM ein Monat von 1 bis 12, ohne @MM der Dezember)";
        default:
            return option.feld ? Erlaubt(Angaben(*option.feld)) : std::string("keinen Wert");
    }
}

bool JeDarlehen(Option option) {
    switch (option) {
        case Option::Szenario:
        case Option::Jahresuebersicht:
        case Option::Format:
        case Option::Version:
        case Option::Hilfe:
        case Option::Darlehen:
            return false;
        default:
            return true;
    }
}

const Optionsangaben* OptionNamens(std::string_view name) {
    for (const Optionsangaben& angaben : kOptionen) {
        if (angaben.name == name) {
            return &angaben;
        }
    }
    return nullptr;
}

}  // namespace vantor::cli
