#include "Mockup.h"

#include <cmath>
#include <filesystem>

namespace artgen {
namespace {

constexpr double kW = 1280, kH = 720;

// Draws with the screens' conventions: design y grows upwards, positions name the anchor.
class Stage {
  public:
    Stage(const std::map<std::string, std::unique_ptr<Canvas>>& drawn, const Fonts& fonts)
        : _drawn(drawn), _fonts(fonts), _canvas(kW, kH) {}

    cairo_t* cr() { return _canvas.cr(); }
    Canvas& canvas() { return _canvas; }

    void put(const std::string& name, double x, double y, double scale = 1, double degrees = 0,
             double ax = 0.5, double ay = 0.5, double scaleX = 0) {
        auto it = _drawn.find(name);
        if (it == _drawn.end()) return;
        cairo_surface_t* s = it->second->surface();
        const double w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        cairo_save(cr());
        cairo_translate(cr(), x, kH - y);
        cairo_rotate(cr(), degrees * M_PI / 180);
        cairo_scale(cr(), scaleX ? scaleX : scale, scale);
        cairo_set_source_surface(cr(), s, -w * ax, -h * (1 - ay));
        cairo_paint(cr());
        cairo_restore(cr());
    }

    void text(const std::string& t, double x, double y, double size, bool title,
              Color c = palette::kWhite) {
        TextStyle style{title ? _fonts.title : _fonts.bold, size, c};
        drawText(cr(), t, x, kH - y, 1000, style);
    }

    // A card as the card layer builds it, bottom-centre at (x, y).
    void card(int value, char suit, double x, double y, double scale, double degrees) {
        const std::string colour = (suit == 'L' || suit == 'C') ? "r" : "b";
        const std::string suitName = suit == 'K'   ? "ic_spade.png"
                                     : suit == 'F' ? "ic_club.png"
                                     : suit == 'L' ? "ic_heart.png"
                                                   : "ic_diamond.png";
        const double cw = 120, ch = 164;
        cairo_save(cr());
        cairo_translate(cr(), x, kH - y);
        cairo_rotate(cr(), degrees * M_PI / 180);
        cairo_scale(cr(), scale, scale);
        cairo_translate(cr(), -cw / 2, -ch);
        auto onFace = [&](const std::string& name, double fx, double fy, double s) {
            auto it = _drawn.find(name);
            if (it == _drawn.end()) return;
            cairo_surface_t* p = it->second->surface();
            const double w = cairo_image_surface_get_width(p),
                         h = cairo_image_surface_get_height(p);
            cairo_save(cr());
            cairo_translate(cr(), fx, ch - fy);
            cairo_scale(cr(), s, s);
            cairo_set_source_surface(cr(), p, -w / 2, -h / 2);
            cairo_paint(cr());
            cairo_restore(cr());
        };
        onFace("card_bg.png", cw / 2, ch / 2, 1);
        onFace("c_" + colour + "_" + std::to_string(value) + ".png", cw / 4.1, ch / 1.33, 0.8);
        onFace(suitName, cw / 4.1, ch / 1.65, 0.5);
        const char* court[] = {"jack.png", "queen.png", "king.png"};
        onFace(value >= 11 && value <= 13 ? court[value - 11] : suitName, cw / 1.64, ch / 2.6, 1);
        cairo_restore(cr());
    }

    void save(const std::string& path) {
        cairo_surface_flush(_canvas.surface());
        cairo_surface_write_to_png(_canvas.surface(), path.c_str());
    }

