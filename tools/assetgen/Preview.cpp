#include "Preview.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Families.h"
#include "JewelGeometry.h"
#include "Manifest.h"

namespace {
const std::string kImg = "GameResources/images/";

const ImageAsset* assetOf(const std::string& path) {
  for (const ImageAsset& a : imageAssets())
    if (a.path == path) return &a;
  return nullptr;
}

// Draws pictures the way the screens do: by top-left corner, by cel (with the
// 2-texel border of the jewel sheets left out), and text through the bitmap
// fonts with their set-ups.
class Screen {
 public:
  explicit Screen(Generated& g) : mG(g), mC(std::make_unique<Canvas>(960, 640)) {}
  Canvas& canvas() { return *mC; }
  std::unique_ptr<Canvas> take() { return std::move(mC); }

  Canvas& img(const std::string& name) {
    auto it = mG.images.find(name);
    if (it == mG.images.end()) it = mG.images.find(kImg + name);
    return *it->second;
  }
  int w(const std::string& name) { return img(name).width(); }
  int h(const std::string& name) { return img(name).height(); }

  void put(const std::string& name, double x, double y, double alpha = 1) { img(name).paintOnto(*mC, x, y, alpha); }
  void putCentred(const std::string& name, double cx, double cy) { put(name, cx - w(name) / 2, cy - h(name) / 2); }
  void putAdditive(const std::string& name, double x, double y, Rgba tint) {
    Canvas layer(w(name), h(name));
    img(name).paintOnto(layer, 0, 0);
    Canvas tinted(w(name), h(name));
    cairo_t* cr = tinted.cr();
    setSource(cr, tint);
    cairo_mask_surface(cr, layer.surface(), 0, 0);
    cairo_t* d = mC->cr();
    cairo_save(d);
    cairo_set_operator(d, CAIRO_OPERATOR_ADD);
    cairo_set_source_surface(d, tinted.surface(), x, y);
    cairo_paint(d);
    cairo_restore(d);
  }
  void cel(const std::string& name, double x, double y, int col, int row, double alpha = 1) {
    std::string path = mG.images.count(name) ? name : kImg + name;
    const ImageAsset* a = assetOf(path);
    Canvas& src = img(name);
    int cw = src.width() / a->cols, ch = src.height() / a->rows;
    bool border = path.find("images/jewels") != std::string::npos && (a->cols > 1 || a->rows > 1);
    int b = border ? 2 : 0;
    Canvas one(cw - 2 * b, ch - 2 * b);
    src.copyRegion(one, cw * col + b, ch * row + b, cw - 2 * b, ch - 2 * b, 0, 0);
    one.paintOnto(*mC, x, y, alpha);
  }
  void text(int font, const std::string& s, double x, double y, int align) {
    writeBitmapText(*mC, *mG.fonts[font], s, x, y, align);
  }
  int textW(int font, const std::string& s) { return bitmapTextWidth(*mG.fonts[font], s); }
  void dim(double a) {
    cairo_set_source_rgba(mC->cr(), 0, 0, 0, a);
    cairo_paint(mC->cr());
  }

