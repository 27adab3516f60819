#pragma once

#include <QWidget>

class TWnd_Vantor : public QWidget {
    Q_OBJECT
public:
    explicit TWnd_Vantor(QWidget* parent = nullptr);
};
