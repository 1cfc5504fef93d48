#include "tools/levels/PackBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <map>
#include <set>

#include "tools/levels/Assignment.h"
#include "tools/levels/StateSpace.h"
#include "tools/levels/Verify.h"

namespace levels {
namespace {

constexpr int kPerOptimum = 2;          // candidates kept per picture and optimum
constexpr int kLayoutsPerOptimum = 40;  // hard layouts kept per optimum
// A normal level whose whole world is this small plays as a forced sequence.
constexpr std::uint64_t kFewPositions = 300;

// The optimum wanted at each level: along straight lines through these
// (level, optimum) points, easy within 3..8 and normal within 8..38; hard
// rises from 28 to the hardest found.
double Wanted(char difficulty, int index, int hardest)
{
    std::vector<std::pair<double, double>> points;
    if (difficulty == 'e') {
        points = {{0, 3}, {4, 3}, {10, 5}, {39, 8}};
    } else if (difficulty == 'n') {
        points = {{0, 8}, {39, 30}};
    } else {
        points = {{0, 28}, {39, static_cast<double>(std::max(hardest, 48))}};
    }
    for (size_t i = 1; i < points.size(); ++i) {
        if (index <= points[i].first) {
            const auto [x0, y0] = points[i - 1];
            const auto [x1, y1] = points[i];
            return y0 + (y1 - y0) * (index - x0) / (x1 - x0);
        }
    }
    return points.back().second;
}

// The optima a level of the difficulty may have.
int LeastOptimum(char difficulty)
{
    return difficulty == 'e' ? 3 : difficulty == 'n' ? 8 : 28;
}
int MostOptimum(char difficulty)
{
    return difficulty == 'e' ? 8 : difficulty == 'n' ? 38 : 1 << 30;
}

struct Candidate {
    Generated level;
    std::string source;  // the picture or layout it came from
    std::string thumbnail;
};

// A picture moved by a random offset on the board, where it still fits.
bool ShiftedPicture(const Picture& picture, std::mt19937& random, int colours[kCells])
{
    int base[kCells];
    if (!ReadPicture(picture, base)) return false;
    int minX = kCols, maxX = -1, minY = kRows, maxY = -1;
    for (int cell = 0; cell < kCells; ++cell) {
        if (base[cell] < 0) continue;
        minX = std::min(minX, CellX(cell));
        maxX = std::max(maxX, CellX(cell));
        minY = std::min(minY, CellY(cell));
        maxY = std::max(maxY, CellY(cell));
    }
    const int dx = -minX + static_cast<int>(random() % (kCols - (maxX - minX)));
    const int dy = -minY + static_cast<int>(random() % (kRows - (maxY - minY)));
    std::fill(colours, colours + kCells, -1);
    for (int cell = 0; cell < kCells; ++cell) {
        if (base[cell] >= 0) colours[CellAt(CellX(cell) + dx, CellY(cell) + dy)] = base[cell];
    }
    return true;
}

// One attempt at a candidate of the difficulty: of `picture` on easy and
// normal, of a random layout on hard.
bool MakeCandidate(const PackOptions& options, const Picture* picture, std::mt19937& random, Candidate* out)
{
    GenerateRequest request;
    request.seed = random();
    request.maxStates = options.maxStates;
    if (options.difficulty == 'x') {
        const int obstacles = 3 + random() % 6;
        const int freeCells = 4 + random() % 3;
        const int colourCount = 3 + random() % 4;
        const int maxSize = 3 + random() % 4;
        if (!RandomLayout(obstacles, freeCells, colourCount, maxSize, random, request.colours, &request.solved)) {
            return false;
        }
        request.depth = -1;
        // Small components are where the long solutions are; big ones only cost time.
        request.maxStates = std::min<std::uint64_t>(options.maxStates, 1000000);
        char name[64];
        std::snprintf(name, sizeof name, "layout %d/%d/%d/%d", obstacles, freeCells, colourCount, maxSize);
        out->source = name;
    } else {
        if (options.difficulty == 'e') {
            if (!ShiftedPicture(*picture, random, request.colours)) return false;
        } else if (!ReadPicture(*picture, request.colours)) {
            return false;
        }
        const int sizes[] = {3, 4, 4, 6, 6};
        const bool normal = options.difficulty == 'n';
        if (!TilePicture(request.colours, sizes[random() % 5], normal || random() % 2 == 0, random, &request.solved)) {
            return false;
        }
        if (request.solved.size() > static_cast<size_t>(kMaxPieces)) return false;
        const int mode = static_cast<int>(random() % 10);
        if (options.difficulty == 'e') {
            request.scramble = 2 + random() % 24;
        } else if (mode < 5) {
            // A position at a chosen distance from the solved ones: the world
            // around the picture is explored that far.
            request.depth = 8 + static_cast<int>(random() % 26);
        } else if (mode < 8) {
            request.scramble = 10 + random() % 60;
            request.maxStates = options.maxStates * 2;
        } else {
            // The farthest position, where the pieces leave the picture a small world.
            request.depth = -1;
        }
        out->source = picture->name;
    }
    std::string error;
    if (!GenerateLevel(request, &out->level, &error)) return false;
    out->thumbnail = LevelThumbnail(out->level.level);
    return true;
}

bool KeptCandidate(const PackOptions& options, int index, Candidate* out, std::string* error)
{
    if (options.difficulty == 'e' && index == 0) {
        if (!TutorialLevel(&out->level.level, error)) return false;
        out->source = "tutorial house";
    } else {
        const std::string name = LevelFileName(options.difficulty, index);
        std::string text;
        if (!ReadTextFile(options.folder + "/" + name, &text)) {
            *error = "the kept level " + name + " is missing";
            return false;
        }
        if (!ParseLevel(text, &out->level.level, error)) return false;
        out->source = "kept";
    }
    out->level.optimum = SolutionRuns(out->level.level.solution);
    out->thumbnail = LevelThumbnail(out->level.level);
    return true;
}

// Candidates until the time is up, the pictures taken in turn; none with a
// thumbnail of `taken`, and only a few of each picture and optimum.
std::vector<Candidate> CandidatePool(const PackOptions& options, const std::set<std::string>& taken,
                                     std::mt19937& random, int* attempts)
{
    std::vector<const Picture*> pictures;
    if (options.difficulty != 'x') {
        for (const Picture& p : options.difficulty == 'e' ? SmallPictures() : LargePictures()) {
            pictures.push_back(&p);
        }
        std::shuffle(pictures.begin(), pictures.end(), random);
    }
    std::vector<Candidate> pool;
    std::map<std::pair<std::string, int>, int> kept;
    // Processor time, so that a busy machine makes the pool no smaller.
    const std::clock_t begin = std::clock();
    for (*attempts = 0;; ++*attempts) {
        const double spent = static_cast<double>(std::clock() - begin) / CLOCKS_PER_SEC;
        if (spent > options.seconds) break;
        const Picture* picture = pictures.empty() ? nullptr : pictures[*attempts % pictures.size()];
        Candidate c;
        if (!MakeCandidate(options, picture, random, &c) || taken.count(c.thumbnail)) continue;
        const std::string group = picture ? c.thumbnail : std::string();
        int& count = kept[{group, c.level.optimum}];
        if (count >= (picture ? kPerOptimum : kLayoutsPerOptimum)) continue;
        ++count;
        pool.push_back(std::move(c));
    }
    return pool;
}

// How far a candidate is from what a level wants.
double Misfit(const PackOptions& options, const Candidate& c, double wanted)
{
    double misfit = std::abs(c.level.optimum - wanted);
    if (options.difficulty == 'n' && c.level.states < kFewPositions) misfit += 0.3;
    return misfit + c.level.states * 1e-7;  // of equals, the quicker to prove
}

}  // namespace

bool RevealsHintAtStart(char difficulty, int index)
{
    return (difficulty == 'e' && index == 10) || (difficulty == 'n' && index == 0) || (difficulty == 'x' && index == 0);
}

bool KeptLevel(char difficulty, int index)
{
    return (difficulty == 'e' && index <= 4) || RevealsHintAtStart(difficulty, index);
}

std::string LevelThumbnail(const LevelFile& level)
{
    int target[kCells];
    for (int cell = 0; cell < kCells; ++cell) target[cell] = NormalisedTarget(level.cells[cell]);
    return Thumbnail(target);
}

bool TutorialLevel(LevelFile* out, std::string* error)
{
    // A little house: a blue roof over a green and a red wall.
    Puzzle start;
    start.pieces = {{1, 2, 1, CellAt(0, 1)}, {2, 5, 2, CellAt(6, 4)}, {3, 8, 0, CellAt(5, 0)}};
    const int roof[] = {CellAt(3, 2), CellAt(4, 2), CellAt(5, 2)};
    const int green[] = {CellAt(3, 3), CellAt(3, 4)};
    const int red[] = {CellAt(4, 3), CellAt(5, 3), CellAt(4, 4)};
    for (int c : roof) start.target[c] = 1;
    for (int c : green) start.target[c] = 2;
    for (int c : red) start.target[c] = 3;
    const std::vector<SolutionStep> steps = {
        {1, CellAt(3, 1)}, {1, CellAt(3, 3)}, {2, CellAt(4, 3)}, {3, CellAt(3, 2)}};
    return AssembleLevel(start, steps, 3, out, error);
}

bool BuildDifficulty(const PackOptions& options, std::string* log, std::string* error)
{
    std::mt19937 random(options.seed);
    std::vector<Candidate> levels(kLevelsPerDifficulty);
    std::vector<int> open;  // the levels to make
    std::set<std::string> taken;
    for (int i = 0; i < kLevelsPerDifficulty; ++i) {
        if (!KeptLevel(options.difficulty, i)) {
            open.push_back(i);
            continue;
        }
        if (!KeptCandidate(options, i, &levels[i], error)) return false;
        taken.insert(levels[i].thumbnail);
    }
    int attempts = 0;
    const std::vector<Candidate> pool = CandidatePool(options, taken, random, &attempts);
    int hardest = 0;
    std::vector<std::string> thumbnails;
    for (const Candidate& c : pool) {
        hardest = std::max(hardest, c.level.optimum);
        thumbnails.push_back(c.thumbnail);
    }
    std::sort(thumbnails.begin(), thumbnails.end());
    thumbnails.erase(std::unique(thumbnails.begin(), thumbnails.end()), thumbnails.end());

    // Each open level gets a picture of its own; the kept levels around it
    // bound its optimum, so that the difficulty keeps rising.
    std::vector<std::vector<double>> cost(open.size(), std::vector<double>(thumbnails.size(), kForbidden));
    std::vector<std::vector<int>> best(open.size(), std::vector<int>(thumbnails.size(), -1));
    for (size_t row = 0; row < open.size(); ++row) {
        const int slot = open[row];
        int low = LeastOptimum(options.difficulty), high = MostOptimum(options.difficulty);
        for (int i = 0; i < kLevelsPerDifficulty; ++i) {
            if (!KeptLevel(options.difficulty, i)) continue;
            if (i < slot) low = std::max(low, levels[i].level.optimum);
            if (i > slot) high = std::min(high, levels[i].level.optimum);
        }
        const double wanted = Wanted(options.difficulty, slot, hardest);
        for (size_t c = 0; c < pool.size(); ++c) {
            const int optimum = pool[c].level.optimum;
            if (optimum < low || optimum > high) continue;
            const size_t col = static_cast<size_t>(
                std::lower_bound(thumbnails.begin(), thumbnails.end(), pool[c].thumbnail) - thumbnails.begin());
            const double misfit = Misfit(options, pool[c], wanted);
            if (misfit < cost[row][col]) {
                cost[row][col] = misfit;
                best[row][col] = static_cast<int>(c);
            }
        }
    }
    char line[200];
    std::snprintf(line, sizeof line, "%c: %d attempts, %zu candidates of %zu pictures, hardest %d\n",
                  options.difficulty, attempts, pool.size(), thumbnails.size(), hardest);
    *log += line;
    const std::vector<int> chosen = CheapestAssignment(cost);
    if (chosen.empty() && !open.empty()) {
        // What each picture gave, to see which one needs more time or a change.
        std::map<std::string, std::set<int>> optima;
        for (const Candidate& c : pool) optima[c.source].insert(c.level.optimum);
        for (const auto& [source, found] : optima) {
            std::string text = "  " + source + ":";
            for (int optimum : found) text += " " + std::to_string(optimum);
            *log += text + "\n";
        }
        *error = "not enough pictures of fitting difficulty; give it more time";
        return false;
    }
    // In rising order: the bounds rise with the levels, so the order keeps them.
    std::vector<Candidate> made;
    for (size_t row = 0; row < open.size(); ++row) made.push_back(pool[best[row][chosen[row]]]);
    std::stable_sort(made.begin(), made.end(),
                     [](const Candidate& a, const Candidate& b) { return a.level.optimum < b.level.optimum; });
    for (size_t row = 0; row < open.size(); ++row) levels[open[row]] = made[row];

    for (int i = 0; i < kLevelsPerDifficulty; ++i) {
        LevelFile& level = levels[i].level.level;
        const bool kept = KeptLevel(options.difficulty, i);
        if (!kept && RevealsHintAtStart(options.difficulty, i)) RevealLargestHint(&level);
        const std::string name = LevelFileName(options.difficulty, i);
        if ((!kept || (options.difficulty == 'e' && i == 0)) &&
            !WriteTextFile(options.folder + "/" + name, FormatLevel(level))) {
            *error = "cannot write " + name;
            return false;
        }
        std::snprintf(line, sizeof line, "%s optimum %d from %s, %llu positions\n", name.c_str(),
                      levels[i].level.optimum, levels[i].source.c_str(),
                      static_cast<unsigned long long>(levels[i].level.states));
        *log += line;
    }
    return true;
}

bool WriteStars(const std::string& folder, std::string* error)
{
    std::vector<StarLine> lines;
    for (char letter : kDifficultyLetters) {
        for (int n = 0;; ++n) {
            std::string text;
            if (!ReadTextFile(folder + "/" + LevelFileName(letter, n), &text)) break;
            LevelFile level;
            if (!ParseLevel(text, &level, error)) return false;
            StarLine star;
            star.letter = letter;
            star.level = n + 1;
            star.gold = SolutionRuns(level.solution);
            star.silver = SilverFor(star.gold);
            lines.push_back(star);
        }
    }
    return WriteTextFile(folder + "/stars.txt", FormatStars(lines));
}

}  // namespace levels
