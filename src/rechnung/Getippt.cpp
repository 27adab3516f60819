/*
 * Brings a number typed with a region's signs into a form LeseFeldwert reads, which then decides
 * on the value. Thousands separators are dropped only if they group the whole part correctly;
 * otherwise the text keeps them, and at most the region's own point is replaced.
 */
#include "rechnung/Getippt.h"

#include <string>

namespace vantor {

namespace {

// True for an empty text as well, so the caller checks the length itself.
bool NurZiffern(std::string_view text) {
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// Whether the separators in the whole part stand every three digits.
bool RichtigGruppiert(std::string_view ganz, std::string_view tausender) {
    std::size_t anfang = 0;
    bool erste = true;
    for (;;) {
        const std::size_t trenner = ganz.find(tausender, anfang);
        const std::string_view gruppe = ganz.substr(
            anfang, trenner == std::string_view::npos ? std::string_view::npos : trenner - anfang);
        // The first group has one to three digits, each later one exactly three: "1.234.567"
        // passes, "12.5" fails at its second group and ".500" at its empty first.
        const bool laengeGut = erste ? !gruppe.empty() && gruppe.size() <= 3 : gruppe.size() == 3;
        if (!laengeGut || !NurZiffern(gruppe)) {
            return false;
        }
        if (trenner == std::string_view::npos) {
            return true;
        }
        anfang = trenner + tausender.size();
        erste = false;
    }
}

std::string Ersetzt(std::string_view text, std::string_view alt, std::string_view neu) {
    std::string ergebnis;
    for (std::size_t i = 0; i < text.size();) {
        // An empty `alt` would match everywhere without moving `i` on, and the loop would not end.
        if (!alt.empty() && text.substr(i, alt.size()) == alt) {
            ergebnis += neu;
            i += alt.size();
        } else {
            ergebnis += text[i++];
        }
    }
    return ergebnis;
}

}  // namespace

std::optional<double> LeseGetipptenFeldwert(const Feldangaben& angaben, std::string_view text,
                                            std::string_view tausender, std::string_view dezimal) {
    const bool eigenerPunkt = !dezimal.empty() && dezimal != "." && dezimal != ",";
    // Where both signs are the same, a separator could not be told from the point, so none is
    // looked for.
    const bool trennerDa = !tausender.empty() && tausender != dezimal &&
                           text.find(tausender) != std::string_view::npos;
    if (trennerDa) {
        // Only the part before the first point is checked for groups. With German signs "1.234,5"
        // splits into "1.234" and "5" and is read as "1234.5".
        const std::size_t punkt = dezimal.empty() ? std::string_view::npos : text.find(dezimal);
        const std::string_view ganz = text.substr(0, punkt);
        if (RichtigGruppiert(ganz, tausender)) {
            std::string ohne = Ersetzt(ganz, tausender, "");
            if (punkt != std::string_view::npos) {
                ohne += '.';
                ohne += text.substr(punkt + dezimal.size());
            }
            return LeseFeldwert(angaben, ohne);
        }
    }
    if (eigenerPunkt) {
        return LeseFeldwert(angaben, Ersetzt(text, dezimal, "."));
    }
    // "12.5" in a German cell arrives here as typed, since its groups do not fit.
    return LeseFeldwert(angaben, text);
}

}  // namespace vantor
