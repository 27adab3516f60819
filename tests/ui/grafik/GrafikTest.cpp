#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <vector>

#include "../hilfen/Beispielplaene.h"
#include "../hilfen/GuiTestfall.h"
#include "rechnung/Diagrammskala.h"
#include "ui/datei/Dateiwahl.h"
#include "ui/grafik/DGrafik.h"
#include "ui/grafik/Diagramm.h"

using vantor::TZeile;
using vantor::TZeilenliste;
using vantor::testhilfen::Monat;
using vantor::testhilfen::Plan1200;
using vantor::testhilfen::Plan130;
using vantor::testhilfen::Salden;

namespace {

const char* const kNamen[] = {"Saldo", "Rueckzahlungssumme", "Zinssumme", "Zinsen"};

constexpr QRgb kWeiss = 0xffffffff;
constexpr QRgb kSchwarz = 0xff000000;
constexpr QRgb kRot = 0xffff0000;

QImage Bild(QWidget* flaeche) {
    QImage bild(flaeche->size(), QImage::Format_RGB32);
    bild.fill(Qt::magenta);
    flaeche->render(&bild);
    return bild;
}

// The image a label should leave: its text on the button face.
QImage Beschriftung(const QWidget* flaeche, const QString& text) {
    const QFontMetrics metrik(flaeche->font());
    QImage bild(metrik.horizontalAdvance(text), metrik.height(), QImage::Format_RGB32);
    bild.fill(flaeche->palette().color(QPalette::Button));
    QPainter painter(&bild);
    painter.setFont(flaeche->font());
    painter.setPen(Qt::black);
    painter.drawText(bild.rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
    return bild;
}

bool EnthaeltBild(const QImage& bild, QPoint ecke, const QImage& teil) {
    return bild.copy(QRect(ecke, teil.size())) == teil;
}

// x of every pixel of the given colour in row y, from x0 on.
std::vector<int> Spalten(const QImage& bild, int y, QRgb farbe, int x0 = 0) {
    std::vector<int> spalten;
    for (int x = x0; x < bild.width(); ++x) {
        if (bild.pixel(x, y) == farbe) {
            spalten.push_back(x);
        }
    }
    return spalten;
}

// Where a value stands in an area of the given height.
int WertY(int hoehe, std::int64_t wert, double maximum) {
    namespace dg = vantor::diagramm;
    return dg::WertY(hoehe - 24, wert, dg::CentProPixel(maximum, dg::Plothoehe(hoehe)));
}

// The red pixels the bars should leave: each bar drawn stroke by stroke, up,
// across and down, every stroke without its end point.
QImage Balkenstriche(QSize groesse, const TZeilenliste& zeilen, int nummer) {
    const vantor::Reihe reihe = vantor::kReihen[static_cast<std::size_t>(nummer - 1)].reihe;
    namespace dg = vantor::diagramm;
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(Qt::white);
    const auto strich = [&bild](QPoint a, QPoint b) {
        const QPoint schritt((b.x() > a.x()) - (b.x() < a.x()), (b.y() > a.y()) - (b.y() < a.y()));
        for (QPoint p = a; p != b; p += schritt) {
            if (bild.rect().contains(p)) {
                bild.setPixel(p, kRot);
            }
        }
    };
    const int y0 = groesse.height() - 24;
    const double c =
        dg::CentProPixel(dg::Maximalwert(zeilen, reihe), dg::Plothoehe(groesse.height()));
    for (int i = 0; i < zeilen.Count(); ++i) {
        const int x = 48 + 4 * i;
        const int y = dg::WertY(y0, vantor::Wert(zeilen[i], reihe), c);
        strich(QPoint(x, y0), QPoint(x, y));
        strich(QPoint(x, y), QPoint(x + 4, y));
        strich(QPoint(x + 4, y), QPoint(x + 4, y0));
    }
    return bild;
}

}  // namespace

class GrafikTest : public vantor::testhilfen::GuiTestfall {
    Q_OBJECT

  private:
    std::unique_ptr<DGrafik> dialog;
    TZeilenliste zeilen;

