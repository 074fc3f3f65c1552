/*
 * Turns the manifest text into a flat list of assets and answers which of them belong to a sheet
 * or to a separate file. Each line is split into tokens, checked step by step and, when its name
 * is a template, expanded into one entry per number. A failed check adds a message with the line
 * number and moves on to the next line, so one pass collects the errors of the whole text.
 */
#include "Manifest.h"

#include <fstream>
#include <map>
#include <sstream>

namespace artgen {
namespace {

// The words allowed in the third column. The map is built on the first call and shared by later
// ones.
const std::map<std::string, Place>& placeNames() {
    static const std::map<std::string, Place> names = {
        {"file", Place::File},    {"sheet", Place::Sheet}, {"card", Place::Card},
        {"both", Place::Both},    {"font", Place::Font},   {"sound", Place::Sound},
        {"server", Place::Server}};
    return names;
}

// Splits on blanks; a double-quoted run is one token without its quotes.
bool tokenize(const std::string& line, std::vector<std::string>& out, std::string& error) {
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        if (line[i] == '"') {
            size_t end = line.find('"', i + 1);
            if (end == std::string::npos) {
                error = "unterminated quote";
                return false;
            }
            out.push_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        // A quote counts only at the start of a token. In ab"c d" the blank still splits, giving
        // ab"c and d" with their quotes kept.
        size_t end = line.find_first_of(" \t", i);
        if (end == std::string::npos) end = line.size();
        out.push_back(line.substr(i, end - i));
        i = end;
    }
    return true;
}

bool parseInt(const std::string& text, int& value) {
    // Nine digits at most keeps std::stoi in range: 999999999 still fits a 32-bit int. Signs and
    // blanks are refused, so a parsed value is never negative.
    if (text.empty() || text.size() > 9) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    value = std::stoi(text);
    return true;
}

// Splits at the first dash, so "1-6" gives 1 and 6, while "-3" fails on its empty first half.
// "6-1" is refused, and so is a range of more than 1000 numbers, which bounds how many entries one
// line can create.
bool parseRange(const std::string& text, int& first, int& last) {
    size_t dash = text.find('-');
    if (dash == std::string::npos) return false;
    return parseInt(text.substr(0, dash), first) && parseInt(text.substr(dash + 1), last) &&
           first <= last && last - first < 1000;
}

// Replaces the first "%d" only: "profile%d.png" with 3 gives "profile3.png". The pattern must
// contain "%d", which the caller checks before it expands.
std::string expand(const std::string& pattern, int index) {
    size_t at = pattern.find("%d");
    return pattern.substr(0, at) + std::to_string(index) + pattern.substr(at + 2);
}

}  // namespace

// Server counts as a picture too, so its entries need a width and a height above zero.
bool isPicture(Place place) {
    return place != Place::Font && place != Place::Sound;
}

Manifest parseManifest(const std::string& text) {
    Manifest manifest;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        // getline leaves the carriage return of a CRLF file on the line, where it would become
        // part of the last token.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;

        auto fail = [&](const std::string& why) {
            manifest.errors.push_back("line " + std::to_string(lineNumber) + ": " + why);
        };
        std::vector<std::string> tokens;
        std::string error;
        if (!tokenize(line, tokens, error)) {
            fail(error);
            continue;
        }
        if (tokens.size() < 6) {
            fail("expected name, range, place, width, height and painter");
            continue;
        }
        Asset asset;
        asset.name = tokens[0];
        asset.painter = tokens[5];
        // Whatever follows the six fixed columns goes to the painter in order; for fonts these are
        // the source and licence paths.
        asset.args.assign(tokens.begin() + 6, tokens.end());
        asset.line = lineNumber;
        auto place = placeNames().find(tokens[2]);
        if (place == placeNames().end()) {
            fail("unknown place \"" + tokens[2] + "\"");
            continue;
        }
        asset.place = place->second;
        if (!parseInt(tokens[3], asset.width) || !parseInt(tokens[4], asset.height)) {
            fail("width and height must be whole numbers");
            continue;
        }
        if (isPicture(asset.place) && (asset.width == 0 || asset.height == 0)) {
            fail("a picture needs a size");
            continue;
        }
        if (asset.name.find('/') != std::string::npos && asset.place != Place::Font) {
            fail("only fonts live in subfolders");
            continue;
        }
        if (asset.name.find("..") != std::string::npos || asset.name.front() == '/') {
            fail("names stay inside the resources folder");
            continue;
        }
        const bool templated = asset.name.find("%d") != std::string::npos;
        // Fails when just one of the two holds: a name with %d beside "-", or a plain name beside
        // "1-6".
        if (templated != (tokens[1] != "-")) {
            fail("a name with %d needs a range like 1-6, and only such a name has one");
            continue;
        }
        if (!templated) {
            manifest.assets.push_back(asset);
            continue;
        }
        int first = 0, last = 0;
        if (!parseRange(tokens[1], first, last)) {
            fail("bad range \"" + tokens[1] + "\"");
            continue;
        }
        // The entries share the line number, size, painter and arguments; only name and index
        // differ.
        for (int i = first; i <= last; ++i) {
            Asset one = asset;
            one.name = expand(asset.name, i);
            one.index = i;
            manifest.assets.push_back(one);
        }
    }
    return manifest;
}

Manifest loadManifest(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Manifest manifest;
        manifest.errors.push_back("cannot read " + path);
        return manifest;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parseManifest(text.str());
}

// The pointers lead into assets, so they hold only while that vector is left unchanged. A sheet
// name other than the two known ones gives an empty list.
std::vector<const Asset*> Manifest::inSheet(const std::string& sheet) const {
    std::vector<const Asset*> out;
    for (const Asset& asset : assets) {
        bool card = asset.place == Place::Card;
        bool sprite = asset.place == Place::Sheet || asset.place == Place::Both;
        if ((sheet == "card" && card) || (sheet == "spriteSheet" && sprite)) out.push_back(&asset);
    }
    return out;
}

// Both entries appear here and in the sprite sheet list. Sheet, Card and Server entries are left
// out. The pointers have the same limits as those of inSheet.
std::vector<const Asset*> Manifest::resourceFiles() const {
    std::vector<const Asset*> out;
    for (const Asset& asset : assets) {
        switch (asset.place) {
            case Place::File:
            case Place::Both:
            case Place::Font:
            case Place::Sound:
                out.push_back(&asset);
                break;
            default:
                break;
        }
    }
    return out;
}

}  // namespace artgen
