/*
 * Lays the given pictures out on pages of 8 by 6 cells and saves each page as a PNG. Each cell
 * gets a checkerboard, then the scaled picture, then two lines of text, and the page is written
 * once its last cell is done. The picture surfaces are only read and stay with the caller.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <filesystem>

namespace artgen {

std::vector<std::string> writeContactSheets(const std::vector<Picture>& pictures,
                                            const std::string& folder, const Fonts& fonts) {
    constexpr int kColumns = 8, kRows = 6, kCellW = 200, kCellH = 170, kThumbH = 138;
    std::filesystem::create_directories(folder);
    std::vector<std::string> written;
    const size_t perPage = kColumns * kRows;
    // The page start steps by 48: 100 pictures give starts at 0, 48 and 96, and the last page
    // holds 4. An empty list writes no page, though the folder is still created.
    for (size_t first = 0; first < pictures.size(); first += perPage) {
        Canvas page(kColumns * kCellW, kRows * kCellH);
        cairo_t* cr = page.cr();
        setColor(cr, hex(0x202020));
        cairo_paint(cr);
        for (size_t i = first; i < std::min(pictures.size(), first + perPage); ++i) {
            // Slot 10 is column 2, row 1, so its cell starts at (400, 170).
            const int slot = static_cast<int>(i - first);
            const double x0 = (slot % kColumns) * kCellW, y0 = (slot / kColumns) * kCellH;
            // A checkerboard shows where the picture is transparent.
            for (int cy = 0; cy < kThumbH; cy += 10)
                for (int cx = 0; cx < kCellW - 4; cx += 10) {
                    setColor(cr, ((cx + cy) / 10) % 2 ? hex(0x3a3a3a) : hex(0x4a4a4a));
                    cairo_rectangle(cr, x0 + 2 + cx, y0 + 2 + cy, 10, 10);
                    cairo_fill(cr);
                }
            cairo_surface_t* s = pictures[i].surface;
            const double w = cairo_image_surface_get_width(s),
                         h = cairo_image_surface_get_height(s);
            // The 1.0 keeps small pictures from being enlarged. A 400 x 268 picture gets min(1,
            // 192/400, 134/268) = 0.48.
            const double k = std::min({1.0, (kCellW - 8) / w, (kThumbH - 4) / h});
            // Without the save and restore, the shift and scale would carry over into the labels
            // and the later cells.
            cairo_save(cr);
            cairo_translate(cr, x0 + (kCellW - w * k) / 2, y0 + 2 + (kThumbH - h * k) / 2);
            cairo_scale(cr, k, k);
            cairo_set_source_surface(cr, s, 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
            TextStyle label{fonts.bold, 11, hex(0xeeeeee)};
            drawText(cr, pictures[i].name, x0 + kCellW / 2.0, y0 + kThumbH + 10, kCellW - 6, label);
            TextStyle size{fonts.bold, 10, hex(0x9a9a9a)};
            drawText(
                cr,
                std::to_string(static_cast<int>(w)) + " x " + std::to_string(static_cast<int>(h)),
                x0 + kCellW / 2.0, y0 + kThumbH + 24, kCellW - 6, size);
        }
        const std::string path =
            folder + "/contact-" + std::to_string(first / perPage + 1) + ".png";
        cairo_surface_write_to_png(page.surface(), path.c_str());
        written.push_back(path);
    }
    return written;
}

}  // namespace artgen
