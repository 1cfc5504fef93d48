#pragma once
// The drawing functions of each family of pictures. Each draws into a canvas
// whose size the manifest chose.
#include <string>
#include <utility>
#include <vector>

#include "Canvas.h"
#include "Paint.h"

// Jewels and pieces (Jewels.cpp)
void drawJewels(Canvas& c);
void drawJewelBordersHoriz(Canvas& c);
void drawJewelBordersVert(Canvas& c);
void drawJewelCorners(Canvas& c, bool bottom);
void drawJewelMiddles(Canvas& c);
enum class Seam { Horizontal, Vertical, Corner, Middle };
void drawSeamGlow(Canvas& c, Seam s);
void drawPieceGlow(Canvas& c, int type);
void drawObstacle(Canvas& c);
void drawMapPieces(Canvas& c);
void drawThumbnailPieces(Canvas& c);
void drawThumbnailShadow(Canvas& c);
void drawTargetTiles(Canvas& c);
// A whole piece, assembled from the sprites exactly as the board assembles it,
// with its top-left cell corner at (x, y) and scaled.
using CellList = std::vector<std::pair<int, int>>;
void drawJewelPiece(Canvas& c, const CellList& cells, int colour, double x, double y, double scale);
void drawObstacleAt(Canvas& c, double x, double y, double scale);
CellList pieceCells(int type);

// Buttons (Buttons.cpp)
void drawMenuButtonSheet(Canvas& c, int sheet);
void drawGameButtons(Canvas& c);
void drawScrollButtons(Canvas& c);
void drawDifficultyButtons(Canvas& c);
void drawCheckbox(Canvas& c, bool checked);
enum class Hue { Teal, Gold, Violet, Green, Blue, Red, Grey };
void drawBigButton(Canvas& c, const std::string& label, bool pressed, Hue hue, double inset = 6);
void drawLevelButton(Canvas& c, int difficulty);
void drawCloseButton(Canvas& c);
void drawRedoButton(Canvas& c);
void drawHintCountBadge(Canvas& c);
void drawDialogButton(Canvas& c, const std::string& label, Hue hue);
void drawTextbox(Canvas& c);
// One gem-cut button face in the rectangle, shared with the sheets.
enum class ButtonLook { Normal, Pressed, Disabled };
void drawButtonFace(Canvas& c, double x, double y, double w, double h, Hue hue, ButtonLook look);

// Screens and large pictures (Screens.cpp)
void drawMenuBackground(Canvas& c);
void drawLevelBackground(Canvas& c);
void drawGameBackground(Canvas& c);
void drawMainMenu(Canvas& c);
void drawMainMenuGlow(Canvas& c);
void drawSplash(Canvas& c);
void drawDialog(Canvas& c);
void drawHelp(Canvas& c);
void drawCreditsFade(Canvas& c, bool top);

// Text pictures (TextPictures.cpp)
enum class TextKind { Headline, Label, Caption, Topic, Person };
// Words in one line; baseline < 0 centres them vertically.
void drawWords(Canvas& c, const std::string& text, TextKind kind, Align align, double baseline = -1);
void drawDifficultyWord(Canvas& c, const std::string& word);
void drawResetScoresText(Canvas& c);
void drawSolveWarningText(Canvas& c);
void drawCreditsDevelopedBy(Canvas& c);
void drawMakerLogo(Canvas& c);
// The title logotype, shared by the main menu, its glow and the splash.
// The title "FACETFALL": the whole gem-cut logo, only its rim (what the
// menu's glow is blurred from), or only the letters' faces, filled white.
enum class LogoPart { Whole, Rim, Faces };
void drawTitleLogo(Canvas& c, double x, double baseline, double width, LogoPart part);

// Effects (Effects.cpp)
void drawGlintFrames(Canvas& c);
void drawStarParticles(Canvas& c);
void drawSweepDot(Canvas& c, bool filled);
void drawStarPicture(Canvas& c, Metal m);
void drawRowStar(Canvas& c, Metal m);  // star in the top right of its square, where the star rows expect it
void drawBulbPicture(Canvas& c);

// Tutorial balloons (Tutorial.cpp)
void drawTutorialBalloon(Canvas& c, int index);
