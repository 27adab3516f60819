// Time to a visible window, as a program of its own that quits once its
// window has painted itself: built as start-qt (a bare Qt Widgets window, the
// yardstick) and as start-vantor (the main window, set up as the program sets
// it up). bench/startzeit starts the two alternately and compares them; each
// also runs alone under /usr/bin/time.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#ifdef VANTOR_START_FENSTER
#include <QDate>
#include <QLocale>

#include "ui/app/Anwendung.h"
#include "ui/app/SystemRegion.h"
#include "ui/hauptfenster/DVantor.h"
#endif

namespace {

// Quits once the window has been painted for the first time.
class BeimErstenBild : public QObject {
  public:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint && !fertig_) {
            fertig_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(objekt, ereignis);
    }

  private:
    bool fertig_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication anwendung(argc, argv);
#ifdef VANTOR_START_FENSTER
    RichteAnwendungEin(anwendung);
    DVantor fenster(QDate::currentDate(), RegionAus(QLocale()));
#else
    // As large as the main window with its menu bar: a larger window fills
    // more memory to paint, and that is not what is compared.
    QWidget fenster;
    fenster.resize(737, 702);
#endif
    BeimErstenBild beobachter;
    fenster.installEventFilter(&beobachter);
    fenster.show();
    return QApplication::exec();
}
