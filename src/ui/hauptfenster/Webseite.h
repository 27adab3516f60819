#pragma once

#include <QUrl>

// The program's web site. A reserved name until the site exists.
inline constexpr char kWebHost[] = "vantor.example";

inline QUrl Webadresse(const char* pfad) {
    return QUrl(QStringLiteral("https://%1%2").arg(QLatin1String(kWebHost), QLatin1String(pfad)));
}

inline QUrl Startseite() {
    return Webadresse("/");
}
inline QUrl Downloadseite() {
    return Webadresse("/Downloads.html");
}
