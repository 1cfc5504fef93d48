/*
 * Reads a level's text file into a LevelFile and counts the runs in a solution. The numbers carry
 * no names, so ReadLevelFile must take cells, notes, the spare integer and solution steps in
 * exactly this order. Values out of range are logged and dropped after they have been read, which
 * keeps the later ones in step.
 */
#include "storage/LevelFile.h"

#include "platform/Log.h"
#include "storage/s3eFile.h"

namespace {

// A count that cannot be read counts as 0, and so does a negative one.
int ReadCount(s3eFile* file)
{
    int count = 0;
    if (!s3eFileReadInt(&count, file) || count < 0) return 0;
    return count;
}

bool ReadPair(s3eFile* file, int* a, int* b)
{
    return s3eFileReadInt(a, file) && s3eFileReadInt(b, file);
}

}  // namespace

bool ReadLevelFile(const char* path, LevelFile* out)
{
    s3eFile* file = s3eFileOpen(path, "rb");
    if (!file) return false;
    *out = LevelFile();

    for (int y = 0; y < kGridHeight; ++y) {
        for (int x = 0; x < kGridWidth; ++x) {
            LevelFileCell& c = out->cells[x][y];
            int* fields[] = {&c.piece, &c.colour, &c.type, &c.target, &c.solutionPiece, &c.revealed};
            for (int* field : fields) s3eFileReadInt(field, file);
            if (!IsValidPiece(c.piece, c.colour, c.type)) {
                platform::Log("level %s: cell (%d, %d) holds piece %d of colour %d and type %d, left empty", path, x, y,
                              c.piece, c.colour, c.type);
                // Target, solution piece and revealed stay, so the cell still counts as part of
                // the level's goal.
                c.piece = c.colour = c.type = 0;
            }
        }
    }

    // Every successful read consumes text, so these loops end with the file
    // whatever the counts claim.
    int noteCount = ReadCount(file);
    for (int i = 0; i < noteCount; ++i) {
        LevelFileNote note;
        if (!ReadPair(file, &note.piece, &note.value)) break;
        out->notes.push_back(note);
    }

    // Read only to move past it; otherwise it would be taken for the step count.
    int unused = 0;
    s3eFileReadInt(&unused, file);

    int stepCount = ReadCount(file);
    for (int i = 0; i < stepCount; ++i) {
        SolutionStep step;
        if (!ReadPair(file, &step.piece, &step.cell)) break;
        if (step.piece <= 0 || step.piece > kMaxPieceId || step.cell < 0 || step.cell >= kGridCells) {
            platform::Log("level %s: solution step %d (%d, %d) left out", path, i, step.piece, step.cell);
            // Both numbers of the pair are already consumed, so the next pass starts at the next
            // pair.
            continue;
        }
        out->solution.push_back(step);
    }

    s3eFileClose(file);
    return true;
}

int CountSolutionRuns(const std::vector<SolutionStep>& steps)
{
    int runs = 0;
    int previous = 0;
    for (const SolutionStep& step : steps) {
        // Pieces 3, 3, 5, 3 make three runs. Starting from 0 counts the first step, because
        // ReadLevelFile keeps only piece ids above 0.
        if (step.piece != previous) ++runs;
        previous = step.piece;
    }
    return runs;
}
