#include "Manifest.h"

#include "Families.h"
#include "JewelGeometry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

// Where each size comes from is noted beside it: the screen position where the
// game draws the picture, and what has to line up with it.

namespace {
using namespace jewelgeo;

// The pictures the game loads come from its own list: their files and the
// cel grids the game cuts them into are written there once, and drawn here
// on the same grid (a grid of 0 there, one whole cel here).
enum GamePicture {
#define PICTURE(set, global, file, columns, rows, cut) global,
#include "framework/Pictures.def"
#undef PICTURE
};

struct ListedPicture {
    const char* global;
    const char* file;
    int cols, rows;
};
const ListedPicture kGamePictures[] = {
#define PICTURE(set, global, file, columns, rows, cut) {#global, file, std::max(columns, 1), std::max(rows, 1)},
#include "framework/Pictures.def"
#undef PICTURE
};

// One of a numbered family of the game's pictures: prefix "IMAGE_GLOW_" and
// n 3 give IMAGE_GLOW_3.
GamePicture numbered(const std::string& prefix, int n)
{
    const std::string global = prefix + std::to_string(n);
    for (const ListedPicture& p : kGamePictures)
        if (global == p.global) return static_cast<GamePicture>(&p - kGamePictures);
    std::fprintf(stderr, "assetgen: the game lists no picture %s\n", global.c_str());
    std::exit(1);
}

std::vector<ImageAsset> buildImages()
{
    std::vector<ImageAsset> a;
    auto add = [&](std::string path, int w, int h, int cols, int rows, std::string shows,
                   std::function<void(Canvas&)> draw) {
        a.push_back({std::move(path), w, h, cols, rows, std::move(shows), std::move(draw)});
    };
    auto addGame = [&](GamePicture p, int w, int h, std::string shows, std::function<void(Canvas&)> draw) {
        const ListedPicture& listed = kGamePictures[p];
        add(listed.file, w, h, listed.cols, listed.rows, std::move(shows), std::move(draw));
    };
    auto words = [](std::string text, TextKind kind, Align align, double baseline = -1) {
        return [=](Canvas& c) { drawWords(c, text, kind, align, baseline); };
    };

    // ---- Base set -------------------------------------------------------------
    // Sparkle animations: nine frames each, a burst that grows and fades.
    addGame(IMAGE_GLINT, 9 * 64, 64, "sparkle animation, 9 frames of 64x64", drawGlintFrames);
    addGame(IMAGE_SMALL_GLINT, 9 * 32, 32, "small sparkle animation, 9 frames of 32x32", drawGlintFrames);
    // Statistics labels: drawn so their right edge ends just before the numbers
    // at x 411 and 752; the numbers (FONT_BIG) stand 39-40 units below the label
    // top, so the label baseline sits at 35.
    addGame(IMAGE_FS_MOVES, 160, 44, "\"Moves:\" (x 240..400)", words("Moves:", TextKind::Label, Align::Right, 35));
    addGame(IMAGE_FS_SOLVED, 345, 44, "\"Solved puzzles:\" (x 55..400)",
            words("Solved puzzles:", TextKind::Label, Align::Right, 35));
    addGame(IMAGE_FS_TIME, 363, 44, "\"Time played (min):\" (x 37..400)",
            words("Time played (min):", TextKind::Label, Align::Right, 35));
    addGame(IMAGE_FS_HINTS, 148, 44, "\"Hints:\" (x 594..742)", words("Hints:", TextKind::Label, Align::Right, 35));
    addGame(IMAGE_FS_UNDOS, 165, 44, "\"Undos:\" (x 577..742)", words("Undos:", TextKind::Label, Align::Right, 35));
    // Star rows: labels end at x 540, the star pictures stand at x 550.
    addGame(IMAGE_FS_BRONZE_STARS, 307, 44, "\"Bronze stars:\"",
            words("Bronze stars:", TextKind::Label, Align::Right, 35));
    addGame(IMAGE_FS_SILVER_STARS, 287, 44, "\"Silver stars:\"",
            words("Silver stars:", TextKind::Label, Align::Right, 35));
    addGame(IMAGE_FS_GOLD_STARS, 264, 44, "\"Gold stars:\"", words("Gold stars:", TextKind::Label, Align::Right, 35));
    addGame(IMAGE_FS_BRONZE_STAR, 36, 36, "bronze star, 36x36", [](Canvas& c) { drawStarPicture(c, Metal::Bronze); });
    addGame(IMAGE_FS_SILVER_STAR, 36, 36, "silver star, 36x36", [](Canvas& c) { drawStarPicture(c, Metal::Silver); });
    addGame(IMAGE_FS_GOLD_STAR, 36, 36, "gold star, 36x36", [](Canvas& c) { drawStarPicture(c, Metal::Gold); });
    // Total score: the number stands 40 below the picture top, 8 to its right.
    addGame(IMAGE_FS_TOTAL_SCORE, 260, 48, "\"Total score:\"",
            words("Total score:", TextKind::Caption, Align::Right, 36));
    // Check boxes at x 180 with their labels at x 231 and 3-5 units higher.
    addGame(IMAGE_CHECKBOX, 44, 44, "empty check box", [](Canvas& c) { drawCheckbox(c, false); });
    addGame(IMAGE_CHECKBOX_CHECKED, 44, 44, "ticked check box", [](Canvas& c) { drawCheckbox(c, true); });
    addGame(IMAGE_UNDOS_TEXT, 520, 50, "\"Animated undos\"", words("Animated undos", TextKind::Label, Align::Left, 34));
    addGame(IMAGE_SOUNDS_TEXT, 520, 50, "\"Sound effects\"", words("Sound effects", TextKind::Label, Align::Left, 34));
    addGame(IMAGE_SHADOWS_TEXT, 520, 50, "\"Show initial piece position\"",
            words("Show initial piece position", TextKind::Label, Align::Left, 34));
    // The reset dialog: centred on the screen; its two buttons (cels 4 and 5 of
    // buttons2, 314 wide) sit at the bottom, moved 50 up, 60 and 12 right.
    addGame(IMAGE_DIALOG, 760, 440, "dialog panel", drawDialog);
    addGame(IMAGE_RESET_SCORES, 600, 120, "reset warning sentence", drawResetScoresText);
    // Small stars beside level numbers and the move threshold. Square: the
    // board's move indicator takes the width for the height, centring and
    // scaling them about (w/2, w/2) below their top y 228. The level selection
    // draws them 15 (gold 13) before the number's end with their top at y 82,
    // so the star keeps 18 units of room on the left, 4 on the right, and
    // stands in the top 36 of the square, beside the digits (y 235..259 on the
    // board).
    addGame(IMAGE_LB_BRONZE_STAR, 54, 54, "small bronze star", [](Canvas& c) { drawRowStar(c, Metal::Bronze); });
    addGame(IMAGE_LB_SILVER_STAR, 54, 54, "small silver star", [](Canvas& c) { drawRowStar(c, Metal::Silver); });
    addGame(IMAGE_LB_GOLD_STAR, 54, 54, "small gold star", [](Canvas& c) { drawRowStar(c, Metal::Gold); });

    // ---- Buttons set ----------------------------------------------------------
    // Cels of 314x110: the options screen puts them at x 154/492 and 84/562,
    // symmetric about 480 only with a width of 314; rows are 114 apart there.
    addGame(IMAGE_BUTTONS_1, 3 * kMenuButtonW, 4 * kMenuButtonH,
            "row 0: Statistics, Settings, Credits; row 1: Next, Help, Tutorial; row 2: Back, Retry, Reset scores; "
            "row 3: Levels, Solve, Restart",
            [](Canvas& c) { drawMenuButtonSheet(c, 1); });
    addGame(IMAGE_BUTTONS_2, 3 * kMenuButtonW, 2 * kMenuButtonH,
            "row 0: Options, Resume, Restart (disabled); row 1: Solve (disabled), Reset (dialog), Cancel (dialog)",
            [](Canvas& c) { drawMenuButtonSheet(c, 2); });

    // ---- Help set -------------------------------------------------------------
    // Centred, 16 above the middle: between the headline (y 53) and the buttons (y 474).
    addGame(IMAGE_HELP, 860, 320, "how to play", drawHelp);

    // ---- High-score set -------------------------------------------------------
    addGame(IMAGE_HS_HEADER, 794, 96, "\"Global high scores\" (at 83, 69)",
            words("Global high scores", TextKind::Headline, Align::Centre));
    // Name field at (434, 245); the name is written at +24, +10 in FONT_FULL.
    addGame(IMAGE_HS_TEXTBOX, 380, 50, "name field", drawTextbox);
    addGame(IMAGE_HS_PLAYER_NAME, 272, 50, "\"Player name:\" (ends before the field at x 434)",
            words("Player name:", TextKind::Label, Align::Right, 33));
    // The score (FONT_BIG) is written at (456, 214): 38 below the label top.
    addGame(IMAGE_HS_YOUR_HIGH_SCORE, 383, 44, "\"Your high score:\" (x 63..446)",
            words("Your high score:", TextKind::Label, Align::Right, 34));
    // Two buttons at x 130 and 506: symmetric about 480 with a width of 324.
    addGame(IMAGE_HS_SUBMIT_BUTTON, 324, 110, "\"Submit score\" button",
            [](Canvas& c) { drawBigButton(c, "Submit score", false, Hue::Gold); });
    addGame(IMAGE_HS_VIEW_BUTTON, 324, 110, "\"View scores\" button",
            [](Canvas& c) { drawBigButton(c, "View scores", false, Hue::Teal); });

    // ---- Credits set ----------------------------------------------------------
    // The scroll shows the rectangle (0, 177, 960, 279); the fades cover its
    // top and bottom edges from x 200 to 760.
    addGame(IMAGE_CB_TOP_FADE, 560, 64, "background fading out over the top of the scroll",
            [](Canvas& c) { drawCreditsFade(c, true); });
    addGame(IMAGE_CB_BOTTOM_FADE, 560, 48, "background fading out over the bottom of the scroll",
            [](Canvas& c) { drawCreditsFade(c, false); });
    addGame(IMAGE_CB_KELVANE, 540, 110, "\"Developed by\" the Facetfall contributors", drawCreditsDevelopedBy);
    addGame(IMAGE_CB_CONCEPT, 540, 64, "\"Game concept & design\"",
            words("Game concept & design", TextKind::Topic, Align::Centre));
    addGame(IMAGE_CB_PROGRAMMER, 540, 64, "\"Programming\"", words("Programming", TextKind::Topic, Align::Centre));
    addGame(IMAGE_CB_GRAPHICS, 540, 64, "\"Graphics\"", words("Graphics", TextKind::Topic, Align::Centre));
    addGame(IMAGE_CB_LEVEL_DESIGN, 540, 64, "\"Level design\"", words("Level design", TextKind::Topic, Align::Centre));
    addGame(IMAGE_CB_AUDIO, 540, 64, "\"Audio\"", words("Audio", TextKind::Topic, Align::Centre));
    addGame(IMAGE_CB_QUALITY, 540, 64, "\"Quality assurance\"",
            words("Quality assurance", TextKind::Topic, Align::Centre));
    // Credit lines: the contributors and what the game is built on.
    const char* persons[7] = {
        "Built on SDL2, OpenGL ES & libcurl",       // 1
        "The Facetfall developers",                 // 2
        "The Facetfall contributors",               // 3
        "Tested with GoogleTest & CTest",           // 4
        "Drawn with cairo, FreeType & fontconfig",  // 5
        "Fonts: League Spartan, Lato, DejaVu",      // 6
        "and you, for playing!",                    // 7
    };
    for (int i = 0; i < 7; ++i)
        addGame(numbered("IMAGE_CB_PERSON_", i + 1), 540, 56, std::string("\"") + persons[i] + "\"",
                words(persons[i], TextKind::Person, Align::Centre));

    // ---- Main-menu set --------------------------------------------------------
    addGame(IMAGE_MAIN_MENU, 960, 640, "title screen with the logo", drawMainMenu);
    // Play at (301, 251): centred with a width of 358; the two small buttons at
    // x 65 and 615 are symmetric with a width of 280.
    addGame(IMAGE_MM_PLAY_BUTTON, 358, 116, "\"Play\" button",
            [](Canvas& c) { drawBigButton(c, "Play", false, Hue::Gold); });
    addGame(IMAGE_MM_PLAY_BUTTON_PRESSED, 358, 116, "\"Play\" button, pressed",
            [](Canvas& c) { drawBigButton(c, "Play", true, Hue::Gold); });
    addGame(IMAGE_MM_OPTIONS_BUTTON, 280, 100, "\"Options\" button",
            [](Canvas& c) { drawBigButton(c, "Options", false, Hue::Teal); });
    addGame(IMAGE_MM_OPTIONS_BUTTON_PRESSED, 280, 100, "\"Options\" button, pressed",
            [](Canvas& c) { drawBigButton(c, "Options", true, Hue::Teal); });
    addGame(IMAGE_MM_MORE_GAMES_BUTTON, 280, 100, "\"More games\" button",
            [](Canvas& c) { drawBigButton(c, "More games", false, Hue::Violet); });
    addGame(IMAGE_MM_MORE_GAMES_BUTTON_PRESSED, 280, 100, "\"More games\" button, pressed",
            [](Canvas& c) { drawBigButton(c, "More games", true, Hue::Violet); });
    // Drawn additively at (48, 47): the logo of main_menu.png, blurred.
    addGame(IMAGE_MM_FACETFALL_GLOW, kLogoGlowW, kLogoGlowH, "glow over the title logo", drawMainMenuGlow);

    // ---- Level-board set ------------------------------------------------------
    addGame(IMAGE_LB_BG, 960, 640, "level selection background", drawLevelBackground);
    // Main-menu button at (364, 550): centred with a width of 232.
    addGame(IMAGE_LB_MAIN_MENU_BUTTON, 232, 80, "\"Main menu\" button",
            [](Canvas& c) { drawBigButton(c, "Main menu", false, Hue::Violet, 4); });
    addGame(IMAGE_LB_MAIN_MENU_BUTTON_PRESSED, 232, 80, "\"Main menu\" button, pressed",
            [](Canvas& c) { drawBigButton(c, "Main menu", true, Hue::Violet, 4); });
    // Scroll buttons at x 0 and 908 (52 wide), y 278 beside the level rows.
    addGame(IMAGE_LB_SCROLL_BUTTONS, 3 * 52, 2 * 60,
            "row 0: left arrow, row 1: right arrow; columns normal, pressed, disabled", drawScrollButtons);
    // Difficulty buttons at x 192, 400, 606: symmetric with a width of 162.
    addGame(IMAGE_LB_DIFFICULTY_BUTTONS, 2 * 162, 3 * 70,
            "rows Easy, Normal, Hard; column 0 not chosen, column 1 chosen", drawDifficultyButtons);
    // Level buttons 220 wide (x 70 + 200 i; touches end at x 890), the level
    // picture (164x128) laid over them at (29, 29).
    addGame(IMAGE_LB_EASY_LEVEL_BUTTON, 220, 186, "level button, easy", [](Canvas& c) { drawLevelButton(c, 0); });
    addGame(IMAGE_LB_NORMAL_LEVEL_BUTTON, 220, 186, "level button, normal", [](Canvas& c) { drawLevelButton(c, 1); });
    addGame(IMAGE_LB_HARD_LEVEL_BUTTON, 220, 186, "level button, hard", [](Canvas& c) { drawLevelButton(c, 2); });
    // Thumbnail cells are 14 units; shadows are drawn 4 (easy 2) up-left of them.
    addGame(IMAGE_LB_EASY_PIECE_SHADOW, 18, 18, "soft shadow under a thumbnail cell (easy)", drawThumbnailShadow);
    addGame(IMAGE_LB_PIECE_SHADOW, 22, 22, "soft shadow under a thumbnail cell", drawThumbnailShadow);
    addGame(IMAGE_LB_PIECE, 14, 9 * 14,
            "rows 1-6: the six jewel colours with their patterns, row 8: obstacle (rows 0, 7 unused)",
            drawThumbnailPieces);
    // Beside the level number at y 95: a bulb, the computer solved it.
    addGame(IMAGE_LB_BULB, 26, 22, "small bulb: solved by the computer", drawBulbPicture);
    // Page dots every 32 units at y 474.
    addGame(IMAGE_SWEEP_PLUPP, 32, 32, "page dot", [](Canvas& c) { drawSweepDot(c, false); });
    addGame(IMAGE_SWEEP_PLUPP_FILLED, 32, 32, "current page dot", [](Canvas& c) { drawSweepDot(c, true); });

    // ---- Game-board set -------------------------------------------------------
    // Jewels: one 96x96 cell per colour plus the 2-texel cel border.
    addGame(IMAGE_JEWELS, 2 * (kCell + 4), 3 * (kCell + 4),
            "one-cell jewels: blue, green / red, yellow / magenta, white", drawJewels);
    addGame(IMAGE_JEWELS_BORDER_HORIZ, 2 * (2 * kBorderHalfW + 4), 3 * (kGem + 4),
            "join between two cells side by side, per colour", drawJewelBordersHoriz);
    addGame(IMAGE_JEWELS_BORDER_VERT, 2 * (kGem + 4), 3 * (2 * kBorderHalfH + 4),
            "join between two cells one above the other, per colour", drawJewelBordersVert);
    addGame(IMAGE_JEWELS_CORNERS_1, 4 * (kCorner + 4), 3 * (kCorner + 4),
            "inner corners below a cell: cel 2c bottom-right, 2c+1 bottom-left",
            [](Canvas& c) { drawJewelCorners(c, true); });
    addGame(IMAGE_JEWELS_CORNERS_2, 4 * (kCorner + 4), 3 * (kCorner + 4),
            "inner corners above a cell: cel 2c top-right, 2c+1 top-left",
            [](Canvas& c) { drawJewelCorners(c, false); });
    addGame(IMAGE_JEWELS_MIDDLE, 2 * (kMiddle + 4), 3 * (kMiddle + 4),
            "centre where four cells of one piece meet, per colour", drawJewelMiddles);
    // Merge glows: the join's rectangle grown by 10 on every side.
    addGame(IMAGE_JEWEL_BORDER_HORIZ_GLOW, 2 * kBorderHalfW + 20, kGem + 20, "glow of a joining vertical seam",
            [](Canvas& c) { drawSeamGlow(c, Seam::Horizontal); });
    addGame(IMAGE_JEWEL_BORDER_VERT_GLOW, kGem + 20, 2 * kBorderHalfH + 16, "glow of a joining horizontal seam",
            [](Canvas& c) { drawSeamGlow(c, Seam::Vertical); });
    addGame(IMAGE_JEWEL_CORNER_1_GLOW, kCorner + 20, kCorner + 20, "glow of a joining corner",
            [](Canvas& c) { drawSeamGlow(c, Seam::Corner); });
    addGame(IMAGE_JEWEL_CORNER_2_GLOW, kCorner + 20, kCorner + 20, "glow of a joining corner",
            [](Canvas& c) { drawSeamGlow(c, Seam::Corner); });
    addGame(IMAGE_JEWEL_MIDDLE_GLOW, kMiddle + 20, kMiddle + 20, "glow of a joining centre",
            [](Canvas& c) { drawSeamGlow(c, Seam::Middle); });
    addGame(IMAGE_STAR_PARTICLE, 4 * 32, 32, "four white star shapes, tinted by the game", drawStarParticles);
    // Target markers at (96x + 57, 96y + 57): 36 wide, centred in the cell.
    addGame(IMAGE_GAME_TILES, 8 * kTile, 6 * kTile,
            "row = colour (blue, green, red, yellow, magenta, white), 8 variants each", drawTargetTiles);
    // Undo, hint and menu at (826, 340/437/534): 120 wide centred on x 886.
    addGame(IMAGE_GAME_BUTTONS, 2 * 120, 4 * 92,
            "rows Undo, Hint, Menu, Back (tutorial from help); column 0 normal, column 1 pressed", drawGameButtons);
    // Redo beside the undo button, and the count of hints left on the hint
    // button's corner.
    addGame(IMAGE_REDO_BUTTON, 2 * 56, 56, "small redo button; column 0 normal, column 1 pressed", drawRedoButton);
    addGame(IMAGE_HINT_COUNT, 40, 40, "disc behind the number of hints left", drawHintCountBadge);
    // The question before the solver throws the moves away: centred on the
    // screen in the dialog panel, with buttons as the reset dialog's.
    addGame(IMAGE_SOLVE_HEADER, 600, 72, "\"Solve the puzzle?\"",
            words("Solve the puzzle?", TextKind::Headline, Align::Centre));
    addGame(IMAGE_SOLVE_TEXT, 600, 120, "solve warning sentence", drawSolveWarningText);
    addGame(IMAGE_SOLVE_BUTTON, kMenuButtonW, kMenuButtonH, "\"Solve\" button of the solve dialog",
            [](Canvas& c) { drawDialogButton(c, "Solve", Hue::Gold); });
    addGame(IMAGE_PUZZLE, 130, 32, "\"Puzzle\" (centred on x 881, y 14)",
            words("Puzzle", TextKind::Caption, Align::Centre, 24));
    addGame(IMAGE_MOVES, 138, 36, "\"Moves\" (x 817, centred on 886)",
            words("Moves", TextKind::Caption, Align::Centre, 26));
    addGame(IMAGE_RECORD, 146, 36, "\"Record\" (x 813, centred on 886)",
            words("Record", TextKind::Caption, Align::Centre, 26));
    // The map: one 16x16 square per cell.
    addGame(IMAGE_MAP_PIECES, 2 * 16, 9 * 16,
            "column 0: row 0 marked cell, rows 1-6 colours, row 7 empty cell, row 8 obstacle (14x14); column 1 unused",
            drawMapPieces);
    // Obstacles at (96x + 9, 96y + 9): 78 wide, centred in the cell.
    addGame(IMAGE_OBSTACLE, 78, 78, "immovable stone block", drawObstacle);
    addGame(IMAGE_KELVANE, 340, 100, "maker's logo zooming over the board", drawMakerLogo);
    // Results panel: headline centred on (430, o + 210); its sparkles reach
    // (588, 70) from its corner.
    addGame(IMAGE_PUZZLE_COMPLETE, 600, 96, "\"Puzzle complete!\"",
            words("Puzzle complete!", TextKind::Headline, Align::Centre));
    addGame(IMAGE_SPLENDID_SOLUTION, 520, 64, "\"Splendid solution!\" (gold)",
            words("Splendid solution!", TextKind::Caption, Align::Centre));
    addGame(IMAGE_SMART_SOLUTION, 520, 64, "\"Smart solution\" (silver)",
            words("Smart solution", TextKind::Caption, Align::Centre));
    addGame(IMAGE_COMPLETED_BY_COMPUTER, 520, 64, "\"Completed by computer\"",
            words("Completed by computer", TextKind::Caption, Align::Centre));
    // The result picture centred on (423, o + 328), between headline and caption.
    addGame(IMAGE_COMPUTER_SOLVED, 140, 140, "bulb: solved by the computer", drawBulbPicture);
    addGame(IMAGE_BRONZE_STAR, 140, 140, "big bronze star", [](Canvas& c) { drawStarPicture(c, Metal::Bronze); });
    addGame(IMAGE_SILVER_STAR, 140, 140, "big silver star", [](Canvas& c) { drawStarPicture(c, Metal::Silver); });
    addGame(IMAGE_GOLD_STAR, 140, 140, "big gold star", [](Canvas& c) { drawStarPicture(c, Metal::Gold); });
    // Difficulty words beside the level number: drawn 14 before the number's
    // end at y 40; baseline 24 matches FONT_SMALL's digits written at y 66.
    // The board centres number and word by the picture's width on x 893 (891
    // for hard), so each word ends about 24 before its picture's right edge:
    // the pair then stands on the panel's middle (x 881), and "40 normal"
    // still fits inside the panel.
    addGame(IMAGE_EASY, 100, 32, "\"easy\"", [](Canvas& c) { drawDifficultyWord(c, "easy"); });
    addGame(IMAGE_NORMAL, 128, 32, "\"normal\"", [](Canvas& c) { drawDifficultyWord(c, "normal"); });
    addGame(IMAGE_HARD, 100, 32, "\"hard\"", [](Canvas& c) { drawDifficultyWord(c, "hard"); });
    addGame(IMAGE_NEW_RECORD, 360, 48, "\"New record!\"", words("New record!", TextKind::Caption, Align::Centre));
    addGame(IMAGE_NO_NEW_RECORD, 360, 48, "\"No new record\"", words("No new record", TextKind::Label, Align::Centre));
    // "moves" between the two numbers of the record line: its baseline (16)
    // meets FONT_SMALL's digits written 18 lower at y 420.
    addGame(IMAGE_RECORD_MOVES, 82, 22, "\"moves\"", [](Canvas& c) { drawText(c, "moves", 2, 16, labelStyle(28)); });
    addGame(IMAGE_GAME_MENU_HEADER, 598, 100, "\"Game menu\" (at 181, 69)",
            words("Game menu", TextKind::Headline, Align::Centre));

    // ---- Mosaic game-board set ------------------------------------------------
    addGame(IMAGE_GAME_BG, 960, 640, "board: cells from (27, 27), side panel with the map frame", drawGameBackground);
    // Balloons: sizes from their tap areas and the pivots they grow from.
    const int balloonW[6] = {440, 420, 560, 520, 480, 440};
    const int balloonH[6] = {170, 170, 140, 170, 180, 170};
    const char* balloonShows[6] = {"the goal map",    "how pieces slide",     "your turn",
                                   "the hint button", "undo, menu, have fun", "free hints"};
    for (int i = 0; i < 6; ++i)
        addGame(numbered("IMAGE_TUTORIAL_", i), balloonW[i], balloonH[i],
                std::string("tutorial balloon: ") + balloonShows[i], [i](Canvas& c) { drawTutorialBalloon(c, i); });
    // Piece glows, drawn at the piece corner - 6: 96 per cell + 12.
    for (int t = 0; t < 21; ++t) {
        int cw = 0, ch = 0;
        for (auto [x, y] : pieceCells(t)) {
            cw = std::max(cw, x + 1);
            ch = std::max(ch, y + 1);
        }
        addGame(numbered("IMAGE_GLOW_", t), kCell * cw + 12, kCell * ch + 12,
                "glow in the shape of piece type " + std::to_string(t), [t](Canvas& c) { drawPieceGlow(c, t); });
    }

    // ---- Other set ------------------------------------------------------------
    addGame(IMAGE_BG, 960, 640, "menu background", drawMenuBackground);
    addGame(IMAGE_OPTIONS_HEADER, 758, 72, "\"Options & fun facts\" (at 101, 45)",
            words("Options & fun facts", TextKind::Headline, Align::Centre));
    addGame(IMAGE_FS_HEADER, 518, 80, "\"Fun stats\" (at 221, 45)",
            words("Fun stats", TextKind::Headline, Align::Centre));
    addGame(IMAGE_SETTINGS_HEADER, 498, 96, "\"Settings\" (at 231, 69)",
            words("Settings", TextKind::Headline, Align::Centre));
    addGame(IMAGE_CB_HEADER, 600, 96, "\"Credits\" (centred at y 69)",
            words("Credits", TextKind::Headline, Align::Centre));
    addGame(IMAGE_HELP_HEADER, 600, 84, "\"Help\" (centred at y 53)", words("Help", TextKind::Headline, Align::Centre));
    addGame(IMAGE_RESET_SCORES_HEADER, 600, 72, "\"Reset scores?\"",
            words("Reset scores?", TextKind::Headline, Align::Centre));
    addGame(IMAGE_HIGH_SCORES_BUTTON, kMenuButtonW, kMenuButtonH, "\"High scores\" button",
            [](Canvas& c) { drawBigButton(c, "High scores", false, Hue::Gold, 12); });
    addGame(IMAGE_KELVANE_NEWS_BUTTON, kMenuButtonW, kMenuButtonH, "\"News\" button",
            [](Canvas& c) { drawBigButton(c, "News", false, Hue::Violet, 12); });
    addGame(IMAGE_PRIVACY_BUTTON, kMenuButtonW, kMenuButtonH, "\"Privacy options\" button",
            [](Canvas& c) { drawBigButton(c, "Privacy options", false, Hue::Grey, 12); });

    // ---- Outside the sets -----------------------------------------------------
    add("Default.png", 960, 640, 1, 1, "splash picture", drawSplash);
    // The news screen's close button, at the news picture's top-right corner.
    add("GameResources/images/dialog_go_premium_button_close.png", 64, 64, 1, 1, "round close button", drawCloseButton);
    return a;
}
}  // namespace

const std::vector<ImageAsset>& imageAssets()
{
    static const std::vector<ImageAsset> assets = buildImages();
    return assets;
}

const std::vector<FontAsset>& fontAssets()
{
    static const std::vector<FontAsset> fonts = {
        {"GameResources/fonts/bank42", "FONT_BIG: big numbers (spacing -42, offset -7, -34)"},
        {"GameResources/fonts/bank34", "FONT_SMALL: small numbers (spacing -43, offset -10, -26)"},
        {"GameResources/fonts/bank_full_34", "FONT_FULL: player names, all of Latin-1 (spacing -24, height 28)"},
        {"GameResources/fonts/ff_head", "FONT_HEADER: headings (spacing -4)"},
    };
    return fonts;
}

const std::vector<SoundAsset>& soundAssets()
{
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
