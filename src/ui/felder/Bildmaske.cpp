/*
 * Converts between a numeric field's double and its text under a picture mask and the region's
 * signs. FormatiereWert writes a value, PruefeEingabe judges an edit, and LeseWert reads the
 * accepted text back. An edit is split into parts by Zerlege, checked against grammar and limits,
 * and then rebuilt from its digits with fresh separators and a matching caret. The region's signs
 * are strings that may be longer than one character, so they are matched as prefixes and skipped
 * by their length.
 */
#include "ui/felder/Bildmaske.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "rechnung/Zahlformat.h"

namespace vantor::ui {

// "#,###.##" gives four whole digits, two decimals and grouping. Other characters add no position,
// and a comma counts only before the point.
Bildmaske Bildmaske::Aus(QStringView maske) {
    Bildmaske ergebnis;
    bool nachPunkt = false;
    for (const QChar c : maske) {
        if (c == u'#' || c == u'i') {
            ++(nachPunkt ? ergebnis.dezimalstellen : ergebnis.ganzstellen);
        } else if (c == u'.') {
            nachPunkt = true;
        } else if (c == u',' && !nachPunkt) {
            ergebnis.gruppiert = true;
        }
    }
    ergebnis.dezimalstellen = std::min(ergebnis.dezimalstellen, kHoechsteDezimalstellen);
    return ergebnis;
}

namespace {

// Bildmaske is an open struct that can be filled without Aus, so a negative or too large count is
// brought into range here.
int BegrenzteStellen(int dezimalstellen) {
    return std::clamp(dezimalstellen, 0, kHoechsteDezimalstellen);
}

// std::from_chars expects '.' whatever the locale. When it fails, as on a lone minus or a number
// out of range, wert keeps its 0.
double AlsDouble(std::string_view text) {
    double wert = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), wert);
    return wert;
}

QString Gruppiert(std::string_view ziffern, const QString& tausender) {
    QString text;
    text.reserve(static_cast<qsizetype>(ziffern.size() * 2));
    for (std::size_t i = 0; i < ziffern.size(); ++i) {
        // Counts from the right: 1234567 gets separators before the 2 and the 5. The test on i
        // keeps 123456 from starting with one.
        if (i > 0 && (ziffern.size() - i) % 3 == 0) {
            text += tausender;
        }
        text += QLatin1Char(ziffern[i]);
    }
    return text;
}

}  // namespace

QString FormatiereWert(double wert, const Bildmaske& maske, const Zahlzeichen& zeichen) {
    // Infinity and NaN have no digits to show, so the field stays empty.
    if (!std::isfinite(wert)) {
        return {};
    }
    const vantor::Dezimalziffern d = vantor::RundeDezimal(wert, maske.dezimalstellen);
    QString text = d.negativ ? zeichen.minus : QString();
    if (maske.gruppiert) {
        text += Gruppiert(d.ganz, zeichen.tausender);
    } else {
        text += QLatin1String(d.ganz.data(), static_cast<qsizetype>(d.ganz.size()));
    }
    // Without decimals in the mask the point is left out too.
    if (BegrenzteStellen(maske.dezimalstellen) > 0) {
        text += zeichen.dezimal;
        text += QLatin1String(d.bruch.data(), static_cast<qsizetype>(d.bruch.size()));
    }
    return text;
}

// Does not validate: what is neither sign, point nor digit is skipped, which is how separators
// vanish. German "-1.234,50" becomes "-1234.50". It relies on PruefeEingabe having written the
// region's own point, since a '.' in a German text is skipped as well.
double LeseWert(QStringView text, const Zahlzeichen& zeichen) {
    std::string zahl;
    bool ziffern = false;
    for (qsizetype i = 0; i < text.size();) {
        const QStringView rest = text.mid(i);
        if (!zeichen.minus.isEmpty() && rest.startsWith(zeichen.minus)) {
            zahl += '-';
            i += zeichen.minus.size();
        } else if (!zeichen.dezimal.isEmpty() && rest.startsWith(zeichen.dezimal)) {
            zahl += '.';
            i += zeichen.dezimal.size();
        } else {
            const QChar c = text[i];
            if (c == u'-') {
                zahl += '-';
            } else if (c >= u'0' && c <= u'9') {
                zahl += static_cast<char>(c.unicode());
                ziffern = true;
            }
            ++i;
        }
    }
    return ziffern ? AlsDouble(zahl) : 0.0;
}

