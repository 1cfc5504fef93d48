#include "Manifest.h"

#include "Families.h"
#include "JewelGeometry.h"

// Where each size comes from is noted beside it: the screen position where the
// game draws the picture, and what has to line up with it.

namespace {
const std::string kImg = "GameResources/images/";

using namespace jewelgeo;

std::vector<ImageAsset> buildImages() {
  std::vector<ImageAsset> a;
  auto add = [&](std::string path, int w, int h, int cols, int rows, std::string shows,
                 std::function<void(Canvas&)> draw) {
    a.push_back({std::move(path), w, h, cols, rows, std::move(shows), std::move(draw)});
  };
  auto words = [](std::string text, TextKind kind, Align align, double baseline = -1) {
    return [=](Canvas& c) { drawWords(c, text, kind, align, baseline); };
  };

  // ---- Base set -------------------------------------------------------------
  // Sparkle animations: nine frames each, a burst that grows and fades.
  add(kImg + "glint.png", 9 * 64, 64, 9, 1, "sparkle animation, 9 frames of 64x64", drawGlintFrames);
  add(kImg + "small_glint.png", 9 * 32, 32, 9, 1, "small sparkle animation, 9 frames of 32x32", drawGlintFrames);
  // Statistics labels: drawn so their right edge ends just before the numbers
  // at x 411 and 752; the numbers (FONT_BIG) stand 39-40 units below the label
  // top, so the label baseline sits at 35.
  add(kImg + "fun_stats_text_moves.png", 160, 44, 1, 1, "\"Moves:\" (x 240..400)", words("Moves:", TextKind::Label, Align::Right, 35));
  add(kImg + "fun_stats_text_solved_puzzles.png", 345, 44, 1, 1, "\"Solved puzzles:\" (x 55..400)",
      words("Solved puzzles:", TextKind::Label, Align::Right, 35));
  add(kImg + "fun_stats_text_time_played.png", 363, 44, 1, 1, "\"Time played (min):\" (x 37..400)",
      words("Time played (min):", TextKind::Label, Align::Right, 35));
  add(kImg + "fun_stats_text_hints.png", 148, 44, 1, 1, "\"Hints:\" (x 594..742)", words("Hints:", TextKind::Label, Align::Right, 35));
  add(kImg + "fun_stats_text_undos.png", 165, 44, 1, 1, "\"Undos:\" (x 577..742)", words("Undos:", TextKind::Label, Align::Right, 35));
  // Star rows: labels end at x 540, the star pictures stand at x 550.
  add(kImg + "fun_stats_text_bronze_stars.png", 307, 44, 1, 1, "\"Bronze stars:\"", words("Bronze stars:", TextKind::Label, Align::Right, 35));
  add(kImg + "fun_stats_text_silver_stars.png", 287, 44, 1, 1, "\"Silver stars:\"", words("Silver stars:", TextKind::Label, Align::Right, 35));
  add(kImg + "fun_stats_text_gold_stars.png", 264, 44, 1, 1, "\"Gold stars:\"", words("Gold stars:", TextKind::Label, Align::Right, 35));
  add(kImg + "fun_stats_bronze_star.png", 36, 36, 1, 1, "bronze star, 36x36", [](Canvas& c) { drawStarPicture(c, Metal::Bronze); });
  add(kImg + "fun_stats_silver_star.png", 36, 36, 1, 1, "silver star, 36x36", [](Canvas& c) { drawStarPicture(c, Metal::Silver); });
  add(kImg + "fun_stats_gold_star.png", 36, 36, 1, 1, "gold star, 36x36", [](Canvas& c) { drawStarPicture(c, Metal::Gold); });
  // Total score: the number stands 40 below the picture top, 8 to its right.
  add("total_score.png", 260, 48, 1, 1, "\"Total score:\"", words("Total score:", TextKind::Caption, Align::Right, 36));
  // Check boxes at x 180 with their labels at x 231 and 3-5 units higher.
  add(kImg + "checkbox.png", 44, 44, 1, 1, "empty check box", [](Canvas& c) { drawCheckbox(c, false); });
  add(kImg + "checkbox_checked.png", 44, 44, 1, 1, "ticked check box", [](Canvas& c) { drawCheckbox(c, true); });
  add(kImg + "settings_text_animated_undos.png", 520, 50, 1, 1, "\"Animated undos\"", words("Animated undos", TextKind::Label, Align::Left, 34));
  add(kImg + "settings_text_sound_effects.png", 520, 50, 1, 1, "\"Sound effects\"", words("Sound effects", TextKind::Label, Align::Left, 34));
  add(kImg + "settings_text_show_initial_piece_position.png", 520, 50, 1, 1, "\"Show initial piece position\"",
      words("Show initial piece position", TextKind::Label, Align::Left, 34));
  // The reset dialog: centred on the screen; its two buttons (cels 4 and 5 of
  // buttons2, 314 wide) sit at the bottom, moved 50 up, 60 and 12 right.
  add(kImg + "dialog.png", 760, 440, 1, 1, "dialog panel", drawDialog);
  add(kImg + "dialog_reset_scores_text.png", 600, 120, 1, 1, "reset warning sentence", drawResetScoresText);
  // Small stars beside level numbers and the move threshold. Square: the
  // board's move indicator takes the width for the height, centring and
  // scaling them about (w/2, w/2) below their top y 228. The level selection
  // draws them 15 (gold 13) before the number's end with their top at y 82,
  // so the star keeps 18 units of room on the left, 4 on the right, and
  // stands in the top 36 of the square, beside the digits (y 235..259 on the
  // board).
  add(kImg + "choose_level_bronze_star.png", 54, 54, 1, 1, "small bronze star", [](Canvas& c) { drawRowStar(c, Metal::Bronze); });
  add(kImg + "choose_level_silver_star.png", 54, 54, 1, 1, "small silver star", [](Canvas& c) { drawRowStar(c, Metal::Silver); });
  add(kImg + "choose_level_gold_star.png", 54, 54, 1, 1, "small gold star", [](Canvas& c) { drawRowStar(c, Metal::Gold); });

  // ---- Buttons set ----------------------------------------------------------
  // Cels of 314x110: the options screen puts them at x 154/492 and 84/562,
  // symmetric about 480 only with a width of 314; rows are 114 apart there.
  add(kImg + "buttons1.png", 3 * kMenuButtonW, 4 * kMenuButtonH, 3, 4,
      "row 0: Statistics, Settings, Credits; row 1: Next, Help, Tutorial; row 2: Back, Retry, Reset scores; "
      "row 3: Levels, Solve, Restart",
      [](Canvas& c) { drawMenuButtonSheet(c, 1); });
  add(kImg + "buttons2.png", 3 * kMenuButtonW, 2 * kMenuButtonH, 3, 2,
      "row 0: Options, Resume, Restart (disabled); row 1: Solve (disabled), Reset (dialog), Cancel (dialog)",
      [](Canvas& c) { drawMenuButtonSheet(c, 2); });

  // ---- Help set -------------------------------------------------------------
  // Centred, 16 above the middle: between the headline (y 53) and the buttons (y 474).
  add(kImg + "help.png", 860, 320, 1, 1, "how to play", drawHelp);

  // ---- High-score set -------------------------------------------------------
  add("global_high_scores_headline.png", 794, 96, 1, 1, "\"Global high scores\" (at 83, 69)",
      words("Global high scores", TextKind::Headline, Align::Centre));
  // Name field at (434, 245); the name is written at +24, +10 in FONT_FULL.
  add("textbox.png", 380, 50, 1, 1, "name field", drawTextbox);
  add("player_name.png", 272, 50, 1, 1, "\"Player name:\" (ends before the field at x 434)",
      words("Player name:", TextKind::Label, Align::Right, 33));
  // The score (FONT_BIG) is written at (456, 214): 38 below the label top.
  add("your_high_score.png", 383, 44, 1, 1, "\"Your high score:\" (x 63..446)", words("Your high score:", TextKind::Label, Align::Right, 34));
  // Two buttons at x 130 and 506: symmetric about 480 with a width of 324.
  add("button_submit_score.png", 324, 110, 1, 1, "\"Submit score\" button",
      [](Canvas& c) { drawBigButton(c, "Submit score", false, Hue::Gold); });
  add("button_view_scores.png", 324, 110, 1, 1, "\"View scores\" button",
      [](Canvas& c) { drawBigButton(c, "View scores", false, Hue::Teal); });

  // ---- Credits set ----------------------------------------------------------
  // The scroll shows the rectangle (0, 177, 960, 279); the fades cover its
  // top and bottom edges from x 200 to 760.
  add(kImg + "credits_top_fade.png", 560, 64, 1, 1, "background fading out over the top of the scroll",
      [](Canvas& c) { drawCreditsFade(c, true); });
  add(kImg + "credits_bottom_fade.png", 560, 48, 1, 1, "background fading out over the bottom of the scroll",
      [](Canvas& c) { drawCreditsFade(c, false); });
  add(kImg + "credits_developed_by_kelvane.png", 540, 110, 1, 1, "\"Developed by\" the Facetfall contributors", drawCreditsDevelopedBy);
  add(kImg + "credits_game_concept_and_design.png", 540, 64, 1, 1, "\"Game concept & design\"", words("Game concept & design", TextKind::Topic, Align::Centre));
  add(kImg + "credits_programmer.png", 540, 64, 1, 1, "\"Programming\"", words("Programming", TextKind::Topic, Align::Centre));
  add(kImg + "credits_graphics.png", 540, 64, 1, 1, "\"Graphics\"", words("Graphics", TextKind::Topic, Align::Centre));
  add(kImg + "credits_level_design.png", 540, 64, 1, 1, "\"Level design\"", words("Level design", TextKind::Topic, Align::Centre));
  add(kImg + "credits_audio.png", 540, 64, 1, 1, "\"Audio\"", words("Audio", TextKind::Topic, Align::Centre));
  add(kImg + "credits_quality_assurance.png", 540, 64, 1, 1, "\"Quality assurance\"", words("Quality assurance", TextKind::Topic, Align::Centre));
  // Credit lines: the contributors and what the game is built on.
  const char* persons[7] = {
      "Built on SDL2, OpenGL ES & libcurl",     // 1
      "The Facetfall developers",               // 2
      "The Facetfall contributors",             // 3
      "Tested with GoogleTest & CTest",          // 4
      "Drawn with cairo, FreeType & fontconfig", // 5
      "Fonts: League Spartan, Lato, DejaVu",     // 6
      "and you, for playing!",                   // 7
  };
  for (int i = 0; i < 7; ++i)
    add(kImg + "credits_person_" + std::to_string(i + 1) + ".png", 540, 56, 1, 1, std::string("\"") + persons[i] + "\"",
        words(persons[i], TextKind::Person, Align::Centre));

  // ---- Main-menu set --------------------------------------------------------
  add("main_menu.png", 960, 640, 1, 1, "title screen with the logo", drawMainMenu);
  // Play at (301, 251): centred with a width of 358; the two small buttons at
  // x 65 and 615 are symmetric with a width of 280.
  add(kImg + "main_menu_play.png", 358, 116, 1, 1, "\"Play\" button", [](Canvas& c) { drawBigButton(c, "Play", false, Hue::Gold); });
  add(kImg + "main_menu_play_down.png", 358, 116, 1, 1, "\"Play\" button, pressed", [](Canvas& c) { drawBigButton(c, "Play", true, Hue::Gold); });
  add(kImg + "main_menu_options.png", 280, 100, 1, 1, "\"Options\" button", [](Canvas& c) { drawBigButton(c, "Options", false, Hue::Teal); });
  add(kImg + "main_menu_options_down.png", 280, 100, 1, 1, "\"Options\" button, pressed", [](Canvas& c) { drawBigButton(c, "Options", true, Hue::Teal); });
  add(kImg + "main_menu_more_games.png", 280, 100, 1, 1, "\"More games\" button", [](Canvas& c) { drawBigButton(c, "More games", false, Hue::Violet); });
  add(kImg + "main_menu_more_games_down.png", 280, 100, 1, 1, "\"More games\" button, pressed",
      [](Canvas& c) { drawBigButton(c, "More games", true, Hue::Violet); });
  // Drawn additively at (48, 47): the logo of main_menu.png, blurred.
  add(kImg + "main_menu_facetfall_glow.png", kLogoGlowW, kLogoGlowH, 1, 1, "glow over the title logo", drawMainMenuGlow);

  // ---- Level-board set ------------------------------------------------------
  add(kImg + "choose_levels.png", 960, 640, 1, 1, "level selection background", drawLevelBackground);
  // Main-menu button at (364, 550): centred with a width of 232.
  add(kImg + "choose_level_main_menu_button.png", 232, 80, 1, 1, "\"Main menu\" button",
      [](Canvas& c) { drawBigButton(c, "Main menu", false, Hue::Violet, 4); });
  add(kImg + "choose_level_main_menu_button_down.png", 232, 80, 1, 1, "\"Main menu\" button, pressed",
      [](Canvas& c) { drawBigButton(c, "Main menu", true, Hue::Violet, 4); });
  // Scroll buttons at x 0 and 908 (52 wide), y 278 beside the level rows.
  add(kImg + "choose_level_scroll_buttons.png", 3 * 52, 2 * 60, 3, 2,
      "row 0: left arrow, row 1: right arrow; columns normal, pressed, disabled", drawScrollButtons);
  // Difficulty buttons at x 192, 400, 606: symmetric with a width of 162.
  add("choose_level_difficulty_buttons.png", 2 * 162, 3 * 70, 2, 3,
      "rows Easy, Normal, Hard; column 0 not chosen, column 1 chosen", drawDifficultyButtons);
  // Level buttons 220 wide (x 70 + 200 i; touches end at x 890), the level
  // picture (164x128) laid over them at (29, 29).
  add(kImg + "choose_level_level_easy.png", 220, 186, 1, 1, "level button, easy", [](Canvas& c) { drawLevelButton(c, 0); });
  add(kImg + "choose_level_level_normal.png", 220, 186, 1, 1, "level button, normal", [](Canvas& c) { drawLevelButton(c, 1); });
  add(kImg + "choose_level_level_hard.png", 220, 186, 1, 1, "level button, hard", [](Canvas& c) { drawLevelButton(c, 2); });
  // Thumbnail cells are 14 units; shadows are drawn 4 (easy 2) up-left of them.
  add(kImg + "choose_level_piece_shadow_easy.png", 18, 18, 1, 1, "soft shadow under a thumbnail cell (easy)", drawThumbnailShadow);
  add(kImg + "choose_level_piece_shadow_normal_hard.png", 22, 22, 1, 1, "soft shadow under a thumbnail cell", drawThumbnailShadow);
  add(kImg + "choose_level_piece.png", 14, 9 * 14, 1, 9,
      "rows 1-6: the six jewel colours with their patterns, row 8: obstacle (rows 0, 7 unused)", drawThumbnailPieces);
  // Beside the level number at y 95: a bulb, the computer solved it.
  add(kImg + "choose_level_computer_solved.png", 26, 22, 1, 1, "small bulb: solved by the computer", drawBulbPicture);
  // Page dots every 32 units at y 474.
  add(kImg + "sweeps_button.png", 32, 32, 1, 1, "page dot", [](Canvas& c) { drawSweepDot(c, false); });
  add(kImg + "sweeps_button_filled.png", 32, 32, 1, 1, "current page dot", [](Canvas& c) { drawSweepDot(c, true); });

  // ---- Game-board set -------------------------------------------------------
  // Jewels: one 96x96 cell per colour plus the 2-texel cel border.
  add(kImg + "jewels.png", 2 * (kCell + 4), 3 * (kCell + 4), 2, 3,
      "one-cell jewels: blue, green / red, yellow / magenta, white", drawJewels);
  add(kImg + "jewels_border_horiz.png", 2 * (2 * kBorderHalfW + 4), 3 * (kGem + 4), 2, 3,
      "join between two cells side by side, per colour", drawJewelBordersHoriz);
  add(kImg + "jewels_border_verti.png", 2 * (kGem + 4), 3 * (2 * kBorderHalfH + 4), 2, 3,
      "join between two cells one above the other, per colour", drawJewelBordersVert);
  add(kImg + "jewels_corners_1.png", 4 * (kCorner + 4), 3 * (kCorner + 4), 4, 3,
      "inner corners below a cell: cel 2c bottom-right, 2c+1 bottom-left", [](Canvas& c) { drawJewelCorners(c, true); });
  add(kImg + "jewels_corners_2.png", 4 * (kCorner + 4), 3 * (kCorner + 4), 4, 3,
      "inner corners above a cell: cel 2c top-right, 2c+1 top-left", [](Canvas& c) { drawJewelCorners(c, false); });
  add(kImg + "jewels_middle.png", 2 * (kMiddle + 4), 3 * (kMiddle + 4), 2, 3,
      "centre where four cells of one piece meet, per colour", drawJewelMiddles);
  // Merge glows: the join's rectangle grown by 10 on every side.
  add(kImg + "jewels_border_horiz_g.png", 2 * kBorderHalfW + 20, kGem + 20, 1, 1, "glow of a joining vertical seam",
      [](Canvas& c) { drawSeamGlow(c, Seam::Horizontal); });
  add(kImg + "jewels_border_verti_g.png", kGem + 20, 2 * kBorderHalfH + 16, 1, 1, "glow of a joining horizontal seam",
      [](Canvas& c) { drawSeamGlow(c, Seam::Vertical); });
  add(kImg + "jewels_corners_1_g.png", kCorner + 20, kCorner + 20, 1, 1, "glow of a joining corner", [](Canvas& c) { drawSeamGlow(c, Seam::Corner); });
  add(kImg + "jewels_corners_2_g.png", kCorner + 20, kCorner + 20, 1, 1, "glow of a joining corner", [](Canvas& c) { drawSeamGlow(c, Seam::Corner); });
  add(kImg + "jewels_middle_g.png", kMiddle + 20, kMiddle + 20, 1, 1, "glow of a joining centre", [](Canvas& c) { drawSeamGlow(c, Seam::Middle); });
  add(kImg + "star_particle.png", 4 * 32, 32, 4, 1, "four white star shapes, tinted by the game", drawStarParticles);
  // Target markers at (96x + 57, 96y + 57): 36 wide, centred in the cell.
  add(kImg + "game_tiles.png", 8 * kTile, 6 * kTile, 8, 6, "row = colour (blue, green, red, yellow, magenta, white), 8 variants each",
      drawTargetTiles);
  // Undo, hint and menu at (826, 340/437/534): 120 wide centred on x 886.
  add(kImg + "buttons.png", 2 * 120, 4 * 92, 2, 4,
      "rows Undo, Hint, Menu, Back (tutorial from help); column 0 normal, column 1 pressed", drawGameButtons);
  // Redo beside the undo button, and the count of hints left on the hint
  // button's corner.
  add(kImg + "redo_button.png", 2 * 56, 56, 2, 1, "small redo button; column 0 normal, column 1 pressed", drawRedoButton);
  add(kImg + "hint_count.png", 40, 40, 1, 1, "disc behind the number of hints left", drawHintCountBadge);
  // The question before the solver throws the moves away: centred on the
  // screen in the dialog panel, with buttons as the reset dialog's.
  add(kImg + "dialog_solve_headline.png", 600, 72, 1, 1, "\"Solve the puzzle?\"",
      words("Solve the puzzle?", TextKind::Headline, Align::Centre));
  add(kImg + "dialog_solve_text.png", 600, 120, 1, 1, "solve warning sentence", drawSolveWarningText);
  add(kImg + "dialog_solve_button.png", kMenuButtonW, kMenuButtonH, 1, 1, "\"Solve\" button of the solve dialog",
      [](Canvas& c) { drawDialogButton(c, "Solve", Hue::Gold); });
  add(kImg + "puzzle.png", 130, 32, 1, 1, "\"Puzzle\" (centred on x 881, y 14)", words("Puzzle", TextKind::Caption, Align::Centre, 24));
  add(kImg + "moves.png", 138, 36, 1, 1, "\"Moves\" (x 817, centred on 886)", words("Moves", TextKind::Caption, Align::Centre, 26));
  add(kImg + "record.png", 146, 36, 1, 1, "\"Record\" (x 813, centred on 886)", words("Record", TextKind::Caption, Align::Centre, 26));
  // The map: one 16x16 square per cell.
  add(kImg + "map_pieces.png", 2 * 16, 9 * 16, 2, 9,
      "column 0: row 0 marked cell, rows 1-6 colours, row 7 empty cell, row 8 obstacle (14x14); column 1 unused", drawMapPieces);
  // Obstacles at (96x + 9, 96y + 9): 78 wide, centred in the cell.
  add(kImg + "obstacle.png", 78, 78, 1, 1, "immovable stone block", drawObstacle);
  add(kImg + "kelvane.png", 340, 100, 1, 1, "maker's logo zooming over the board", drawMakerLogo);
  // Results panel: headline centred on (430, o + 210); its sparkles reach
  // (588, 70) from its corner.
  add(kImg + "puzzle_complete.png", 600, 96, 1, 1, "\"Puzzle complete!\"", words("Puzzle complete!", TextKind::Headline, Align::Centre));
  add(kImg + "splendid_solution.png", 520, 64, 1, 1, "\"Splendid solution!\" (gold)", words("Splendid solution!", TextKind::Caption, Align::Centre));
  add(kImg + "smart_solution.png", 520, 64, 1, 1, "\"Smart solution\" (silver)", words("Smart solution", TextKind::Caption, Align::Centre));
  add(kImg + "completed_by_computer.png", 520, 64, 1, 1, "\"Completed by computer\"", words("Completed by computer", TextKind::Caption, Align::Centre));
  // The result picture centred on (423, o + 328), between headline and caption.
  add(kImg + "computer_solved.png", 140, 140, 1, 1, "bulb: solved by the computer", drawBulbPicture);
  add(kImg + "bronzestar.png", 140, 140, 1, 1, "big bronze star", [](Canvas& c) { drawStarPicture(c, Metal::Bronze); });
  add(kImg + "silverstar.png", 140, 140, 1, 1, "big silver star", [](Canvas& c) { drawStarPicture(c, Metal::Silver); });
  add(kImg + "goldstar.png", 140, 140, 1, 1, "big gold star", [](Canvas& c) { drawStarPicture(c, Metal::Gold); });
  // Difficulty words beside the level number: drawn 14 before the number's
  // end at y 40; baseline 24 matches FONT_SMALL's digits written at y 66.
  // The board centres number and word by the picture's width on x 893 (891
  // for hard), so each word ends about 24 before its picture's right edge:
  // the pair then stands on the panel's middle (x 881), and "40 normal"
  // still fits inside the panel.
  add(kImg + "easy.png", 100, 32, 1, 1, "\"easy\"", [](Canvas& c) { drawDifficultyWord(c, "easy"); });
  add(kImg + "normal.png", 128, 32, 1, 1, "\"normal\"", [](Canvas& c) { drawDifficultyWord(c, "normal"); });
  add(kImg + "hard.png", 100, 32, 1, 1, "\"hard\"", [](Canvas& c) { drawDifficultyWord(c, "hard"); });
  add(kImg + "new_record.png", 360, 48, 1, 1, "\"New record!\"", words("New record!", TextKind::Caption, Align::Centre));
  add(kImg + "no_new_record.png", 360, 48, 1, 1, "\"No new record\"", words("No new record", TextKind::Label, Align::Centre));
  // "moves" between the two numbers of the record line: its baseline (16)
  // meets FONT_SMALL's digits written 18 lower at y 420.
  add(kImg + "record_moves.png", 82, 22, 1, 1, "\"moves\"", [](Canvas& c) { drawText(c, "moves", 2, 16, labelStyle(28)); });
  add(kImg + "ingame_headline.png", 598, 100, 1, 1, "\"Game menu\" (at 181, 69)", words("Game menu", TextKind::Headline, Align::Centre));

  // ---- Mosaic game-board set ------------------------------------------------
  add(kImg + "gamebg.png", 960, 640, 1, 1, "board: cells from (27, 27), side panel with the map frame", drawGameBackground);
  // Balloons: sizes from their tap areas and the pivots they grow from.
  const int balloonW[6] = {440, 420, 560, 520, 480, 440};
  const int balloonH[6] = {170, 170, 140, 170, 180, 170};
  const char* balloonShows[6] = {"the goal map", "how pieces slide", "your turn", "the hint button", "undo, menu, have fun",
                                 "free hints"};
  for (int i = 0; i < 6; ++i)
    add(kImg + "tutorial" + std::to_string(i + 1) + ".png", balloonW[i], balloonH[i], 1, 1,
        std::string("tutorial balloon: ") + balloonShows[i], [i](Canvas& c) { drawTutorialBalloon(c, i); });
  // Piece glows, drawn at the piece corner - 6: 96 per cell + 12.
  for (int t = 0; t < 21; ++t) {
    int cw = 0, ch = 0;
    for (auto [x, y] : pieceCells(t)) {
      cw = std::max(cw, x + 1);
      ch = std::max(ch, y + 1);
    }
    add(kImg + "glow" + std::to_string(t) + ".png", kCell * cw + 12, kCell * ch + 12, 1, 1,
        "glow in the shape of piece type " + std::to_string(t), [t](Canvas& c) { drawPieceGlow(c, t); });
  }

  // ---- Other set ------------------------------------------------------------
  add(kImg + "background.png", 960, 640, 1, 1, "menu background", drawMenuBackground);
  add(kImg + "options_and_fun_facts_headline.png", 758, 72, 1, 1, "\"Options & fun facts\" (at 101, 45)",
      words("Options & fun facts", TextKind::Headline, Align::Centre));
  add(kImg + "fun_stats_headline.png", 518, 80, 1, 1, "\"Fun stats\" (at 221, 45)", words("Fun stats", TextKind::Headline, Align::Centre));
  add(kImg + "settings_headline.png", 498, 96, 1, 1, "\"Settings\" (at 231, 69)", words("Settings", TextKind::Headline, Align::Centre));
  add(kImg + "credits_headline.png", 600, 96, 1, 1, "\"Credits\" (centred at y 69)", words("Credits", TextKind::Headline, Align::Centre));
  add(kImg + "help_headline.png", 600, 84, 1, 1, "\"Help\" (centred at y 53)", words("Help", TextKind::Headline, Align::Centre));
  add(kImg + "dialog_reset_scores_headline.png", 600, 72, 1, 1, "\"Reset scores?\"", words("Reset scores?", TextKind::Headline, Align::Centre));
  add("button_high_scores.png", kMenuButtonW, kMenuButtonH, 1, 1, "\"High scores\" button",
      [](Canvas& c) { drawBigButton(c, "High scores", false, Hue::Gold, 12); });
  add(kImg + "button_kelvane_news.png", kMenuButtonW, kMenuButtonH, 1, 1, "\"News\" button",
      [](Canvas& c) { drawBigButton(c, "News", false, Hue::Violet, 12); });
  add(kImg + "settings_button_privacy.png", kMenuButtonW, kMenuButtonH, 1, 1, "\"Privacy options\" button",
      [](Canvas& c) { drawBigButton(c, "Privacy options", false, Hue::Grey, 12); });

  // ---- Outside the sets -----------------------------------------------------
  add("Default.png", 960, 640, 1, 1, "splash picture", drawSplash);
  // The news screen's close button, at the news picture's top-right corner.
  add(kImg + "dialog_go_premium_button_close.png", 64, 64, 1, 1, "round close button", drawCloseButton);
  return a;
}
}  // namespace

