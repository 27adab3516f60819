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
    explicit OffeneDatei(const std::string& pfad) : fd_(open(pfad.c_str(), O_RDONLY | O_CLOEXEC)) {}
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

}  // namespace

Dateiinhalt LeseDatei(const std::string& pfad) {
    const OffeneDatei datei(pfad);
    if (datei.fd() < 0) {
        return {std::nullopt, Systemfehler(errno)};
    }
    struct stat angaben {};
    if (fstat(datei.fd(), &angaben) == 0 && S_ISDIR(angaben.st_mode)) {
        return {std::nullopt, Systemfehler(EISDIR)};
    }
    std::string text;
    char puffer[65536];
    for (;;) {
        const ssize_t gelesen = read(datei.fd(), puffer, sizeof puffer);
        if (gelesen < 0 && errno == EINTR) {
            continue;
        }
        if (gelesen < 0) {
            return {std::nullopt, Systemfehler(errno)};
        }
        if (gelesen == 0) {
            return {std::move(text), {}};
        }
        text.append(puffer, static_cast<std::size_t>(gelesen));
        if (text.size() > kGroessteDatei) {
            return {std::nullopt, "die Datei ist größer als 1 MiB und damit kein Szenario"};
        }
    }
}

}  // namespace vantor::cli
