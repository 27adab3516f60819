#include "ui/datei/Szenariodatei.h"

#include <QFile>
#include <QFileInfo>
#include <string_view>
#include <utility>

#include "rechnung/Szenario.h"
#include "ui/datei/GewoehnlicheDatei.h"

Szenariodatei LeseSzenariodatei(const QString& pfad, const vantor::Eingaben& basis) {
    // The usual reasons in German words; the system's own text, which
    // follows the system's language, for the rest.
    const QFileInfo angaben(pfad);
    if (!angaben.exists()) {
        return {std::nullopt, QStringLiteral("Die Datei gibt es nicht.")};
    }
    if (angaben.isDir()) {
        return {std::nullopt, QStringLiteral("Das ist ein Ordner, keine Datei.")};
    }
    if (QString ungewoehnlich = KeineGewoehnlicheDatei(pfad); !ungewoehnlich.isEmpty()) {
        return {std::nullopt, std::move(ungewoehnlich)};
    }
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        return {std::nullopt, datei.errorString()};
    }
    // One byte more than allowed tells a file at the limit from a larger one
    // without reading all of a wrongly chosen huge file.
    const QByteArray inhalt = datei.read(static_cast<qint64>(vantor::kGroessteSzenariodatei) + 1);
    if (datei.error() != QFileDevice::NoError) {
        return {std::nullopt, datei.errorString()};
    }
    if (static_cast<std::size_t>(inhalt.size()) > vantor::kGroessteSzenariodatei) {
        return {std::nullopt,
                QStringLiteral("Die Datei ist größer als 1 MiB und damit kein Szenario.")};
    }
    const vantor::Szenarioergebnis ergebnis = vantor::LeseSzenario(
        std::string_view(inhalt.constData(), static_cast<std::size_t>(inhalt.size())), basis);
    return {ergebnis.eingaben, QString::fromStdString(ergebnis.meldung)};
}

QByteArray SzenarioAlsDaten(const vantor::Eingaben& eingaben) {
    return QByteArray::fromStdString(vantor::SchreibeSzenario(eingaben));
}
