#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

// Writes a whole file or nothing: the data goes to a temporary file beside
// the target, which replaces the target only once everything is written.
// Returns an empty string on success, otherwise the reason in words.
QString SchreibeDateiSicher(const QString& pfad, const QByteArray& daten);

// The same, telling the user in a message box why a file could not be
// written. Returns whether it was.
bool SpeichereMitMeldung(QWidget* eltern, const QString& pfad, const QByteArray& daten);
