// The module the main window loads for its chart windows: the Verlauf, the
// comparison, the report's Verlauf images and the Zinsrisiko's chart, with Qt Charts behind them.
#include <QObject>

#include "ui/diagrammlader/Diagrammmodul.h"
#include "ui/vergleich/DVergleich.h"
#include "ui/verlauf/DVerlauf.h"
#include "ui/verlauf/Verlaufsdiagramme.h"
#include "ui/zinsrisikodiagramm/Zinsrisikodiagramm.h"

// Implements the Diagrammmodul interface as a Qt plugin, each method passing its arguments on to
// the window, widget or free function that does the work. Q_INTERFACES lets the loader's
// qobject_cast find the interface, and the moc file is included at the end because the Q_OBJECT
// class is defined in a .cpp file.
class Diagrammplugin : public QObject, public Diagrammmodul {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VANTOR_DIAGRAMMMODUL_IID)
    Q_INTERFACES(Diagrammmodul)
  public:
    void ZeigeVerlauf(const vantor::Verlauf& verlauf, const vantor::Regionaleinstellungen& region,
                      const QString& stamm, QWidget* parent) override {
        // Can live on the stack because exec() returns only when the window is closed.
        DVerlauf fenster(verlauf, region, parent);
        fenster.SetzeDateinamen(stamm);
        fenster.exec();
    }
    QDialog* ErzeugeVergleich(Vergleichsquelle quelle, const vantor::Regionaleinstellungen& region,
                              QWidget* parent) override {
        return new DVergleich(std::move(quelle), region, parent);
    }
    QList<QImage> Verlaufsbilder(const vantor::Verlauf& verlauf,
                                 const vantor::Regionaleinstellungen& region, QSize groesse,
                                 qreal pixelverhaeltnis) override {
        // The leading :: picks the free function; without it the call would find this method and
        // recurse without end.
        return ::Verlaufsbilder(verlauf, region, groesse, pixelverhaeltnis);
    }
    QWidget* ErzeugeZinsrisikodiagramm(QWidget* parent) override {
        return new Zinsrisikodiagramm(parent);
    }
    // The cast is not checked at run time: a widget of another type would be undefined behaviour.
    void ZeigeZinsrisiko(QWidget* diagramm, const std::vector<vantor::Zinsrisikotabelle>& tabellen,
                         std::optional<vantor::Vorzeichenbetrag> tragbareRate,
                         const vantor::Regionaleinstellungen& region) override {
        // Only ever one of ours.
        static_cast<Zinsrisikodiagramm*>(diagramm)->Zeige(tabellen, tragbareRate, region);
    }
};

#include "Diagrammplugin.moc"
