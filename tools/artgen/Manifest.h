#pragma once

#include <string>
#include <vector>

namespace artgen {

// Where one generated or copied asset ends up.
enum class Place { File, Sheet, Card, Both, Font, Sound, Server };

// One asset after template expansion: "profile%d.png" with range 1-6 becomes six entries.
struct Asset {
    std::string name;
    Place place = Place::File;
    int width = 0;  // pixels; for a sound the length in milliseconds
    int height = 0;
    std::string painter;
    std::vector<std::string> args;
    int index = 0;  // the number put in place of "%d", 0 when the name has none
    int line = 0;   // line of the manifest, for messages
};

struct Manifest {
    std::vector<Asset> assets;
    std::vector<std::string> errors;  // one message per rejected line

    // Entries whose picture lives in the given sheet ("spriteSheet" or "card").
    std::vector<const Asset*> inSheet(const std::string& sheet) const;
    // Entries that are separate files under resources/ (pictures, fonts and sounds).
    std::vector<const Asset*> resourceFiles() const;
};

// Parses the manifest text. Bad lines land in `errors` and are skipped, never half-read.
Manifest parseManifest(const std::string& text);
// Reads and parses a manifest file; an unreadable file gives one error.
Manifest loadManifest(const std::string& path);

bool isPicture(Place place);

}  // namespace artgen
