/*
 * Sets up the application before building its window, then runs the event loop.
 */
#include <QApplication>

#include "Anwendung.h"
#include "DVantor.h"

int main(int argc, char** argv) {
    QApplication anwendung(argc, argv);
    RichteAnwendungEin(anwendung);
    TWnd_Vantor Wnd_Vantor;
    Wnd_Vantor.show();
    return QApplication::exec();
}
