#include "cli/Standardkanaele.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <string>

#include "cli/Systemfehler.h"

namespace vantor::cli {

namespace {

// 0 when everything was written, else the errno of the failed write.
int SchreibeAlles(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t geschrieben = write(fd, text.data(), text.size());
        if (geschrieben < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        text.remove_prefix(static_cast<std::size_t>(geschrieben));
    }
    return 0;
}

// With SIGPIPE ignored by whoever started us, a reader that quit shows up as
// EPIPE; end the usual way all the same.
void EndeWieBeiSigpipe() {
    std::signal(SIGPIPE, SIG_DFL);
    sigset_t signale;
    sigemptyset(&signale);
    sigaddset(&signale, SIGPIPE);
    sigprocmask(SIG_UNBLOCK, &signale, nullptr);
    std::raise(SIGPIPE);
}

// Whether standard output was closed when the program started (and now
// points to /dev/null): EBADF then means closed, else opened for reading.
bool ausgabeGeschlossen = false;

}  // namespace

void SichereStandardkanaele() {
    for (const int kanal : {STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(kanal, F_GETFD) != -1 || errno != EBADF) {
            continue;
        }
        if (kanal == STDOUT_FILENO) {
            ausgabeGeschlossen = true;
        }
        const int ersatz = open("/dev/null", O_RDONLY);
        if (ersatz >= 0 && ersatz != kanal) {
            dup2(ersatz, kanal);
            close(ersatz);
        }
    }
}

bool SchreibeAusgabe(std::string_view text) {
    const int fehler = SchreibeAlles(STDOUT_FILENO, text);
    if (fehler == EPIPE) {
        EndeWieBeiSigpipe();
    }
    if (fehler != 0) {
        const std::string grund = fehler != EBADF ? Systemfehler(fehler)
                                  : ausgabeGeschlossen
                                      ? "die Standardausgabe ist geschlossen"
                                      : "die Standardausgabe ist nur zum Lesen geöffnet";
        SchreibeMeldung("vantor-cli: Die Ausgabe lässt sich nicht schreiben: " + grund + ".");
        return false;
    }
    return true;
}

void SchreibeMeldung(std::string_view text) {
    std::string zeile(text);
    zeile += '\n';
    SchreibeAlles(STDERR_FILENO, zeile);
}

}  // namespace vantor::cli