 private:
  Generated& mG;
  std::unique_ptr<Canvas> mC;
};

enum { kBig, kSmall, kFull, kHeader };

struct MockPiece {
  int type, colour, x, y;
};

void drawBoardWithPieces(Screen& s) {
  s.put("gamebg.png", 0, 0);
  // Markers: a blue 2x2 target and others, some covered, some open.
  const int targets[][3] = {{4, 0, 1}, {5, 0, 1}, {4, 1, 1}, {5, 1, 1}, {1, 4, 3}, {2, 4, 3}, {3, 4, 3},
                            {6, 3, 2}, {7, 3, 2}, {7, 4, 2}, {0, 0, 5}, {0, 1, 5}, {2, 2, 4}, {6, 5, 6}};
  int variant = 0;
  for (auto& t : targets) s.cel("game_tiles.png", 96 * t[0] + 57, 96 * t[1] + 57, (variant++) % 8, t[2] - 1);
  const MockPiece pieces[] = {{7, 0, 1, 0}, {8, 2, 1, 4}, {10, 1, 4, 2}, {0, 3, 3, 0}, {17, 4, 0, 2}, {2, 5, 7, 0},
                              {19, 2, 6, 3}, {11, 3, 2, 1}};
  for (const MockPiece& p : pieces) drawJewelPiece(s.canvas(), pieceCells(p.type), p.colour, 27 + 96 * p.x, 27 + 96 * p.y, 1);
  s.put("obstacle.png", 27 + 96 * 5 + 9, 27 + 96 * 4 + 9);
  s.put("obstacle.png", 27 + 96 * 0 + 9, 27 + 96 * 5 + 9);
}

std::unique_ptr<Canvas> mockGame(Generated& g) {
  Screen s(g);
  drawBoardWithPieces(s);
  // The lifted piece's shadow at its starting place and its glow.
  s.putAdditive("glow10.png", 27 + 96 * 4 + 22 - 6, 27 + 96 * 2 + 22 - 6, rgb(0x80ff80, 0.25));
  // Map: targets, one revealed piece joined.
  int map[6][8] = {};
  map[0][4] = map[0][5] = map[1][4] = map[1][5] = 1;
  map[4][1] = map[4][2] = map[4][3] = 4;
  map[3][6] = map[3][7] = map[4][7] = 3;
  map[0][0] = map[1][0] = 6;
  map[2][2] = 5;
  map[5][6] = 7;
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x) {
      int v = map[y][x];
      double px = 818 + 16 * x, py = 77 + 16 * y;
      if (v == 0) s.cel("map_pieces.png", px, py, 0, 7);
      else if (v == 7) s.cel("map_pieces.png", px + 1, py + 1, 0, 8);
      else s.cel("map_pieces.png", px, py, 0, v);
    }
  for (auto [x, y] : std::vector<std::pair<int, int>>{{4, 0}, {5, 0}, {4, 1}, {5, 1}}) {
    double px = 818 + 16 * x, py = 77 + 16 * y;
    s.cel("map_pieces.png", px, py, 0, 1);
    if (x == 4) s.cel("map_pieces.png", px + 8, py, 0, 1);
    if (y == 0) s.cel("map_pieces.png", px, py + 8, 0, 1);
    if (x == 4 && y == 0) s.cel("map_pieces.png", px + 8, py + 8, 0, 1);
  }
  // Level, moves, indicator, record.
  s.put("puzzle.png", 881 - s.w("puzzle.png") / 2, 14);
  std::string level = "12";
  int tw = s.textW(kSmall, level), iw = s.w("easy.png");
  int L = 893 - (tw + iw - 14) / 2;
  s.text(kSmall, level, L, 66, -1);
  s.put("easy.png", L + tw - 14, 40);
  s.put("moves.png", 817, 169);
  s.text(kBig, "7", 886, 228, 0);
  int silverW = s.w("choose_level_silver_star.png");
  int W = (silverW + 13 + s.textW(kSmall, "9")) / 2;
  s.put("choose_level_gold_star.png", 882 - W, 228);
  s.text(kSmall, "9", 887 - W + silverW, 261, -1);
  s.put("record.png", 813, 264);
  s.text(kBig, "15", 886, 326, 0);
  s.cel("buttons.png", 826, 340, 0, 0);
  s.cel("buttons.png", 826 + 4, 437 + 4, 1, 1);
  s.cel("buttons.png", 826, 534, 0, 2);
  return s.take();
}

