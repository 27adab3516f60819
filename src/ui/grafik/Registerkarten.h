#pragma once

#include <QTabWidget>

// A tab control that reports a change of its size once its current page has
// been laid out anew, so that a handler reads the page's new size.
class Registerkarten : public QTabWidget {
    Q_OBJECT
  public:
    explicit Registerkarten(QWidget* parent = nullptr);

  signals:
    void GroesseGeaendert();

  protected:
    void resizeEvent(QResizeEvent* event) override;
};
