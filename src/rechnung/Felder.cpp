/*
 * Keeps one table of rules for the numbers a user enters, and by it turns text into checked values
 * and back. Tabelle() copies the constant rows once and adds the start values; Angaben() and
 * AlleFelder() hand out references into that copy. Input goes through LeseFeldwert(), which has
 * LeseDezimalzahl() parse the text and ImBereich() test the limits, while Erlaubt() words the
 * limits for a message. Rows with an empty accessor are inputs that Benutzt() has to look up
 * itself.
 */
#include "rechnung/Felder.h"

#include "rechnung/Forward.h"

#include <array>
#include <charconv>
#include <system_error>

namespace vantor {

namespace {

// The largest amount a field admits, in euros (the bound on a plan's sums is Betrag.h's
// kHoechstbetrag).
constexpr double kGroessterEingabebetrag = 9999999999.99;
constexpr double kHoechstzins = 999.9999;

// Rows in the order the help lists their options, each with its section of
// the window. Each row ends with its accessor and an empty start value, which
// Tabelle() takes from `Eingaben`.
// clang-format off
constexpr auto kZeilen = std::to_array<Feldangaben>({
    {Feld::Vantorsumme, Feldart::Betrag, Abschnitt::Grundformular, "Vantorsumme [€]", "--summe", "summe",
     10, 2, true, 1.0, kGroessterEingabebetrag, false, Leer::Verboten, 1,
     "BETRAG", "Vantorsumme [€]", Zugriff<&Eingaben::vantorsumme>(), {}},
    {Feld::Nominalzins, Feldart::Prozent, Abschnitt::Grundformular, "Nominalzins [%]", "--zins", "zins",
     3, 4, false, 0.0, kHoechstzins, false, Leer::Verboten, 1,
     "PROZENT", "Nominalzins [%] pro Jahr", Zugriff<&Eingaben::nominalzins>(), {}},
    {Feld::Rueckzahlung, Feldart::Betrag, Abschnitt::Grundformular, "monatl. Rückzahlung [€]", "--rueckzahlung", "rueckzahlung",
     10, 2, true, 0.0, kGroessterEingabebetrag, false, Leer::Verboten, 1,
     "BETRAG", "monatliche Rückzahlung [€]", Zugriff<&Eingaben::rueckzahlung>(), {}},
    {Feld::Tilgungssatz, Feldart::Prozent, Abschnitt::Finanzierung, "Tilgungssatz [%]", "--tilgung", "tilgung",
     3, 4, false, 0.0, 100.0, true, Leer::Ungenutzt, 3,
     "PROZENT", "Tilgungssatz [%]: die Rate aus Anfangstilgung und Zins; statt --rueckzahlung",
     Zugriff<&Eingaben::tilgungssatz>(), {}},
    {Feld::Laufzeit, Feldart::Jahre, Abschnitt::Finanzierung, "Laufzeit [Jahre]", "--laufzeit", "laufzeit",
     3, 0, false, 1.0, 100.0, false, Leer::Ungenutzt, 3,
     "JAHRE", "die kleinste Rate, die das Darlehen in so vielen Jahren tilgt; statt --rueckzahlung",
     Zugriff<&Eingaben::laufzeitJahre>(), {}},
    // The year of the first month: the command line and scenarios take the
    // month with it, and the window starts with the current year.
    {Feld::AnfangsJahr, Feldart::Jahr, Abschnitt::Grundformular, "Rückzahlungsbeginn Jahr", "--beginn", "beginn",
     4, 0, false, 0.0, 9999.0, false, Leer::Verboten, 1, "", "", {}, {}},
    {Feld::Zinsbindung, Feldart::Jahre, Abschnitt::Finanzierung, "Zinsbindung [Jahre]", "--zinsbindung", "zinsbindung",
     2, 0, false, 1.0, 99.0, false, Leer::Ungenutzt, 1,
     "JAHRE", "Zinsbindung: so viele Jahre gilt --zins", Zugriff<&Eingaben::zinsbindungJahre>(), {}},
    {Feld::Anschlusszins, Feldart::Prozent, Abschnitt::Finanzierung, "Anschlusszins [%]", "--anschlusszins", "anschlusszins",
     3, 4, false, 0.0, kHoechstzins, false, Leer::Ungenutzt, 1,
     "PROZENT", "Zins nach der Zinsbindung; Vorgabe --zins", Zugriff<&Eingaben::anschlusszins>(), {}},
    {Feld::Anschlussrate, Feldart::Betrag, Abschnitt::Finanzierung, "Anschlussrate [€]", "--anschlussrate", "anschlussrate",
     10, 2, true, 0.0, kGroessterEingabebetrag, false, Leer::Ungenutzt, 1,
     "BETRAG", "monatliche Rate nach der Zinsbindung", Zugriff<&Eingaben::anschlussrate>(), {}},
    {Feld::Anschlusstilgung, Feldart::Prozent, Abschnitt::Finanzierung, "Anschlusstilgung [%]", "--anschlusstilgung",
     "anschlusstilgung", 3, 4, false, 0.0, 100.0, true, Leer::Ungenutzt, 1,
     "PROZENT", "Tilgungssatz nach der Zinsbindung, auf die Restschuld",
     Zugriff<&Eingaben::anschlusstilgung>(), {}},
    {Feld::Sondertilgung, Feldart::Betrag, Abschnitt::Finanzierung, "Betrag", "--sondertilgung", "sondertilgungen",
     10, 2, true, 0.0, kGroessterEingabebetrag, false, Leer::Ungenutzt, 1,
     "MM.JJJJ=BETRAG", "Sondertilgung in diesem Monat; wiederholbar, Beträge eines Monats zählen zusammen",
     {}, {}},
    {Feld::SondertilgungJaehrlich, Feldart::Betrag, Abschnitt::Finanzierung, "Sondertilgung p.a. [€]",
     "--sondertilgung-jaehrlich", "sondertilgung_jaehrlich", 10, 2, true, 0.0, kGroessterEingabebetrag,
     false, Leer::Ungenutzt, 1,
     "BETRAG[@MM]", "Sondertilgung jedes Jahr im Monat MM (1 bis 12, Vorgabe 12)", {}, {}},
    {Feld::Bearbeitungsentgelt, Feldart::Betrag, Abschnitt::Kosten, "Bearbeitungsentgelt [€]", "--bearbeitungsentgelt",
     "bearbeitungsentgelt", 10, 2, true, 0.0, kGroessterEingabebetrag, false, Leer::Ungenutzt, 2,
     "BETRAG", "Bearbeitungsentgelt [€], einmalig, mindert die Auszahlung",
     Zugriff<&Eingaben::bearbeitungsentgelt>(), {}},
    {Feld::Disagio, Feldart::Anteil, Abschnitt::Kosten, "Disagio [%]", "--disagio", "disagio",
     2, 2, false, 0.0, 20.0, false, Leer::Ungenutzt, 2,
     "PROZENT", "Disagio [%] der Vantorsumme, mindert die Auszahlung; Zinsen weiter auf die ganze Summe",
     Zugriff<&Eingaben::disagio>(), {}},
    {Feld::Kontofuehrung, Feldart::Betrag, Abschnitt::Kosten, "Kontoführung [€/Monat]", "--kontofuehrung",
     "kontofuehrung", 3, 2, false, 0.0, 999.99, false, Leer::Ungenutzt, 2,
     "BETRAG", "Kontoführung [€] in jedem Monat des Plans", Zugriff<&Eingaben::kontofuehrung>(), {}},
    {Feld::TilgungsfreieJahre, Feldart::Jahre, Abschnitt::Darlehen, "Tilgungsfreie Jahre", "--tilgungsfrei",
     "tilgungsfrei", 2, 0, false, 0.0, 10.0, false, Leer::Null, 2,
     "JAHRE", "tilgungsfreie Jahre (0 bis 10): nur die Zinsen werden gezahlt",
     Zugriff<&Eingaben::tilgungsfreieJahre>(), {}},
    {Feld::Tilgungszuschuss, Feldart::Betrag, Abschnitt::Darlehen, "Tilgungszuschuss [€]", "--zuschuss", "zuschuss",
     10, 2, true, 0.0, kGroessterEingabebetrag, false, Leer::Ungenutzt, 2,
     "MM.JJJJ=BETRAG", "Tilgungszuschuss in diesem Monat: senkt den Saldo, ohne Zahlung des Kreditnehmers",
     {}, {}},
    // The Forward-Darlehen is one input of four: the command line and scenario
    // files read it whole (--forward-…, forward_…); these rows give the
    // window's fields their rules, the same as those readers apply.
    {Feld::ForwardZins, Feldart::Prozent, Abschnitt::Darlehen, "Forward-Zins [%]", "", "",
     3, 4, false, 0.0, kHoechstzins, false, Leer::Ungenutzt, 3, "", "", {}, {}},
    {Feld::ForwardAufschlag, Feldart::Prozent, Abschnitt::Darlehen, "Aufschlag [%-Punkte/Monat]", "", "",
     3, 4, false, 0.0, kHoechstzins, false, Leer::Ungenutzt, 3, "", "", {}, {}},
    {Feld::ForwardFrei, Feldart::Jahre, Abschnitt::Darlehen, "Aufschlagfreie Monate", "", "",
     2, 0, false, 0.0, static_cast<double>(kLaengsterVorlauf), false, Leer::Ungenutzt, 3, "", "", {}, {}},
});
// clang-format on

// The rows with the start values of the inputs that always have one.
using Zeilen = std::remove_const_t<decltype(kZeilen)>;

// Built on the first call and unchanged afterwards, so references and spans into it stay valid
// until the program ends.
const Zeilen& Tabelle() {
    static const Zeilen tabelle = [] {
        Zeilen zeilen = kZeilen;
        const Eingaben start;
        for (Feldangaben& zeile : zeilen) {
            // The year row is Leer::Verboten too but has no accessor; without the second test its
            // null pointer would be called. Rows whose input may be left out keep an empty start
            // value.
            if (zeile.leer == Leer::Verboten && zeile.zugriff.lies != nullptr) {
                zeile.startwert = zeile.zugriff.lies(start);
            }
        }
        return zeilen;
    }();
    return tabelle;
}

bool IstZiffer(char c) {
    return c >= '0' && c <= '9';
}

// wert with exactly `dezimalstellen` decimals and a '.', whatever the C
// locale says: printf would write the locale's separator, up to two bytes.
std::string MitPunkt(double wert, int dezimalstellen) {
    char puffer[400];  // every finite double fits with up to 60 decimals
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert,
                                              std::chars_format::fixed, dezimalstellen);
    if (fehler != std::errc{}) {
        return {};
    }
    // to_chars writes no terminating zero, so the end pointer has to bound the text.
    return std::string(puffer, ende);
}

// A limit as a message shows it: German decimal comma, the field's decimals.
std::string Grenze(double wert, int dezimalstellen) {
    std::string text = MitPunkt(wert, dezimalstellen);
    for (char& c : text) {
        if (c == '.') {
            c = ',';
        }
    }
    return text;
}

}  // namespace

