// The entry field's mask on any edit: whatever is typed or pasted over any
// selection of a field's text, under the program's masks or any other, with a
// German, an English or another region's signs, the mask admits exactly the
// texts its grammar allows, and what it admits it gives back as a text it
// keeps as it is, with the same digits, the caret behind the same digit, and
// a value that survives leaving the field and shows as an accepted text.
// Any value shown under any mask reads back as its rounding.
#include <fuzzer/FuzzedDataProvider.h>

#include <QLocale>
#include <QString>
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "Verlange.h"
#include "ui/felder/Bildmaske.h"
#include "ui/felder/Feldmaske.h"

using namespace vantor;
using ui::Bildmaske;
using ui::Eingabe;
using ui::Zahlzeichen;

namespace {

// Every mask the windows give a field: those of the entry fields and of the
// result fields, from their tables.
const std::vector<QString>& ProgrammMasken() {
    static const std::vector<QString> masken = [] {
        std::vector<QString> m;
        for (const Feldangaben& angaben : AlleFelder()) {
            m.push_back(ui::Feldmaske(angaben));
        }
        for (const Ergebnisangaben& angaben : AlleErgebnisse()) {
            if (QString maske = ui::Ergebnismaske(angaben.ergebnis); !maske.isEmpty()) {
                m.push_back(std::move(maske));
            }
        }
        return m;
    }();
    return masken;
}

const std::vector<Zahlzeichen>& Regionen() {
    static const std::vector<Zahlzeichen> regionen = [] {
        std::vector<Zahlzeichen> r;
        // German and English first; then a grouping apostrophe, grouping
        // blanks, a minus that is not '-', and signs of two characters.
        for (const char* name : {"de_DE", "en_US", "de_CH", "fr_FR", "sv_SE", "ar_EG", "he_IL"}) {
            r.push_back(Zahlzeichen::Aus(QLocale(QString::fromLatin1(name))));
        }
        return r;
    }();
    return regionen;
}

// What else a paste may bring: other regions' signs, blanks, a byte order
// mark, a lone surrogate, digits that are not ASCII.
const std::array<QString, 13> kFremdzeichen = {
    QString(QChar(0x00A0)), QString(QChar(0x202F)), QString(QChar(0x2212)), QString(QChar(0x2019)),
    QString(QChar(0x066B)), QString(QChar(0x066C)), QString(QChar(0x061C)), QString(QChar(0x200E)),
    QString(QChar(0xFEFF)), QString(QChar(0xD800)), QString(QChar(0x0663)), QString(QChar(0xFF11)),
    QStringLiteral("\t"),
};

// Bytes below 0x80 stand for themselves; the others for the field's own
// signs or for kFremdzeichen, so the fuzzer reaches every region's signs.
QString AlsText(const std::string& roh, const Zahlzeichen& zeichen) {
    QString text;
    for (const char c : roh) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            text += QLatin1Char(c);
        } else if (b % 16 == 0) {
            text += zeichen.dezimal;
        } else if (b % 16 == 1) {
            text += zeichen.tausender;
        } else if (b % 16 == 2) {
            text += zeichen.minus;
        } else {
            text += kFremdzeichen[b % 16 - 3];
        }
    }
    return text;
}

// A mask as the financing panel builds one from its digits.
QString GebauteMaske(int ganz, int dezimal, bool gruppiert) {
    QString maske;
    for (int i = 0; i < ganz; ++i) {
        if (gruppiert && i > 0 && (ganz - i) % 3 == 0) {
            maske += u',';
        }
        maske += u'#';
    }
    if (dezimal > 0) {
        maske += u'.' + QString(dezimal, u'#');
    }
    return maske;
}

Bildmaske LiesMaske(FuzzedDataProvider& daten, const Zahlzeichen& zeichen) {
    switch (daten.ConsumeIntegralInRange(0, 3)) {
        case 0: {
            const std::vector<QString>& masken = ProgrammMasken();
            return Bildmaske::Aus(
                masken[daten.ConsumeIntegralInRange<std::size_t>(0, masken.size() - 1)]);
        }
        case 1: {
            // Wide enough for more digits than a double holds on either side.
            const int ganz = daten.ConsumeIntegralInRange(0, 1200);
            const int dezimal = daten.ConsumeIntegralInRange(0, 1200);
            return Bildmaske::Aus(GebauteMaske(ganz, dezimal, daten.ConsumeBool()));
        }
        case 2:
            return Bildmaske::Aus(AlsText(daten.ConsumeRandomLengthString(64), zeichen));
        default: {
            Bildmaske maske;
            maske.ganzstellen = daten.ConsumeIntegral<int>();
            maske.dezimalstellen = daten.ConsumeIntegral<int>();
            maske.gruppiert = daten.ConsumeBool();
            return maske;
        }
    }
}

