// Texts for files and charts are the same whatever the C locale says: a
// comma as decimal separator or one of two bytes (ps_AF writes U+066B).
#include <gtest/gtest.h>

#include <unistd.h>
#include <array>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "rechnung/Diagrammskala.h"
#include "rechnung/Felder.h"
#include "rechnung/Szenario.h"

using namespace vantor;

namespace {

// Switches the C locale for one test. A machine without the locale gets it
// compiled from the system's locale sources into the build folder, once.
class Gebietsschema {
  public:
    // glibc remembers a locale it did not find under a path, so each path is
    // tried only once the locale is there or will not come.
    explicit Gebietsschema(const std::string& name) {
        unsetenv("LOCPATH");
        if (std::setlocale(LC_ALL, (name + ".UTF-8").c_str()) != nullptr) {
            aktiv_ = true;
            return;
        }
        namespace fs = std::filesystem;
        const fs::path ordner = VANTOR_LOCALE_ORDNER;
        const fs::path ziel = ordner / (name + ".UTF-8");
        if (!fs::exists(ziel)) {
            // Side by side with other tests: each compiles into a folder of
            // its own and moves it into place whole.
            const fs::path neu = ordner / (name + ".neu-" + std::to_string(getpid()));
            std::error_code fehler;
            fs::create_directories(ordner, fehler);
            const std::string befehl =
                "localedef -c -i " + name + " -f UTF-8 '" + neu.string() + "' >/dev/null 2>&1";
            (void)std::system(befehl.c_str());
            fs::rename(neu, ziel, fehler);
            fs::remove_all(neu, fehler);
        }
        setenv("LOCPATH", ordner.c_str(), 1);
        aktiv_ = std::setlocale(LC_ALL, (name + ".UTF-8").c_str()) != nullptr;
    }
    ~Gebietsschema() {
        std::setlocale(LC_ALL, "C");
        unsetenv("LOCPATH");
    }
    Gebietsschema(const Gebietsschema&) = delete;
    Gebietsschema& operator=(const Gebietsschema&) = delete;

    bool aktiv() const { return aktiv_; }

  private:
    bool aktiv_ = false;
};

// Everything whose text the locale could change: each field's value and
// limits, and the labels of charts from 1 € to the bound on amounts.
std::string AlleTexte() {
    Eingaben e;
    e.vantorsumme = 55555.55;
    e.nominalzins = 4.1234;
    e.rueckzahlung = 1234.5;
    e.zinsbindungJahre = 10;
    e.anschlusszins = 3.75;
    e.anschlusstilgung = 2.5;
    e.sondertilgungen = {{12, 2030, 5000.01}};
    e.sondertilgungJaehrlich = JaehrlicheSondertilgung{999.99, 6};
    std::string texte = SchreibeSzenario(e);
    for (const Feldangaben& angaben : AlleFelder()) {
        texte += Erlaubt(angaben) + '\n';
    }
    for (const double maximum : {100.0, 9941300.0, 12345678.9, 9007199254740991.0}) {
        for (int k = 1; k <= diagramm::kWertlinien; ++k) {
            texte += diagramm::WertlinienText(k, maximum) + ' ';
        }
        texte += '\n';
    }
    return texte;
}

}  // namespace

TEST(Gebietsschema, TexteWieImCLocale) {
    const std::string imC = AlleTexte();
    ASSERT_NE(imC.find("\"summe\": \"55555.55\""), std::string::npos) << imC;
    ASSERT_NE(imC.find("\"zins\": \"4.1234\""), std::string::npos) << imC;
    ASSERT_NE(imC.find("9941 19883 29824 39765 49707 59648 69589 79530 89472 99413"),
              std::string::npos)
        << imC;
    for (const std::string name : {"de_DE", "ps_AF"}) {
        const Gebietsschema gebietsschema(name);
        if (!gebietsschema.aktiv()) {
            GTEST_SKIP() << name << " lässt sich hier nicht erzeugen (localedef, Paket locales)";
        }
        // The locale is in effect: printf would write its separator.
        char probe[16];
        std::snprintf(probe, sizeof probe, "%.1f", 0.5);
        ASSERT_NE(std::string(probe), "0.5") << name;

        EXPECT_EQ(AlleTexte(), imC) << name;
        const Szenarioergebnis gelesen = LeseSzenario(SchreibeSzenario(Eingaben{}), Eingaben{});
        EXPECT_TRUE(gelesen) << name << ": " << gelesen.Grund();
    }
}
