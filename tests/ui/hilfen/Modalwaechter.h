#pragma once

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace vantor::testhilfen {

// Watches for modal windows nobody expected: one still open at two looks in
// a row is closed, so that the run goes on instead of hanging, and noted.
class Modalwaechter {
  public:
    Modalwaechter();

    void Starte();
    // What stayed open unexpectedly since Starte(); empty when nothing did.
    QString Stoppe();

  private:
    void Sieh();

    QTimer uhr_;
    QPointer<QWidget> zuletzt_;
    QString unerwartet_;
};

}  // namespace vantor::testhilfen
