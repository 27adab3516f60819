#include "ui/verlauf/Verlaufsdiagramme.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QScatterSeries>
#include <algorithm>
#include <array>
#include <cmath>

#include "rechnung/Texte.h"
#include "rechnung/Zahlformat.h"
#include "ui/verlauf/Betragsgitter.h"
#include "ui/verlauf/Jahresbalken.h"

namespace {

constexpr int kHoechstensBetragsstriche = 6;
constexpr int kHoechstensJahresbeschriftungen = 8;
constexpr std::size_t kZuschussteil = 3;  // of a year's bar

QString Text(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

double Euro(vantor::Betrag cent) {
    return static_cast<double>(cent) / 100.0;
}

QString EuroMitCent(vantor::Betrag cent, const vantor::Regionaleinstellungen& region) {
    return Text(vantor::BetragAlsText(cent, region)) + QStringLiteral(" €");
}

QString VorzeichenEuro(std::int64_t cent, const vantor::Regionaleinstellungen& region) {
    const auto betrag = static_cast<vantor::Betrag>(cent < 0 ? -cent : cent);
    return (cent < 0 ? Text(region.minuszeichen) : QString()) + EuroMitCent(betrag, region);
}

// An amount axis from `unten` (0 or below) to at least `oben`, labelled at
// round steps in whole euros.
QCategoryAxis* Betragsachse(vantor::Betrag unten, vantor::Betrag oben,
                            const vantor::Regionaleinstellungen& region) {
    auto* achse = new QCategoryAxis;
    achse->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const std::vector<vantor::Betrag> hoch =
        vantor::Achsenteilung(std::max<vantor::Betrag>(oben, 100), kHoechstensBetragsstriche);
    const vantor::Betrag schritt = hoch.size() > 1 ? hoch[1] : 100;
    vantor::Betrag tief = 0;
    while (tief < unten) {
        tief += schritt;
    }
    for (vantor::Betrag w = tief; w > 0; w -= schritt) {
        achse->append(Text(region.minuszeichen) + Text(vantor::EuroText(w, region)), -Euro(w));
    }
    for (const vantor::Betrag w : hoch) {
        achse->append(Text(vantor::EuroText(w, region)), Euro(w));
    }
    achse->setStartValue(-Euro(tief));
    achse->setRange(-Euro(tief), Euro(hoch.back()));
    // The level lines come from a Betragsgitter, the zero line among them.
    achse->setGridLineVisible(false);
    achse->setLineVisible(false);
    return achse;
}

// Years every 1, 2, 5, 10, 20 or 50 years, so that at most eight labels show.
int Jahresschritt(int jahre) {
    for (const int schritt : {1, 2, 5, 10, 20, 50}) {
        if ((jahre + schritt - 1) / schritt <= kHoechstensJahresbeschriftungen) {
            return schritt;
        }
    }
    return 100;
}

QString Monatsname(const vantor::Verlauf& verlauf, int monat,
                   const vantor::Regionaleinstellungen& region) {
    const vantor::Kalendermonat k = vantor::MonatDesVerlaufs(verlauf, monat);
    std::string text;
    vantor::HaengeKalendermonatAn(text, k.jahr, k.monat, vantor::Monatsform::Lang, region);
    return Text(text);
}

void Verstecke(QChart* diagramm, QAbstractSeries* reihe) {
    for (QLegendMarker* marke : diagramm->legend()->markers(reihe)) {
        marke->setVisible(false);
    }
}

void Gestalte(QChart* diagramm, const QString& titel) {
    diagramm->setTitle(titel);
    diagramm->legend()->setVisible(true);
    diagramm->legend()->setAlignment(Qt::AlignBottom);
    diagramm->setAnimationOptions(QChart::NoAnimation);
    diagramm->setBackgroundRoundness(0);
    diagramm->setBackgroundVisible(false);
    diagramm->setMargins(QMargins(6, 6, 12, 6));
}

}  // namespace

QChart* RestschuldDiagramm(const vantor::Verlauf& verlauf,
                           const vantor::Regionaleinstellungen& region) {
    auto* diagramm = new QChart;
    Gestalte(diagramm, QStringLiteral("Restschuld"));
    const int n = verlauf.monate;

    // Time: month m of the time line at x = m; the years labelled at their
    // first month.
    auto* zeit = new QCategoryAxis;
    zeit->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const int ersterJahr = verlauf.anfangsJahr;
    const int letzterJahr = vantor::MonatDesVerlaufs(verlauf, n).jahr;
    const int schritt = Jahresschritt(letzterJahr - ersterJahr + 1);
    for (int jahr = ersterJahr + 1; jahr <= letzterJahr; ++jahr) {
        if (jahr % schritt == 0) {
            const int monat = (jahr - ersterJahr) * 12 - (verlauf.anfangsMonat - 1);
            zeit->append(QString::number(jahr), monat);
        }
    }
    zeit->setStartValue(0);
    zeit->setRange(0, std::max(1, n));
    // The amounts' lines are what the eye follows; upright ones every few
    // years would only cross the curve.
    zeit->setGridLineVisible(false);
    zeit->setLineVisible(false);  // the Betragsgitter's zero line stands there
    diagramm->addAxis(zeit, Qt::AlignBottom);
    QCategoryAxis* betrag = Betragsachse(0, verlauf.hoechsteRestschuld, region);
    diagramm->addAxis(betrag, Qt::AlignLeft);
    new Betragsgitter(diagramm, *betrag);

    // One line for one loan; for several, each loan an area on top of those before it.
    std::vector<vantor::Betrag> unten(static_cast<std::size_t>(n) + 1, 0);
    vantor::Verlauf zeitachse;  // what a month's name needs, without the series
    zeitachse.anfangsJahr = verlauf.anfangsJahr;
    zeitachse.anfangsMonat = verlauf.anfangsMonat;
    zeitachse.monate = verlauf.monate;
    // A thousandth of the axis is below a pixel of any window's chart; the
    // hover reads the exact figures from the plan, not from the line.
    const vantor::Betrag toleranz = verlauf.hoechsteRestschuld / 1000;
    QLineSeries* vorige = nullptr;
    // Each Zinsbindung's end, marked on its own loan's band: the stack's top
    // there is the whole's debt, which the label's figure is not.
    struct Ende {
        const vantor::Verlaufsreihe* reihe;
        vantor::Zinsbindungsende ende;
        vantor::Betrag darunter;  // the bands of the loans below
    };
    std::vector<Ende> endenDerReihen;
    const bool gestapelt = verlauf.reihen.size() > 1;
    for (const vantor::Verlaufsreihe& reihe : verlauf.reihen) {
        for (const vantor::Zinsbindungsende& ende : reihe.zinsbindungsenden) {
            endenDerReihen.push_back({&reihe, ende, unten[static_cast<std::size_t>(ende.monat)]});
        }
        auto* linie = new QLineSeries;
        for (int m = 0; m <= n; ++m) {
            unten[static_cast<std::size_t>(m)] += reihe.restschuld[static_cast<std::size_t>(m)];
        }
        QList<QPointF> punkte;
        for (const int m : vantor::Stuetzstellen(unten, toleranz)) {
            punkte.append(QPointF(m, Euro(unten[static_cast<std::size_t>(m)])));
        }
        linie->replace(punkte);
        const QString name = reihe.name.empty() ? QStringLiteral("Restschuld") : Text(reihe.name);
        QAbstractSeries* gezeigt = linie;
        if (verlauf.reihen.size() > 1) {
            auto* flaeche = new QAreaSeries(linie, vorige);
            gezeigt = flaeche;
            vorige = linie;
        } else {
            QPen stift(QColor(0x1f, 0x5f, 0xa8));
            stift.setWidth(2);
            linie->setPen(stift);
        }
        gezeigt->setName(name);
        diagramm->addSeries(gezeigt);
        gezeigt->attachAxis(zeit);
        gezeigt->attachAxis(betrag);
        // The month under the pointer becomes the chart's tool tip, which its
        // view shows and moves as for any item. Shown by hand instead, the
        // view's own tool tip handling hid it again when the pointer rested.
        const auto zeigeMonat = [diagramm, werte = reihe.restschuld, zeitachse, region, name](
                                    const QPointF& punkt, bool drin) {
            if (!drin) {
                diagramm->setToolTip(QString());
                return;
            }
            const int m = std::clamp(static_cast<int>(std::lround(punkt.x())), 0,
                                     static_cast<int>(werte.size()) - 1);
            diagramm->setToolTip(
                QStringLiteral("%1, %2: %3")
                    .arg(name, m == 0 ? QStringLiteral("Beginn") : Monatsname(zeitachse, m, region),
                         EuroMitCent(werte[static_cast<std::size_t>(m)], region)));
        };
        if (auto* flaeche = qobject_cast<QAreaSeries*>(gezeigt); flaeche != nullptr) {
            QObject::connect(flaeche, &QAreaSeries::hovered, diagramm, zeigeMonat);
        } else {
            QObject::connect(linie, &QLineSeries::hovered, diagramm, zeigeMonat);
        }
    }

    // Each Zinsbindung's end: a point on the loan's debt (in the middle of
    // its band where the loans are stacked), a dashed line down to the time
    // axis, and the loan's Restschuld, named by its loan.
    auto* enden = new QScatterSeries;
    enden->setName(QStringLiteral("Ende Zinsbindung"));
    enden->setMarkerSize(9);
    enden->setColor(QColor(0xc0, 0x30, 0x20));
    std::vector<std::pair<QPointF, QString>> beschriftungen;
    for (const auto& [reihe, ende, darunter] : endenDerReihen) {
        const vantor::Betrag eigen = reihe->restschuld[static_cast<std::size_t>(ende.monat)];
        const QPointF punkt(ende.monat,
                            Euro(darunter) + (gestapelt ? Euro(eigen) / 2 : Euro(eigen)));
        enden->append(punkt);
        auto* strich = new QLineSeries;
        QPen stift(QColor(0xc0, 0x30, 0x20));
        stift.setStyle(Qt::DashLine);
        strich->setPen(stift);
        strich->append(ende.monat, 0);
        strich->append(punkt);
        diagramm->addSeries(strich);
        strich->attachAxis(zeit);
        strich->attachAxis(betrag);
        Verstecke(diagramm, strich);
        const QString darlehen =
            gestapelt && !reihe->name.empty() ? Text(reihe->name) + QLatin1Char(' ') : QString();
        beschriftungen.emplace_back(punkt,
                                    QStringLiteral("Ende Zinsbindung %1%2: %3")
                                        .arg(darlehen, Monatsname(verlauf, ende.monat, region),
                                             EuroMitCent(ende.restschuld, region)));
    }
    if (enden->count() > 0) {
        diagramm->addSeries(enden);
        enden->attachAxis(zeit);
        enden->attachAxis(betrag);
        for (const auto& [punkt, text] : beschriftungen) {
            auto* beschriftung = new QGraphicsSimpleTextItem(text, diagramm);
            beschriftung->setZValue(10);
            // Beside the point, on the side with room, never past the plot area.
            const auto setze = [diagramm, enden, beschriftung, gestapelt, punkt = punkt] {
                const QRectF flaeche = diagramm->plotArea();
                const QPointF ort = diagramm->mapToPosition(punkt, enden);
                const QRectF rahmen = beschriftung->boundingRect();
                double x = ort.x() + 8;
                if (x + rahmen.width() > flaeche.right()) {
                    x = ort.x() - 8 - rahmen.width();
                }
                x = std::max(x, flaeche.left() + 2);
                // Level with a point inside a band, above one on a single line
                // or where no side has room for the text beside the point
                // (a narrow chart, as in the report), and below it where the
                // plot's top leaves no room above: never over the point.
                const bool daneben = x >= ort.x() + 6 || x + rahmen.width() <= ort.x() - 6;
                double y = ort.y() - rahmen.height() / 2;
                if (!daneben) {
                    // Clear of the marker's radius.
                    y = ort.y() - rahmen.height() - 7;
                    if (y < flaeche.top() + 2) {
                        y = ort.y() + 7;
                    }
                } else if (!gestapelt) {
                    y = ort.y() - rahmen.height() - 4;
                }
                y = std::clamp(y, flaeche.top() + 2, flaeche.bottom() - rahmen.height() - 2);
                beschriftung->setPos(x, y);
            };
            QObject::connect(diagramm, &QChart::plotAreaChanged, diagramm, setze);
            setze();
        }
    } else {
        delete enden;
    }
    return diagramm;
}

QChart* JahresDiagramm(const vantor::Verlauf& verlauf,
                       const vantor::Regionaleinstellungen& region) {
    auto* diagramm = new QChart;
    Gestalte(diagramm, QStringLiteral("Zinsen und Tilgung im Jahr"));
    const int n = static_cast<int>(verlauf.jahre.size());

    std::vector<Jahresbalken::Balken> balken;
    balken.reserve(verlauf.jahre.size());
    std::int64_t hoch = 0;
    std::int64_t tief = 0;
    for (const vantor::Jahresanteile& jahr : verlauf.jahre) {
        balken.push_back(vantor::Balkenteile(jahr));
        for (const vantor::Balkenteil& teil : balken.back()) {
            hoch = std::max(hoch, teil.oben);
            tief = std::min(tief, teil.unten);
        }
    }

    // The years are labelled under their bars, every one or every few so
    // that the labels do not crowd.
    const int schritt = Jahresschritt(n);
    auto* zeit = new QCategoryAxis;
    zeit->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    zeit->setGridLineVisible(false);
    zeit->setLineVisible(false);  // the Betragsgitter draws the zero line
    for (int i = 0; i < n; ++i) {
        const int jahr = verlauf.jahre[static_cast<std::size_t>(i)].jahr;
        if (jahr % schritt == 0 || schritt == 1) {
            zeit->append(QString::number(jahr), i);
        }
    }
    zeit->setStartValue(-0.5);
    zeit->setRange(-0.5, n - 0.5);
    diagramm->addAxis(zeit, Qt::AlignBottom);
    QCategoryAxis* betrag =
        Betragsachse(static_cast<vantor::Betrag>(-tief), static_cast<vantor::Betrag>(hoch), region);
    diagramm->addAxis(betrag, Qt::AlignLeft);
    new Betragsgitter(diagramm, *betrag);

    // The legend's entries: series without points in the bars' colours; the
    // grant's only where there is one.
    const Jahresbalken::Farben farben{QColor(0xe0, 0x8a, 0x1e), QColor(0x1f, 0x5f, 0xa8),
                                      QColor(0x3c, 0xa0, 0x5a), QColor(0x8e, 0x44, 0xad)};
    const std::array<QString, vantor::kBalkenteile> namen{
        QStringLiteral("Zinsen"), QStringLiteral("Tilgung"), QStringLiteral("Sondertilgung"),
        QStringLiteral("Zuschuss")};
    const bool mitZuschuss =
        std::any_of(verlauf.jahre.begin(), verlauf.jahre.end(),
                    [](const vantor::Jahresanteile& jahr) { return jahr.zuschuss > 0; });
    for (std::size_t t = 0; t < farben.size(); ++t) {
        if (t == kZuschussteil && !mitZuschuss) {
            continue;
        }
        auto* eintrag = new QAreaSeries(new QLineSeries);
        eintrag->setName(namen[t]);
        eintrag->setColor(farben[t]);
        eintrag->setPen(Qt::NoPen);
        diagramm->addSeries(eintrag);
        eintrag->attachAxis(zeit);
        eintrag->attachAxis(betrag);
    }

    const QRectF werte(QPointF(zeit->min(), betrag->min()), QPointF(zeit->max(), betrag->max()));
    new Jahresbalken(
        diagramm, std::move(balken), farben, werte, [jahre = verlauf.jahre, region](int i) {
            const vantor::Jahresanteile& j = jahre[static_cast<std::size_t>(i)];
            QString hinweis =
                QStringLiteral("%1\nZinsen: %2\nTilgung: %3\nSondertilgung: %4")
                    .arg(QString::number(j.jahr), EuroMitCent(j.zinsen, region),
                         VorzeichenEuro(j.tilgung, region), EuroMitCent(j.sondertilgung, region));
            if (j.zuschuss > 0) {
                hinweis += QStringLiteral("\nZuschuss: %1").arg(EuroMitCent(j.zuschuss, region));
            }
            return hinweis;
        });
    return diagramm;
}

QList<QImage> Verlaufsbilder(const vantor::Verlauf& verlauf,
                             const vantor::Regionaleinstellungen& region, QSize groesse,
                             qreal pixelverhaeltnis) {
    QList<QImage> bilder;
    if (verlauf.monate == 0) {
        return bilder;
    }
    for (QChart* diagramm :
         {RestschuldDiagramm(verlauf, region), JahresDiagramm(verlauf, region)}) {
        QGraphicsScene szene;  // owns the chart
        szene.addItem(diagramm);
        const QRectF rahmen(QPointF(0, 0), groesse);
        diagramm->setGeometry(rahmen);
        szene.setSceneRect(rahmen);
        QImage bild(groesse * pixelverhaeltnis, QImage::Format_RGB32);
        bild.setDevicePixelRatio(pixelverhaeltnis);
        bild.fill(Qt::white);
        QPainter painter(&bild);
        painter.setRenderHint(QPainter::Antialiasing);
        szene.render(&painter, rahmen, rahmen);
        bilder.append(bild);
    }
    return bilder;
}
