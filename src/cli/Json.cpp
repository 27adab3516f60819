#include "cli/Json.h"

namespace vantor::cli {

char* SchreibeJsonText(char* ziel, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    *ziel++ = '"';
    for (const char zeichen : text) {
        const auto byte = static_cast<unsigned char>(zeichen);
        if (byte >= 0x20 && zeichen != '"' && zeichen != '\\') {
            *ziel++ = zeichen;
            continue;
        }
        *ziel++ = '\\';
        switch (zeichen) {
            case '"':
            case '\\':
                *ziel++ = zeichen;
                break;
            case '\b':
                *ziel++ = 'b';
                break;
            case '\f':
                *ziel++ = 'f';
                break;
            case '\n':
                *ziel++ = 'n';
                break;
            case '\r':
                *ziel++ = 'r';
                break;
            case '\t':
                *ziel++ = 't';
                break;
            default:
                ziel = SchreibeWoertlich(ziel, "u00");
                *ziel++ = kHex[byte >> 4];
                *ziel++ = kHex[byte & 0x0F];
        }
    }
    *ziel++ = '"';
    return ziel;
}

}  // namespace vantor::cli