    void Oeffne(TZeilenliste liste) {
        dialog.reset();
        zeilen = std::move(liste);
        dialog = std::make_unique<DGrafik>(nullptr);
        dialog->SetzeZeilenliste(&zeilen);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    }

    QTabWidget* Register() const { return dialog->findChild<QTabWidget*>("PC_Grafiken"); }
    QWidget* Flaeche(int reihe) const {
        return dialog->findChild<QWidget*>(QStringLiteral("PB_") + kNamen[reihe - 1]);
    }
    QScrollArea* Scrollbox(int reihe) const {
        return dialog->findChild<QScrollArea*>(QStringLiteral("SBX_") + kNamen[reihe - 1]);
    }
    // Whether the current page shows the whole height of its area above its
    // scroll bar, with no vertical one and only a few pixels to spare.
    bool GanzeHoeheSichtbar() const {
        const QScrollArea* box = Scrollbox(Register()->currentIndex() + 1);
        const int frei = box->viewport()->height() - box->widget()->height();
        return !box->verticalScrollBar()->isVisible() && frei >= 0 && frei <= 4;
    }

    void NachJedemTest() override {
        dialog.reset();
        AktuelleDateiwahl() = [](QWidget*, const QString&, const QString&, const QString&) {
            return QString();
        };
    }

  private slots:
    void FensterUndSeiten() {
        Oeffne(Plan130());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Vantor - Grafik"));
        QCOMPARE(dialog->size(), QSize(793, 596));
        QCOMPARE(dialog->minimumSize(), QSize(256, 256));
        QVERIFY(dialog->isModal());
        QVERIFY(dialog->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!dialog->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));

        const QRect bildschirm = dialog->screen()->availableGeometry();
        QVERIFY((dialog->geometry().center() - bildschirm.center()).manhattanLength() <= 2);

        QTabWidget* register_ = Register();
        QVERIFY(register_ != nullptr);
        QCOMPARE(register_->count(), 4);
        QCOMPARE(register_->currentIndex(), 0);
        const QString titel[] = {"Saldo", "Rückzahlungssumme", "Zinssumme", "Zinsen"};
        for (int reihe = 1; reihe <= 4; ++reihe) {
            QCOMPARE(register_->tabText(reihe - 1), titel[reihe - 1]);
            QCOMPARE(register_->widget(reihe - 1)->objectName(),
                     QStringLiteral("TS_") + kNamen[reihe - 1]);
            QVERIFY(Scrollbox(reihe) != nullptr);
            QCOMPARE(Scrollbox(reihe)->widget(), Flaeche(reihe));
        }
    }

    void ModalUeberExec() {
        TZeilenliste liste = Plan130();
        DGrafik grafik(nullptr);
        grafik.SetzeZeilenliste(&liste);
        bool warModal = false;
        QTimer::singleShot(0, &grafik, [&] {
            warModal = QApplication::activeModalWidget() == &grafik;
            grafik.reject();
        });
        grafik.exec();
        QVERIFY(warModal);
    }

    void Breite_data() {
        QTest::addColumn<int>("monate");
        QTest::addColumn<int>("breite");
        QTest::addColumn<bool>("gescrollt");
        QTest::newRow("130 Monate") << 130 << 588 << false;
        QTest::newRow("1200 Monate") << 1200 << 4868 << true;
    }
    void Breite() {
        QFETCH(int, monate);
        QFETCH(int, breite);
        QFETCH(bool, gescrollt);
        Oeffne(monate == 130 ? Plan130() : Plan1200());
        QCOMPARE(zeilen.Count(), monate);
        for (int reihe = 1; reihe <= 4; ++reihe) {
            QCOMPARE(Flaeche(reihe)->width(), breite);
        }
        QScrollBar* balken = Scrollbox(1)->horizontalScrollBar();
        QCOMPARE(balken->maximum() > 0, gescrollt);
        QCOMPARE(Scrollbox(1)->verticalScrollBar()->maximum(), 0);
    }

