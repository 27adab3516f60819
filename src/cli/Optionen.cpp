/*
 * Builds the list of options once, on first use, and serves the help, the messages and the lookups
 * from it. Optionen merges three sources in the order the help prints: the rows of kEigene, the
 * field table, and the fields of the Vorhaben. The lookups scan that list and hand out references
 * or pointers into it, which stay valid because it never changes once built. Erwartet turns a row
 * into words, going by the option first and, for Eingabe, by the field.
 */
#include "cli/Optionen.h"

#include <array>
#include <vector>

#include "cli/Bauphasenoptionen.h"
#include "rechnung/Monatsangabe.h"

namespace vantor::cli {

namespace {

// An option of its own, and the field whose option it follows in the help
// (none: before all of them).
struct EigeneOption {
    Optionsangaben angaben;
    std::optional<Feld> nach;
};

// The options that set no field of the table. Every field with a value for
// the help has its option, from the table, in the table's order.
// clang-format off
constexpr std::array<EigeneOption, 20> kEigene{{
    {{Option::Szenario, "--szenario", "DATEI",
      "Eingaben aus einer Szenario-Datei (.vantor); Optionen dahinter überschreiben ihre Werte",
      std::nullopt, false}, std::nullopt},
    {{Option::Wertstellung, "--wertstellung", "monat|quartal|jahr",
      "Wertstellung der Zinsen; Vorgabe quartal", std::nullopt, false}, Feld::Nominalzins},
    {{Option::Tag, "--tag", "erster|ultimo", "Rückzahlungstag; Vorgabe erster", std::nullopt, false},
     Feld::Laufzeit},
    {{Option::Beginn, "--beginn", "MM.JJJJ", "Rückzahlungsbeginn; Vorgabe der laufende Monat",
      std::nullopt, false}, Feld::Laufzeit},
    {{Option::Darlehen, "--darlehen", "N",
      "wählt das Darlehen N (1 bis 8), das die Optionen dahinter ändern; die nächste freie Nummer "
      "fügt eines mit den Startwerten hinzu; vor dem ersten --darlehen gilt Darlehen 1",
      std::nullopt, true}, Feld::Kontofuehrung},
    {{Option::Bezeichnung, "--bezeichnung", "TEXT",
      "Name des Darlehens, 1 bis 40 Zeichen, in der Finanzierung einmalig; Vorgabe „Darlehen N“",
      std::nullopt, false}, Feld::Kontofuehrung},
    {{Option::ForwardZins, "--forward-zins", "PROZENT",
      "Forward-Darlehen: der Zins, der nach der Zinsbindung gilt, vor dem Aufschlag",
      std::nullopt, false}, Feld::Anschlusstilgung},
    {{Option::ForwardAufschlag, "--forward-aufschlag", "PROZENTPUNKTE",
      "Forward-Darlehen: Aufschlag je Monat Vorlauf", std::nullopt, false}, Feld::Anschlusstilgung},
    {{Option::ForwardAbschluss, "--forward-abschluss", "MM.JJJJ",
      "Forward-Darlehen: Monat des Abschlusses; Vorlauf bis zum Ende der Zinsbindung 1 bis 66 Monate",
      std::nullopt, false}, Feld::Anschlusstilgung},
    {{Option::ForwardFrei, "--forward-frei", "MONATE",
      "Forward-Darlehen: so viele Monate Vorlauf ohne Aufschlag; Vorgabe 0", std::nullopt, false},
     Feld::Anschlusstilgung},
    {{Option::Zusage, "--zusage", "TT.MM.JJJJ",
      "Neubau: Tag der Zusage; nötig mit --auszahlung", std::nullopt, false}, Feld::Anschlusstilgung},
    {{Option::Auszahlung, "--auszahlung", "TT.MM.JJJJ=BETRAG",
      "Neubau: eine Auszahlung in Teilen (mehrfach, bis zu 24, nach Datum, zusammen der "
      "Darlehensbetrag); der Rückzahlungsbeginn liegt nach dem Monat der letzten",
      std::nullopt, true}, Feld::Anschlusstilgung},
    {{Option::Bereitstellungszinsfrei, "--bereitstellungszinsfrei", "MONATE",
      "Neubau: Monate nach der Zusage ohne Bereitstellungszinsen (0 bis 60); Vorgabe 3",
      std::nullopt, false}, Feld::Anschlusstilgung},
    {{Option::Bereitstellungszins, "--bereitstellungszins", "PROZENT",
      "Neubau: Bereitstellungszins in % je Monat auf den nicht ausgezahlten Betrag (0 bis 1); "
      "Vorgabe 0,25", std::nullopt, false}, Feld::Anschlusstilgung},
    {{Option::Jahresuebersicht, "--jahresuebersicht", "",
      "eine Zeile je Kalenderjahr statt je Monat (text, csv)", std::nullopt, false}, Feld::Tilgungszuschuss},
    {{Option::Format, "--format", "text|csv|json", "Ausgabe; Vorgabe text", std::nullopt, false},
     Feld::Tilgungszuschuss},
    {{Option::Zinsrisiko, "--zinsrisiko", "[ZINS;ZINS…]",
      "Zinsrisiko nach der Zinsbindung: ohne Wert je Darlehen der Sollzins +0, +1, +2, +3 "
      "Prozentpunkte, sonst diese Anschlusszinsen für alle Darlehen", std::nullopt, false},
     Feld::Tilgungszuschuss},
    {{Option::Anschlussregel, "--anschlussregel", "tilgung|rate|laufzeit:JAHRE",
      "Rate nach der Zinsbindung im Zinsrisiko: Tilgungssatz behalten (Vorgabe), Rate behalten "
      "oder bis JAHRE nach dem ersten Monat tilgen", std::nullopt, false}, Feld::Tilgungszuschuss},
    {{Option::Version, "--version", "", "zeigt die Version", std::nullopt, false},
     Feld::Tilgungszuschuss},
    {{Option::Hilfe, "--help", "", "zeigt diese Hilfe", std::nullopt, false}, Feld::Tilgungszuschuss},
}};
// clang-format on

void HaengeEigeneAn(std::vector<Optionsangaben>& optionen, std::optional<Feld> nach) {
    // Rows with the same nach keep their order from kEigene, so moving a row there moves it in the
    // help. With nullopt only the rows without a field match, which puts --szenario first.
    for (const EigeneOption& eigene : kEigene) {
        if (eigene.nach == nach) {
            optionen.push_back(eigene.angaben);
        }
    }
}

// The Vorhaben's options follow the loans' and keep their names here.
const std::vector<std::string>& Vorhabensoptionsnamen() {
    // The option rows hold the names as string_view, so the strings need an owner that outlives
    // the rows. This vector is complete before the first view is taken and is never changed
    // afterwards; growing it later could leave the views dangling.
    static const std::vector<std::string> namen = [] {
        std::vector<std::string> liste;
        for (const Vorhabensfeld& feld : AlleVorhabensfelder()) {
            liste.push_back(Optionsname(feld));
        }
        return liste;
    }();
    return namen;
}

// Name and field are paired by index, as Vorhabensoptionsnamen runs through the same fields in the
// same order. VorhabensfeldDerOption relies on that pairing to find its way back.
void HaengeVorhabenAn(std::vector<Optionsangaben>& optionen) {
    const auto felder = AlleVorhabensfelder();
    for (std::size_t i = 0; i < felder.size(); ++i) {
        // All these rows share Option::Vorhaben and carry no Feld, so the name is the only thing
        // that tells them apart.
        optionen.push_back({Option::Vorhaben, Vorhabensoptionsnamen()[i], felder[i].platzhalter,
                            felder[i].beschreibung, std::nullopt, false});
    }
}

// A function-local static is initialised at the first call, so code running before main can use
// the list too. The order in which the rows are appended is the order of the help.
const std::vector<Optionsangaben>& Optionen() {
    static const std::vector<Optionsangaben> optionen = [] {
        std::vector<Optionsangaben> liste;
        HaengeEigeneAn(liste, std::nullopt);
        for (const Feldangaben& feld : AlleFelder()) {
            // A field without a placeholder has no option. The continue also skips the rows of
            // kEigene tied to it, so nach must name a field that has a placeholder, or its row
            // never reaches the list.
            if (feld.platzhalter.empty()) {
                continue;
            }
            // Amounts of several months add up; every other input is one value.
            liste.push_back({Option::Eingabe, feld.option, feld.platzhalter, feld.beschreibung,
                             feld.feld, feld.feld == Feld::Sondertilgung});
            // The Vorhaben's options go in directly after this field and before the rows of
            // kEigene that follow it, so --jahresuebersicht, --format and the rest down to --help
            // close the list.
            if (feld.feld == Feld::Tilgungszuschuss) {
                HaengeVorhabenAn(liste);
            }
            HaengeEigeneAn(liste, feld.feld);
        }
        return liste;
    }();
    return optionen;
}

}  // namespace

std::span<const Optionsangaben> AlleOptionen() {
    return Optionen();
}

// Returns the first row with that enumerator. That is exact for the rows of kEigene, but Eingabe
// and Vorhaben stand for many rows; use OptionDesFelds or OptionNamens for those.
const Optionsangaben& AngabenDerOption(Option option) {
    for (const Optionsangaben& angaben : Optionen()) {
        if (angaben.option == option) {
            return angaben;
        }
    }
    // Keeps the reference valid when nothing matches. The first row is --szenario, so an
    // enumerator without a row would show up under that name.
    return Optionen().front();
}

// Only rows from the field table can match, since an empty feld never equals a Feld. A field
// without an option falls back to the first row, so callers should ask for fields with a
// placeholder.
const Optionsangaben& OptionDesFelds(Feld feld) {
    for (const Optionsangaben& angaben : Optionen()) {
        if (angaben.feld == feld) {
            return angaben;
        }
    }
    return Optionen().front();
}

// The texts are German objects in the accusative, made to follow "erwartet" in the help and in
// LehneWert. A new case has to fit that sentence, as "einen Namen" does and "ein Name" would not.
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
        case Option::Darlehen:
            return "eine Nummer von 1 bis " + std::to_string(kHoechsteDarlehensnummer);
        case Option::Bezeichnung:
            return "einen Namen von 1 bis 40 Zeichen";
        case Option::ForwardZins:
        case Option::ForwardAufschlag:
            // Neither option has a field of its own in its row; both describe their range by the
            // rules of the Anschlusszins.
            return Erlaubt(Angaben(Feld::Anschlusszins));
        case Option::ForwardAbschluss:
            return ErlaubteMonatsangabe();
        case Option::ForwardFrei:
            return "eine ganze Zahl von Monaten von 0 bis 66";
        case Option::Zusage:
        case Option::Auszahlung:
        case Option::Bereitstellungszinsfrei:
        case Option::Bereitstellungszins:
            return ErwartetInDerBauphase(option.option);
        case Option::Zinsrisiko:
            return "nichts oder Zinssätze, getrennt durch „;“, jeder " +
                   Erlaubt(Angaben(Feld::Anschlusszins));
        case Option::Anschlussregel:
            return "tilgung, rate oder laufzeit:JAHRE mit JAHRE von 1 bis 100";
        case Option::Vorhaben:
            return ErlaubtImVorhaben(VorhabensfeldDerOption(option));
        case Option::Eingabe:
            break;
        // Meant for the switches. An option that takes a value but has no case above would be
        // described as taking none.
        default:
            return "keinen Wert";
    }
    // Only Eingabe gets here, and Optionen sets feld for each of those rows. The rows of kEigene
    // and of the Vorhaben leave it empty, so they must return above.
    switch (*option.feld) {
        case Feld::Sondertilgung:
        // Both fields take a month and an amount joined by "=", the form LeseMonatUndBetrag
        // splits, so the text names the rules of both halves.
        case Feld::Tilgungszuschuss:
            return "MM.JJJJ=BETRAG (" + ErlaubteMonatsangabe() + "; als BETRAG " +
                   Erlaubt(Angaben(*option.feld)) + ")";
        case Feld::SondertilgungJaehrlich:
            return "BETRAG[@MM] (als BETRAG " + Erlaubt(Angaben(Feld::SondertilgungJaehrlich)) +
                   "; MM ein Monat von 1 bis 12, ohne @MM der Dezember)";
        default:
            return Erlaubt(Angaben(*option.feld));
    }
}

