/*
 * Converts levels and star lists between text and structs, and moves whole files in and out of
 * strings. ParseLevel reads the integers in the order FormatLevel writes them, and ParseStars and
 * FormatStars pair up the same way. CheckCellLines works on the raw text instead, because
 * ParseLevel treats line breaks like any other space and would not notice a wrong layout. The
 * parsers return false with a message in `error` on bad input.
 */
#include "tools/levels/LevelFile.h"

#include "platform/FileUtils.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace levels {
namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Holds a reference to the text, which must outlive the reader.
class IntReader {
public:
    explicit IntReader(const std::string& text) : mText(text) {}

    // A number ends at the first character that cannot belong to it, with no space needed: "12-5"
    // reads as 12 and then -5. On failure `out` is untouched, though the position may have moved
    // past spaces and a lone '-'.
    bool Read(int* out)
    {
        while (mPos < mText.size() && IsSpace(mText[mPos])) ++mPos;
        std::string token;
        while (mPos < mText.size() && token.size() < 15 &&
               (IsDigit(mText[mPos]) || (token.empty() && mText[mPos] == '-'))) {
            token += mText[mPos++];
        }
        if (token.empty() || token == "-") return false;
        *out = std::atoi(token.c_str());
        return true;
    }

    bool AtEnd()
    {
        while (mPos < mText.size() && IsSpace(mText[mPos])) ++mPos;
        return mPos == mText.size();
    }

    size_t Position() const { return mPos; }

private:
    const std::string& mText;
    size_t mPos = 0;
};

// The index is printed as given: ParseLevel passes indices counted from 0, CheckCellLines and
// ParseStars pass line numbers counted from 1.
std::string Where(const char* what, int index)
{
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%s %d", what, index);
    return buffer;
}

}  // namespace

// Starts from an empty level, so nothing of the old contents of `out` survives; on failure it
// holds what was read up to the bad value.
bool ParseLevel(const std::string& text, LevelFile* out, std::string* error)
{
    *out = LevelFile();
    IntReader in(text);
    for (int cell = 0; cell < kCells; ++cell) {
        CellRecord& c = out->cells[cell];
        // The order of these pointers is the order of the integers in a record and must match
        // FormatLevel.
        int* fields[6] = {&c.piece, &c.colour, &c.type, &c.target, &c.solution, &c.revealed};
        for (int* field : fields) {
            if (!in.Read(field)) {
                *error = "cannot read the record of " + Where("cell", cell);
                return false;
            }
        }
    }
    int count = 0;
    // The count is checked before the loop, so a damaged value cannot make it collect a huge list;
    // the step count below gets the same treatment.
    if (!in.Read(&count) || count < 0 || count > kCells) {
        *error = "cannot read the piece note count";
        return false;
    }
    for (int i = 0; i < count; ++i) {
        PieceNote note;
        if (!in.Read(&note.piece) || !in.Read(&note.value)) {
            *error = "cannot read " + Where("piece note", i);
            return false;
        }
        out->notes.push_back(note);
    }
    if (!in.Read(&out->ignored)) {
        *error = "cannot read the integer after the piece notes";
        return false;
    }
    // A solution longer than this would be a broken file, not a puzzle.
    const int kMaxSteps = 10000;
    if (!in.Read(&count) || count < 0 || count > kMaxSteps) {
        *error = "cannot read the solution step count";
        return false;
    }
    for (int i = 0; i < count; ++i) {
        SolutionStep step;
        if (!in.Read(&step.piece) || !in.Read(&step.cell)) {
            *error = "cannot read " + Where("solution step", i);
            return false;
        }
        out->solution.push_back(step);
    }
    // Spaces and line breaks at the end are accepted, including the newline FormatLevel writes
    // last.
    if (!in.AtEnd()) {
        *error = "text after the solution";
        return false;
    }
    return true;
}

