#include "cli/Argumente.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <string>

namespace vantor::cli {

namespace {

bool IstZiffer(char c) {
    return c >= '0' && c <= '9';
}

struct Zahlbereich {
    const char* option;
    int nachkommastellen;
    double von;
    double bis;
    const char* beschreibung;
};

constexpr Zahlbereich kSumme{
    "--summe", 2, 1.0, 9999999999.99,
    "einen Betrag von 1,00 bis 9999999999,99 mit höchstens 2 Nachkommastellen"};
constexpr Zahlbereich kZins{"--zins", 4, 0.0, 999.9999,
                            "einen Zinssatz von 0 bis 999,9999 mit höchstens 4 Nachkommastellen"};
constexpr Zahlbereich kRueckzahlung{
    "--rueckzahlung", 2, 0.0, 9999999999.99,
    "einen Betrag von 0,00 bis 9999999999,99 mit höchstens 2 Nachkommastellen"};

std::string Ablehnung(const char* option, const std::string& wert, const char* erlaubt) {
    return std::string("vantor-cli: ") + option + " \"" + wert + "\" ist ungültig; erlaubt ist " +
           erlaubt + ".";
}

std::optional<double> LeseImBereich(const std::string& text, const Zahlbereich& bereich,
                                    std::string& fehler) {
    const auto wert = LeseDezimalzahl(text, bereich.nachkommastellen);
    if (!wert || *wert < bereich.von || *wert > bereich.bis) {
        fehler = Ablehnung(bereich.option, text, bereich.beschreibung);
        return std::nullopt;
    }
    return wert;
}

std::optional<int> LeseGanzzahl(std::string_view text, std::size_t hoechstensZiffern) {
    if (text.empty() || text.size() > hoechstensZiffern) {
        return std::nullopt;
    }
    int wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (fehler != std::errc{} || ende != text.data() + text.size() || !IstZiffer(text.front())) {
        return std::nullopt;
    }
    return wert;
}

// "MM.JJJJ": month 1 … 12 (one or two digits), year 0 … 9999.
bool LeseBeginn(const std::string& text, Eingaben& eingaben) {
    const auto punkt = text.find('.');
    if (punkt == std::string::npos) {
        return false;
    }
    const auto monat = LeseGanzzahl(std::string_view(text).substr(0, punkt), 2);
    const auto jahr = LeseGanzzahl(std::string_view(text).substr(punkt + 1), 4);
    if (!monat || !jahr || *monat < 1 || *monat > 12) {
        return false;
    }
    eingaben.anfangsMonat = *monat;
    eingaben.anfangsJahr = *jahr;
    return true;
}

}  // namespace

std::optional<double> LeseDezimalzahl(std::string_view text, int nachkommastellen) {
    std::string normiert;
    int vorkomma = 0;
    int nachkomma = 0;
    bool trenner = false;
    for (const char c : text) {
        if (IstZiffer(c)) {
            (trenner ? nachkomma : vorkomma) += 1;
            normiert.push_back(c);
        } else if ((c == '.' || c == ',') && !trenner) {
            trenner = true;
            normiert.push_back('.');
        } else {
            return std::nullopt;
        }
    }
    if (vorkomma + nachkomma == 0 || nachkomma > nachkommastellen) {
        return std::nullopt;
    }
    if (vorkomma == 0) {
        normiert.insert(normiert.begin(), '0');
    }
    double wert = 0.0;
    const auto [ende, fehler] =
        std::from_chars(normiert.data(), normiert.data() + normiert.size(), wert);
    if (fehler != std::errc{} || ende != normiert.data() + normiert.size()) {
        return std::nullopt;
    }
    return wert;
}

Argumentergebnis LeseArgumente(int argc, const char* const* argv, int heuteMonat, int heuteJahr) {
    CLI::App app{"Plant die Rückzahlung eines Darlehens mit fester monatlicher Rate.",
                 "vantor-cli"};
    std::optional<std::string> summe, zins, wertstellung, rueckzahlung, tag, beginn, format;
    app.add_option("--summe", summe, "Vantorsumme in Euro (Vorgabe 100000)");
    app.add_option("--zins", zins, "Nominalzins in Prozent pro Jahr (Vorgabe 5)");
    app.add_option("--wertstellung", wertstellung, "Wertstellung der Zinsen: monat, quartal, jahr");
    app.add_option("--rueckzahlung", rueckzahlung, "monatliche Rückzahlung in Euro (Vorgabe 1000)");
    app.add_option("--tag", tag, "Rückzahlungstag: erster, ultimo");
    app.add_option("--beginn", beginn, "Rückzahlungsbeginn MM.JJJJ (Vorgabe: dieser Monat)");
    app.add_option("--format", format, "Ausgabe: text, csv, json");

    Argumentergebnis ergebnis;
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        ergebnis.ausgabe = app.help();
        return ergebnis;
    } catch (const CLI::ExtrasError& e) {
        ergebnis.exitcode = 2;
        ergebnis.ausgabe = "vantor-cli: unbekanntes Argument: " + std::string(e.what()) +
                           "\nErlaubt sind --summe, --zins, --wertstellung, --rueckzahlung, --tag, "
                           "--beginn, --format und --help.";
        return ergebnis;
    } catch (const CLI::ParseError& e) {
        ergebnis.exitcode = 2;
        ergebnis.ausgabe = "vantor-cli: " + std::string(e.what());
        return ergebnis;
    }

