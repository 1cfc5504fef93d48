#include "tools/monkey/MonkeyScript.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

namespace monkey {

namespace {

constexpr int kWidth = 960, kHeight = 640;
// The puzzle grid: 8 x 6 cells of 96 units from (27, 27).
constexpr int kGridX = 27, kGridY = 27, kCell = 96, kGridColumns = 8, kGridRows = 6;

class Dice {
public:
    explicit Dice(unsigned seed) : mEngine(seed) {}
    // 0 .. n - 1, the same on every standard library.
    int Below(int n) { return static_cast<int>(mEngine() % static_cast<uint32_t>(n)); }
    int Between(int low, int high) { return low + Below(high - low + 1); }

private:
    std::mt19937 mEngine;
};

struct Point {
    int x, y;
};

Point AnyPoint(Dice& dice)
{
    return {dice.Below(kWidth), dice.Below(kHeight)};
}

Point CellCentre(Dice& dice)
{
    return {kGridX + kCell * dice.Below(kGridColumns) + kCell / 2, kGridY + kCell * dice.Below(kGridRows) + kCell / 2};
}

// Where the screens keep their buttons (top-left corners of the button
// pictures): a tap a little inside one of them presses it on whichever
// screen has a button there, which takes the monkey from screen to screen.
const Point kButtons[] = {
    {10, 10},   {101, 45},  {114, 395}, {130, 330}, {145, 481}, {152, 252}, {154, 122}, {154, 350},
    {167, 87},  {168, 72},  {180, 199}, {181, 69},  {192, 19},  {200, 173}, {200, 412}, {221, 45},
    {231, 69},  {241, 241}, {251, 251}, {27, 300},  {29, 29},   {301, 251}, {317, 474}, {330, 178},
    {330, 300}, {330, 424}, {331, 395}, {364, 550}, {381, 40},  {400, 304}, {405, 308}, {416, 406},
    {431, 280}, {434, 245}, {465, 51},  {48, 47},   {480, 320}, {492, 122}, {492, 350}, {506, 330},
    {521, 473}, {562, 236}, {615, 384}, {63, 176},  {633, 300}, {65, 384},  {813, 264}, {817, 169},
    {826, 340}, {826, 437}, {826, 534}, {83, 69},   {84, 236},  {886, 228}, {886, 326},
};

Point OnAButton(Dice& dice)
{
    const Point corner = kButtons[dice.Below(static_cast<int>(sizeof kButtons / sizeof kButtons[0]))];
    return {std::min(corner.x + dice.Between(10, 50), kWidth - 1),
            std::min(corner.y + dice.Between(10, 40), kHeight - 1)};
}

// The lower third and the corners hold most screens' buttons.
Point ButtonArea(Dice& dice)
{
    switch (dice.Below(3)) {
        case 0:
            return {dice.Between(100, 860), dice.Between(400, 620)};
        case 1:
            return {dice.Between(820, 955), dice.Between(5, 635)};
        default:
            return {dice.Between(5, 160), dice.Between(5, 635)};
    }
}

std::string At(long frame)
{
    return "at " + std::to_string(frame) + " ";
}
std::string Text(Point p)
{
    return std::to_string(p.x) + " " + std::to_string(p.y);
}

// Commands keyed by frame, kept in order; a frame may hold several.
using Timeline = std::multimap<long, std::string>;

// The options screen's buttons (settings, help, statistics, credits, high
// scores): the screens random taps rarely reach.
const Point kOptionsButtons[] = {{154, 122}, {492, 122}, {84, 236}, {562, 236}, {154, 350}};

// Back to the main menu (the back key climbs every screen, and the quit
// question it ends with is cancelled), then into the options and one of
// their screens. Returns the frames it takes.
long Excursion(Dice& dice, long frame, Timeline& out)
{
    long at = frame;
    for (int i = 0; i < 4; ++i, at += 70) out.emplace(at, At(at) + "key back");
    out.emplace(at, At(at) + "answer-dialog 2");
    at += 40;
    out.emplace(at, At(at) + "tap 655 414");  // the main menu's options button
    at += 90;
    const Point button = kOptionsButtons[dice.Below(5)];
    out.emplace(at, At(at) + "tap " + Text({button.x + 40, button.y + 30}));
    return at - frame + 2;
}

// One action starting at frame; returns the frames it takes.
long Act(Dice& dice, long frame, Timeline& out)
{
    const int roll = dice.Below(100);
    if (roll < 40) {
        const int where = dice.Below(10);
        const Point p = where < 5 ? OnAButton(dice) : where < 8 ? ButtonArea(dice) : AnyPoint(dice);
        out.emplace(frame, At(frame) + "tap " + Text(p));
        return 2;
    }
    if (roll < 60) {
        // Pieces: from one cell to another, in one or two straight lines.
        const Point from = CellCentre(dice);
        Point to = CellCentre(dice);
        if (dice.Below(2)) to.y = from.y;
        const int steps = dice.Between(3, 30);
        out.emplace(frame, At(frame) + "drag " + Text(from) + " " + Text(to) + " " + std::to_string(steps));
        return steps + 2;
    }
    if (roll < 68) {
        const Point from = AnyPoint(dice), to = AnyPoint(dice);
        const int steps = dice.Between(2, 20);
        out.emplace(frame, At(frame) + "drag " + Text(from) + " " + Text(to) + " " + std::to_string(steps));
        return steps + 2;
    }
    if (roll < 76) {
        out.emplace(frame, At(frame) + "key back");
        return 1;
    }
    if (roll < 80) {
        out.emplace(frame, At(frame) + "key menu");
        return 1;
    }
    if (roll < 83) {
        const long back = frame + dice.Between(1, 40);
        out.emplace(frame, At(frame) + "background");
        out.emplace(back, At(back) + "foreground");
        return back - frame + 1;
    }
    if (roll < 93) {
        // Cancel or close whatever asks: a quit question is never answered yes.
        out.emplace(frame, At(frame) + "answer-dialog " + std::to_string(dice.Below(2) ? 0 : 2));
        return 1;
    }
    if (roll < 96) {
        out.emplace(frame, At(frame) + "answer-terms " + std::to_string(dice.Below(4) ? 1 : 0));
        return 1;
    }
    if (roll < 98) return Excursion(dice, frame, out);
    if (dice.Below(2)) {
        static const char* const kNames[] = {"Ann", "Zoë Ünal", "a name far too long for the field", "x&y=1 %20"};
        out.emplace(frame, At(frame) + "answer-input " + kNames[dice.Below(4)]);
    } else {
        out.emplace(frame, At(frame) + "answer-input-cancel");
    }
    return 1;
}

}  // namespace

std::string Script(const Settings& settings)
{
    Dice dice(settings.seed);
    Timeline timeline;
    // Past the terms question at the start, however the dice fall.
    timeline.emplace(20, At(20) + "answer-terms 1");
    for (long frame = 40; frame < settings.frames - 1;) {
        frame += Act(dice, frame, timeline);
        frame += dice.Between(1, 45);  // a pause, so that fades and animations run
    }
    if (settings.stateEvery > 0) {
        for (long frame = settings.stateEvery; frame < settings.frames; frame += settings.stateEvery)
            timeline.emplace(frame,
                             At(frame) + "state " + settings.stateFolder + "state-" + std::to_string(frame) + ".json");
    }

    std::string script =
        "# monkey seed " + std::to_string(settings.seed) + ", " + std::to_string(settings.frames) + " frames\n";
    for (const auto& [frame, command] : timeline)
        if (frame < settings.frames) script += command + "\n";
    return script;
}

}  // namespace monkey
