#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "Canvas.h"

namespace artgen {

struct Picture {
    std::string name;
    cairo_surface_t* surface;  // not owned
};

// Writes review pages (contact-1.png, contact-2.png, ...) showing every picture scaled into a
// cell over a checkerboard, with its name and size. Returns the files written.
std::vector<std::string> writeContactSheets(const std::vector<Picture>& pictures,
                                            const std::string& folder, const Fonts& fonts);

}  // namespace artgen