std::unique_ptr<Canvas> mockResults(Generated& g) {
  Screen s(g);
  drawBoardWithPieces(s);
  s.dim(96 / 255.0);
  const int o = -80;
  s.putCentred("puzzle_complete.png", 430, o + 210);
  s.putCentred("goldstar.png", 423, o + 328);
  s.putCentred("splendid_solution.png", 415, o + 412);
  s.put("new_record.png", 415 - s.w("new_record.png") / 2, 353);
  std::string A = "12 ", B = " (15)";
  int wA = s.textW(kSmall, A), wB = s.textW(kSmall, B), wR = s.w("record_moves.png");
  int h = ((wA + wB - 6) + wR) / 2;
  s.text(kSmall, A, 423 - h, 420, -1);
  s.put("record_moves.png", 415 - h + wA, 402);
  s.text(kSmall, B, 415 - h + wA + wR + 5, 420, -1);
  s.cel("buttons1.png", 90, 438, 1, 2);
  s.cel("buttons1.png", 433, 438, 0, 1);
  return s.take();
}

// Bronze: no caption, the panel 40 higher up, the record standing.
std::unique_ptr<Canvas> mockResultsBronze(Generated& g) {
  Screen s(g);
  drawBoardWithPieces(s);
  s.dim(96 / 255.0);
  const int o = -40;
  s.putCentred("puzzle_complete.png", 430, o + 210);
  s.putCentred("bronzestar.png", 423, o + 328);
  s.put("no_new_record.png", 415 - s.w("no_new_record.png") / 2, 344);
  s.cel("buttons1.png", 90, 438, 1, 2);
  s.cel("buttons1.png", 433, 438, 0, 1);
  return s.take();
}

std::unique_ptr<Canvas> mockResultsComputer(Generated& g) {
  Screen s(g);
  drawBoardWithPieces(s);
  s.dim(96 / 255.0);
  const int o = -40;
  s.putCentred("puzzle_complete.png", 430, o + 210);
  s.putCentred("computer_solved.png", 423, o + 328);
  s.putCentred("completed_by_computer.png", 415, o + 412);
  s.cel("buttons1.png", 90, 438, 1, 2);
  s.cel("buttons1.png", 433, 438, 0, 1);
  return s.take();
}

std::unique_ptr<Canvas> mockMainMenu(Generated& g) {
  Screen s(g);
  s.put("main_menu.png", 0, 0);
  s.putAdditive("main_menu_facetfall_glow.png", 48, 47, rgb(0xffffff, 0.5));
  s.put("main_menu_play.png", 301, 251);
  s.put("main_menu_more_games.png", 65, 384);
  s.put("main_menu_options_down.png", 615 + 4, 384 + 4);
  return s.take();
}

// A level picture as the level screen draws it: cells of 14 with shadows and
// the caption below.
std::unique_ptr<Canvas> levelPicture(Screen& s, int difficulty, int level) {
  auto pic = std::make_unique<Canvas>(164, 128);
  int cells[6][8] = {};
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x) {
      int v = ((x * 7 + y * 5 + level * 3) % 11);
      cells[y][x] = (v < 6 && (x + y + level) % 3 != 0) ? v + 1 : (v == 9 ? 7 : 0);
    }
  int minX = 8, maxX = 0, minY = 6, maxY = 0;
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x)
      if (cells[y][x]) {
        minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
      }
  int ox = -7 * (minX + maxX + 1), oy = -7 * (minY + maxY + 1);
  Canvas& piece = s.img("choose_level_piece.png");
  std::string shadow = difficulty == 0 ? "choose_level_piece_shadow_easy.png" : "choose_level_piece_shadow_normal_hard.png";
  int sh = difficulty == 0 ? 2 : 0;
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x)
      if (int v = cells[y][x]) {
        s.img(shadow).paintOnto(*pic, ox + 77 + 14 * x + sh, oy + 46 + 14 * y + sh);
        Canvas one(14, 14);
        piece.copyRegion(one, 0, 14 * (v == 7 ? 8 : v), 14, 14, 0, 0);
        one.paintOnto(*pic, ox + 81 + 14 * x, oy + 50 + 14 * y);
      }
  return pic;
}

