#pragma once

#include <QWidget>

// A drawing area whose owner paints it: every paint event is handed on as
// Paint(this), so that one handler serves several areas.
class TZeichenflaeche : public QWidget {
    Q_OBJECT
  public:
    explicit TZeichenflaeche(QWidget* parent = nullptr);

  signals:
    void Paint(TZeichenflaeche* sender);

  protected:
    void paintEvent(QPaintEvent* event) override;
};
