/*
 * Maps an errno number to a short German clause that starts in lower case and has no full stop, so
 * that a caller can set it behind a colon and close the sentence itself, as SchreibeAusgabe does.
 */
#include "cli/Systemfehler.h"

#include <cerrno>

namespace vantor::cli {

std::string Systemfehler(int nummer) {
    switch (nummer) {
        case ENOENT:
            return "die Datei gibt es nicht";
        case EACCES:
        case EPERM:
            return "keine Berechtigung";
        case EISDIR:
            return "das ist ein Verzeichnis";
        case ENOTDIR:
            return "ein Teil des Pfads ist kein Verzeichnis";
        case ENAMETOOLONG:
            return "der Pfad ist zu lang";
        case ELOOP:
            return "zu viele symbolische Verknüpfungen";
        case ENOSPC:
            return "kein Platz mehr auf dem Gerät";
        case EDQUOT:
            return "das Speicherkontingent ist erschöpft";
        case EFBIG:
            return "die Datei wird zu groß";
        // SchreibeAusgabe words EBADF itself, since it knows whether the channel was closed from
        // the start, and does not ask for this text.
        case EBADF:
            return "der Kanal ist geschlossen";
        case EPIPE:
            return "der Empfänger liest nicht mehr";
        case EIO:
            return "Ein-/Ausgabefehler";
        case EROFS:
            return "das Dateisystem ist schreibgeschützt";
        case EMFILE:
        case ENFILE:
            return "zu viele offene Dateien";
        case ENOMEM:
            return "zu wenig Speicher";
        default:
            // An errno without a text of its own keeps its number: 110 gives "Systemfehler 110".
            // So does 0, which means that callers have to check for a failure first.
            return "Systemfehler " + std::to_string(nummer);
    }
}

}  // namespace vantor::cli