std::unique_ptr<Canvas> mockLevels(Generated& g) {
  Screen s(g);
  s.put("choose_levels.png", 0, 0);
  s.cel("choose_level_difficulty_buttons.png", 192, 19, 1, 0);
  s.cel("choose_level_difficulty_buttons.png", 400, 19, 0, 1);
  s.cel("choose_level_difficulty_buttons.png", 606, 19, 0, 2);
  s.cel("choose_level_scroll_buttons.png", 0, 278, 2, 0);
  s.cel("choose_level_scroll_buttons.png", 908, 278, 0, 1);
  s.put("choose_level_main_menu_button.png", 364, 550);
  const int stars[8] = {3, 2, 1, -1, 3, 0, 0, 0};
  for (int j = 0; j < 8; ++j) {
    int x = 70 + 200 * (j % 4), y = 135 + 170 * (j / 4);
    auto pic = levelPicture(s, 0, j);
    // Caption into the picture, as the level screen writes it.
    std::string num = std::to_string(j + 1);
    int w = bitmapTextWidth(*g.fonts[kSmall], num);
    if (stars[j] == 0) {
      writeBitmapText(*pic, *g.fonts[kSmall], num, 89, 117, 0);
    } else {
      std::string mark = stars[j] == 1 ? "choose_level_bronze_star.png"
                         : stars[j] == 2 ? "choose_level_silver_star.png"
                         : stars[j] == 3 ? "choose_level_gold_star.png" : "choose_level_computer_solved.png";
      int a = stars[j] == 3 ? -13 : stars[j] == -1 ? -3 : -15, my = stars[j] == -1 ? 95 : 82;
      int m = s.w(mark);
      int e = 81 - (w + m - 28) / 2;
      writeBitmapText(*pic, *g.fonts[kSmall], num, e, 117, -1);
      s.img(mark).paintOnto(*pic, e + w + a, my);
    }
    double alpha = j < 6 ? 1.0 : 80 / 255.0;
    s.put("choose_level_level_easy.png", x, y, alpha);
    pic->paintOnto(s.canvas(), x + 29, y + 29, alpha);
  }
  int pages = 3;
  for (int p = 0; p < pages; ++p) {
    int x = (960 - 32 * pages) / 2 - 1 + 32 * p;
    s.put("sweeps_button.png", x, 474);
    if (p == 0) s.put("sweeps_button_filled.png", x, 474);
  }
  return s.take();
}

std::unique_ptr<Canvas> mockOptions(Generated& g) {
  Screen s(g);
  s.put("background.png", 0, 0);
  s.put("options_and_fun_facts_headline.png", 101, 45);
  s.cel("buttons1.png", 154, 122, 1, 0);
  s.cel("buttons1.png", 492, 122, 1, 1);
  s.cel("buttons1.png", 84, 236, 0, 0);
  s.cel("buttons1.png", 562, 236, 2, 0);
  s.put("button_high_scores.png", 154, 350);
  s.put("button_kelvane_news.png", 492, 350);
  s.cel("buttons1.png", 317, 476, 0, 2);
  return s.take();
}