    Auftrag auftrag;
    auftrag.eingaben.anfangsMonat = heuteMonat;
    auftrag.eingaben.anfangsJahr = heuteJahr;
    std::string fehler;
    auto abbruch = [&](std::string grund) {
        ergebnis.exitcode = 2;
        ergebnis.ausgabe = std::move(grund);
        return ergebnis;
    };

    if (summe) {
        const auto wert = LeseImBereich(*summe, kSumme, fehler);
        if (!wert)
            return abbruch(fehler);
        auftrag.eingaben.vantorsumme = *wert;
    }
    if (zins) {
        const auto wert = LeseImBereich(*zins, kZins, fehler);
        if (!wert)
            return abbruch(fehler);
        auftrag.eingaben.nominalzins = *wert;
    }
    if (rueckzahlung) {
        const auto wert = LeseImBereich(*rueckzahlung, kRueckzahlung, fehler);
        if (!wert)
            return abbruch(fehler);
        auftrag.eingaben.rueckzahlung = *wert;
    }
    if (wertstellung) {
        if (*wertstellung == "monat") {
            auftrag.eingaben.wertstellung = Wertstellung::Monat;
        } else if (*wertstellung == "quartal") {
            auftrag.eingaben.wertstellung = Wertstellung::Quartal;
        } else if (*wertstellung == "jahr") {
            auftrag.eingaben.wertstellung = Wertstellung::Jahr;
        } else {
            return abbruch(Ablehnung("--wertstellung", *wertstellung, "monat, quartal oder jahr"));
        }
    }
    if (tag) {
        if (*tag == "erster") {
            auftrag.eingaben.tag = Rueckzahlungstag::ErsterDesMonats;
        } else if (*tag == "ultimo") {
            auftrag.eingaben.tag = Rueckzahlungstag::Ultimo;
        } else {
            return abbruch(Ablehnung("--tag", *tag, "erster oder ultimo"));
        }
    }
    if (beginn && !LeseBeginn(*beginn, auftrag.eingaben)) {
        return abbruch(
            Ablehnung("--beginn", *beginn,
                      "MM.JJJJ mit einem Monat von 1 bis 12 und einem Jahr von 0 bis 9999"));
    }
    if (format) {
        if (*format == "text") {
            auftrag.format = Format::Text;
        } else if (*format == "csv") {
            auftrag.format = Format::Csv;
        } else if (*format == "json") {
            auftrag.format = Format::Json;
        } else {
            return abbruch(Ablehnung("--format", *format, "text, csv oder json"));
        }
    }
    ergebnis.auftrag = auftrag;
    return ergebnis;
}

}  // namespace vantor::cli
