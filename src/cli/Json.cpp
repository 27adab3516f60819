#include "cli/Json.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "rechnung/Zitat.h"

namespace vantor::cli {

char* SchreibeJsonText(char* ziel, std::string_view text) {
    // The texts of a plan are the program's own and go out as they are;
    // anything that needs escaping is left to the JSON library.
    const bool schlicht = std::none_of(text.begin(), text.end(),
                                       [](char zeichen) {
                                           return static_cast<unsigned char>(zeichen) < 0x20 ||
                                                  zeichen == '"' || zeichen == '\\';
                                       }) &&
                          GueltigesUtf8(text);
    if (!schlicht) {
        const std::string json =
            nlohmann::json(std::string(text))
                .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return std::copy(json.begin(), json.end(), ziel);
    }
    *ziel++ = '"';
    std::memcpy(ziel, text.data(), text.size());
    ziel += text.size();
    *ziel++ = '"';
    return ziel;
}

}  // namespace vantor::cli