namespace {

enum class Art { Minus, Ziffer, Punkt, Gruppe };

// von and bis are a half-open range in the unedited text, counted from its very start even when
// blanks were dropped, so they compare directly with the caret and the inserted range.
struct Zeichen {
    Art art;
    qsizetype von;
    qsizetype bis;
    char ziffer = 0;
};

// Whether c is read as the point although the region writes it otherwise: in
// a field without thousands separators, '.' and ',' can only mean the point,
// as they do on the command line.
bool IstFremderPunkt(QChar c, const Bildmaske& maske) {
    return !maske.gruppiert && (c == u'.' || c == u',');
}

// Splits a text into signs, digits, points and separators; nothing when it
// holds anything else. Blanks around the number (from a paste) are dropped.
std::optional<std::vector<Zeichen>> Zerlege(const QString& text, const Bildmaske& maske,
                                            const Zahlzeichen& zeichen) {
    qsizetype anfang = 0;
    qsizetype ende = text.size();
    const auto istLeer = [&zeichen](QChar c) {
        // Some regions group digits with a kind of space; such a character is left for the
        // separator test.
        return c.isSpace() && !zeichen.tausender.contains(c);
    };
    while (anfang < ende && istLeer(text[anfang])) {
        ++anfang;
    }
    while (ende > anfang && istLeer(text[ende - 1])) {
        --ende;
    }
    std::vector<Zeichen> teile;
    for (qsizetype i = anfang; i < ende;) {
        const QStringView rest = QStringView(text).mid(i, ende - i);
        const auto nimm = [&](Art art, qsizetype laenge, char ziffer = 0) {
            teile.push_back({art, i, i + laenge, ziffer});
            i += laenge;
        };
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            nimm(Art::Ziffer, 1, static_cast<char>(c.unicode()));
        } else if (!zeichen.dezimal.isEmpty() && rest.startsWith(zeichen.dezimal)) {
            nimm(Art::Punkt, zeichen.dezimal.size());
        } else if (IstFremderPunkt(c, maske)) {
            // Stands before the separator test on purpose: in a German field without grouping '.'
            // is the point, while with grouping it falls through and becomes a separator.
            nimm(Art::Punkt, 1);
        } else if (!zeichen.tausender.isEmpty() && rest.startsWith(zeichen.tausender)) {
            nimm(Art::Gruppe, zeichen.tausender.size());
        } else if (!zeichen.minus.isEmpty() && rest.startsWith(zeichen.minus)) {
            nimm(Art::Minus, zeichen.minus.size());
        } else if (c == u'-') {
            nimm(Art::Minus, 1);
        } else {
            return std::nullopt;
        }
    }
    return teile;
}

// Whether the digits stay below the largest double. A wider mask admits more,
// but the field could hold no value for them: read back, they would be 0.
bool PasstInDouble(const std::string& ganz, const std::string& bruch) {
    const std::size_t erste = ganz.find_first_not_of('0');
    // max_exponent10 is 308, and any number of up to 308 whole digits is below the largest double.
    // Only longer ones need the trial conversion; leading zeros do not count.
    if (erste == std::string::npos ||
        ganz.size() - erste <=
            static_cast<std::size_t>(std::numeric_limits<double>::max_exponent10)) {
        return true;
    }
    const std::string zahl = ganz.substr(erste) + '.' + bruch;
    double wert = 0.0;
    return std::from_chars(zahl.data(), zahl.data() + zahl.size(), wert).ec !=
           std::errc::result_out_of_range;
}

}  // namespace

