#pragma once

#include <QLocale>
#include <QString>

namespace vantor::ui {

// The characters a field shows and accepts for the point, the thousands
// separator and the minus sign: those of the field's locale.
struct Zahlzeichen {
    QString dezimal;
    QString tausender;
    QString minus;

    static Zahlzeichen Aus(const QLocale& locale);
};

}  // namespace vantor::ui