double LiesZahl(FuzzedDataProvider& daten) {
    if (daten.ConsumeBool()) {
        return std::bit_cast<double>(daten.ConsumeIntegral<std::uint64_t>());
    }
    // Cents of the amounts the windows hold and a little beyond.
    return static_cast<double>(
               daten.ConsumeIntegralInRange<std::int64_t>(-999999999999999, 999999999999999)) /
           100.0;
}

int Grenze(int stellen) {
    return std::clamp(stellen, 0, ui::kHoechsteDezimalstellen);
}

int Ganzstellen(const Bildmaske& maske) {
    return std::max(maske.ganzstellen, 0);
}

std::string Utf8(const QString& text) {
    return text.toStdString();
}

std::string Beschreibung(const Bildmaske& maske) {
    return "Maske " + std::to_string(maske.ganzstellen) + "." +
           std::to_string(maske.dezimalstellen) + (maske.gruppiert ? " gruppiert: " : ": ");
}

// An accepted text taken apart on its own terms: the minus in front, then
// the digits before the point and those after it.
struct Teile {
    bool minus = false;
    bool punkt = false;
    std::string ganz;
    std::string bruch;
};

std::string AsciiZiffern(QStringView text) {
    std::string ziffern;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            ziffern += static_cast<char>(c.unicode());
        }
    }
    return ziffern;
}

Teile Zerlegt(const QString& text, const Zahlzeichen& zeichen) {
    Teile teile;
    teile.minus = text.startsWith(zeichen.minus);
    const qsizetype punkt = text.indexOf(zeichen.dezimal);
    teile.punkt = punkt >= 0;
    teile.ganz = AsciiZiffern(QStringView(text).left(teile.punkt ? punkt : text.size()));
    if (teile.punkt) {
        teile.bruch = AsciiZiffern(QStringView(text).mid(punkt + zeichen.dezimal.size()));
    }
    return teile;
}

// The only text with these parts that the mask may give: separators every
// three digits counted from the point, where the mask groups, and nothing
// else. Also every place the caret may stand: after a sign, digit or point.
struct Kanon {
    QString text;
    std::vector<qsizetype> stellen;
};

Kanon Kanonisch(const Teile& teile, const Bildmaske& maske, const Zahlzeichen& zeichen) {
    Kanon k;
    k.stellen.push_back(0);
    if (teile.minus) {
        k.text += zeichen.minus;
        k.stellen.push_back(k.text.size());
    }
    const std::size_t n = teile.ganz.size();
    for (std::size_t i = 0; i < n; ++i) {
        k.text += QLatin1Char(teile.ganz[i]);
        k.stellen.push_back(k.text.size());
        const std::size_t rest = n - 1 - i;
        if (maske.gruppiert && rest > 0 && rest % 3 == 0) {
            k.text += zeichen.tausender;
        }
    }
    if (teile.punkt) {
        k.text += zeichen.dezimal;
        k.stellen.push_back(k.text.size());
        for (const char c : teile.bruch) {
            k.text += QLatin1Char(c);
            k.stellen.push_back(k.text.size());
        }
    }
    return k;
}

// The value of the parts by the C library's own reading.
double Wert(const Teile& teile) {
    if (teile.ganz.empty() && teile.bruch.empty()) {
        return 0.0;
    }
    const std::string zahl = (teile.minus ? "-" : "") + teile.ganz + "." + teile.bruch;
    return std::strtod(zahl.c_str(), nullptr);
}

bool Gleich(const Eingabe& a, const Eingabe& b) {
    return a.text == b.text && a.cursor == b.cursor;
}

