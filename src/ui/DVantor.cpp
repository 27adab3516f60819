#include "DVantor.h"

TWnd_Vantor::TWnd_Vantor(QWidget* parent) : QWidget(parent) {}
