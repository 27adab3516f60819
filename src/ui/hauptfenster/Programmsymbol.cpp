#include "ui/hauptfenster/Programmsymbol.h"

#include <QImageReader>

QPixmap Programmsymbol(int groesse) {
    QImageReader png(QStringLiteral(":/vantor/vantor-%1.png").arg(groesse), "PNG");
    png.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(png.read());
}

QIcon ProgrammsymbolInAllenGroessen() {
    // Title bars and task lists ask for these; launchers take the installed
    // icon, and the 256 pixels would cost the start as much as the three.
    QIcon symbol;
    for (const int groesse : {16, 32, 48}) {
        symbol.addPixmap(Programmsymbol(groesse));
    }
    return symbol;
}
