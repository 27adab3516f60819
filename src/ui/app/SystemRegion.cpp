/*
 * Turns a Qt locale into the month names and separators the core uses. It starts from the German
 * set and replaces a name only where the locale supplies one, while both separators come from the
 * locale.
 */
#include "ui/app/SystemRegion.h"

vantor::Regionaleinstellungen RegionAus(const QLocale& locale) {
    vantor::Regionaleinstellungen region = vantor::Regionaleinstellungen::Deutsch();
    for (int monat = 1; monat <= 12; ++monat) {
        // Qt counts months from 1, the arrays from 0: March, month 3, goes to index 2.
        const auto i = static_cast<std::size_t>(monat - 1);
        // The standalone short form: "Mär", where the date form gives "März"
        // or "Mär." with a dot.
        const QString lang = locale.monthName(monat, QLocale::LongFormat);
        const QString kurz = locale.standaloneMonthName(monat, QLocale::ShortFormat);
        if (!lang.isEmpty()) {
            region.langeMonatsnamen[i] = lang.toStdString();
        }
        if (!kurz.isEmpty()) {
            region.kurzeMonatsnamen[i] = kurz.toStdString();
        }
    }
    region.tausendertrenner = locale.groupSeparator().toStdString();
    region.dezimaltrenner = locale.decimalPoint().toStdString();
    return region;
}
