#pragma once

namespace vantor {

// How often accrued interest is credited to the balance. The values are the
// positions of the choices in the window.
enum class Wertstellung { Monat = 0, Quartal = 1, Jahr = 2 };

// Months per crediting period: interest is credited in a calendar month whose
// number (1 … 12) this divides.
constexpr int Wertstellungsmonate(Wertstellung w) {
    switch (w) {
        case Wertstellung::Monat:
            return 1;
        case Wertstellung::Quartal:
            return 3;
        case Wertstellung::Jahr:
            return 12;
    }
    return 1;
}

}  // namespace vantor
