#include "ui/hauptfenster/Programmsymbol.h"

#include <QImageReader>

QPixmap Programmsymbol(int groesse) {
    QImageReader png(QStringLiteral(":/vantor/vantor-%1.png").arg(groesse), "PNG");
    png.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(png.read());
}

QIcon ProgrammsymbolInAllenGroessen() {
    QIcon symbol;
    for (const int groesse : {16, 32, 48, 256}) {
        symbol.addPixmap(Programmsymbol(groesse));
    }
    return symbol;
}