// The field's own text for a value, edited no further, is accepted as it is
// whenever its whole digits fit the mask, and reads back as the rounding.
void PruefeAnzeige(const QString& text, double gerundet, const Bildmaske& maske,
                   const Zahlzeichen& zeichen) {
    const Teile teile = Zerlegt(text, zeichen);
    fuzz::Verlange(Kanonisch(teile, maske, zeichen).text == text,
                   "die Anzeige gruppiert wie die Maske", Utf8(text));
    fuzz::Verlange(!teile.ganz.empty() && (teile.ganz == "0" || teile.ganz.front() != '0'),
                   "die Anzeige hat Ganzstellen ohne führende Null", Utf8(text));
    fuzz::Verlange(teile.punkt == (Grenze(maske.dezimalstellen) > 0) &&
                       teile.bruch.size() == static_cast<std::size_t>(Grenze(maske.dezimalstellen)),
                   "die Anzeige hat genau die Dezimalen der Maske", Utf8(text));
    fuzz::Verlange(teile.minus == (gerundet < 0.0), "die Anzeige hat das Vorzeichen des Werts",
                   Utf8(text));
    fuzz::Verlange(ui::LeseWert(text, zeichen) == gerundet, "die Anzeige liest sich als ihr Wert",
                   Utf8(text));
    if (teile.ganz.size() <= static_cast<std::size_t>(Ganzstellen(maske))) {
        const int ende = static_cast<int>(text.size());
        const auto erneut = ui::PruefeEingabe(text, ende, 0, ende, maske, zeichen);
        fuzz::Verlange(erneut && Gleich(*erneut, Eingabe{text, ende}),
                       "die Anzeige wird unverändert angenommen", Utf8(text));
    }
}

// '.' and ',' in a field without thousands separators: the point, whatever
// the region writes.
bool FremderPunkt(QChar c, const Bildmaske& maske) {
    return !maske.gruppiert && (c == u'.' || c == u',');
}

bool EnthaeltPunkt(QStringView text, const Bildmaske& maske, const Zahlzeichen& zeichen) {
    return (!zeichen.dezimal.isEmpty() && text.contains(zeichen.dezimal)) ||
           std::ranges::any_of(text, [&maske](QChar c) { return FremderPunkt(c, maske); });
}

// Whether the mask must admit a text, decided here on its own: blanks
// around it aside, an optional minus, whole digits with separators between
// them, an optional point with decimals; no more digits on either side than
// the mask has, a point only where it has decimals, separators only where it
// groups, and a separator among the typed characters only where one belongs.
bool Zulaessig(const QString& text, int eingefuegtAb, int eingefuegtBis, const Bildmaske& maske,
               const Zahlzeichen& zeichen) {
    const auto leer = [&zeichen](QChar c) { return c.isSpace() && !zeichen.tausender.contains(c); };
    qsizetype anfang = 0;
    qsizetype ende = text.size();
    while (anfang < ende && leer(text[anfang])) {
        ++anfang;
    }
    while (ende > anfang && leer(text[ende - 1])) {
        --ende;
    }

    enum class Stand { Vorn, NachMinus, Ganz, Bruch };
    Stand stand = Stand::Vorn;
    std::size_t ganz = 0;
    std::size_t bruch = 0;
    std::vector<std::size_t> getippteTrenner;  // whole digits before each
    for (qsizetype i = anfang; i < ende;) {
        const QStringView rest = QStringView(text).sliced(i, ende - i);
        const auto beginntMit = [&rest](const QString& s) {
            return !s.isEmpty() && rest.startsWith(s);
        };
        if (rest.front() >= u'0' && rest.front() <= u'9') {
            ++(stand == Stand::Bruch ? bruch : ganz);
            if (stand != Stand::Bruch) {
                stand = Stand::Ganz;
            }
            ++i;
        } else if (beginntMit(zeichen.dezimal) || FremderPunkt(rest.front(), maske)) {
            if (stand == Stand::Bruch || Grenze(maske.dezimalstellen) == 0) {
                return false;
            }
            stand = Stand::Bruch;
            i += beginntMit(zeichen.dezimal) ? zeichen.dezimal.size() : 1;
        } else if (beginntMit(zeichen.tausender)) {
            if (stand != Stand::Ganz || !maske.gruppiert) {
                return false;
            }
            const qsizetype bis = i + zeichen.tausender.size();
            if (i < eingefuegtBis && bis > eingefuegtAb) {
                getippteTrenner.push_back(ganz);
            }
            i = bis;
        } else if (beginntMit(zeichen.minus) || rest.front() == u'-') {
            if (stand != Stand::Vorn) {
                return false;
            }
            stand = Stand::NachMinus;
            i += beginntMit(zeichen.minus) ? zeichen.minus.size() : 1;
        } else {
            return false;
        }
    }
    if (ganz > static_cast<std::size_t>(Ganzstellen(maske)) ||
        bruch > static_cast<std::size_t>(Grenze(maske.dezimalstellen))) {
        return false;
    }
    for (const std::size_t davor : getippteTrenner) {
        if (ganz == davor || (ganz - davor) % 3 != 0) {
            return false;
        }
    }
    // A value beyond the largest double the field could not hold.
    const std::string ziffern = AsciiZiffern(QStringView(text).sliced(anfang, ende - anfang));
    const std::string zahl = ziffern.substr(0, ganz) + "." + ziffern.substr(ganz);
    return ziffern.empty() || std::isfinite(std::strtod(zahl.c_str(), nullptr));
}

