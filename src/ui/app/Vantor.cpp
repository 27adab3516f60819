#include <QApplication>
#include <QDate>
#include <QLocale>

#include "ui/app/Anwendung.h"
#include "ui/app/SystemRegion.h"
#include "ui/hauptfenster/DVantor.h"

int main(int argc, char** argv) {
    QApplication anwendung(argc, argv);
    RichteAnwendungEin(anwendung);
    DVantor Wnd_Vantor(QDate::currentDate(), RegionAus(QLocale()));
    Wnd_Vantor.show();
    return QApplication::exec();
}
