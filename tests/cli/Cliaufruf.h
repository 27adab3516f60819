#pragma once

// Runs the built vantor-cli through the shell as a user would, for the
// command line's tests: what it prints on each stream and its exit status.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace vantor::testhilfen {

struct Lauf {
    int exitcode = -1;
    std::string ausgabe;  // stdout
    std::string fehler;   // stderr
};

// `umleitung` goes after the arguments (">/dev/full", ">&-", "| head -c 1").
inline Lauf Starte(const std::string& argumente, const std::string& umleitung = "") {
    // One file per process: ctest runs the tests side by side.
    const std::string fehlerdatei =
        testing::TempDir() + "vantor-cli-stderr-" + std::to_string(getpid()) + ".txt";
    const std::string befehl =
        std::string(VANTOR_CLI_PFAD) + " " + argumente + " 2>" + fehlerdatei + " " + umleitung;
    Lauf lauf;
    FILE* rohr = popen(befehl.c_str(), "r");
    if (rohr == nullptr) {
        return lauf;
    }
    std::array<char, 4096> puffer{};
    std::size_t gelesen = 0;
    while ((gelesen = fread(puffer.data(), 1, puffer.size(), rohr)) > 0) {
        lauf.ausgabe.append(puffer.data(), gelesen);
    }
    const int status = pclose(rohr);
    lauf.exitcode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream datei(fehlerdatei);
    std::stringstream inhalt;
    inhalt << datei.rdbuf();
    lauf.fehler = inhalt.str();
    std::remove(fehlerdatei.c_str());
    return lauf;
}

}  // namespace vantor::testhilfen
