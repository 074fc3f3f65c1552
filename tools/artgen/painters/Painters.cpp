/*
 * Gathers the painters of all groups into one table by name and holds two small helpers that
 * painters share. The first call to painters() passes one map through each add function in turn,
 * so a name registered twice keeps the later painter. Later calls return that same map.
 */
#include "Painters.h"

namespace artgen {

const PainterTable& painters() {
    static const PainterTable table = [] {
        PainterTable t;
        addPanelPainters(t);
        addButtonPainters(t);
        addCardPainters(t);
        addPeoplePainters(t);
        addIconPainters(t);
        addChipPainters(t);
        addGiftPainters(t);
        addEffectPainters(t);
        addScenePainters(t);
        return t;
    }();
    return table;
}

std::string arg(const Asset& asset, size_t i, const std::string& fallback) {
    // An argument that is present but empty is returned as it is; only a missing one gives the
    // fallback.
    return i < asset.args.size() ? asset.args[i] : fallback;
}

void paintGoldRim(cairo_t* cr, double x, double y, double w, double h, double radius,
                  double width) {
    // A stroke lies half on each side of its path, so the path moves in by half the width to keep
    // the rim inside the box: x 2 and width 6 put the path at 5 and the gold from 2 to 8.
    roundedRect(cr, x + width / 2, y + width / 2, w - width, h - width, radius);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.94, 0.69);
    cairo_pattern_add_color_stop_rgb(p, 0.45, 0.95, 0.76, 0.31);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.61, 0.42, 0.07);
    cairo_set_source(cr, p);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    // The context holds its own reference to the pattern, so this drops only ours.
    cairo_pattern_destroy(p);
}

}  // namespace artgen
