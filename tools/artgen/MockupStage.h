#pragma once

#include <map>
#include <memory>
#include <string>

#include "Canvas.h"

namespace artgen {

constexpr double kDesignW = 1280, kDesignH = 720;

// Lays drawn pictures out as the screens do: design y grows upwards, a position names the
// picture's anchor point.
class Stage {
  public:
    Stage(const std::map<std::string, std::unique_ptr<Canvas>>& drawn, const Fonts& fonts);

    cairo_t* cr() { return _canvas.cr(); }

    void put(const std::string& name, double x, double y, double scale = 1, double degrees = 0,
             double ax = 0.5, double ay = 0.5);
    void text(const std::string& t, double x, double y, double size, bool title,
              Color c = palette::kWhite);
    // A card as the card layer builds it, bottom-centre at (x, y).
    void card(int value, char suit, double x, double y, double scale, double degrees);
    // Darkens everything drawn so far, like an overlay's dim layer.
    void dim(double alpha);
    void save(const std::string& path);

  private:
    const std::map<std::string, std::unique_ptr<Canvas>>& _drawn;
    const Fonts& _fonts;
    Canvas _canvas;
};

}  // namespace artgen