    // The area leaves room for a horizontal scroll bar whether one shows or
    // not: a long plan's chart fills the view above its bar, with no vertical
    // one, and a short plan's chart is just as high.
    void HoeheMitUndOhneScrollbalken() {
        Oeffne(Plan1200());
        QVERIFY(Scrollbox(1)->horizontalScrollBar()->isVisible());
        QVERIFY(GanzeHoeheSichtbar());
        const int hoehe = Flaeche(1)->height();

        Oeffne(Plan130());
        QVERIFY(!Scrollbox(1)->horizontalScrollBar()->isVisible());
        QCOMPARE(Flaeche(1)->height(), hoehe);
    }

    // One month: the area grows to show its month label whole.
    void EinMonatMitGanzerBeschriftung() {
        TZeilenliste liste;
        liste.Add(Monat(9, 0, 50000));
        Oeffne(std::move(liste));
        for (int reihe = 1; reihe <= 4; ++reihe) {
            QWidget* flaeche = Flaeche(reihe);
            const QImage text = Beschriftung(flaeche, "Sep 08");
            QVERIFY(50 + text.width() > 72);
            QCOMPARE(flaeche->width(), 50 + text.width());
            QVERIFY(EnthaeltBild(Bild(flaeche), QPoint(50, flaeche->height() - 20), text));
        }
    }

    // Every area, on hidden pages too, fits above the scroll bar of the page
    // being shown, also after the dialog changed its size.
    void HoeheUndSkalaNachGroessenaenderung() {
        Oeffne(Plan1200());
        QVERIFY(GanzeHoeheSichtbar());
        const int vorher = Flaeche(1)->height();
        for (int reihe = 2; reihe <= 4; ++reihe) {
            QCOMPARE(Flaeche(reihe)->height(), vorher);
        }

        dialog->resize(600, 400);
        QCoreApplication::processEvents();
        QVERIFY(GanzeHoeheSichtbar());
        const int nachher = Flaeche(1)->height();
        QVERIFY(nachher < vorher - 150);
        for (int reihe = 2; reihe <= 4; ++reihe) {
            QCOMPARE(Flaeche(reihe)->height(), nachher);
        }

        // Shown only now: its chart reaches from the top line at 10 down to
        // the baseline 24 above the bottom.
        Register()->setCurrentIndex(2);
        QCoreApplication::processEvents();
        QVERIFY(GanzeHoeheSichtbar());
        QCOMPARE(Flaeche(3)->height(), nachher);
        const QImage bild = Bild(Flaeche(3));
        const int y0 = nachher - 24;
        QCOMPARE(bild.pixel(101, y0), kSchwarz);
        QCOMPARE(bild.pixel(101, y0 + 1), kWeiss);
        QCOMPARE(bild.pixel(101, 10), kSchwarz);
        QCOMPARE(bild.pixel(101, 9), kWeiss);
        // The last bar, the series maximum, reaches the top.
        QCOMPARE(bild.pixel(48 + 4 * 1199 + 2, 10), kRot);
        QCOMPARE(bild.pixel(48 + 4 * 1199 + 2, 9), kWeiss);

        dialog->resize(793, 596);
        QCoreApplication::processEvents();
        QCOMPARE(Flaeche(1)->height(), vorher);
    }

    // Each page shows its own series: the top value line is the series
    // maximum in whole euros.
    void JedeSeiteIhreReihe_data() {
        QTest::addColumn<int>("reihe");
        QTest::addColumn<QString>("maximum");
        QTest::newRow("Saldo") << 1 << "99000";
        QTest::newRow("Rückzahlungssumme") << 2 << "128768";
        QTest::newRow("Zinssumme") << 3 << "28768";
        QTest::newRow("Zinsen") << 4 << "1225";
    }
    void JedeSeiteIhreReihe() {
        QFETCH(int, reihe);
        QFETCH(QString, maximum);
        Oeffne(Plan130());
        Register()->setCurrentIndex(reihe - 1);
        QCoreApplication::processEvents();
        QWidget* flaeche = Flaeche(reihe);
        const QImage text = Beschriftung(flaeche, maximum);
        QVERIFY(EnthaeltBild(Bild(flaeche), QPoint(44 - text.width(), 10), text));
    }