std::unique_ptr<Canvas> mockFunStats(Generated& g) {
  Screen s(g);
  s.put("background.png", 0, 0);
  s.put("fun_stats_headline.png", 221, 45);
  const int t = -36;
  s.put("fun_stats_text_moves.png", 240, 177 + t);
  s.put("fun_stats_text_solved_puzzles.png", 55, 216 + t);
  s.put("fun_stats_text_time_played.png", 37, 256 + t);
  s.put("fun_stats_text_hints.png", 594, 177 + t);
  s.put("fun_stats_text_undos.png", 577, 216 + t);
  s.put("fun_stats_text_bronze_stars.png", 233, 316 + t);
  s.put("fun_stats_text_silver_stars.png", 253, 356 + t);
  s.put("fun_stats_text_gold_stars.png", 276, 396 + t);
  s.text(kBig, "1,234", 411, 216 + t, -1);
  s.text(kBig, "56", 411, 256 + t, -1);
  s.text(kBig, "78", 411, 296 + t, -1);
  s.text(kBig, "9", 752, 216 + t, -1);
  s.text(kBig, "10", 752, 256 + t, -1);
  const char* metal[3] = {"fun_stats_bronze_star.png", "fun_stats_silver_star.png", "fun_stats_gold_star.png"};
  const int py[3] = {324, 365, 405}, ty[3] = {356, 396, 436};
  for (int i = 0; i < 3; ++i) {
    s.put(metal[i], 550, py[i] + t);
    s.text(kBig, "X" + std::to_string(3 + i), s.w(metal[i]) + 560, ty[i] + t, -1);
  }
  std::string total = "1,234,567";
  int w = s.textW(kBig, "1234567");
  int d = (960 - w - s.w("total_score.png") - 8) / 2 - 10;
  s.put("total_score.png", d, 452 + t);
  s.text(kBig, total, d + s.w("total_score.png") + 8, 492 + t, -1);
  s.cel("buttons1.png", 317, 474, 0, 2);
  return s.take();
}

std::unique_ptr<Canvas> mockSettings(Generated& g) {
  Screen s(g);
  s.put("background.png", 0, 0);
  s.put("settings_headline.png", 231, 69);
  s.put("checkbox_checked.png", 180, 199);
  s.put("settings_text_sound_effects.png", 231, 196);
  s.put("checkbox.png", 180, 269);
  s.put("settings_text_show_initial_piece_position.png", 231, 264);
  s.cel("buttons1.png", 480 - jewelgeo::kMenuButtonW / 2 - 196, 352, 2, 2);
  s.put("settings_button_privacy.png", 145, 481);
  s.cel("buttons1.png", 521, 473, 0, 2);
  return s.take();
}

std::unique_ptr<Canvas> mockGameMenu(Generated& g) {
  Screen s(g);
  drawBoardWithPieces(s);
  s.dim(127 / 255.0);
  s.put("ingame_headline.png", 181, 69);
  s.cel("buttons2.png", 330, 178, 0, 0);
  s.cel("buttons1.png", 27, 300, 0, 3);
  s.cel("buttons1.png", 330, 300, 2, 3);
  s.cel("buttons2.png", 633, 300, 1, 0);
  s.cel("buttons2.png", 330, 424, 0, 1);
  return s.take();
}

std::unique_ptr<Canvas> mockDialog(Generated& g) {
  Screen s(g);
  s.put("background.png", 0, 0);
  s.dim(96 / 255.0);
  int bw = s.w("dialog.png"), bh = s.h("dialog.png");
  int x = (960 - bw) / 2, y = (640 - bh) / 2;
  s.put("dialog.png", x, y);
  s.put("dialog_reset_scores_headline.png", x + (bw - s.w("dialog_reset_scores_headline.png")) / 2, y + 60);
  s.put("dialog_reset_scores_text.png", x + (bw - s.w("dialog_reset_scores_text.png")) / 2,
        y + (bh - s.h("dialog_reset_scores_text.png")) / 2 - 32);
  int cw = jewelgeo::kMenuButtonW, ch = jewelgeo::kMenuButtonH;
  s.cel("buttons2.png", x + (bw / 2 - cw) / 2 + 60, y + bh - ch - 50, 1, 1);
  s.cel("buttons2.png", x + bw / 2 + (bw / 2 - cw) / 2 + 12, y + bh - ch - 50, 2, 1);
  return s.take();
}

std::unique_ptr<Canvas> mockTutorial(Generated& g, int which) {
  Screen s(g);
  drawBoardWithPieces(s);
  if (which == 0) {
    s.put("tutorial1.png", 381, 40);
    s.putAdditive("glow5.png", 405, 308, rgb(0x8080ff, 0.25));
    s.put("tutorial3.png", 114, 395);
  } else if (which == 1) {
    s.put("tutorial2.png", 168, 72);
    s.put("tutorial4.png", 331, 395);
  } else {
    s.put("tutorial5.png", 241, 241);
    s.put("tutorial6.png", 381, 40);
  }
  return s.take();
}

