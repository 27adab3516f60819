/*
 * Picks out paths that exist but are neither a regular file nor a folder, and words the refusal by
 * the file type stat reports, without opening anything.
 */
#include "ui/datei/GewoehnlicheDatei.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

QString KeineGewoehnlicheDatei(const QString& pfad) {
    const QFileInfo angaben(pfad);
    if (!angaben.exists() || angaben.isFile() || angaben.isDir()) {
        return {};
    }
    QString art = QStringLiteral("etwas anderes");
#ifdef Q_OS_UNIX
    struct stat modus {};
    // If stat fails, the general wording chosen above stands.
    if (stat(QFile::encodeName(pfad).constData(), &modus) == 0) {
        if (S_ISFIFO(modus.st_mode)) {
            art = QStringLiteral("eine benannte Pipe (FIFO)");
        } else if (S_ISCHR(modus.st_mode) || S_ISBLK(modus.st_mode)) {
            art = QStringLiteral("ein Gerät");
        } else if (S_ISSOCK(modus.st_mode)) {
            art = QStringLiteral("ein Socket");
        }
    }
#endif
    return QStringLiteral("Das ist keine gewöhnliche Datei, sondern %1.").arg(art);
}
