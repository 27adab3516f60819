#pragma once

#include <QLocale>

#include "rechnung/Regionaleinstellungen.h"

// Month names and separators of a Qt locale, for the texts the core builds.
// Names the locale does not have are taken from the German set.
vantor::Regionaleinstellungen RegionAus(const QLocale& locale);