std::unique_ptr<Canvas> mockHighScores(Generated& g) {
  Screen s(g);
  s.put("background.png", 0, 0);
  s.put("global_high_scores_headline.png", 83, 69);
  s.put("your_high_score.png", 63, 176);
  s.text(kBig, "12,345", 456, 214, -1);
  s.put("player_name.png", 152, 252);
  s.put("textbox.png", 434, 245);
  s.text(kFull, "Player \xc5\xe9\xfc", 434 + 24, 245 + 10, -1);
  s.put("button_view_scores.png", 130, 330);
  s.put("button_submit_score.png", 506, 330);
  s.cel("buttons1.png", 317, 480, 0, 2);
  return s.take();
}

std::unique_ptr<Canvas> mockCredits(Generated& g) {
  Screen s(g);
  s.put("background.png", 0, 0);
  cairo_t* cr = s.canvas().cr();
  cairo_save(cr);
  cairo_rectangle(cr, 0, 177, 960, 279);
  cairo_clip(cr);
  double y = 177 + 40;
  auto topic = [&](const std::string& n) {
    y += 32;
    s.put(n, 480 - s.w(n) / 2, y);
    y += s.h(n) - 24;
  };
  auto person = [&](const std::string& n) {
    s.put(n, 480 - s.w(n) / 2, y);
    y += s.h(n) - 24;
  };
  topic("credits_developed_by_kelvane.png");
  y += 48;
  topic("credits_game_concept_and_design.png");
  person("credits_person_3.png");
  topic("credits_programmer.png");
  person("credits_person_2.png");
  topic("credits_graphics.png");
  person("credits_person_3.png");
  cairo_restore(cr);
  s.put("credits_top_fade.png", 200, 173);
  s.put("credits_bottom_fade.png", 200, 412);
  s.put("credits_headline.png", 480 - s.w("credits_headline.png") / 2, 69);
  s.cel("buttons1.png", 317, 474, 0, 2);
  return s.take();
}

std::unique_ptr<Canvas> mockHelp(Generated& g) {
  Screen s(g);
  s.put("background.png", 0, 0);
  s.put("help.png", (960 - s.w("help.png")) / 2, (640 - s.h("help.png")) / 2 - 16);
  s.put("help_headline.png", 480 - s.w("help_headline.png") / 2, 53);
  s.cel("buttons1.png", 492, 474, 0, 2);
  s.cel("buttons1.png", 154, 474, 2, 1);
  return s.take();
}

std::unique_ptr<Canvas> mockPieces(Generated& g) {
  // All 21 shapes, assembled from the sprite files as the board does.
  Screen s(g);
  s.put("gamebg.png", 0, 0);
  const double scale = 0.5;
  double x = 30, y = 30, rowH = 0;
  for (int t = 0; t < 21; ++t) {
    CellList cells = pieceCells(t);
    int w = 0, h = 0;
    for (auto [cx, cy] : cells) w = std::max(w, cx + 1), h = std::max(h, cy + 1);
    if (x + w * 96 * scale > 930) {
      x = 30;
      y += rowH + 14;
      rowH = 0;
    }
    drawJewelPiece(s.canvas(), cells, t % 6, x, y, scale);
    x += w * 96 * scale + 14;
    rowH = std::max(rowH, h * 96 * scale);
  }
  return s.take();
}
}  // namespace

