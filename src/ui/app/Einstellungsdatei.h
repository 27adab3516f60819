#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The files a QSettings with the program's names reads as soon as it is
// created: the user's own first, then those it falls back on.
QStringList Einstellungsdateien();

// The settings hold at most a scenario of 1 MiB, which their escapes can
// make twice as long; a larger file is damaged.
inline constexpr qint64 kGroessteEinstellungsdatei = 4 * 1024 * 1024;

// Why the settings are neither read nor written in this run: one of those
// files is a FIFO, a device or a socket, which would keep the window from
// ever appearing, or larger than kGroessteEinstellungsdatei, which would
// keep it waiting. Empty when all is well.
QString UnlesbareEinstellungen();