const std::vector<ImageAsset>& imageAssets() {
  static const std::vector<ImageAsset> assets = buildImages();
  return assets;
}

const std::vector<FontAsset>& fontAssets() {
  static const std::vector<FontAsset> fonts = {
      {"GameResources/fonts/bank42", "FONT_BIG: big numbers (spacing -42, offset -7, -34)"},
      {"GameResources/fonts/bank34", "FONT_SMALL: small numbers (spacing -43, offset -10, -26)"},
      {"GameResources/fonts/bank_full_34", "FONT_FULL: player names, all of Latin-1 (spacing -24, height 28)"},
      {"GameResources/fonts/ff_head", "FONT_HEADER: headings (spacing -4)"},
  };
  return fonts;
}

const std::vector<SoundAsset>& soundAssets() {
  static const std::vector<SoundAsset> sounds = {
      {"GameResources/soundfx/button_down", "soft glassy click of a menu button"},
      {"GameResources/soundfx/wood_button_down", "wooden knock of a screen button"},
      {"GameResources/soundfx/checkbox_on", "two-tone tick, falling (played when a box is cleared)"},
      {"GameResources/soundfx/checkbox_off", "two-tone tick, rising (played when a box is ticked)"},
      {"GameResources/soundfx/radio_button", "short bright click of a difficulty button"},
      {"GameResources/soundfx/pick_up_piece1", "light lift of a small piece"},
      {"GameResources/soundfx/pick_up_piece2", "heavier lift of a large piece"},
      {"GameResources/soundfx/put_piece", "small stone thud"},
      {"GameResources/soundfx/put_piece2", "small piece put down"},
      {"GameResources/soundfx/put_piece3", "large stone thud"},
      {"GameResources/soundfx/put_piece4", "large piece put down"},
      {"GameResources/soundfx/piece_move", "whoosh of a flying piece"},
      {"GameResources/soundfx/piece_move2", "second, lower whoosh of a flying piece"},
      {"GameResources/soundfx/flying_pieces", "rush of many pieces"},
      {"GameResources/soundfx/flying_pieces_glint", "shimmer of pieces landing and merging"},
      {"GameResources/soundfx/flying_pieces_swoosh", "long swoosh"},
      {"GameResources/soundfx/glint1", "glint chime C6"},
      {"GameResources/soundfx/glint2", "glint chime D6"},
      {"GameResources/soundfx/glint3", "glint chime E6"},
      {"GameResources/soundfx/glint4", "glint chime G6"},
      {"GameResources/soundfx/glint5", "glint chime A6"},
      {"GameResources/soundfx/glint6", "glint chime C7"},
      {"GameResources/soundfx/hint", "hint: rising sparkle"},
      {"GameResources/soundfx/hint2", "hint: two soft bells"},
      {"GameResources/soundfx/hint3", "hint: falling sparkle"},
      {"GameResources/soundfx/level_complete", "level complete jingle"},
      {"GameResources/soundfx/new_record", "new record fanfare"},
      {"GameResources/soundfx/new_record2", "short new record fanfare"},
      {"GameResources/soundfx/dialog_ask", "question chime of a dialog"},
      {"GameResources/soundfx/tutorial", "gentle cue of a tutorial balloon"},
  };
  return sounds;
}
