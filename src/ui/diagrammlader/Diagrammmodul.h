#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QtPlugin>
#include <functional>
#include <optional>
#include <vector>

#include "rechnung/Ausgang.h"
#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Vergleich.h"
#include "rechnung/Verlauf.h"
#include "rechnung/Zinsrisikotabelle.h"

class QDialog;
class QWidget;

// The main window's inputs as an offer of the comparison, or why they cannot
// be one. Its name is empty while the inputs are in no file.
using Vergleichsangebot = vantor::Ausgang<vantor::Angebot, QString>;
using Vergleichsquelle = std::function<Vergleichsangebot()>;

// What the windows drawn with Qt Charts offer the rest of the program. They
// live in a module of their own, loaded when the first of them is asked for,
// so that the main window starts without Qt Charts and OpenGL.
class Diagrammmodul {
  public:
    virtual ~Diagrammmodul() = default;

    // The "Verlauf" window, modal; `stamm` names its PNG files.
    virtual void ZeigeVerlauf(const vantor::Verlauf& verlauf,
                              const vantor::Regionaleinstellungen& region, const QString& stamm,
                              QWidget* parent) = 0;
    // The comparison of offers, not yet shown.
    virtual QDialog* ErzeugeVergleich(Vergleichsquelle quelle,
                                      const vantor::Regionaleinstellungen& region,
                                      QWidget* parent) = 0;
    // The Verlauf's charts as images, for the report: laid out at `groesse`,
    // with `pixelverhaeltnis` pixels per unit of it.
    virtual QList<QImage> Verlaufsbilder(const vantor::Verlauf& verlauf,
                                         const vantor::Regionaleinstellungen& region, QSize groesse,
                                         qreal pixelverhaeltnis) = 0;
    // The Zinsrisiko's chart, empty, owned by `parent`; fed by ZeigeZinsrisiko.
    virtual QWidget* ErzeugeZinsrisikodiagramm(QWidget* parent) = 0;
    // The highest Belastung per scenario of `tabellen` into a chart made by
    // ErzeugeZinsrisikodiagramm, the tragbare Rate as a line where known.
    virtual void ZeigeZinsrisiko(QWidget* diagramm,
                                 const std::vector<vantor::Zinsrisikotabelle>& tabellen,
                                 std::optional<vantor::Vorzeichenbetrag> tragbareRate,
                                 const vantor::Regionaleinstellungen& region) = 0;
};

#define VANTOR_DIAGRAMMMODUL_IID "de.vantor.Diagrammmodul/3"
Q_DECLARE_INTERFACE(Diagrammmodul, VANTOR_DIAGRAMMMODUL_IID)