// Looks at the first 48 lines only; whatever follows them is left to ParseLevel.
bool CheckCellLines(const std::string& text, std::string* error)
{
    std::istringstream lines(text);
    std::string line;
    for (int cell = 0; cell < kCells; ++cell) {
        if (!std::getline(lines, line)) {
            *error = "fewer than 48 cell lines";
            return false;
        }
        // getline drops the line feed but not a carriage return, which therefore counts towards
        // the 254.
        if (line.size() > 254) {
            *error = Where("line longer than 254 characters: line", cell + 1);
            return false;
        }
        std::istringstream fields(line);
        int value = 0, count = 0;
        while (fields >> value) ++count;
        // The extraction loop ends both at the end of the line and at text that is no number; eof
        // tells them apart, so "1 2 3 4 5 6 x" is refused although it has six integers.
        if (count != 6 || !fields.eof()) {
            *error = Where("not six integers on line", cell + 1);
            return false;
        }
    }
    return true;
}

std::string FormatLevel(const LevelFile& level)
{
    std::string text;
    char buffer[64];
    for (const CellRecord& c : level.cells) {
        std::snprintf(buffer, sizeof buffer, "%d %d %d %d %d %d\n", c.piece, c.colour, c.type, c.target, c.solution,
                      c.revealed);
        text += buffer;
    }
    std::snprintf(buffer, sizeof buffer, "%d\n", static_cast<int>(level.notes.size()));
    text += buffer;
    for (const PieceNote& n : level.notes) {
        std::snprintf(buffer, sizeof buffer, "%d %d\n", n.piece, n.value);
        text += buffer;
    }
    std::snprintf(buffer, sizeof buffer, "%d\n%d\n", level.ignored, static_cast<int>(level.solution.size()));
    text += buffer;
    for (const SolutionStep& s : level.solution) {
        std::snprintf(buffer, sizeof buffer, "%d %d\n", s.piece, s.cell);
        text += buffer;
    }
    return text;
}

// Steps of pieces 3, 3, 5, 3 give 3 runs: returning to an earlier piece starts a new one. The
// initial 0 stands for no piece, so the first step counts if its id is not 0.
int SolutionRuns(const std::vector<SolutionStep>& steps)
{
    int runs = 0, previous = 0;
    for (const SolutionStep& s : steps) {
        if (s.piece != previous) ++runs;
        previous = s.piece;
    }
    return runs;
}

// Lines that do not start with e, n or x are skipped but still numbered, so the message names the
// real line of the file. On failure `out` keeps the lines read before it.
bool ParseStars(const std::string& text, std::vector<StarLine>* out, std::string* error)
{
    out->clear();
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (line.empty() || (line[0] != 'e' && line[0] != 'n' && line[0] != 'x')) continue;
        StarLine star;
        star.letter = line[0];
        std::istringstream fields(line.substr(1));
        // The level follows its letter directly and silver comes before gold; text after the third
        // number is ignored.
        if (!(fields >> star.level >> star.silver >> star.gold)) {
            *error = Where("unreadable star line", number);
            return false;
        }
        out->push_back(star);
    }
    return true;
}

std::string FormatStars(const std::vector<StarLine>& lines)
{
    std::string text;
    char buffer[64];
    for (const StarLine& s : lines) {
        // No space goes between letter and level, and the field order is the one ParseStars
        // expects.
        std::snprintf(buffer, sizeof buffer, "%c%d %d %d\n", s.letter, s.level, s.silver, s.gold);
        text += buffer;
    }
    return text;
}

bool ReadTextFile(const std::string& path, std::string* text)
{
    // Binary mode keeps the bytes as they are, so carriage returns reach the parsers on every
    // platform.
    std::ifstream in(path, std::ios::binary);
    // `text` is left alone when the file cannot be opened; an empty file succeeds and gives an
    // empty string.
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    *text = all.str();
    return true;
}

bool WriteTextFile(const std::string& path, const std::string& text)
{
    return platform::FileUtils::WriteFileSafely(path, text.data(), text.size());
}

}  // namespace levels
