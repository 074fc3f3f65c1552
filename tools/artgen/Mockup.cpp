/*
 * Rebuilds seven game screens from the drawn pictures and saves each as a PNG. Every scene
 * function receives a fresh Stage, places pictures and texts on it by name and position, and
 * writeMockups then saves it. Positions are mostly offsets from the middle or the edges of the
 * design size, with y growing upwards. Calls run from back to front, so the background comes first
 * and the order within a scene matters.
 */
#include "Mockup.h"

#include "MockupStage.h"

#include <cmath>
#include <filesystem>

namespace artgen {
namespace {

// One seat of the table scene: the centre of its plate and what is shown on it. The offset and
// celebrity fields choose the plate picture, its size and the side on which the cards lie.
struct SeatPlan {
    double x, y;
    int offset;  // 0 local, 1 and 2 left, 3 and 4 right
    bool celebrity;
    const char* avatar;
    const char* name;
};

void tableScene(Stage& s) {
    s.put("gamePlayBg.png", kDesignW / 2, kDesignH / 2);
    s.put("table1.png", kDesignW / 2, kDesignH / 2);
    // The reference corner for the dealer, message panel and coin offsets, 500 left of and 210
    // below the middle.
    const double tx = kDesignW / 2 - 500, ty = kDesignH / 2 - 210;
    s.put("cardDelar1.png", tx + 495, ty + 457);
    s.put("delar_msg_panel.png", tx + 655, ty + 502);
    s.text("Welcome to the table!", tx + 655, ty + 507, 18, true);
    s.put("buy_coin.png", tx + 500, ty + 130);
    s.put("single_coin1.png", kDesignW / 2 - 50, kDesignH / 2 - 10);
    s.text("\u20b9 12,500", kDesignW / 2 + 40, kDesignH / 2 - 10, 28, false);
    s.put("tableInfoPenal.png", kDesignW / 2, kDesignH / 2 + 50);
    s.text("COLLECTING BOOT AMOUNT OF \u20b9 100", kDesignW / 2, kDesignH / 2 + 50, 20, false);
    // The order of the seats matters: hands uses the same index, and the loop gives seats 1 to 4
    // their extras by number.
    const SeatPlan seats[] = {
        {kDesignW / 2 - 5, kDesignH / 2 - 200, 0, false, "profile_selected3.png", "Guest"},
        {kDesignW / 2 - 340, kDesignH / 2 - 170, 1, false, "profile_selected1.png", "Ravi"},
        {kDesignW / 2 - 340, kDesignH / 2 + 170, 2, true, "", "Star"},
        {kDesignW / 2 + 340, kDesignH / 2 + 170, 3, false, "player_male.png", ""},
        {kDesignW / 2 + 340, kDesignH / 2 - 170, 4, false, "profile_selected5.png", "Meera"}};
    // Each card is a number and a letter. The letter is held as an int so that both fit in one
    // array, and is cast back when the card is placed.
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
        // These sizes must match the plate pictures, because the corner and everything measured
        // from it are worked out from w and h.
        const double w = p.celebrity ? 200 : p.offset == 0 ? 300 : 140;
        const double h = p.celebrity ? 220 : p.offset == 0 ? 150 : 164;
        const double ox = p.x - w / 2, oy = p.y - h / 2;  // the plate's lower-left corner
        s.put(bg, p.x, p.y);
        // On the local seat's 300 wide plate the avatar sits 75 from the left edge; on a normal
        // plate it sits in the middle. The celebrity seat gets no avatar of its own.
        if (!p.celebrity) s.put(p.avatar, ox + (p.offset == 0 ? w / 2 - 75 : w / 2), oy + h / 2);
        if (i == 3) s.put("sitHere.png", ox + w / 2, oy + h / 2);
        // Dividing the height keeps the name close to the lower edge on each plate: 220/9 is about
        // 24, 164/6.5 about 25 and 150/6.5 about 23.
        const double labelY = p.celebrity ? h / 9 : h / 6.5;
        s.text(p.name, ox + w / 2, oy + labelY, 20, true);
        s.text(i == 2 ? "CHAAL" : "BOOT", ox + w / 2, oy + h / 1.165, 20, true);
        // Seat 3 is the free place, so it gets no cards.
        if (i == 3) continue;
        // The distance between neighbouring cards, taken from a card width of 120 at half scale:
        // 60/3 = 20 for the local seat and 60/2.5 = 24 for the others.
        const double cw = 120, d = 0.5 * cw / (p.offset == 0 ? 3 : 2.5);
        // Where the middle card goes, measured from the plate's lower-left corner. Left seats use
        // 180 or 220, beyond the plate's right edge or near it, and right seats use -50, so on
        // both sides the cards lie towards the middle of the table.
        double x0 = p.offset == 0 ? 215 : p.offset <= 2 ? (p.celebrity ? 220 : 180) : -50;
        double y0 = 20 + (p.celebrity ? 40 : 0);
        // For the local seat the three cards land at 195, 215 and 235 from the corner. The middle
        // one is 5 higher, and the last argument runs -8, 0, 8.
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
    // The message is placed from seat 4's position, so it follows when that seat is moved.
    s.put("msg_panel.png", seats[4].x, seats[4].y + 90);
    s.text("Nice hand!", seats[4].x, seats[4].y + 95, 18, true, palette::kInk);
    s.put("see_button.png", kDesignW / 2 + 62, kDesignH / 2 - 200);
    s.put("back_button.png", 57, kDesignH - 55);
    s.put("INVITEFRIEND_ICON.png", 57, kDesignH - 160);
    s.put("settings.png", 155, kDesignH - 55);
    s.put("about_icon.png", kDesignW - 155, kDesignH - 55);
    s.put("msg_icon.png", kDesignW - 57, kDesignH - 160);
    // The button offsets are symmetric around 490, and sx starts 490 left of the middle. The stake
    // panel at sx + 490 is therefore centred, and the outer buttons lie 490 to either side.
    const double by = kDesignH / 2 - 330, sx = kDesignW / 2 - 490;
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
    s.put("gamePlayBg.png", kDesignW / 2, kDesignH / 2);
    for (int n = 1; n <= 3; ++n) {
        // With the shift for the design width, the three options land at 421 left of the middle, 1
        // right of it and 423 right of it.
        const double x = 422 * n - 160 + (kDesignW / 2 - 683), y = 340 + 205;
        s.put("glow.png", x, y);
        // Only the middle option has cards. They are placed after the glow and before the option
        // picture, so they belong between the two.
        if (n == 2) {
            s.put("Ace1.png", x - 180 + 195, y - 135 + 192, 0.6, 3, 0.5, 0);
            s.put("Ace3.png", x - 180 + 163, y - 135 + 199, 0.6, -40, 0.5, 0);
            s.put("Ace2.png", x - 180 + 153, y - 135 + 240, 0.6, -6, 0.5, 0);
        }
        s.put("3pattiOption" + std::to_string(n) + ".png", x, y);
    }
    s.put("help_icon.png", 57, kDesignH - 51);
    s.put("INVITEFRIEND_REQUEST.png", kDesignW - 57, kDesignH - 51);
    s.put("buy_circle.png", kDesignW / 2, kDesignH - 51);
    s.put("free_chips.png", kDesignW / 2 - 48 - 50, kDesignH - 51);
    // px and py are the lower-left corner of the profile panel, which is centred at height 100: py
    // is 100 - 85 = 15, so py + ph / 2 is 100 again.
    const double pw = 1240, ph = 170, px = kDesignW / 2 - pw / 2, py = 100 - ph / 2;
    s.put("penal.png", kDesignW / 2, 100);
    s.put("profile_selected3.png", px + 100, py + ph / 2);
    s.put("imgFrame.png", px + 100, py + ph / 2);
    // -52 + 99 puts the star 47 right of and 47 above the avatar's centre, the same point the
    // level number uses on the next line.
    s.put("star.png", px + 100 - 52 + 99, py + ph / 2 - 52 + 99);
    s.text("7", px + 147, py + ph / 2 + 47, 18, true, palette::kInk);
    s.text("Guest4821", px + 285, py + ph / 2 + 33, 30, true);
    s.put("panel_name.png", px + 285, py + ph / 2 - 17);
    s.put("single_coin1.png", px + 285 - 65, py + ph / 2 - 17);
    s.text("\u20b9 1.25 L", px + 300, py + ph / 2 - 17, 26, false);
    const char* icons[] = {"settings.png", "trophy_icon.png", "rate_icon.png", "share.png"};
    // Filled from right to left: the first icon is 100 from the panel's right edge and each
    // further one 130 more to the left, at 1140, 1010, 880 and 750 from px.
    for (int i = 0; i < 4; ++i)
        s.put(icons[i], px + pw - 100 - 130 * i, py + ph / 2);
    s.put("FB--button.png", px + pw - 100 - 130 * 3 - 200, py + ph / 2, 0.7);
}

void overlayScene(Stage& s) {
    s.put("gamePlayBg.png", kDesignW / 2, kDesignH / 2);
    // Has to come after the background and before the panel, so that only the background is
    // darkened.
    s.dim(220 / 255.0);
    const double cx = kDesignW / 2, cy = kDesignH / 2 - 20, w = 840, h = 560;
    s.put("leadeboard_penal.png", cx, cy);
    s.put("daily_bonus_title.png", kDesignW / 2, kDesignH - 40);
    s.put("close_icon.png", cx - w / 2 + w - 20, cy - h / 2 + h - 35);
    for (int d = 1; d <= 6; ++d) {
        // Day 3 plays the current day and shows the highlighted background and the "b" picture;
        // the other five use the "c" pictures.
        const bool today = d == 3;
        // The cast gives 420 - 313 = 107, so day 1 is at cx - 313 and day 6, five steps of 125
        // further, at cx + 312. The row is centred to within a pixel.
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

void leaderboardScene(Stage& s) {
    s.put("gamePlayBg.png", kDesignW / 2, kDesignH / 2);
    s.dim(220 / 255.0);
    const double cx = kDesignW / 2, cy = kDesignH / 2 - 20, w = 840, h = 560;
    const double ox = cx - w / 2, oy = cy - h / 2;
    s.put("leadeboard_penal.png", cx, cy);
    s.put("leadeboardTitle.png", kDesignW / 2, kDesignH / 2 + 300);
    s.put("close_icon.png", ox + w - 20, oy + h - 35);
    const char* rows[] = {"goldPanel.png", "silvarPanel.png", "bronzePanel.png", "buyPanel.png",
                          "buyPanel.png"};
    const char* medals[] = {"goldMedal.png", "silvarMedal.png", "bronzeMedal.png"};
    const char* names[] = {"Meera", "Ravi", "Arjun", "Kabir", "Guest4821"};
    // The list content is ten rows of 90, which is 900 high, in a window 480 high that begins 30
    // above the panel's lower edge. listY becomes oy - 390, which puts the content's top at oy +
    // 510, level with the window's top.
    const double innerH = 90 * 10, listY = oy + 30 + 480 - innerH;  // scrolled to the top
    for (int i = 0; i < 5; ++i) {
        // This works out to oy + 460 - 90 * i, so the five rows sit at 460, 370, 280, 190 and 100.
        // With a row height of 80, a gap of 10 is left between them.
        const double y = listY + static_cast<int>(innerH - 50) - 90 * i, rw = 760, rh = 80;
        s.put(rows[i], ox + 410, y);
        const double rx = ox + 410 - rw / 2, ry = y - rh / 2;
        const double rankX = rx + rw / 2 - 330, rankY = ry + rh / 2;
        s.text(std::to_string(i + 1) + ".", rankX, rankY, 25, true);
        // The avatar's scale is 0.6 * 110 / 90, about 0.73, against 0.6 for the frame placed over
        // it.
        s.put("profile_selected" + std::to_string(i + 1) + ".png", rankX + 90, rankY,
              0.6 * 110 / 90);
        s.put("imgFrame.png", rankX + 90, rankY, 0.6);
        s.text(names[i], rankX + 180 + 50, rankY + 12, 25, true);
        s.put("single_coin1.png", rankX + 180, rankY - 10, 0.6);
        s.text("\u20b9 " + std::to_string(90 - 15 * i) + ".00 L", rankX + 250, rankY - 12, 22,
               false);
        // medals has three entries, so the check also keeps rows 4 and 5 from reading past its
        // end.
        if (i < 3) s.put(medals[i], rx + rw / 2 + 175, ry + rh / 2 + 10);
    }
}

void loginScene(Stage& s) {
    s.put("modeScreen.png", kDesignW / 2, kDesignH / 2);
    s.put("starLight.png", kDesignW / 2 + 470, kDesignH / 2 + 210);
    s.put("FB--button.png", kDesignW / 2 + 300, kDesignH / 2 - 140);
    s.put("guest-button.png", kDesignW / 2 + 300, kDesignH / 2 - 260);
}

void splashScene(Stage& s) {
    s.put("gamePlayBg.png", kDesignW / 2, kDesignH / 2);
    s.put("varkos.png", kDesignW / 2, 420);
    s.put("LOGO_1.png", kDesignW / 2, 180);
}

void popupScene(Stage& s) {
    s.put("gamePlayBg.png", kDesignW / 2, kDesignH / 2);
    s.put("LOGO_1.png", kDesignW / 2, kDesignH - 140);
    // Called after the logo as well, so here both the background and the logo are darkened behind
    // the panel.
    s.dim(0.5);
    const double cx = kDesignW / 2, cy = kDesignH / 2, w = 640, h = 360;
    const double ox = cx - w / 2, oy = cy - h / 2;
    s.put("instructionPanel.png", cx, cy);
    s.text("zarnovi", cx, oy + h - 33, 28, true);
    s.text("update your version.", cx, oy + h / 2 + 40, 30, true);
    // The two buttons lie 90 to either side of the panel's centre and 90 below it.
    s.put("updateNow.png", ox + w / 2 + 90, oy + h / 2 - 90);
    s.put("updateLater.png", ox + w / 2 - 90, oy + h / 2 - 90);
}

}  // namespace

// The canvases in drawn stay owned by the map. Each screen has its own Stage, so nothing painted
// for one scene, such as its dimming, reaches the next.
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
    Stage board(drawn, fonts);
    leaderboardScene(board);
    board.save(folder + "/mockup-leaderboard.png");
    Stage login(drawn, fonts);
    loginScene(login);
    login.save(folder + "/mockup-login.png");
    Stage splash(drawn, fonts);
    splashScene(splash);
    splash.save(folder + "/mockup-splash.png");
    Stage popup(drawn, fonts);
    popupScene(popup);
    popup.save(folder + "/mockup-popup.png");
}

}  // namespace artgen