void PruefeAngenommen(const QString& text, int cursor, const Eingabe& ergebnis,
                      const Bildmaske& maske, const Zahlzeichen& zeichen) {
    const std::string zusatz = Beschreibung(maske) + Utf8(text) + "\n-> " + Utf8(ergebnis.text);
    const Teile teile = Zerlegt(ergebnis.text, zeichen);
    fuzz::Verlange(teile.ganz.size() <= static_cast<std::size_t>(Ganzstellen(maske)),
                   "nicht mehr Ganzstellen als die Maske", zusatz);
    fuzz::Verlange(teile.bruch.size() <= static_cast<std::size_t>(Grenze(maske.dezimalstellen)),
                   "nicht mehr Dezimalen als die Maske", zusatz);
    const Kanon kanon = Kanonisch(teile, maske, zeichen);
    fuzz::Verlange(kanon.text == ergebnis.text, "nur Vorzeichen, Ziffern, Punkt und Gruppen",
                   zusatz);
    fuzz::Verlange(AsciiZiffern(text) == teile.ganz + teile.bruch, "dieselben Ziffern", zusatz);
    fuzz::Verlange(teile.punkt == EnthaeltPunkt(text, maske, zeichen), "der Punkt bleibt", zusatz);

    fuzz::Verlange(ergebnis.cursor >= 0 && ergebnis.cursor <= ergebnis.text.size(),
                   "der Cursor steht im Text", zusatz);
    fuzz::Verlange(std::ranges::find(kanon.stellen, ergebnis.cursor) != kanon.stellen.end(),
                   "der Cursor steht hinter einem Zeichen, das kein Trenner ist", zusatz);
    const qsizetype vorher = std::clamp<qsizetype>(cursor, 0, text.size());
    const QStringView links = QStringView(text).left(vorher);
    const QStringView linksDanach = QStringView(ergebnis.text).left(ergebnis.cursor);
    fuzz::Verlange(AsciiZiffern(links).size() == AsciiZiffern(linksDanach).size(),
                   "der Cursor bleibt hinter derselben Ziffer", zusatz);
    if (teile.punkt) {
        fuzz::Verlange(
            EnthaeltPunkt(links, maske, zeichen) == linksDanach.contains(zeichen.dezimal),
            "der Cursor bleibt auf seiner Seite des Punkts", zusatz);
    }

    // What the field keeps is what it shows; typing nothing more, or all of
    // it again, changes nothing.
    for (const int bis : {0, static_cast<int>(ergebnis.text.size())}) {
        const auto erneut =
            ui::PruefeEingabe(ergebnis.text, ergebnis.cursor, 0, bis, maske, zeichen);
        fuzz::Verlange(erneut && Gleich(*erneut, ergebnis), "das Ergebnis bleibt, wie es ist",
                       zusatz);
    }

    // The value the field computes with.
    const double wert = ui::LeseWert(ergebnis.text, zeichen);
    fuzz::Verlange(wert == Wert(teile), "der Text liest sich als seine Zahl", zusatz);
    fuzz::Verlange(std::isfinite(wert), "ein angenommener Text hat einen endlichen Wert", zusatz);
    fuzz::Verlange(vantor::RundeAufStellen(wert, maske.dezimalstellen) == wert,
                   "das Verlassen des Felds ändert den Wert nicht", zusatz);
    PruefeAnzeige(ui::FormatiereWert(wert, maske, zeichen), wert, maske, zeichen);
}