  private:
    const std::map<std::string, std::unique_ptr<Canvas>>& _drawn;
    const Fonts& _fonts;
    Canvas _canvas;
};

struct SeatPlan {
    double x, y;
    int offset;  // 0 local, 1 and 2 left, 3 and 4 right
    bool celebrity;
    const char* avatar;
    const char* name;
};

void tableScene(Stage& s) {
    s.put("gamePlayBg.png", kW / 2, kH / 2);
    s.put("table1.png", kW / 2, kH / 2);
    const double tx = kW / 2 - 500, ty = kH / 2 - 210;
    s.put("cardDelar1.png", tx + 495, ty + 457);
    s.put("delar_msg_panel.png", tx + 655, ty + 502);
    s.text("Welcome to the table!", tx + 655, ty + 507, 18, true);
    s.put("buy_coin.png", tx + 500, ty + 130);
    s.put("single_coin1.png", kW / 2 - 50, kH / 2 - 10);
    s.text("\u20b9 12,500", kW / 2 + 40, kH / 2 - 10, 28, false);
    s.put("tableInfoPenal.png", kW / 2, kH / 2 + 50);
    s.text("COLLECTING BOOT AMOUNT OF \u20b9 100", kW / 2, kH / 2 + 50, 20, false);
    const SeatPlan seats[] = {
        {kW / 2 - 5, kH / 2 - 200, 0, false, "profile_selected3.png", "Guest"},
        {kW / 2 - 340, kH / 2 - 170, 1, false, "profile_selected1.png", "Ravi"},
        {kW / 2 - 340, kH / 2 + 170, 2, true, "", "Star"},
        {kW / 2 + 340, kH / 2 + 170, 3, false, "player_male.png", ""},
        {kW / 2 + 340, kH / 2 - 170, 4, false, "profile_selected5.png", "Meera"}};
    const int hands[5][3][2] = {{{14, 'L'}, {13, 'K'}, {12, 'C'}},
                                {{10, 'F'}, {9, 'L'}, {2, 'K'}},
                                {{11, 'C'}, {11, 'K'}, {7, 'L'}},
                                {{5, 'F'}, {6, 'F'}, {7, 'F'}},
                                {{3, 'C'}, {3, 'L'}, {12, 'F'}}};
    for (int i = 0; i < 5; ++i) {
        const SeatPlan& p = seats[i];
        const std::string bg = p.celebrity     ? "celebrity.png"
                               : p.offset == 0 ? "playing_player_bg.png"
                                               : "player_bg.png";
        const double w = p.celebrity ? 200 : p.offset == 0 ? 300 : 140;
        const double h = p.celebrity ? 220 : p.offset == 0 ? 150 : 164;
        const double ox = p.x - w / 2, oy = p.y - h / 2;  // the plate's lower-left corner
        s.put(bg, p.x, p.y);
        if (!p.celebrity) s.put(p.avatar, ox + (p.offset == 0 ? w / 2 - 75 : w / 2), oy + h / 2);
        if (i == 3) s.put("sitHere.png", ox + w / 2, oy + h / 2);
        const double labelY = p.celebrity ? h / 9 : h / 6.5;
        s.text(p.name, ox + w / 2, oy + labelY, 20, true);
        s.text(i == 2 ? "CHAAL" : "BOOT", ox + w / 2, oy + h / 1.165, 20, true);
        if (i == 3) continue;
        const double cw = 120, d = 0.5 * cw / (p.offset == 0 ? 3 : 2.5);
        double x0 = p.offset == 0 ? 215 : p.offset <= 2 ? (p.celebrity ? 220 : 180) : -50;
        double y0 = 20 + (p.celebrity ? 40 : 0);
        for (int c = 0; c < 3; ++c)
            s.card(hands[i][c][0], static_cast<char>(hands[i][c][1]), ox + x0 + (c - 1) * d,
                   oy + y0 + (c == 1 ? 5 : 0), 0.5, (c - 1) * 8);
        if (i == 1) {
            s.put("time_penal.png", ox, oy + h);
            s.put("time_line.png", ox, oy + h - 1);
        }
        if (i == 4) s.put("crown.png", ox + w - 10, oy + h, 0.9);
        if (i == 1) s.put("gift_penal.png", ox + w / 2 - 80, oy + h / 2);
        if (i == 1) s.put("gift7.png", ox + w / 2 - 80, oy + h / 2, 1.2);
    }
    s.put("msg_panel.png", seats[4].x, seats[4].y + 90);
    s.text("Nice hand!", seats[4].x, seats[4].y + 95, 18, true, palette::kInk);
    s.put("see_button.png", kW / 2 + 62, kH / 2 - 200);
    s.put("back_button.png", 57, kH - 55);
    s.put("INVITEFRIEND_ICON.png", 57, kH - 160);
    s.put("settings.png", 155, kH - 55);
    s.put("about_icon.png", kW - 155, kH - 55);
    s.put("msg_icon.png", kW - 57, kH - 160);
    const double by = kH / 2 - 330, sx = kW / 2 - 490;
    s.put("SIDE_SHOW_button.png", sx, by);
    s.put("pack.png", sx + 180, by);
    s.put("minus_chal.png", sx + 320, by);
    s.put("panel_name.png", sx + 490, by);
    s.text("\u20b95000", sx + 490, by, 26, false);
    s.put("plus_chal.png", sx + 660, by);
    s.put("chaal.png", sx + 800, by);
    s.put("show_button.png", sx + 980, by);
}

void lobbyScene(Stage& s) {
    s.put("gamePlayBg.png", kW / 2, kH / 2);
    for (int n = 1; n <= 3; ++n) {
        const double x = 422 * n - 160 + (kW / 2 - 683), y = 340 + 205;
        s.put("glow.png", x, y);
        if (n == 2) {
            s.put("Ace1.png", x - 180 + 195, y - 135 + 192, 0.6, 3, 0.5, 0);
            s.put("Ace3.png", x - 180 + 163, y - 135 + 199, 0.6, -40, 0.5, 0);
            s.put("Ace2.png", x - 180 + 153, y - 135 + 240, 0.6, -6, 0.5, 0);
        }
        s.put("3pattiOption" + std::to_string(n) + ".png", x, y);
    }
    s.put("help_icon.png", 57, kH - 51);
    s.put("INVITEFRIEND_REQUEST.png", kW - 57, kH - 51);
    s.put("buy_circle.png", kW / 2, kH - 51);
    s.put("free_chips.png", kW / 2 - 48 - 50, kH - 51);
    const double pw = 1240, ph = 170, px = kW / 2 - pw / 2, py = 100 - ph / 2;
    s.put("penal.png", kW / 2, 100);
    s.put("profile_selected3.png", px + 100, py + ph / 2);
    s.put("imgFrame.png", px + 100, py + ph / 2);
    s.put("star.png", px + 100 - 52 + 99, py + ph / 2 - 52 + 99);
    s.text("7", px + 147, py + ph / 2 + 47, 18, true, palette::kInk);
    s.text("Guest4821", px + 285, py + ph / 2 + 33, 30, true);
    s.put("panel_name.png", px + 285, py + ph / 2 - 17);
    s.put("single_coin1.png", px + 285 - 65, py + ph / 2 - 17);
    s.text("\u20b9 1.25 L", px + 300, py + ph / 2 - 17, 26, false);
    const char* icons[] = {"settings.png", "trophy_icon.png", "rate_icon.png", "share.png"};
    for (int i = 0; i < 4; ++i)
        s.put(icons[i], px + pw - 100 - 130 * i, py + ph / 2);
    s.put("FB--button.png", px + pw - 100 - 130 * 3 - 200, py + ph / 2, 0.7);
}

void overlayScene(Stage& s) {
    s.put("gamePlayBg.png", kW / 2, kH / 2);
    cairo_rectangle(s.cr(), 0, 0, kW, kH);
    setColor(s.cr(), {0, 0, 0, 220 / 255.0});
    cairo_fill(s.cr());
    const double cx = kW / 2, cy = kH / 2 - 20, w = 840, h = 560;
    s.put("leadeboard_penal.png", cx, cy);
    s.put("daily_bonus_title.png", kW / 2, kH - 40);
    s.put("close_icon.png", cx - w / 2 + w - 20, cy - h / 2 + h - 35);
    for (int d = 1; d <= 6; ++d) {
        const bool today = d == 3;
        const double bx = cx - w / 2 + 125 * (d - 1) + static_cast<int>(w / 2 - 313);
        const double by = cy - h / 2 + h / 2 + 10, bw = 116, bh = 190;
        s.put(today ? "bonusBG1.png" : "bonusBG2.png", bx, by);
        const double ox = bx - bw / 2, oy = by - bh / 2;
        s.put("day" + std::to_string(d) + (today ? "b" : "c") + ".png", ox + bw / 2,
              oy + bh / 2 - 52, 1, 0, 0.5, 0);
        s.text("\u20b9" + std::to_string(d * 1000), ox + bw / 2, oy + bh / 2 - 72, 20, false);
        s.text("DAY " + std::to_string(d), ox + bw / 2, oy + bh - 30, 26, true);
    }
    s.put("collect-bonus.png", cx, cy - h / 2 + h / 2 - 220);
}

}  // namespace

void writeMockups(const std::map<std::string, std::unique_ptr<Canvas>>& drawn,
                  const std::string& folder, const Fonts& fonts) {
    std::filesystem::create_directories(folder);
    Stage table(drawn, fonts);
    tableScene(table);
    table.save(folder + "/mockup-table.png");
    Stage lobby(drawn, fonts);
    lobbyScene(lobby);
    lobby.save(folder + "/mockup-lobby.png");
    Stage bonus(drawn, fonts);
    overlayScene(bonus);
    bonus.save(folder + "/mockup-bonus.png");
}

}  // namespace artgen
