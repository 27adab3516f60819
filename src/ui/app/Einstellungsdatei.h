#pragma once

#include <QString>
#include <QStringList>

// The files a QSettings with the program's names reads as soon as it is
// created: the user's own first, then those it falls back on.
QStringList Einstellungsdateien();

// Why the settings are neither read nor written in this run: one of those
// files is a FIFO, a device or a socket, which would keep the window from
// ever appearing. Empty when all is well.
QString UnlesbareEinstellungen();