void PruefeRunden(double wert, int stellen, const Bildmaske& maske, const Zahlzeichen& zeichen) {
    const double gerundet = vantor::RundeAufStellen(wert, maske.dezimalstellen);
    const QString text = ui::FormatiereWert(wert, maske, zeichen);
    fuzz::Verlange(
        vantor::RundeAufStellen(wert, stellen) == vantor::RundeAufStellen(wert, Grenze(stellen)) ||
            std::isnan(wert),
        "Stellen außerhalb des Bereichs zählen wie seine Grenze");
    if (!std::isfinite(wert)) {
        fuzz::Verlange(text.isEmpty(), "kein Text für einen unendlichen Wert", Utf8(text));
        return;
    }
    fuzz::Verlange(std::isfinite(gerundet), "ein endlicher Wert bleibt beim Runden endlich");
    fuzz::Verlange(vantor::RundeAufStellen(gerundet, maske.dezimalstellen) == gerundet,
                   "ein gerundeter Wert bleibt beim Runden, wie er ist", Utf8(text));
    // Half a unit of the last decimal away at most, and the double's own
    // half unit for the decimal that does not fit it exactly.
    const long double abstand = std::fabs(static_cast<long double>(gerundet) - wert);
    const long double erlaubt =
        0.5L * std::pow(10.0L, -Grenze(maske.dezimalstellen)) +
        static_cast<long double>(
            std::nextafter(std::fabs(gerundet), std::numeric_limits<double>::infinity()) -
            std::fabs(gerundet));
    fuzz::Verlange(abstand <= erlaubt, "gerundet auf die Stellen der Maske", Utf8(text));
    PruefeAnzeige(text, gerundet, maske, zeichen);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    FuzzedDataProvider eingabe(daten, groesse);
    const std::vector<Zahlzeichen>& regionen = Regionen();
    const Zahlzeichen& zeichen =
        regionen[eingabe.ConsumeIntegralInRange<std::size_t>(0, regionen.size() - 1)];
    const Bildmaske maske = LiesMaske(eingabe, zeichen);

    // The text before the edit: what the field showed for a value, or any.
    QString vorher;
    if (eingabe.ConsumeBool()) {
        vorher = ui::FormatiereWert(LiesZahl(eingabe), maske, zeichen);
    } else {
        vorher = AlsText(eingabe.ConsumeRandomLengthString(256), zeichen);
    }

    // Typing or pasting over a selection (a deletion pastes nothing).
    const auto ab = eingabe.ConsumeIntegralInRange<qsizetype>(0, vorher.size());
    const auto bis = eingabe.ConsumeIntegralInRange<qsizetype>(ab, vorher.size());
    const QString neu = AlsText(eingabe.ConsumeRandomLengthString(256), zeichen);
    const QString text = vorher.left(ab) + neu + vorher.mid(bis);
    int eingefuegtAb = static_cast<int>(ab);
    int eingefuegtBis = static_cast<int>(ab + neu.size());
    int cursor = eingefuegtBis;
    if (eingabe.ConsumeBool()) {
        // Whatever a caller passes, the mask stays within its text.
        cursor = eingabe.ConsumeIntegral<int>();
        eingefuegtAb = eingabe.ConsumeIntegral<int>();
        eingefuegtBis = eingabe.ConsumeIntegral<int>();
    }
    const auto ergebnis =
        ui::PruefeEingabe(text, cursor, eingefuegtAb, eingefuegtBis, maske, zeichen);
    fuzz::Verlange(
        ergebnis.has_value() == Zulaessig(text, eingefuegtAb, eingefuegtBis, maske, zeichen),
        ergebnis ? "nur Zulässiges wird angenommen" : "Zulässiges wird angenommen",
        Beschreibung(maske) + Utf8(text));
    if (ergebnis) {
        PruefeAngenommen(text, cursor, *ergebnis, maske, zeichen);
    }

    PruefeRunden(LiesZahl(eingabe), eingabe.ConsumeIntegral<int>(), maske, zeichen);
    return 0;
}
