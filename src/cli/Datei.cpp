#include "cli/Datei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include "cli/Systemfehler.h"

namespace vantor::cli {

namespace {

class OffeneDatei {
  public:
    // Without O_NONBLOCK, opening a FIFO would wait for a writer forever.
    explicit OffeneDatei(const std::string& pfad)
        : fd_(open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}
    ~OffeneDatei() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    OffeneDatei(const OffeneDatei&) = delete;
    OffeneDatei& operator=(const OffeneDatei&) = delete;

    int fd() const { return fd_; }

  private:
    int fd_;
};

// Names what the path leads to instead of a regular file.
std::string KeineGewoehnlicheDatei(mode_t modus) {
    const char* art = "etwas anderes";
    if (S_ISFIFO(modus)) {
        art = "eine benannte Pipe (FIFO)";
    } else if (S_ISCHR(modus) || S_ISBLK(modus)) {
        art = "ein Gerät";
    } else if (S_ISSOCK(modus)) {
        art = "ein Socket";
    }
    return std::string("das ist keine gewöhnliche Datei, sondern ") + art;
}

}  // namespace

Dateiinhalt LeseDatei(const std::string& pfad) {
    // A device is not even opened: opening some of them has effects. The
    // check after opening catches a path that changed in between.
    struct stat vorher {};
    if (stat(pfad.c_str(), &vorher) == 0 && !S_ISREG(vorher.st_mode) && !S_ISDIR(vorher.st_mode)) {
        return Dateiinhalt::Abgelehnt(KeineGewoehnlicheDatei(vorher.st_mode));
    }
    const OffeneDatei datei(pfad);
    if (datei.fd() < 0) {
        return Dateiinhalt::Abgelehnt(Systemfehler(errno));
    }
    struct stat angaben {};
    if (fstat(datei.fd(), &angaben) != 0) {
        return Dateiinhalt::Abgelehnt(Systemfehler(errno));
    }
    if (S_ISDIR(angaben.st_mode)) {
        return Dateiinhalt::Abgelehnt(Systemfehler(EISDIR));
    }
    // A pipe or device could keep the program waiting or reading for ever.
    if (!S_ISREG(angaben.st_mode)) {
        return Dateiinhalt::Abgelehnt(KeineGewoehnlicheDatei(angaben.st_mode));
    }
    std::string text;
    char puffer[65536];
    for (;;) {
        const ssize_t gelesen = read(datei.fd(), puffer, sizeof puffer);
        if (gelesen < 0 && errno == EINTR) {
            continue;
        }
        if (gelesen < 0) {
            return Dateiinhalt::Abgelehnt(Systemfehler(errno));
        }
        if (gelesen == 0) {
            return text;
        }
        text.append(puffer, static_cast<std::size_t>(gelesen));
        if (text.size() > kGroessteDatei) {
            return Dateiinhalt::Abgelehnt("die Datei ist größer als 1 MiB und damit kein Szenario");
        }
    }
}

}  // namespace vantor::cli