// Searches by `feld` rather than indexing, because the rows follow the help's order, not the
// enum's: AnfangsJahr is the fourth enumerator but the sixth row. A value without a row gets the
// first row, Vantorsumme.
const Feldangaben& Angaben(Feld feld) {
    const auto& tabelle = Tabelle();
    for (const Feldangaben& angaben : tabelle) {
        if (angaben.feld == feld) {
            return angaben;
        }
    }
    return tabelle.front();
}

std::span<const Feldangaben> AlleFelder() {
    return Tabelle();
}

// The cases are the rows with an empty accessor. The code after the switch calls `lies` without
// testing it, so a new row without an accessor needs a case here, or a null pointer is called.
bool Benutzt(const Feldangaben& angaben, const Eingaben& e) {
    switch (angaben.feld) {
        case Feld::Sondertilgung:
            return !e.sondertilgungen.empty();
        case Feld::SondertilgungJaehrlich:
            return e.sondertilgungJaehrlich.has_value();
        case Feld::Tilgungszuschuss:
            return e.zuschuss.has_value();
        case Feld::ForwardZins:
        case Feld::ForwardAufschlag:
        case Feld::ForwardFrei:
            return e.forward.has_value();
        case Feld::AnfangsJahr:
            return true;
        default:
            break;
    }
    // Tilgungsfreie Jahre count from one on; zero is none.
    const std::optional<double> wert = angaben.zugriff.lies(e);
    // Only a Leer::Null row treats 0 as unused. An optional rate of 0, such as an Anschlusszins of
    // 0 %, counts as used.
    return wert && !(angaben.leer == Leer::Null && *wert == 0.0);
}

