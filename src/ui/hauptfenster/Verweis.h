#pragma once

#include <QLabel>

// A label that reads and behaves like a link: blue, underlined, a hand
// cursor, and a click signal.
class Verweis : public QLabel {
    Q_OBJECT
  public:
    Verweis(const QString& text, QWidget* parent);

  signals:
    void geklickt();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool gedrueckt_ = false;
};
