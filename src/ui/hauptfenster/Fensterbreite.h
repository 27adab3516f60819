#pragma once

#include <QObject>
#include <QPoint>
#include <functional>

class QPushButton;
class QWidget;
class Plantabelle;

// The main window's size and place. Its height and the form's area are the
// seed's; its width grows by what the schedule's columns need beyond the
// seed's table and by the financing panel while that is open, but never past
// the screen. Until told otherwise it is centred when first shown.
class Fensterbreite : public QObject {
  public:
    // The area below the menu bar, without the financing panel.
    static constexpr int kFensterBreite = 737;
    static constexpr int kFensterHoehe = 681;
    static constexpr int kTabellenbreite = 473;

    struct Teile {
        QWidget* fenster;
        QWidget* menue;   // the menu bar, along the top
        QWidget* inhalt;  // everything below it
        QWidget* panel;   // the financing panel, right of the table
        Plantabelle* tabelle;
        QPushButton* grafik;   // "Grafik anzeigen" and "Verlauf" share the
        QPushButton* verlauf;  // width below the table
    };
    Fensterbreite(Teile teile, std::function<bool()> panelOffen);

    // After a new plan or another kind of table: the columns may ask for more room.
    void PasseTabelleAn();
    // After the panel opened or closed.
    void PasseAn();
    // Where the window is put when it is first shown, instead of the centre.
    void SetzePosition(QPoint ort);

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  private:
    int Grundbreite() const;

    Teile teile_;
    std::function<bool()> panelOffen_;
    int zugabe_ = -1;  // pixels the table is wider than the seed's
    int rahmen_ = 0;   // the window frame's width the table was fitted with
    bool platziert_ = false;
};