std::vector<std::pair<std::string, std::unique_ptr<Canvas>>> buildMockScreens(Generated& g) {
  std::vector<std::pair<std::string, std::unique_ptr<Canvas>>> v;
  v.push_back({"game", mockGame(g)});
  {
    // The top-left of the board at twice the size, to judge the jewels.
    auto game = mockGame(g);
    auto zoom = std::make_unique<Canvas>(960, 640);
    cairo_t* cr = zoom->cr();
    cairo_scale(cr, 2, 2);
    cairo_set_source_surface(cr, game->surface(), -20, -20);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    v.push_back({"game-zoom", std::move(zoom)});
  }
  v.push_back({"results", mockResults(g)});
  v.push_back({"results-bronze", mockResultsBronze(g)});
  v.push_back({"results-computer", mockResultsComputer(g)});
  v.push_back({"game-menu", mockGameMenu(g)});
  v.push_back({"pieces", mockPieces(g)});
  v.push_back({"main-menu", mockMainMenu(g)});
  v.push_back({"levels", mockLevels(g)});
  v.push_back({"options", mockOptions(g)});
  v.push_back({"settings", mockSettings(g)});
  v.push_back({"reset-dialog", mockDialog(g)});
  v.push_back({"fun-stats", mockFunStats(g)});
  v.push_back({"high-scores", mockHighScores(g)});
  v.push_back({"credits", mockCredits(g)});
  v.push_back({"help", mockHelp(g)});
  v.push_back({"tutorial-a", mockTutorial(g, 0)});
  v.push_back({"tutorial-b", mockTutorial(g, 1)});
  v.push_back({"tutorial-c", mockTutorial(g, 2)});
  return v;
}

