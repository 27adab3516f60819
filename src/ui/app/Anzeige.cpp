/*
 * Decides from the environment and the arguments whether a window system can be expected, and
 * guards the time in which Qt opens it. While a guard lives, its handler collects Qt's messages in
 * one global list; the destructor puts the earlier handler back and replays them to it in order.
 */
#include "ui/app/Anzeige.h"

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace {

bool Gesetzt(const char* name) {
    return !qEnvironmentVariableIsEmpty(name);
}

// Qt's words while it looks for the window system, held back: they are
// passed on once it is found, and give way to the German message otherwise.
struct Gehalten {
    QtMsgType art;
    QByteArray kategorie;
    QString text;
};
std::vector<Gehalten> gGehalten;

void Behandle(QtMsgType art, const QMessageLogContext& ort, const QString& text) {
    // _Exit runs no destructors and need not flush streams, hence the explicit flush before it.
    if (art == QtFatalMsg) {
        std::fputs(kMeldungKeineAnzeige, stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    // The category is copied, as the context's pointer need not outlive this call.
    gGehalten.push_back({art, QByteArray(ort.category), text});
}

}  // namespace

bool AnzeigeErwartet(int argc, char** argv) {
    if (Gesetzt("QT_QPA_PLATFORM")) {
        return true;
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            return true;
        }
    }
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    return Gesetzt("DISPLAY") || Gesetzt("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

AnzeigeWaechter::AnzeigeWaechter() : vorher_(qInstallMessageHandler(Behandle)) {}

AnzeigeWaechter::~AnzeigeWaechter() {
    qInstallMessageHandler(vorher_);
    std::vector<Gehalten> gehalten;
    // The swap leaves the global list empty for a later guard.
    std::swap(gehalten, gGehalten);
    for (const Gehalten& g : gehalten) {
        const QMessageLogContext ort(nullptr, 0, nullptr, g.kategorie.constData());
        if (vorher_ != nullptr) {
            vorher_(g.art, ort, g.text);
        }
    }
}
