/*
 * Keeps two fixed tables of small pixel maps and converts between their letters and the numbers
 * the level tools work with. A table entry goes through ReadPicture, which turns each character
 * into a colour number with ColourOfLetter. Thumbnail goes the other way, from a target map back
 * to letters through LetterOfColour. The two ends count differently: ReadPicture gives 0..5 for
 * jewels, 6 for an obstacle and -1 for no requirement, while a target map holds 1..6, 7 and 0. The
 * tables are built on first use and stay constant, so the order of calls does not matter.
 */
#include "tools/levels/Pictures.h"

#include <algorithm>
#include <cstring>

namespace levels {

// The first easy levels keep their pictures (a boat, a mushroom, a letter L,
// a flower and a heart) and the tutorial its house; these are for the others.
const std::vector<Picture>& SmallPictures()
{
    // Every entry needs six rows of eight characters. A bad one does not stop a build: ReadPicture
    // refuses it, MakeCandidate counts a failed attempt, and the picture yields no levels. The
    // empty margin is useful here, because ShiftedPicture moves the drawing within it. The letter
    // T spans x 1..6 and y 1..4, so it can shift by -1..1 both ways, which gives nine places.
    static const std::vector<Picture> pictures = {
        {"letter T", {"........", ".gggggg.", "...gg...", "...gg...", "...gg...", "........"}},
        {"plus", {"........", "...ww...", ".wwwwww.", "...ww...", "........", "........"}},
        {"letter H", {"........", ".r..r...", ".r..r...", ".rrrr...", ".r..r...", ".r..r..."}},
        {"arrow", {"....y...", "....yy..", "yyyyyyy.", "yyyyyyy.", "....yy..", "....y..."}},
        {"house", {"...r....", "..rrr...", ".rrrrr..", ".bbbbb..", ".bgbyb..", ".bgbbb.."}},
        {"tree", {"...g....", "..ggg...", ".ggggg..", "ggggggg.", "...y....", "...y...."}},
        {"smiley", {".yyyy...", "ybyyby..", "yyyyyy..", "yryyry..", ".yrry...", "........"}},
        {"fish", {"........", ".bbb..b.", "bwbbbbb.", "bbbbbbb.", ".bbb..b.", "........"}},
        {"sun", {"...y....", ".y.y.y..", "..yyy...", "yyyyyyy.", "..yyy...", ".y.y.y.."}},
        {"cat", {"p...p...", "pp.pp...", "ppppp...", "pgpgp...", "ppppp...", ".ppp...."}},
        {"key", {"........", ".yyy....", "yy.yyyyy", ".yyy.y.y", "........", "........"}},
        {"letter E", {"bbbb....", "b.......", "bbb.....", "b.......", "bbbb....", "........"}},
        {"duck", {"..yy....", ".yby....", "..yyr...", ".yyyy...", "yyyyy...", "........"}},
        {"rocket", {"...w....", "..www...", "..wbw...", "..www...", ".rwwwr..", ".r.y.r.."}},
        {"ghost", {"..www...", ".wwwww..", ".wbwbw..", ".wwwww..", ".wwwww..", ".w.w.w.."}},
        {"umbrella", {"..rrr...", ".rrrrr..", "rrrrrrr.", "...y....", "...y....", ".yyy...."}},
        {"apple", {"..g.....", ".rgr....", "rrrrr...", "rrrrr...", ".rrr....", "........"}},
        {"cherries", {"....g...", "...g.g..", "..g...g.", ".rr..rr.", ".rr..rr.", "........"}},
        {"snowman", {"...bb...", "..bbbb..", "...ww...", "..rrrr..", "..wwww..", ".wwwwww."}},
        {"bell", {"...y....", "..yyy...", "..yyy...", ".yyyyy..", "yyyyyyy.", "...r...."}},
        {"candle", {"...y....", "..yry...", "..www...", "..www...", "..www...", ".bbbbb.."}},
        {"star", {"...y....", "...y....", "yyyyyyy.", ".yyyyy..", ".yy.yy..", ".y...y.."}},
        {"moon", {"..yyy...", ".yy.....", "yy......", "yy......", ".yy.....", "..yyy..."}},
        {"rain cloud", {"..ww....", ".wwwww..", "wwwwwww.", ".b.b.b..", "b.b.b...", "........"}},
        {"lightning", {"...yyy..", "..yyy...", ".yyyyy..", "...yy...", "..yy....", ".yy....."}},
        {"cactus", {"...g....", ".g.g.g..", ".ggggg..", "...g....", "...g....", "..rrr..."}},
        {"butterfly", {"pp...pp.", "pppyppp.", ".ppypp..", "pppyppp.", "pp...pp.", "........"}},
        {"penguin", {"..bb....", ".bbbb...", ".bwwb...", "bbwwbb..", ".bwwb...", ".y..y..."}},
        {"car", {"..rrr...", ".rwrwr..", "rrrrrrr.", ".b...b..", "........", "........"}},
        {"truck", {"yyyy....", "yyyyrr..", "yyyyrrr.", ".b...b..", "........", "........"}},
        {"aeroplane", {"...w....", "...w....", "wwwwwww.", "...w....", "..www...", "........"}},
        {"crown", {"y..y..y.", "yy.y.yy.", "yyyyyyy.", "yryyyry.", "yyyyyyy.", "........"}},
        {"gem", {"........", ".wbbbb..", "bbbbbbb.", ".bbbbb..", "..bbb...", "...b...."}},
        {"letter A", {".rrr....", "r...r...", "rrrrr...", "r...r...", "r...r...", "........"}},
        {"question mark", {".ppp....", "p...p...", "...p....", "..p.....", "........", "..p....."}},
        {"music notes", {"..bbbb..", "..b..b..", "..b..b..", "bbb.bbb.", "bbb.bbb.", "........"}},
        {"rabbit", {".w..w...", ".w..w...", ".wwww...", "wpwwpw..", ".wwww...", "..ww...."}},
        {"leaf", {"....gg..", "..gggg..", ".ggggg..", ".gggg...", "g.......", "........"}},
        {"balloon", {".rrr....", "rrrrr...", "rrrrr...", ".rrr....", "..y.....", "..y....."}},
        {"ice cream", {"..rr....", ".pppp...", ".pppp...", ".yyyy...", "..yy....", "..y....."}},
        {"anchor", {"..bbb...", "...b....", ".bbbbb..", "...b....", "b..b..b.", ".bbbbb.."}},
        {"trophy", {"y.yyy.y.", "yyyyyyy.", "..yyy...", "...y....", "..yyy...", "........"}},
        {"hourglass", {"bbbbb...", ".yyy....", "..y.....", ".yyy....", "bbbbb...", "........"}},
        {"traffic light", {".bbb....", ".brb....", ".byb....", ".bgb....", ".bbb....", "........"}},
    };
    // The static table lives until the program ends, so pointers to its entries, such as those
    // CandidatePool collects, stay valid.
    return pictures;
}

// The first normal level keeps its letters OK.
const std::vector<Picture>& LargePictures()
{
    // These maps are used where they are drawn, without a shift, so a '.' marks a cell of the
    // board itself that asks for nothing. Some of them also contain '#', which becomes an
    // obstacle. Names should differ within a table: BuildDifficulty groups the optima it logs by
    // name when the assignment fails, and two entries with one name would be merged there.
    static const std::vector<Picture> pictures = {
        {"heart on blue", {"brr.rrbb", "rrrrrrrb", "rrrrrrrb", "brrrrrb.", "bbrrrbb.", "bbbrbb.."}},
        {"arrow on green", {"ggggyggg", "ggggyyg.", "yyyyyyy.", "yyyyyyy.", "ggggyyg.", "ggggyggg"}},
        {"house in the grass", {"bbbrbbbb", "bbrrrb..", "brrrrrb.", "bwwwwwb.", "bwgwywgg", "gwgwwwgg"}},
        {"sunrise", {"bbbybbbb", "bybyby..", "bbyyyb..", "yyyyyyy.", "bbyyybbb", "rrrrrrrr"}},
        {"sailing boat", {"bbbwbbbb", "bbbwwbb.", "bbbwwwb.", "bbbybbb.", "rrrrrrr.", "brrrrrbb"}},
        {"cat face", {"pbbbpbb.", "ppbppbb.", "pppppb..", "pgpgpbbb", "pppppbbb", "bpppbbbb"}},
        {"cross", {"ggrrgg..", "ggrrgg..", "rrrrrr..", "rrrrrr..", "ggrrggyy", "ggrrggyy"}},
        {"letters HI", {"r..r.rrr", "r..r..r.", "rrrr..r.", "r..r..r.", "r..r.rrr", "........"}},
        {"mushroom field", {"..rrrr..", ".rwrrwr.", "rrrrrrrr", "ggwwwwgg", "ggwwwwgg", "gggggggg"}},
        {"tree at night", {"bbbgbbbw", "bbgggbb.", "bgggggb.", "ggggggg.", "bbbybbb.", "pppyppp."}},
        {"fish in the sea", {"bbbbbbbb", "bwww.wbb", "wbwwwwwb", "wwwwwwwb", "bwww.wbb", "gbgbgbgg"}},
        {"flag", {"rrrrwwww", "rrrrwwww", "wwwwwwww", "wwwwwwww", "rrrrwwww", "rrrr...."}},
        {"chessboard", {"bbwwbbww", "bbwwbbww", "wwbbwwbb", "wwbbwwbb", "bbwwbb..", "bbwwbb.."}},
        {"rainbow", {"rrrrrrrr", "yyyyyyyy", "gggggggg", "bbbbbbbb", "pppppppp", "ww....ww"}},
        {"smiling sun", {"byyyyyyb", "yybyybyy", "yyyyyyyy", "yryyyyry", "byrrrryb", "bbyyyyb."}},
        {"duck on the pond", {"..yy....", ".yby....", "..yyr...", ".yyyy...", "yyyyyy..", "bbbbbbbb"}},
        {"space rocket", {"bbbwbbbb", "bbwwwbbb", "bbwbwbb.", "bbwwwbb.", "brwwwrb.", "brbybrb."}},
        {"ghost house", {"..www...", ".wwwww..", ".wbwbw..", ".wwwww..", "pwwwwwpp", "pwpwpwpp"}},
        {"four windows", {"yyyy#yyy", "ybby#ybb", "ybby.ybb", "yyyy.yyy", "ybbyyybb", "ybbyyybb"}},
        {"castle", {"w.w..w.w", "www..www", "wwwwwwww", "www##www", "www##www", "gggggggg"}},
        {"whale", {"bbbbbwbw", "bbbbbbwb", "bpppppbb", "pwpppppp", "ppppppp.", "bb...bbb"}},
        {"christmas tree", {".b.y.b..", "bbgggbbb", "bgrgggbb", "gggggrgb", "bbbybbbb", "wwwywwww"}},
        {"lighthouse", {"y..yy..y", "bbbrrbbb", "bbbwwbbb", "bbbrrbbb", "bbbwwbbb", "###rr###"}},
        {"hot air balloon", {".bryryb.", "bryryryb", "bryryryb", "bbryrybb", "bbbwwbb.", "bbbppbb."}},
        {"watermelon", {"rrprrrpr", "rprrrprr", "wrrrrrrw", "gwwwwwwg", "bggggggb", "bbbb...."}},
        {"letters GO", {"gggg.bbb", "g....b.b", "g.gg.b.b", "g..g.b.b", "gggg.bbb", "........"}},
        {"letters UP", {"r..r.ppp", "r..r.p.p", "r..r.ppp", "r..r.p..", "rrrr.p..", "........"}},
        {"owl", {"y.yyyy.y", "yyyyyyyy", "ywwyywwy", "ywbyywby", "yyyrryyy", ".yyyyyy."}},
        {"frog", {".ww..ww.", "wbwggwbw", "gggggggg", "grrrrrrg", ".gggggg.", "bbbbbbbb"}},
        {"robot", {"...yy...", "bwwwwwwb", "bwbwwbwb", "bwwwwwwb", "bwrrrrwb", "bwwwwwwb"}},
        {"television", {"..w..w..", "...ww...", "pppppppp", "pbbbbbpy", "pbbbbbpr", "pppppppp"}},
        {"bus", {"yyyyyyy.", "ywwywwy.", "ywwywwyy", "yyyyyyyy", ".pp..pp.", "bbbbbbbb"}},
        {"umbrella in the rain", {"b.b.b.b.", ".rrrrrr.", "rrrrrrrr", "...y....", "..by.b.b", ".yyy...."}},
        {"pumpkin", {"...g....", ".yyyyyy.", "yypyypyy", "yyyyyyyy", "ypppppyy", ".yyyyyy."}},
        {"ball", {"..wwww..", ".wwbbww.", "wwbbbbww", "wbwwwwbw", ".wwbbww.", "..wwww.."}},
        {"tent", {"bbbbbbyy", "bbbrrbyy", "bbrrrrbb", "brrr.rrb", "rrr...rr", "gggggggg"}},
        {"sunflower", {"byyyyb..", "yyppyyb.", "yyppyybb", "byyyybbb", "bbggbgbb", "bbggggbb"}},
        {"dog", {"p......p", "pwwwwwwp", "pwbwwbwp", "wwwppwww", "wwwrrwww", ".wwwwww."}},
        {"car on the road", {"bbbbbbb.", "bbrrrrb.", "brwrwrrb", "rrrrrrrr", "bppbbppb", "gggggggg"}},
        {"snowy mountains", {"bbbbbbyy", "bbbwbbyy", "bbwwwbwb", "bwgggwww", "wggggggg", "gggg..gg"}},
        {"letters NO", {"r..rbbbb", "rr.rb..b", "r.rrb..b", "r..rb..b", "r..rbbbb", "........"}},
        {"clock", {"..bbbb..", ".bwwwwb.", "bwwpwwwb", "bwwpppwb", ".bwwwwb.", "..bbbb.."}},
        {"flying saucer", {"bbbwwbbb", "bbwwwwbb", "bppppppb", "pypypypp", "bbppppbb", "b..bb..b"}},
        {"apple tree", {".bgggbb.", "bgrggrgb", "ggggrggg", "bgrgggg.", "bbbyybbb", "gggyyggg"}},
    };
    return pictures;
}

// The number is the letter's position in the string, so 'b' gives 0 and 'y' gives 3. Obstacle and
// blank characters are not jewel colours and give -1 as well; ReadPicture tells them apart itself.
int ColourOfLetter(char letter)
{
    // The order must match the string in LetterOfColour, or a picture would come back from
    // Thumbnail in other colours.
    const char* letters = "bgrypw";
    // strchr also finds the terminating zero of the string, so without this test a zero character
    // would be taken for colour 6, the number of an obstacle.
    const char* at = letter ? std::strchr(letters, letter) : nullptr;
    return at ? static_cast<int>(at - letters) : -1;
}

// Takes the jewel numbers 0..5 only. The obstacle number 6 gives '?', which is why Thumbnail
// handles obstacles before it calls this.
char LetterOfColour(int colour)
{
    return colour >= 0 && colour < kJewelColours ? "bgrypw"[colour] : '?';
}

// Fills `colours` cell by cell as it checks, so after a false result the array may be partly
// written and must not be used. In the small house the first row "...r...." gives 2 at x 3 and -1
// in the other seven cells.
bool ReadPicture(const Picture& picture, int colours[kCells])
{
    for (int y = 0; y < kRows; ++y) {
        const char* row = picture.rows[y];
        // An entry with fewer than six rows has null pointers in the remaining ones, so the null
        // test must come before strlen. The length test keeps the loop below from reading past a
        // short row.
        if (!row || std::strlen(row) != static_cast<size_t>(kCols)) return false;
        for (int x = 0; x < kCols; ++x) {
            const char c = row[x];
            int value = ColourOfLetter(c);
            // '#' is not among the colour letters, so its -1 has to be replaced before the check
            // for unknown characters.
            if (c == '#') value = kObstacleColour;
            // Both '.' and an unknown character have the value -1 by now; only the character
            // itself tells a blank cell from a typing error.
            if (value < 0 && c != '.') return false;
            colours[CellAt(x, y)] = value;
        }
    }
    return true;
}

// The text also serves as the identity of a picture in the pack builder, which uses it to skip
// pictures already taken and to give each open level a different one. It must therefore not depend
// on where the picture lies on the board. The tutorial's house, at x 3..5 and y 2..4, becomes
// "bbb/grr/gr.".
std::string Thumbnail(const int target[kCells])
{
    // The box starts inside out, with the minimum beyond the maximum, so the first occupied cell
    // sets all four bounds. If no cell is occupied it stays that way, the loops below do not run
    // and the result is an empty string.
    int minX = kCols, maxX = -1, minY = kRows, maxY = -1;
    for (int cell = 0; cell < kCells; ++cell) {
        // Obstacles count as occupied and can widen the box; cells without a requirement do not.
        if (target[cell] <= 0) continue;
        minX = std::min(minX, CellX(cell));
        maxX = std::max(maxX, CellX(cell));
        minY = std::min(minY, CellY(cell));
        maxY = std::max(maxY, CellY(cell));
    }
    std::string out;
    for (int y = minY; y <= maxY; ++y) {
        // The separator goes before each row but the first, so the text has none at either end.
        if (y > minY) out += '/';
        for (int x = minX; x <= maxX; ++x) {
            const int v = target[CellAt(x, y)];
            // Target values are one above colour numbers, hence v - 1: a 3 is colour 2, the letter
            // 'r'. Blank cells inside the box are written as '.', which keeps the columns of the
            // rows aligned.
            out += v == 7 ? '#' : v > 0 ? LetterOfColour(v - 1) : '.';
        }
    }
    return out;
}

}  // namespace levels
