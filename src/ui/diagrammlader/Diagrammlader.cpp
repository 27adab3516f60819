#include "ui/diagrammlader/Diagrammlader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPluginLoader>

namespace Nachgeladen {

QStringList& Modulpfade() {
    // Installed: in the program's own folder below the library folder. In
    // the build tree, where the build put it, but only for a program that
    // itself runs from the build tree: an installed program never loads code
    // from a folder that merely happens to exist at the build's old place.
    static QStringList pfade = [] {
        const QString name = QStringLiteral(VANTOR_DIAGRAMMMODUL_NAME);
        const QString programm = QCoreApplication::applicationDirPath();
        QStringList orte{QDir::cleanPath(programm + QLatin1Char('/') +
                                         QStringLiteral(VANTOR_DIAGRAMMMODUL_RELATIV) +
                                         QLatin1Char('/') + name)};
        const QString bau = QDir::cleanPath(QStringLiteral(VANTOR_BAUBAUM));
        if (QDir::cleanPath(programm).startsWith(bau + QLatin1Char('/'))) {
            orte << QStringLiteral(VANTOR_DIAGRAMMMODUL_BAUORDNER) + QLatin1Char('/') + name;
        }
        return orte;
    }();
    return pfade;
}

Diagrammmodul* Diagramme(QWidget* parent) {
    // Loaded once and kept for the program's life: its windows' code must
    // not go away under them.
    static Diagrammmodul* geladen = nullptr;
    if (geladen != nullptr) {
        return geladen;
    }
    // A program that has the module built in (the comparison's tests, which
    // look into its window) takes that one.
    for (QObject* eingebaut : QPluginLoader::staticInstances()) {
        if ((geladen = qobject_cast<Diagrammmodul*>(eingebaut)) != nullptr) {
            return geladen;
        }
    }
    QStringList gruende;
    for (const QString& pfad : Modulpfade()) {
        if (!QFileInfo::exists(pfad)) {
            continue;
        }
        QPluginLoader lader(pfad);
        lader.setLoadHints(QLibrary::PreventUnloadHint);
        geladen = qobject_cast<Diagrammmodul*>(lader.instance());
        if (geladen != nullptr) {
            return geladen;
        }
        gruende << lader.errorString();
    }
    const QString grund =
        gruende.isEmpty() ? QStringLiteral("Die Datei wurde an keinem dieser Orte gefunden:\n%1")
                                .arg(Modulpfade().join(QLatin1Char('\n')))
                          : gruende.join(QLatin1Char('\n'));
    QMessageBox::warning(parent, QStringLiteral("Diagramme nicht verfügbar"),
                         QStringLiteral("Die Diagramme können nicht angezeigt werden, weil ihr "
                                        "Programmteil fehlt oder beschädigt ist. Bitte "
                                        "installieren Sie Vantor neu.\n\n%1")
                             .arg(grund));
    return nullptr;
}

void ZeigeVerlauf(const vantor::Verlauf& verlauf, const vantor::Regionaleinstellungen& region,
                  const QString& stamm, QWidget* parent) {
    if (Diagrammmodul* modul = Diagramme(parent)) {
        modul->ZeigeVerlauf(verlauf, region, stamm, parent);
    }
}

QDialog* Vergleichsfenster(Vergleichsquelle quelle, const vantor::Regionaleinstellungen& region,
                           QWidget* parent) {
    Diagrammmodul* modul = Diagramme(parent);
    return modul != nullptr ? modul->ErzeugeVergleich(std::move(quelle), region, parent) : nullptr;
}

QList<QImage> Verlaufsbilder(const vantor::Verlauf& verlauf,
                             const vantor::Regionaleinstellungen& region, QSize groesse,
                             qreal pixelverhaeltnis, QWidget* parent) {
    Diagrammmodul* modul = Diagramme(parent);
    return modul != nullptr ? modul->Verlaufsbilder(verlauf, region, groesse, pixelverhaeltnis)
                            : QList<QImage>{};
}

}  // namespace Nachgeladen
