/*
 * Copies the manifest's fonts into the resources folder together with one collected licence text,
 * and opens two of the copied files as cairo faces. Those two files have to be in place before
 * loadFonts runs. Both steps report a failure through error and a false return.
 */
#include "FontFiles.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace artgen {

bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

// Creates the parent folder first, since an ofstream does not make folders. This lets a font name
// with a subfolder, such as fonts/sans-bold.ttf, be written into an empty resources folder.
bool writeFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool copyFonts(const Manifest& manifest, const std::string& resources, std::string& error) {
    std::ostringstream licences;
    licences << "Licences of the files in this folder\n"
                "====================================\n\n"
                "All pictures, sprite sheets and sounds in this folder are drawn or synthesised\n"
                "by this project's own generator (tools/artgen) and belong to the project.\n\n"
                "The fonts are copied unchanged from Debian font packages; each keeps its\n"
                "internal font name, only the file name is ours:\n\n";
    std::string texts;
    std::vector<std::string> noticesDone;
    for (const Asset& a : manifest.assets) {
        if (a.place != Place::Font) continue;
        std::string bytes, copyright;
        const std::string source = a.args.empty() ? "" : a.args[0];
        const std::string notice = a.args.size() > 1 ? a.args[1] : "";
        // Both sources are read before the write, so an entry with an unreadable licence leaves no
        // new copy of its font. Fonts copied by earlier turns of the loop stay on disk.
        if (!readFile(source, bytes)) {
            error = "font " + a.name + ": cannot read " + source;
            return false;
        }
        if (!readFile(notice, copyright)) {
            error = "font " + a.name + ": cannot read its licence " + notice;
            return false;
        }
        if (!writeFile(resources + "/" + a.name, bytes)) {
            error = "cannot write " + resources + "/" + a.name;
            return false;
        }
        licences << "  " << a.name << "  <-  " << source << "\n";
        // Several fonts can share one notice path: each gets its own line in the list, but the
        // notice text is added once.
        if (std::find(noticesDone.begin(), noticesDone.end(), notice) != noticesDone.end())
            continue;
        noticesDone.push_back(notice);
        texts += "\n================================================================\n" + notice +
                 "\n================================================================\n" + copyright;
    }
    // The comma expression runs only when the write fails; it sets the message and yields false.
    return writeFile(resources + "/LICENSES", licences.str() + texts) ||
           (error = "cannot write LICENSES", false);
}

namespace {

// Opens face index 0 of the file and gives null on failure. Cairo does not take over the FT_Face,
// so it has to stay open for as long as the cairo face is in use.
cairo_font_face_t* openFace(FT_Library library, const std::string& path) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) return nullptr;
    return cairo_ft_font_face_create_for_ft_face(face, 0);
}

}  // namespace

bool loadFonts(const std::string& resources, Fonts& fonts, std::string& error) {
    // Kept across calls because the opened faces depend on this library; a later call skips the
    // initialisation.
    static FT_Library library = nullptr;
    if (!library && FT_Init_FreeType(&library) != 0) {
        error = "FreeType does not start";
        return false;
    }
    fonts.title = openFace(library, resources + "/ARJULIAN.ttf");
    fonts.bold = openFace(library, resources + "/fonts/sans-bold.ttf");
    if (!fonts.title || !fonts.bold) {
        error = "cannot open the fonts in " + resources;
        return false;
    }
    return true;
}

}  // namespace artgen
