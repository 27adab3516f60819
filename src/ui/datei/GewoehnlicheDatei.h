#pragma once

#include <QString>

// Why a path is not read: a FIFO would keep the program waiting for a writer
// for ever, a device could be endless. Empty for a regular file, a link to
// one, a folder and a path that does not exist (those have answers of their
// own); otherwise a sentence "Das ist keine gewöhnliche Datei, sondern …".
QString KeineGewoehnlicheDatei(const QString& pfad);
