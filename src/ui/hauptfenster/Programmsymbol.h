#pragma once

#include <QIcon>
#include <QPixmap>

// The program's symbol from the compiled-in PNGs, in 16, 32, 48 or 256
// pixels. Read as the PNGs they are: an image of unnamed format has Qt load
// every image plugin to ask which one reads it, a tenth of the start's time.
QPixmap Programmsymbol(int groesse);
// The sizes of the windows' title bars and task lists.
QIcon ProgrammsymbolInAllenGroessen();