// Finds the position of the name and takes the field at the same position. The option must be a
// Vorhaben row; the name of another option would end at the first field.
const Vorhabensfeld& VorhabensfeldDerOption(const Optionsangaben& option) {
    const auto felder = AlleVorhabensfelder();
    for (std::size_t i = 0; i < felder.size(); ++i) {
        if (Vorhabensoptionsnamen()[i] == option.name) {
            return felder[i];
        }
    }
    return felder.front();
}

// Lists the exceptions only, so a new option counts as an input of the chosen loan until it is
// added here.
bool JeDarlehen(Option option) {
    switch (option) {
        case Option::Szenario:
        case Option::Jahresuebersicht:
        case Option::Format:
        case Option::Version:
        case Option::Hilfe:
        case Option::Darlehen:
        case Option::Zinsrisiko:
        case Option::Anschlussregel:
        case Option::Vorhaben:
            return false;
        default:
            return true;
    }
}

// Compares the whole name, dashes included: "--zins=3" finds nothing, so the caller has to cut off
// "=" and the value first. The result is null for an unknown name.
const Optionsangaben* OptionNamens(std::string_view name) {
    for (const Optionsangaben& angaben : Optionen()) {
        if (angaben.name == name) {
            return &angaben;
        }
    }
    return nullptr;
}

}  // namespace vantor::cli
