/*
 * Assembles the help text from the option table, so a new option shows up without an edit here.
 * Hilfetext starts with the synopsis from Aufruf, which puts generated lines between two fixed
 * parts, then lists each option with its wrapped description and ends with the fixed closing text.
 * Table inputs also get their start value, if they have one, and a line on what they admit.
 */
#include "cli/Hilfe.h"

#include <algorithm>
#include <string_view>

#include "cli/Optionen.h"
#include "rechnung/Felder.h"

namespace vantor::cli {

namespace {

// The synopsis shows how the options go together; every input it does not
// name stands, in the table's order, in the lines between its two parts.
constexpr std::string_view kAufrufVorne =
    "Aufruf: vantor-cli [--szenario DATEI] [--summe BETRAG] [--zins PROZENT]\n"
    "                  [--wertstellung monat|quartal|jahr]\n"
    "                  [--rueckzahlung BETRAG | --tilgung PROZENT | --laufzeit JAHRE]\n"
    "                  [--tag erster|ultimo] [--beginn MM.JJJJ]\n"
    "                  [--zinsbindung JAHRE [--anschlusszins PROZENT]\n"
    "                   [--anschlussrate BETRAG | --anschlusstilgung PROZENT]]\n"
    "                  [--sondertilgung MM.JJJJ=BETRAG]... "
    "[--sondertilgung-jaehrlich BETRAG[@MM]]\n";
constexpr std::string_view kAufrufHinten =
    "                  [--bezeichnung TEXT] [--tilgungsfrei JAHRE] [--zuschuss MM.JJJJ=BETRAG]\n"
    "                  [--darlehen N [Optionen des Darlehens]]...\n"
    "                  [--kaufpreis BETRAG [Optionen des Vorhabens]] [--einkommen BETRAG …]\n"
    "                  [--jahresuebersicht] [--format text|csv|json] [--version] [--help]\n"
    "       vantor-cli vergleich DATEI DATEI… (Angebote vergleichen; mehr mit --help)\n";
// As wide as the indentation written out in the fixed parts, so that the generated lines align
// with them.
constexpr std::string_view kAufrufEinzug = "                  ";
constexpr std::size_t kAufrufBreite = 100;

constexpr const char* kSchluss =
    "Zahlen: Ziffern mit höchstens einem Dezimaltrenner („.“ oder „,“); kein Vorzeichen,\n"
    "kein Exponent, keine Tausenderpunkte.\n"
    "\n"
    "Exitstatus: 0 ein Plan; 1 abgelehnt (der Grund auf der Standardfehlerausgabe, das JSON\n"
    "dennoch auf der Standardausgabe); 2 falsche Argumente oder Szenario-Datei; 3 die Ausgabe\n"
    "ließ sich nicht schreiben.";

// Whether the synopsis names the option with its value.
bool ImAufruf(const Optionsangaben& option) {
    // Name and placeholder are searched as one piece, since a name alone could match the front of
    // a longer one: "--sondertilgung" also begins "--sondertilgung-jaehrlich".
    const std::string gesucht = std::string(option.name) + " " + std::string(option.platzhalter);
    for (const std::string_view teil : {kAufrufVorne, kAufrufHinten}) {
        for (std::size_t stelle = teil.find(gesucht); stelle != std::string_view::npos;
             stelle = teil.find(gesucht, stelle + 1)) {
            // The hit must begin a word of the synopsis, after a bracket or a blank. Otherwise the
            // search goes on one character further, as a later hit may still qualify.
            if (stelle > 0 && (teil[stelle - 1] == '[' || teil[stelle - 1] == ' ')) {
                return true;
            }
        }
    }
    return false;
}

std::string Aufruf() {
    std::string text(kAufrufVorne);
    std::string zeile;
    for (const Optionsangaben& option : AlleOptionen()) {
        // Only inputs of the field table are filled in. The other options appear in the synopsis
        // only where the fixed parts mention them, so one added to kEigene has to be written there
        // by hand.
        if (option.option != Option::Eingabe || ImAufruf(option)) {
            continue;
        }
        const std::string eintrag =
            "[" + std::string(option.name) + " " + std::string(option.platzhalter) + "]";
        // The 1 is the blank before the entry. A line of 80 bytes takes an entry of 19 (80 + 1 +
        // 19 = 100), but one of 20 starts a new line.
        if (!zeile.empty() && zeile.size() + 1 + eintrag.size() > kAufrufBreite) {
            text += zeile + '\n';
            zeile.clear();
        }
        zeile += zeile.empty() ? std::string(kAufrufEinzug) : std::string(" ");
        zeile += eintrag;
    }
    // The loop writes a line out only when the next entry does not fit, so the last one is still
    // pending here.
    if (!zeile.empty()) {
        text += zeile + '\n';
    }
    text += kAufrufHinten;
    return text;
}

constexpr std::size_t kEinzug = 6;
constexpr std::size_t kBreite = 92;

// Appends the text indented, broken at blanks so that no line is wider than
// kBreite characters (a word longer than that stands alone).
void HaengeUmbrochenAn(std::string& ziel, const std::string& text) {
    std::size_t zeile = 0;
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        // Without a further blank, find returns npos and min cuts it to the end of the text; the
        // last word is then taken whole and the loop ends.
        const std::size_t ende = std::min(text.find(' ', anfang), text.size());
        const std::string wort = text.substr(anfang, ende - anfang);
        const std::size_t breite =
            static_cast<std::size_t>(std::count_if(wort.begin(), wort.end(), [](char c) {
                // Counts characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx
                // and are left out, so "ä" with its two bytes counts as 1.
                return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
            }));
        // zeile is the column reached, indentation included, and 0 only before the first word. At
        // column 82 a word of 10 would reach 93, more than 92, and moves to the next line.
        if (zeile == 0 || zeile + 1 + breite > kBreite) {
            ziel += zeile == 0 ? "" : "\n";
            ziel += std::string(kEinzug, ' ');
            zeile = kEinzug;
        } else {
            ziel += ' ';
            ++zeile;
        }
        ziel += wort;
        zeile += breite;
        anfang = ende + 1;
    }
    ziel += '\n';
}

}  // namespace

std::string Hilfetext() {
    std::string text = Aufruf();
    text +=
        "\nPlant die Rückzahlung eines Darlehens Monat für Monat, auf den Cent genau, mit "
        "denselben\nZahlen wie das Fenster.\n\nOptionen:\n";
    for (const Optionsangaben& option : AlleOptionen()) {
        text += "  ";
        text += option.name;
        if (!option.platzhalter.empty()) {
            text += ' ';
            text += option.platzhalter;
        }
        text += '\n';
        std::string beschreibung(option.beschreibung);
        if (option.feld && Angaben(*option.feld).startwert) {
            const Feldangaben& feld = Angaben(*option.feld);
            std::string vorgabe = FeldwertAlsText(feld, *feld.startwert);
            // The start value comes with a decimal point, while the German help shows a comma.
            std::replace(vorgabe.begin(), vorgabe.end(), '.', ',');
            beschreibung += "; Vorgabe " + vorgabe;
        }
        HaengeUmbrochenAn(text, beschreibung);
        // Options without a field get no such line, so their descriptions have to state the
        // admitted values themselves.
        if (option.feld) {
            HaengeUmbrochenAn(text, "erwartet " + Erwartet(option));
        }
    }
    text += '\n';
    text += kSchluss;
    return text;
}

}  // namespace vantor::cli
