#include "ui/datei/Szenariodatei.h"

#include <QFile>
#include <QFileInfo>
#include <string_view>
#include <utility>

#include "rechnung/Szenario.h"
#include "ui/datei/GewoehnlicheDatei.h"

namespace {

// The file's bytes, or why they cannot be a scenario.
struct Dateibytes {
    std::optional<QByteArray> inhalt;
    QString meldung;
};

Dateibytes LeseBytes(const QString& pfad) {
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
    return {inhalt, QString()};
}

std::string_view Text(const QByteArray& inhalt) {
    return {inhalt.constData(), static_cast<std::size_t>(inhalt.size())};
}

}  // namespace

Szenariodatei LeseSzenariodatei(const QString& pfad, const vantor::Eingaben& basis) {
    const Dateibytes datei = LeseBytes(pfad);
    if (!datei.inhalt) {
        return {std::nullopt, datei.meldung};
    }
    const vantor::Szenarioergebnis ergebnis = vantor::LeseSzenario(Text(*datei.inhalt), basis);
    return {ergebnis.eingaben, QString::fromStdString(ergebnis.meldung)};
}

Finanzierungsdatei LeseFinanzierungsdatei(const QString& pfad, const vantor::Eingaben& basis) {
    const Dateibytes datei = LeseBytes(pfad);
    if (!datei.inhalt) {
        return {std::nullopt, datei.meldung};
    }
    const vantor::Finanzierungsergebnis ergebnis =
        vantor::LeseFinanzierung(Text(*datei.inhalt), basis);
    return {ergebnis.darlehen, QString::fromStdString(ergebnis.meldung)};
}

QByteArray SzenarioAlsDaten(const vantor::Eingaben& eingaben) {
    return QByteArray::fromStdString(vantor::SchreibeSzenario(eingaben));
}

QByteArray FinanzierungAlsDaten(const std::vector<vantor::Eingaben>& darlehen) {
    return QByteArray::fromStdString(vantor::SchreibeFinanzierung(darlehen));
}
