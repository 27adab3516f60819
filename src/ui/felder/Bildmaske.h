#pragma once

#include <QString>
#include <QStringView>
#include <optional>

#include "rechnung/Zahlformat.h"
#include "ui/felder/Zahlzeichen.h"

namespace vantor::ui {

// What a numeric field's picture mask says: "#,###,###,###.##" has ten digit
// positions before the point, two after it, and thousands separators;
// "iiii" four positions and no point at all.
struct Bildmaske {
    int ganzstellen = 0;
    int dezimalstellen = 0;
    bool gruppiert = false;

    // Decimals beyond kHoechsteDezimalstellen are left out.
    static Bildmaske Aus(QStringView maske);
};

// The most decimals a mask has or a value is rounded to: the exact decimal
// value of a double never has more, so more would show only zeros.
inline constexpr int kHoechsteDezimalstellen = vantor::kGenauesteStellen;

// The text a field shows for wert: rounded as vantor::RundeAufStellen, every decimal
// written out, thousands separators where the mask has them. Digits beyond the
// mask's positions are shown too: a field never hides part of a value.
QString FormatiereWert(double wert, const Bildmaske& maske, const Zahlzeichen& zeichen);

// The value of a text that PruefeEingabe accepted; an empty text (or a lone
// sign or point) is 0.
double LeseWert(QStringView text, const Zahlzeichen& zeichen);

struct Eingabe {
    QString text;
    int cursor = 0;
};

// Checks an edited text against the mask and regroups its thousands
// separators, keeping the caret behind the same digit. The characters from
// eingefuegtAb to eingefuegtBis are what the user just typed or pasted: a
// thousands separator among them must stand where one belongs, so "1.5"
// typed in a German field is refused instead of becoming 15; separators
// elsewhere are the field's own and are simply moved. Returns nothing when
// the text is refused, as it is for a value beyond the largest double, which
// a mask wider than 309 whole digits would otherwise let through.
std::optional<Eingabe> PruefeEingabe(const QString& text, int cursor, int eingefuegtAb,
                                     int eingefuegtBis, const Bildmaske& maske,
                                     const Zahlzeichen& zeichen);

}  // namespace vantor::ui
