#pragma once

#include <functional>
#include <map>
#include <string>

#include "../Canvas.h"
#include "../Manifest.h"

namespace artgen {

// Draws one asset onto a cleared surface of exactly asset.width x asset.height.
using Painter = std::function<void(cairo_t*, const Asset&, const Fonts&)>;
using PainterTable = std::map<std::string, Painter>;

// Every painter by the name the manifest uses.
const PainterTable& painters();

// The manifest argument at `i`, or `fallback` when it is missing.
std::string arg(const Asset& asset, size_t i, const std::string& fallback = "");

void addPanelPainters(PainterTable& table);
void addButtonPainters(PainterTable& table);
void addCardPainters(PainterTable& table);
void addPeoplePainters(PainterTable& table);
void addIconPainters(PainterTable& table);
void addChipPainters(PainterTable& table);
void addGiftPainters(PainterTable& table);
void addEffectPainters(PainterTable& table);
void addScenePainters(PainterTable& table);

// Shared by several painters.
void paintGoldRim(cairo_t* cr, double x, double y, double w, double h, double radius, double width);
void paintChip(cairo_t* cr, double cx, double cy, double r, const Color& body);
void paintSuit(cairo_t* cr, char suit, double cx, double cy, double size, const Color& c);
void paintFace(cairo_t* cr, int variant, double cx, double cy, double size);

}  // namespace artgen
