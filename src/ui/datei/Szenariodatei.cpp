/*
 * Reads scenario files into loans and turns loans into bytes, translating between Qt's types and
 * the standard ones the vantor functions take. Both readers follow the same path: LeseBytes
 * refuses the file or returns its content, Text lends that to the parser as a view, and a refusal
 * by the parser is converted to a QString. Writing goes no further than the bytes; putting them
 * into a file is left to the caller.
 */
#include "ui/datei/Szenariodatei.h"

#include <QFile>
#include <QFileInfo>
#include <string_view>
#include <utility>

#include "rechnung/Szenario.h"
#include "ui/datei/GewoehnlicheDatei.h"

namespace {

// The file's bytes, or why they cannot be a scenario.
using Dateibytes = vantor::Ausgang<QByteArray, QString>;

Dateibytes LeseBytes(const QString& pfad) {
    // The usual reasons in German words; the system's own text, which
    // follows the system's language, for the rest.
    const QFileInfo angaben(pfad);
    if (!angaben.exists()) {
        return Dateibytes::Abgelehnt(QStringLiteral("Die Datei gibt es nicht."));
    }
    if (angaben.isDir()) {
        return Dateibytes::Abgelehnt(QStringLiteral("Das ist ein Ordner, keine Datei."));
    }
    // Has to come before open(), which would block on a FIFO that has no writer.
    if (QString ungewoehnlich = KeineGewoehnlicheDatei(pfad); !ungewoehnlich.isEmpty()) {
        return Dateibytes::Abgelehnt(std::move(ungewoehnlich));
    }
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        return Dateibytes::Abgelehnt(datei.errorString());
    }
    // One byte more than allowed tells a file at the limit from a larger one
    // without reading all of a wrongly chosen huge file.
    const QByteArray inhalt = datei.read(static_cast<qint64>(vantor::kGroessteSzenariodatei) + 1);
    // Checked after reading because a failed read can leave an empty or short array, which would
    // otherwise reach the parser as if it were the whole file.
    if (datei.error() != QFileDevice::NoError) {
        return Dateibytes::Abgelehnt(datei.errorString());
    }
    if (static_cast<std::size_t>(inhalt.size()) > vantor::kGroessteSzenariodatei) {
        return Dateibytes::Abgelehnt(
            QStringLiteral("Die Datei ist größer als 1 MiB und damit kein Szenario."));
    }
    return inhalt;
}

// A view, not a copy, so `inhalt` must outlive it. Both readers keep the bytes in a local while
// the parser runs.
std::string_view Text(const QByteArray& inhalt) {
    return {inhalt.constData(), static_cast<std::size_t>(inhalt.size())};
}

}  // namespace

Finanzierungsdatei LeseFinanzierungsdatei(const QString& pfad, const vantor::Eingaben& basis) {
    const Dateibytes datei = LeseBytes(pfad);
    if (!datei) {
        return Finanzierungsdatei::Abgelehnt(datei.Grund());
    }
    vantor::Finanzierungsergebnis ergebnis = vantor::LeseFinanzierung(Text(*datei), basis);
    if (!ergebnis) {
        return Finanzierungsdatei::Abgelehnt(QString::fromStdString(ergebnis.Grund()));
    }
    return std::move(*ergebnis);
}

QByteArray FinanzierungAlsDaten(const std::vector<vantor::Eingaben>& darlehen) {
    return QByteArray::fromStdString(vantor::SchreibeFinanzierung(darlehen));
}

Szenariodatei LeseSzenariodatei(const QString& pfad, const vantor::Eingaben& basis) {
    const Dateibytes datei = LeseBytes(pfad);
    if (!datei) {
        return Szenariodatei::Abgelehnt(datei.Grund());
    }
    vantor::Szenarioergebnisse ergebnis = vantor::LeseSzenarioinhalt(Text(*datei), basis);
    if (!ergebnis) {
        return Szenariodatei::Abgelehnt(QString::fromStdString(ergebnis.Grund()));
    }
    return std::move(*ergebnis);
}

QByteArray FinanzierungAlsDaten(const std::vector<vantor::Eingaben>& darlehen,
                                const vantor::Vorhaben& vorhaben) {
    return QByteArray::fromStdString(vantor::SchreibeFinanzierung(darlehen, vorhaben));
}

QString Angebotsname(const QString& pfad) {
    QString name = QFileInfo(pfad).fileName();
    const QString endung = QStringLiteral(".vantor");
    // The strict comparison keeps a file called just ".vantor" from ending up without a name.
    // "haus.vantor" gives "haus", while "haus.VANTOR" stays whole because endsWith minds the case.
    if (name.size() > endung.size() && name.endsWith(endung)) {
        name.chop(endung.size());
    }
    return name;
}
