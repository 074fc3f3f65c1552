/*
 * Encodes text for use in addresses and takes or checks file names, working on bytes without
 * regard to character encoding.
 */
#include "net/detail/UrlText.h"

namespace wire {

std::string percentEncode(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (const char ch : text) {
        // Plain char may be signed, and a negative value would index outside kHex. Byte 0xC3
        // becomes "%C3".
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

std::string lastPathComponent(const std::string& url) {
    const size_t slash = url.rfind('/');
    // An address ending in "/" gives an empty name, which isPlainFileName refuses.
    return slash == std::string::npos ? url : url.substr(slash + 1);
}

bool isPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The explicit length 3 brings the NUL into the searched set.
    return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

}  // namespace wire
