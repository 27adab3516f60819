#include <QApplication>

#include "DVantor.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TWnd_Vantor fenster;
    fenster.show();
    return app.exec();
}
