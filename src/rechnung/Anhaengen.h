#pragma once

#include <cstddef>
#include <string>

namespace vantor {

// Appends to ziel what `schreibe` writes into room for `platz` more
// characters: `schreibe` gets the start of the room and returns the end of
// what it wrote. The writers of the program's texts work on raw buffers, so
// a row can be written in one go; this lets them append to a string as well.
template <typename Schreiber>
void HaengeGeschriebenAn(std::string& ziel, std::size_t platz, Schreiber&& schreibe) {
    const std::size_t alt = ziel.size();
    ziel.resize(alt + platz);
    char* const anfang = ziel.data();
    const char* const ende = schreibe(anfang + alt);
    ziel.resize(static_cast<std::size_t>(ende - anfang));
}

}  // namespace vantor