bool NutztAbschnitt(const Eingaben& e, Abschnitt abschnitt) {
    for (const Feldangaben& angaben : AlleFelder()) {
        if (angaben.abschnitt == abschnitt && Benutzt(angaben, e)) {
            return true;
        }
    }
    return false;
}

// Leaves out the tilgungsfreie Jahre, whose empty field means 0, and the rows without an accessor,
// such as Sondertilgung. Where it returns true, both `lies` and `setze` may be called.
bool IstEinfachOptional(const Feldangaben& angaben) {
    return angaben.leer == Leer::Ungenutzt && angaben.zugriff.lies != nullptr &&
           angaben.zugriff.setze != nullptr;
}

std::string Objektname(const Feldangaben& angaben) {
    std::string name = "Edt_" + std::string(angaben.schluessel);
    // With an empty key there is no letter to raise and the name stays "Edt_". Only the first
    // letter changes: "sondertilgung_jaehrlich" gives "Edt_Sondertilgung_jaehrlich".
    if (name.size() > 4 && name[4] >= 'a' && name[4] <= 'z') {
        name[4] = static_cast<char>(name[4] - 'a' + 'A');
    }
    return name;
}

// The maximum always belongs to the range; the minimum does not for Tilgungssatz and
// Anschlusstilgung, where 0 is refused and 0.0001 admitted. A NaN fails the comparisons and is
// outside.
bool ImBereich(const Feldangaben& angaben, double wert) {
    const bool untenGut =
        angaben.minimumAusgeschlossen ? wert > angaben.minimum : wert >= angaben.minimum;
    return untenGut && wert <= angaben.maximum;
}