bool writeContactSheet(Generated& g, const std::string& path) {
  auto screens = buildMockScreens(g);
  const int cols = 4, thumbW = 470, thumbH = 313, gap = 20, labelH = 26;
  int screenRows = (static_cast<int>(screens.size()) + cols - 1) / cols;
  // Pictures: scaled to fit a cell, labelled with name, size and grid.
  const int pcols = 8, cellW = 236, cellH = 150;
  int n = static_cast<int>(imageAssets().size());
  int pictureRows = (n + pcols - 1) / pcols;
  int fontsH = 4 * 90;
  const int scols = 6, soundW = 300, soundH = 56;
  int soundRows = (static_cast<int>(g.sounds.size()) + scols - 1) / scols;
  fontsH += soundRows * (soundH + 34) + 10;
  int width = cols * (thumbW + gap) + gap;
  int height = gap + screenRows * (thumbH + labelH + gap) + fontsH + pictureRows * (cellH + labelH + 14) + gap + 60;
  Canvas sheet(width, height);
  cairo_t* cr = sheet.cr();
  cairo_set_source_rgb(cr, 0.16, 0.16, 0.19);
  cairo_paint(cr);
  TextStyle label;
  label.face = Face::Body;
  label.size = 14;
  label.fill = rgb(0xf0f0f0);
  auto checker = [&](double x, double y, double w, double h) {
    for (double j = 0; j < h; j += 8)
      for (double i = 0; i < w; i += 8) {
        bool dark = (static_cast<int>(i / 8) + static_cast<int>(j / 8)) % 2;
        cairo_rectangle(cr, x + i, y + j, std::min(8.0, w - i), std::min(8.0, h - j));
        cairo_set_source_rgb(cr, dark ? 0.32 : 0.42, dark ? 0.32 : 0.42, dark ? 0.36 : 0.46);
        cairo_fill(cr);
      }
  };
  int y = gap;
  for (size_t i = 0; i < screens.size(); ++i) {
    int x = gap + static_cast<int>(i % cols) * (thumbW + gap);
    int yy = y + static_cast<int>(i / cols) * (thumbH + labelH + gap);
    cairo_save(cr);
    cairo_translate(cr, x, yy);
    cairo_scale(cr, thumbW / 960.0, thumbH / 640.0);
    cairo_set_source_surface(cr, screens[i].second->surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    drawText(sheet, "screen: " + screens[i].first, x, yy + thumbH + 18, label);
  }
  y += screenRows * (thumbH + labelH + gap);
  // Font samples, written through the glyph tables with the game's set-ups.
  const char* samples[4] = {"0123456789 1,234,567 X3 -", "0123456789 12 (15) 1,234",
                            "\xc0 bient\xf4t! \xc7" "a \xe9t\xe9 \xe7\xe0\xe9\xee\xf5\xfc \xbf\xa1 \xc6\xd8\xdf",
                            "Facetfall Headings 123"};
  for (int f = 0; f < 4; ++f) {
    drawText(sheet, "font: " + g.fonts[f]->name, gap, y + 18, label);
    writeBitmapText(sheet, *g.fonts[f], samples[f], gap + 300, y + 50, -1);
    y += 90;
  }
  // Sounds: each one's waveform over its length (one pixel per 1/300 of it).
  for (size_t i = 0; i < g.sounds.size(); ++i) {
    const auto& [name, samples] = g.sounds[i];
    int x = gap + static_cast<int>(i % scols) * (soundW + 22), yy = y + static_cast<int>(i / scols) * (soundH + 34);
    cairo_rectangle(cr, x, yy, soundW, soundH);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.13);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.45, 0.85, 1.0);
    size_t per = std::max<size_t>(1, samples.size() / soundW);
    for (int px = 0; px < soundW && static_cast<size_t>(px) * per < samples.size(); ++px) {
      float lo = 0, hi = 0;
      for (size_t k = px * per; k < std::min(samples.size(), (px + 1) * per); ++k) lo = std::min(lo, samples[k]), hi = std::max(hi, samples[k]);
      cairo_rectangle(cr, x + px, yy + soundH / 2.0 - hi * soundH / 2, 1, std::max(1.0, (hi - lo) * soundH / 2.0));
    }
    cairo_fill(cr);
    std::string leaf = name.substr(name.rfind('/') + 1);
    char info[64];
    std::snprintf(info, sizeof info, "  %.2f s", samples.size() / 44100.0);
    drawText(sheet, leaf + info, x, yy + soundH + 16, label);
  }
  y += soundRows * (soundH + 34) + 10;
  for (int i = 0; i < n; ++i) {
    const ImageAsset& a = imageAssets()[i];
    int x = gap + (i % pcols) * (cellW + 14);
    int yy = y + (i / pcols) * (cellH + labelH + 14);
    Canvas& img = *g.images[a.path];
    double sc = std::min({1.0, cellW / double(img.width()), cellH / double(img.height())});
    double dw = img.width() * sc, dh = img.height() * sc;
    checker(x, yy, dw, dh);
    cairo_save(cr);
    cairo_translate(cr, x, yy);
    cairo_scale(cr, sc, sc);
    cairo_set_source_surface(cr, img.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    // Cel grid.
    if (a.cols > 1 || a.rows > 1) {
      cairo_set_line_width(cr, 1);
      cairo_set_source_rgba(cr, 0, 1, 1, 0.5);
      for (int c = 1; c < a.cols; ++c) {
        cairo_move_to(cr, x + dw * c / a.cols + 0.5, yy);
        cairo_line_to(cr, x + dw * c / a.cols + 0.5, yy + dh);
      }
      for (int r = 1; r < a.rows; ++r) {
        cairo_move_to(cr, x, yy + dh * r / a.rows + 0.5);
        cairo_line_to(cr, x + dw, yy + dh * r / a.rows + 0.5);
      }
      cairo_stroke(cr);
    }
    std::string name = a.path.substr(a.path.rfind('/') + 1);
    std::string info = std::to_string(a.width) + "x" + std::to_string(a.height);
    if (a.cols > 1 || a.rows > 1) info += "  " + std::to_string(a.cols) + "x" + std::to_string(a.rows);
    TextStyle small = label;
    small.size = fitSize(small, name, cellW);
    drawText(sheet, name, x, yy + cellH + 14, small);
    small.size = 12;
    small.fill = rgb(0xa0c8ff);
    drawText(sheet, info, x, yy + cellH + 28, small);
  }
  return sheet.writePng(path);
}
