// artgen: draws every picture, packs the two sprite sheets, synthesises the sounds and copies
// the fonts named in assets.txt. Same input, same bytes: the output is committed.
//
//   artgen --manifest tools/artgen/assets.txt --resources resources
//          --devserver devserver/assets [--contact build/artgen]
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "ContactSheet.h"
#include "FontFiles.h"
#include "Mockup.h"
#include "Mp3.h"
#include "SheetPacker.h"
#include "Synth.h"
#include "painters/Painters.h"

using namespace artgen;

namespace {

struct Options {
    std::string manifest, resources, devserver, contact;
};

// Reads flags as name and value pairs, in any order; a repeated flag keeps its last value. Only
// --contact may be left out.
bool parseOptions(int argc, char** argv, Options& o) {
    std::map<std::string, std::string*> flags = {{"--manifest", &o.manifest},
                                                 {"--resources", &o.resources},
                                                 {"--devserver", &o.devserver},
                                                 {"--contact", &o.contact}};
    for (int i = 1; i + 1 < argc; i += 2) {
        auto flag = flags.find(argv[i]);
        if (flag == flags.end()) return false;
        *flag->second = argv[i + 1];
    }
    // The program name plus whole pairs makes argc odd, so an even count means a flag without its
    // value, which the loop above would have skipped. Three pairs give argc 7.
    return argc % 2 == 1 && !o.manifest.empty() && !o.resources.empty() && !o.devserver.empty();
}

bool writePng(cairo_surface_t* surface, const std::string& path) {
    // Cairo does not create directories, so the parent must exist before the write.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    return cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

// Packs the frames of one sheet into a texture and writes "<sheet>.png" and "<sheet>.plist".
bool writeSheet(const std::string& sheet, const std::vector<const Asset*>& entries,
                const std::map<std::string, std::unique_ptr<Canvas>>& drawn,
                const std::string& resources) {
    std::vector<PackedFrame> sizes;
    for (const Asset* a : entries)
        sizes.push_back({a->name, 0, 0, a->width, a->height});
    // Rows up to 2048 pixels wide, with one clear pixel around each frame so that neighbours do
    // not bleed into each other when the texture is filtered.
    const PackedSheet packed = packFrames(sizes, 2048, 1);
    Canvas texture(packed.width, packed.height);
    for (const PackedFrame& f : packed.frames) {
        // The offset puts the picture's top-left corner at the frame's position. The paint covers
        // the whole texture, but outside the picture the source is transparent, so frames placed
        // earlier stay as they are. at() throws if a frame's name was never drawn.
        cairo_set_source_surface(texture.cr(), drawn.at(f.name)->surface(), f.x, f.y);
        cairo_paint(texture.cr());
    }
    cairo_surface_flush(texture.surface());
    std::printf("%s: %zu frames on %d x %d\n", sheet.c_str(), packed.frames.size(), packed.width,
                packed.height);
    // The plist is written only once the texture has been saved.
    return writePng(texture.surface(), resources + "/" + sheet + ".png") &&
           writeFile(resources + "/" + sheet + ".plist", sheetPlist(packed, sheet + ".png"));
}

// An empty result means the picture gets no file of its own, and main then skips the write.
std::string destination(const Asset& a, const Options& o) {
    switch (a.place) {
        case Place::Server:
            return o.devserver + "/" + a.name;
        case Place::File:
        case Place::Both:
            return o.resources + "/" + a.name;
        default:
            return "";
    }
}

// Returns the exit code, so main can report and stop in one statement.
int fail(const std::string& message) {
    std::fprintf(stderr, "artgen: %s\n", message.c_str());
    return 1;
}

}  // namespace

// Runs in stages that depend on each other: the manifest, then fonts, which the painters need,
// then pictures, then the sheets built from them, then sounds, and last the optional review pages.
// The first failure ends the run with code 1, and files written before it stay on disk.
int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options))
        return fail(
            "usage: artgen --manifest FILE --resources DIR --devserver DIR [--contact DIR]");
    const Manifest manifest = loadManifest(options.manifest);
    // Prints all the manifest's errors before stopping, so they can be corrected in one go.
    for (const std::string& e : manifest.errors)
        std::fprintf(stderr, "%s: %s\n", options.manifest.c_str(), e.c_str());
    if (!manifest.errors.empty()) return 1;

    std::string error;
    Fonts fonts;
    // Fonts are loaded from the same directory they are copied to, so the copy must come first. If
    // it fails, loading is not tried and error still holds the copy's message.
    if (!copyFonts(manifest, options.resources, error) ||
        !loadFonts(options.resources, fonts, error))
        return fail(error);

    // Owns every canvas until main returns. The review list holds bare surface pointers into these
    // canvases, so no entry may be removed or replaced while it is in use.
    std::map<std::string, std::unique_ptr<Canvas>> drawn;
    std::vector<Picture> review;
    for (const Asset& a : manifest.assets) {
        if (!isPicture(a.place)) continue;
        auto painter = painters().find(a.painter);
        if (painter == painters().end())
            return fail("line " + std::to_string(a.line) + ": no painter \"" + a.painter + "\"");
        // The server's pictures may share names with the game's; they land elsewhere.
        const bool served = a.place == Place::Server;
        // A server picture "a.png" is stored as "devserver/a.png", so it does not clash with a
        // game picture "a.png". Sheets look frames up by plain name and so find the game's one.
        const std::string key = (served ? "devserver/" : "") + a.name;
        // Checked before painting, because storing a second canvas under the same key would
        // destroy the first while the review list still points to its surface.
        if (drawn.count(key)) return fail("\"" + a.name + "\" is listed twice");
        auto canvas = std::make_unique<Canvas>(a.width, a.height);
        painter->second(canvas->cr(), a, fonts);
        cairo_surface_flush(canvas->surface());
        const std::string path = destination(a, options);
        if (!path.empty() && !writePng(canvas->surface(), path))
            return fail("cannot write " + path);
        review.push_back({key, canvas->surface()});
        // Moving the pointer does not move the canvas, so the surface just added to the review
        // list stays valid.
        drawn[key] = std::move(canvas);
    }
    // Must follow the whole picture loop, since a sheet's frames may be anywhere in the manifest.
    for (const char* sheet : {"card", "spriteSheet"})
        if (!writeSheet(sheet, manifest.inSheet(sheet), drawn, options.resources))
            return fail(std::string("cannot write the sheet ") + sheet);

    for (const Asset& a : manifest.assets) {
        if (a.place != Place::Sound) continue;
        const std::vector<float> samples = synthesize(a);
        // No samples means an unknown painter name, though a length of zero ends up here too.
        if (samples.empty()) return fail("no synthesiser for \"" + a.painter + "\"");
        if (!encodeMp3(samples, options.resources + "/" + a.name, error))
            return fail(a.name + ": " + error);
    }
    if (!options.contact.empty()) writeMockups(drawn, options.contact, fonts);
    if (!options.contact.empty())
        for (const std::string& page : writeContactSheets(review, options.contact, fonts))
            std::printf("review page %s\n", page.c_str());
    return 0;
}