std::optional<Eingabe> PruefeEingabe(const QString& text, int cursor, int eingefuegtAb,
                                     int eingefuegtBis, const Bildmaske& maske,
                                     const Zahlzeichen& zeichen) {
    const auto zerlegt = Zerlege(text, maske, zeichen);
    if (!zerlegt) {
        return std::nullopt;
    }
    const std::vector<Zeichen>& teile = *zerlegt;

    // The grammar: [minus] digits and separators [point digits].
    bool minus = false;
    bool punkt = false;
    std::string ganz;
    std::string bruch;
    std::vector<std::size_t> neueGruppen;  // digits before each typed separator
    for (std::size_t k = 0; k < teile.size(); ++k) {
        const Zeichen& z = teile[k];
        switch (z.art) {
            case Art::Minus:
                if (k != 0) {
                    return std::nullopt;
                }
                minus = true;
                break;
            case Art::Ziffer:
                (punkt ? bruch : ganz) += z.ziffer;
                break;
            case Art::Punkt:
                if (punkt || BegrenzteStellen(maske.dezimalstellen) == 0) {
                    return std::nullopt;
                }
                punkt = true;
                break;
            case Art::Gruppe:
                if (punkt || !maske.gruppiert || ganz.empty()) {
                    return std::nullopt;
                }
                // True when the separator overlaps the inserted range. After typing at 1 to 2, one
                // at 1 to 2 is new, while one at 2 to 3 only touches the range and is the field's
                // own.
                if (z.von < eingefuegtBis && z.bis > eingefuegtAb) {
                    neueGruppen.push_back(ganz.size());
                }
                break;
        }
    }
    // Fewer whole digits than none are none, as with the decimals; cast as
    // they are, they would be a limit beyond any text.
    if (ganz.size() > static_cast<std::size_t>(std::max(maske.ganzstellen, 0)) ||
        bruch.size() > static_cast<std::size_t>(BegrenzteStellen(maske.dezimalstellen)) ||
        !PasstInDouble(ganz, bruch)) {
        return std::nullopt;
    }
    // Has to wait until all whole digits are known. "1.5" has one digit after the separator and is
    // refused, "1.500" has three and passes; a separator with no digit after it is refused too.
    for (const std::size_t links : neueGruppen) {
        const std::size_t rechts = ganz.size() - links;
        if (rechts == 0 || rechts % 3 != 0) {
            return std::nullopt;
        }
    }

    // Rebuild, noting where each sign, digit and point lands, so that the
    // caret stays behind the same one.
    Eingabe ergebnis;
    // Filled in the order of the parts without separators: minus, whole digits, point, decimals.
    // The caret lookup below depends on that order.
    std::vector<int> nach;  // position after the n-th kept character
    if (minus) {
        ergebnis.text += zeichen.minus;
        nach.push_back(static_cast<int>(ergebnis.text.size()));
    }
    for (std::size_t i = 0; i < ganz.size(); ++i) {
        if (maske.gruppiert && i > 0 && (ganz.size() - i) % 3 == 0) {
            ergebnis.text += zeichen.tausender;
        }
        ergebnis.text += QLatin1Char(ganz[i]);
        nach.push_back(static_cast<int>(ergebnis.text.size()));
    }
    if (punkt) {
        ergebnis.text += zeichen.dezimal;
        nach.push_back(static_cast<int>(ergebnis.text.size()));
        ergebnis.text += QLatin1String(bruch.data(), static_cast<qsizetype>(bruch.size()));
        for (std::size_t i = 1; i <= bruch.size(); ++i) {
            nach.push_back(nach.back() + 1);
        }
    }
    // Counts the kept parts that end at or before the caret. For "1234" with the caret at 4 that
    // is four, and nach[3] is 5, behind the 4 of "1.234".
    std::size_t links = 0;
    for (const Zeichen& z : teile) {
        if (z.art != Art::Gruppe && z.bis <= cursor) {
            ++links;
        }
    }
    // With nothing kept to its left, the caret goes to the start; the check also avoids an index
    // below 0.
    ergebnis.cursor = links == 0 ? 0 : nach[links - 1];
    return ergebnis;
}

}  // namespace vantor::ui