// Only the Prozent case words an excluded minimum; a row of another kind that excludes its minimum
// would need a branch of its own.
std::string Erlaubt(const Feldangaben& angaben) {
    const int stellen = angaben.dezimalstellen;
    const std::string bis = Grenze(angaben.maximum, stellen);
    const std::string von = Grenze(angaben.minimum, stellen);
    const std::string nachkomma = " mit höchstens " + std::to_string(stellen) + " Nachkommastellen";
    switch (angaben.art) {
        case Feldart::Betrag:
            return "einen Betrag von " + von + " bis " + bis + nachkomma;
        case Feldart::Prozent:
            // Whole limits are shown without decimals: "über 0 bis 100". An upper limit of
            // 999.9999 would round to 1000 that way, so the branch for a Zinssatz takes `bis`,
            // which has the field's four decimals.
            if (angaben.minimumAusgeschlossen) {
                return "einen Prozentsatz über " + Grenze(angaben.minimum, 0) + " bis " +
                       Grenze(angaben.maximum, 0) + nachkomma;
            }
            return "einen Zinssatz von " + Grenze(angaben.minimum, 0) + " bis " + bis + nachkomma;
        case Feldart::Anteil:
            return "einen Prozentsatz von " + Grenze(angaben.minimum, 0) + " bis " + bis +
                   nachkomma;
        case Feldart::Jahre:
            return "eine ganze Zahl von Jahren von " + von + " bis " + bis;
        case Feldart::Jahr:
            return "ein Jahr von " + von + " bis " + bis;
    }
    return {};
}

// Copies the text into a buffer with '.' as separator while counting the digits on either side,
// then converts the copy. Leading zeros are admitted, and neither the number of whole digits nor
// the range is checked here: "007" is 7.
std::optional<double> LeseDezimalzahl(std::string_view text, int dezimalstellen) {
    // Every text a field admits is short; longer ones need not be converted.
    if (text.size() > 64) {
        return std::nullopt;
    }
    char normiert[72];
    std::size_t laenge = 0;
    int vorkomma = 0;
    int nachkomma = 0;
    bool trenner = false;
    // A whole number has no decimal separator: "10." is no count of years.
    for (const char c : text) {
        if (IstZiffer(c)) {
            (trenner ? nachkomma : vorkomma) += 1;
            normiert[laenge++] = c;
        } else if ((c == '.' || c == ',') && !trenner && dezimalstellen > 0) {
            // A second separator falls through to the refusal, so "1.234,56" is no number. A
            // single one is a decimal separator: "1.234" is refused with two decimals allowed and
            // read as 1.234 with four.
            trenner = true;
            if (vorkomma == 0) {
                normiert[laenge++] = '0';
            }
            normiert[laenge++] = '.';
        } else {
            return std::nullopt;
        }
    }
    // Refuses empty text and a lone separator, which have no digit; "5," has one and reads as 5
    // where decimals are allowed. Decimals are counted as typed, so "1,000" is refused with two
    // although its third is 0.
    if (vorkomma + nachkomma == 0 || nachkomma > dezimalstellen) {
        return std::nullopt;
    }
    double wert = 0.0;
    const auto [ende, fehler] = std::from_chars(normiert, normiert + laenge, wert);
    // from_chars ignores the locale, so the '.' in the copy fits everywhere. Stopping before the
    // end would mean that only part of the text was read, which is refused as well.
    if (fehler != std::errc{} || ende != normiert + laenge) {
        return std::nullopt;
    }
    return wert;
}

std::optional<double> LeseFeldwert(const Feldangaben& angaben, std::string_view text) {
    const auto wert = LeseDezimalzahl(text, angaben.dezimalstellen);
    // One empty result covers both refusals, bad form and out of range: a Laufzeit of "12,5" fails
    // in the parser, one of "101" at the limit.
    if (!wert || !ImBereich(angaben, *wert)) {
        return std::nullopt;
    }
    return wert;
}

std::string FeldwertAlsText(const Feldangaben& angaben, double wert) {
    return MitPunkt(wert, angaben.dezimalstellen);
}

}  // namespace vantor
