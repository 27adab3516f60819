#pragma once

#include <QMessageBox>

// "Über Vantor…": the program's name and version, what it does, who makes it.
class UeberVantor : public QMessageBox {
    Q_OBJECT
  public:
    explicit UeberVantor(QWidget* parent);
};