    // The context menu's "Als Bild speichern…" writes the whole chart of the
    // page shown, also the part scrolled out of view, as a PNG.
    void AlsBildSpeichern() {
        Oeffne(Plan130());
        Register()->setCurrentIndex(3);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("zinsen.png"));
        QStringList gefragt;
        AktuelleDateiwahl() = [&](QWidget*, const QString& titel, const QString&, const QString&) {
            gefragt << titel;
            return pfad;
        };
        QScrollArea* box = Scrollbox(4);
        QCOMPARE(box->contextMenuPolicy(), Qt::ActionsContextMenu);
        QCOMPARE(box->actions().size(), 1);
        QCOMPARE(box->actions().first()->text(), QStringLiteral("Als Bild speichern…"));
        box->actions().first()->trigger();

        QCOMPARE(gefragt, QStringList{QStringLiteral("Als Bild speichern")});
        const QImage bild(pfad);
        QCOMPARE(bild.convertToFormat(QImage::Format_RGB32), Bild(Flaeche(4)));
        // January 2008 credits nothing: its piece of the baseline is red.
        QCOMPARE(bild.pixelColor(49, Flaeche(4)->height() - 24), QColor(Qt::red));
    }

    void OhneZeilenlisteNichts() {
        DGrafik grafik(nullptr);
        grafik.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grafik));
        grafik.resize(500, 400);
        QCoreApplication::processEvents();
        // Nothing to size the area by; given a size, it shows only its own colour.
        QWidget* flaeche = grafik.findChild<QWidget*>("PB_Saldo");
        QVERIFY(flaeche->size().isEmpty());
        flaeche->resize(200, 100);
        const QImage bild = Bild(flaeche);
        const QRgb grund = flaeche->palette().color(QPalette::Button).rgb();
        QCOMPARE(Spalten(bild, bild.height() / 2, grund).size(),
                 static_cast<std::size_t>(bild.width()));
    }

    // Lines leave out their end point; bars are open at the bottom and share
    // their edges; a bar of no height turns its piece of the baseline red.
    void LinienUndBalken() {
        Oeffne(Salden({10000, 5000, 0}));
        QWidget* flaeche = Flaeche(1);
        const QImage bild = Bild(flaeche);
        const int y0 = flaeche->height() - 24;
        const int mitte = WertY(flaeche->height(), 5000, 10000.0);
        QVERIFY(mitte > 10 && mitte < y0);

        // Bar 1: up the left edge, across the top at 10, down the right edge.
        for (int y = 10; y <= y0; ++y) {
            QCOMPARE(bild.pixel(48, y), kRot);
        }
        QCOMPARE(bild.pixel(48, 9), kWeiss);
        QCOMPARE(Spalten(bild, 10, kRot, 46), (std::vector<int>{48, 49, 50, 51, 52}));
        // Its right edge is the left edge of bar 2 below that bar's top.
        QCOMPARE(bild.pixel(52, mitte - 1), kRot);
        // Bar 2: top at the middle, right edge down to the baseline.
        QCOMPARE(Spalten(bild, mitte, kRot, 53), (std::vector<int>{53, 54, 55, 56}));
        for (int y = mitte; y < y0; ++y) {
            QCOMPARE(bild.pixel(56, y), kRot);
        }
        // Bar 3 has no height: only its top stroke, on the baseline.
        QCOMPARE(Spalten(bild, y0, kRot, 48), (std::vector<int>{48, 52, 56, 57, 58, 59}));
        QCOMPARE(bild.pixel(60, y0 - 1), kWeiss);
        // The baseline runs from 48 to 4N + 48; its end point 4N + 49 stays white.
        QCOMPARE(bild.pixel(60, y0), kSchwarz);
        QCOMPARE(bild.pixel(61, y0), kWeiss);
        QCOMPARE(bild.pixel(47, y0), kWeiss);

        // The month line runs from the top to 3 below the baseline, the label under it.
        for (int y = 11; y <= y0 + 3; ++y) {
            QCOMPARE(bild.pixel(50, y), kSchwarz);
        }
        QCOMPARE(bild.pixel(50, 9), kWeiss);
        QVERIFY(EnthaeltBild(bild, QPoint(50, y0 + 4), Beschriftung(flaeche, "Jan 08")));

        // Value lines from 44 to 4N + 47; the label stands left of 44.
        QCOMPARE(bild.pixel(44, mitte), kSchwarz);
        QCOMPARE(bild.pixel(59, 10), kSchwarz);
        QCOMPARE(bild.pixel(60, 10), kWeiss);
        const QImage hundert = Beschriftung(flaeche, "100");
        QVERIFY(EnthaeltBild(bild, QPoint(44 - hundert.width(), 10), hundert));
        QCOMPARE(bild.pixel(43 - hundert.width(), 10), kWeiss);
    }

    void Monatslinien_data() {
        QTest::addColumn<int>("monate");
        QTest::addColumn<std::vector<int>>("linien");
        QTest::newRow("11") << 11 << std::vector<int>{50};
        QTest::newRow("12") << 12 << std::vector<int>{50};
        QTest::newRow("13") << 13 << std::vector<int>{50, 98};
        QTest::newRow("25") << 25 << std::vector<int>{50, 98, 146};
    }
    void Monatslinien() {
        QFETCH(int, monate);
        QFETCH(std::vector<int>, linien);
        // Balances below 1 €: no bar rises above the baseline.
        Oeffne(Salden(std::vector<std::int64_t>(static_cast<std::size_t>(monate), 0)));
        QWidget* flaeche = Flaeche(1);
        const QImage bild = Bild(flaeche);
        QCOMPARE(Spalten(bild, 11, kSchwarz, 45), linien);
        const int y0 = flaeche->height() - 24;
        for (std::size_t i = 0; i < linien.size(); ++i) {
            const QString text = QStringLiteral("Jan %1").arg(8 + i, 2, 10, QLatin1Char('0'));
            QVERIFY(EnthaeltBild(bild, QPoint(linien[i], y0 + 4), Beschriftung(flaeche, text)));
        }
    }

    void Wertlinien_data() {
        QTest::addColumn<std::int64_t>("maximum");
        QTest::addColumn<QStringList>("texte");
        QTest::newRow("100000 €") << std::int64_t{10000000}
                                  << QStringList{"10000", "20000", "30000", "40000", "50000",
                                                 "60000", "70000", "80000", "90000", "100000"};
        QTest::newRow("Untergrenze 100 Cent")
            << std::int64_t{99} << QStringList{"0", "0", "0", "0", "1", "1", "1", "1", "1", "1"};
    }
    void Wertlinien() {
        QFETCH(std::int64_t, maximum);
        QFETCH(QStringList, texte);
        Oeffne(Salden({maximum / 2, maximum}));
        QWidget* flaeche = Flaeche(1);
        const QImage bild = Bild(flaeche);
        namespace dg = vantor::diagramm;
        const double m = std::max(100.0, static_cast<double>(maximum));
        const int y0 = flaeche->height() - 24;
        const auto linien = dg::Wertlinien(y0, m, dg::CentProPixel(m, dg::Plothoehe(y0 + 24)));
        int vorher = y0;
        for (int k = 1; k <= 10; ++k) {
            const int y = linien[static_cast<std::size_t>(k - 1)].y;
            QVERIFY(y < vorher);
            vorher = y;
            const QImage text = Beschriftung(flaeche, texte[k - 1]);
            QVERIFY2(EnthaeltBild(bild, QPoint(44 - text.width(), y), text),
                     qPrintable(texte[k - 1]));
            QCOMPARE(bild.pixel(44, y), kSchwarz);
        }
        QCOMPARE(vorher, 10);
    }

    // Quarterly crediting: in the two months between credits the bar has no
    // height and its piece of the baseline is red.
    void ZinsenRoteGrundlinie() {
        Oeffne(Plan130());
        Register()->setCurrentIndex(3);
        QWidget* flaeche = Flaeche(4);
        const QImage bild = Bild(flaeche);
        const int y0 = flaeche->height() - 24;
        int ohneZins = 0;
        for (int i = 0; i < zeilen.Count(); ++i) {
            const int x = 48 + 4 * i;
            const bool gutgeschrieben = zeilen[i].Zinsen > 0;
            ohneZins += gutgeschrieben ? 0 : 1;
            for (int dx = 1; dx <= 3; ++dx) {
                QCOMPARE(bild.pixel(x + dx, y0), gutgeschrieben ? kSchwarz : kRot);
                QVERIFY(bild.pixel(x + dx, y0 - 1) != kRot);
            }
        }
        QCOMPARE(ohneZins, 130 - 43);
    }

    void BalkenWieEinzelneStriche_data() {
        QTest::addColumn<int>("reihe");
        QTest::addColumn<bool>("plan");
        for (int reihe = 1; reihe <= 4; ++reihe) {
            QTest::addRow("Plan, %s", kNamen[reihe - 1]) << reihe << true;
        }
        QTest::newRow("auf und ab") << 1 << false;
    }
    void BalkenWieEinzelneStriche() {
        QFETCH(int, reihe);
        QFETCH(bool, plan);
        Oeffne(plan ? Plan130()
                    : Salden({100, 10000, 50, 50, 0, 7000, 7000, 0, 0, 3000, 2999, 3001, 1}));
        Register()->setCurrentIndex(reihe - 1);
        QWidget* flaeche = Flaeche(reihe);
        const QImage bild = Bild(flaeche);
        const QImage erwartet = Balkenstriche(flaeche->size(), zeilen, reihe);
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                if ((bild.pixel(x, y) == kRot) != (erwartet.pixel(x, y) == kRot)) {
                    QFAIL(qPrintable(QStringLiteral("Pixel %1, %2").arg(x).arg(y)));
                }
            }
        }
    }

    // Where the chart's pixels can be set directly they are the ones the
    // painter leaves (here made to fill them itself by a clip around all).
    void DirektGesetztWieGemalt_data() {
        QTest::addColumn<QImage::Format>("format");
        QTest::addColumn<int>("nummer");
        QTest::newRow("RGB32, Saldo") << QImage::Format_RGB32 << 1;
        QTest::newRow("ARGB32 vormultipliziert, Zinsen")
            << QImage::Format_ARGB32_Premultiplied << 4;
    }
    void DirektGesetztWieGemalt() {
        QFETCH(QImage::Format, format);
        QFETCH(int, nummer);
        const vantor::Reihe reihe = vantor::kReihen[static_cast<std::size_t>(nummer - 1)].reihe;
        namespace dg = vantor::diagramm;
        const TZeilenliste liste = Plan130();
        const QSize groesse(dg::Flaechenbreite(liste.Count()), 300);
        const Diagramm diagramm =
            FuellendesDiagramm(liste, reihe, groesse, QColor(0xf0, 0xf0, 0xf0));
        const auto male = [&](bool beschnitten) {
            QImage bild(groesse + QSize(20, 10), format);
            bild.fill(Qt::magenta);
            QPainter painter(&bild);
            painter.translate(7, 3);
            if (beschnitten) {
                painter.setClipRect(QRect(QPoint(-7, -3), bild.size()));
            }
            ZeichneDiagramm(painter, diagramm);
            return bild;
        };
        QCOMPARE(male(false), male(true));
    }

    // A part of an area, as a scrolled view exposes it, is that part of the
    // whole chart, and nothing beside it is painted.
    void TeilWieGanz() {
        Oeffne(Plan130());
        QWidget* flaeche = Flaeche(1);
        const QImage ganz = Bild(flaeche);
        const QRect teil(90, 40, 200, 150);
        QImage stueck(flaeche->size(), QImage::Format_RGB32);
        stueck.fill(Qt::magenta);
        flaeche->render(&stueck, teil.topLeft(), QRegion(teil));
        QCOMPARE(stueck.copy(teil), ganz.copy(teil));
        const QImage leer = stueck.copy(QRect(0, 0, teil.left(), stueck.height()));
        QCOMPARE(Spalten(leer, teil.center().y(), 0xffff00ff).size(),
                 static_cast<std::size_t>(teil.left()));
    }

    void NeuZeichnenGibtDasselbeBild() {
        Oeffne(Plan130());
        for (int reihe = 1; reihe <= 4; ++reihe) {
            const QImage erstes = Bild(Flaeche(reihe));
            Flaeche(reihe)->update();
            QCoreApplication::processEvents();
            QCOMPARE(Bild(Flaeche(reihe)), erstes);
        }
    }
};

QTEST_MAIN(GrafikTest)
#include "GrafikTest.moc"
