#include "tools/levels/PackBuilder.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>

#include "tools/levels/StateSpace.h"
#include "tools/levels/Verify.h"

namespace levels {
namespace {

// Optimum wanted for each level of a difficulty, rising.
std::vector<int> Schedule(char difficulty, int hardest) {
  static const int kEasy[] = {3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 7, 7,
                              7, 7, 8, 8, 8, 8, 9, 9, 9, 10, 10, 10, 11, 11, 12, 12, 13, 13, 14, 15};
  static const int kNormal[] = {8, 8, 9, 9, 10, 10, 10, 11, 11, 11, 12, 12, 12, 13,
                                13, 13, 14, 14, 14, 15, 15, 15, 16, 16, 16, 17, 17, 17,
                                18, 18, 19, 19, 20, 20, 21, 21, 22, 23, 24, 25};
  std::vector<int> schedule;
  if (difficulty == 'e') return std::vector<int>(std::begin(kEasy), std::end(kEasy));
  if (difficulty == 'n') return std::vector<int>(std::begin(kNormal), std::end(kNormal));
  // Hard: from 28 up to the hardest found, evenly.
  const int low = 28;
  const int high = std::max(hardest, low + kLevelsPerDifficulty / 2);
  for (int i = 0; i < kLevelsPerDifficulty; ++i) {
    schedule.push_back(low + (high - low) * i / (kLevelsPerDifficulty - 1));
  }
  return schedule;
}

struct Candidate {
  Generated level;
  std::string source;  // the picture or layout it came from
};

// A picture moved by (dx, dy) on the board, when it still fits.
bool ShiftedPicture(const Picture& picture, std::mt19937& random, int colours[kCells]) {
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

// One attempt at a candidate of the difficulty.
bool MakeCandidate(const PackOptions& options, std::mt19937& random, Candidate* out) {
  GenerateRequest request;
  request.seed = random();
  request.maxStates = options.maxStates;
  if (options.difficulty == 'x') {
    const int obstacles = 3 + random() % 6;
    const int freeCells = 4 + random() % 3;
    const int colourCount = 3 + random() % 4;
    const int maxSize = 3 + random() % 4;
    if (!RandomLayout(obstacles, freeCells, colourCount, maxSize, random, request.colours,
                      &request.solved)) {
      return false;
    }
    request.depth = -1;
    // Small components are where the long solutions are; big ones only cost time.
    request.maxStates = std::min<std::uint64_t>(options.maxStates, 1000000);
    char name[64];
    std::snprintf(name, sizeof name, "layout %d/%d/%d/%d", obstacles, freeCells, colourCount,
                  maxSize);
    out->source = name;
  } else {
    const std::vector<Picture>& pictures =
        options.difficulty == 'e' ? SmallPictures() : LargePictures();
    const Picture& picture = pictures[random() % pictures.size()];
    if (options.difficulty == 'e') {
      if (!ShiftedPicture(picture, random, request.colours)) return false;
    } else if (!ReadPicture(picture, request.colours)) {
      return false;
    }
    const int sizes[] = {3, 4, 4, 6, 6};
    const bool normal = options.difficulty == 'n';
    if (!TilePicture(request.colours, sizes[random() % 5], normal || random() % 2 == 0, random,
                     &request.solved)) {
      return false;
    }
    if (request.solved.size() > static_cast<size_t>(kMaxPieces)) return false;
    if (options.difficulty == 'e') {
      request.scramble = 2 + random() % 16;
    } else if (random() % 2 == 0) {
      // The farthest position, where the pieces leave the picture a small world.
      request.depth = -1;
    } else {
      request.scramble = 10 + random() % 60;
      request.maxStates = options.maxStates * 2;
    }
    out->source = picture.name;
  }
  std::string error;
  return GenerateLevel(request, &out->level, &error);
}

}  // namespace

bool RevealsHintAtStart(char difficulty, int index) {
  return (difficulty == 'e' && index == 10) || (difficulty == 'n' && index == 0) ||
         (difficulty == 'x' && index == 0);
}

bool TutorialLevel(LevelFile* out, std::string* error) {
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

bool BuildDifficulty(const PackOptions& options, std::string* log, std::string* error) {
  std::mt19937 random(options.seed);
  std::map<int, std::vector<Candidate>> byOptimum;
  int hardest = 0;
  const auto begin = std::chrono::steady_clock::now();
  int attempts = 0;
  for (;;) {
    const double spent =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    if (spent > options.seconds) break;
    ++attempts;
    Candidate candidate;
    if (!MakeCandidate(options, random, &candidate)) continue;
    const int optimum = candidate.level.optimum;
    std::vector<Candidate>& bucket = byOptimum[optimum];
    if (bucket.size() >= 40) continue;
    hardest = std::max(hardest, optimum);
    bucket.push_back(std::move(candidate));
  }
  const std::vector<int> schedule = Schedule(options.difficulty, hardest);
  const int firstSlot = options.difficulty == 'e' ? 1 : 0;  // easy level 0 is the tutorial
  std::vector<Candidate> chosen;
  std::map<std::string, int> pictureUse;
  for (int slot = firstSlot; slot < kLevelsPerDifficulty; ++slot) {
    // The nearest optimum that still has a candidate; the least used picture.
    Candidate* best = nullptr;
    int bestCost = 1 << 30;
    for (auto& [optimum, bucket] : byOptimum) {
      for (Candidate& c : bucket) {
        if (c.level.optimum < 0) continue;
        const int cost = std::abs(optimum - schedule[slot]) * 100 + pictureUse[c.source] * 30;
        if (cost < bestCost) bestCost = cost, best = &c;
      }
    }
    if (!best) {
      *error = "not enough candidates";
      return false;
    }
    ++pictureUse[best->source];
    chosen.push_back(*best);
    best->level.optimum = -1;  // used
  }
  std::stable_sort(chosen.begin(), chosen.end(), [](const Candidate& a, const Candidate& b) {
    return a.level.optimum < b.level.optimum;
  });
  if (options.difficulty == 'e') {
    Candidate tutorial;
    if (!TutorialLevel(&tutorial.level.level, error)) return false;
    tutorial.level.optimum = 3;
    tutorial.source = "tutorial house";
    chosen.insert(chosen.begin(), tutorial);
  }
  char line[160];
  std::snprintf(line, sizeof line, "%c: %d attempts, hardest candidate %d\n",
                options.difficulty, attempts, hardest);
  *log += line;
  for (size_t i = 0; i < chosen.size(); ++i) {
    LevelFile& level = chosen[i].level.level;
    if (RevealsHintAtStart(options.difficulty, static_cast<int>(i))) RevealLargestHint(&level);
    const std::string name = LevelFileName(options.difficulty, static_cast<int>(i));
    if (!WriteTextFile(options.folder + "/" + name, FormatLevel(level))) {
      *error = "cannot write " + name;
      return false;
    }
    std::snprintf(line, sizeof line, "%s optimum %d from %s\n", name.c_str(),
                  chosen[i].level.optimum, chosen[i].source.c_str());
    *log += line;
  }
  return true;
}

bool WriteStars(const std::string& folder, std::string* error) {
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
