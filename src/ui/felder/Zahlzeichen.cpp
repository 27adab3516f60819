/*
 * Takes the three signs from the locale, in member order.
 */
#include "ui/felder/Zahlzeichen.h"

namespace vantor::ui {

Zahlzeichen Zahlzeichen::Aus(const QLocale& locale) {
    return {locale.decimalPoint(), locale.groupSeparator(), locale.negativeSign()};
}

}  // namespace vantor::ui
