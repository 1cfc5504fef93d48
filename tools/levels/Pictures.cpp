#include "tools/levels/Pictures.h"

#include <cstring>

namespace levels {

const std::vector<Picture>& SmallPictures() {
  static const std::vector<Picture> pictures = {
      {"letter L", {"........", "..b.....", "..b.....", "..b.....", "..bbbb..", "........"}},
      {"letter T", {"........", ".gggggg.", "...gg...", "...gg...", "...gg...", "........"}},
      {"plus", {"........", "...ww...", ".wwwwww.", "...ww...", "........", "........"}},
      {"letter H", {"........", ".r..r...", ".r..r...", ".rrrr...", ".r..r...", ".r..r..."}},
      {"arrow", {"....y...", "....yy..", "yyyyyyy.", "yyyyyyy.", "....yy..", "....y..."}},
      {"heart", {".rr.rr..", "rrrrrrr.", "rrrrrrr.", ".rrrrr..", "..rrr...", "...r...."}},
      {"house", {"...r....", "..rrr...", ".rrrrr..", ".bbbbb..", ".bgbyb..", ".bgbbb.."}},
      {"tree", {"...g....", "..ggg...", ".ggggg..", "ggggggg.", "...y....", "...y...."}},
      {"smiley", {".yyyy...", "ybyyby..", "yyyyyy..", "yryyry..", ".yrry...", "........"}},
      {"fish", {"........", ".bbb..b.", "bwbbbbb.", "bbbbbbb.", ".bbb..b.", "........"}},
      {"mushroom", {"..rrrr..", ".rwrrwr.", "rrrrrrrr", "...ww...", "...ww...", "........"}},
      {"sun", {"...y....", ".y.y.y..", "..yyy...", "yyyyyyy.", "..yyy...", ".y.y.y.."}},
      {"flower", {"..pp....", ".pyyp...", "..pp....", "...g....", "..gg.g..", "...gg..."}},
      {"boat", {"...w....", "...ww...", "...www..", "...y....", "rrrrrrr.", ".rrrrr.."}},
      {"cat", {"p...p...", "pp.pp...", "ppppp...", "pgpgp...", "ppppp...", ".ppp...."}},
      {"key", {"........", ".yyy....", "yy.yyyyy", ".yyy.y.y", "........", "........"}},
      {"letter E", {"bbbb....", "b.......", "bbb.....", "b.......", "bbbb....", "........"}},
      {"duck", {"..yy....", ".yby....", "..yyr...", ".yyyy...", "yyyyy...", "........"}},
      {"rocket", {"...w....", "..www...", "..wbw...", "..www...", ".rwwwr..", ".r.y.r.."}},
      {"ghost", {"..www...", ".wwwww..", ".wbwbw..", ".wwwww..", ".wwwww..", ".w.w.w.."}},
  };
  return pictures;
}

const std::vector<Picture>& LargePictures() {
  static const std::vector<Picture> pictures = {
      {"heart on blue", {"brr.rrbb", "rrrrrrrb", "rrrrrrrb", "brrrrrb.", "bbrrrbb.", "bbbrbb.."}},
      {"arrow on green", {"ggggyggg", "ggggyyg.", "yyyyyyy.", "yyyyyyy.", "ggggyyg.", "ggggyggg"}},
      {"house in the grass", {"bbbrbbbb", "bbrrrb..", "brrrrrb.", "bwwwwwb.", "bwgwywgg", "gwgwwwgg"}},
      {"sunrise", {"bbbybbbb", "bybyby..", "bbyyyb..", "yyyyyyy.", "bbyyybbb", "rrrrrrrr"}},
      {"sailing boat", {"bbbwbbbb", "bbbwwbb.", "bbbwwwb.", "bbbybbb.", "rrrrrrr.", "brrrrrbb"}},
      {"cat face", {"pbbbpbb.", "ppbppbb.", "pppppb..", "pgpgpbbb", "pppppbbb", "bpppbbbb"}},
      {"cross", {"ggrrgg..", "ggrrgg..", "rrrrrr..", "rrrrrr..", "ggrrggyy", "ggrrggyy"}},
      {"letters HI", {"r..r.rrr", "r..r..r.", "rrrr..r.", "r..r..r.", "r..r.rrr", "........"}},
      {"letters OK", {"bbbb.b.b", "b..b.bb.", "b..b.b..", "b..b.bb.", "bbbb.b.b", "........"}},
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
  };
  return pictures;
}

int ColourOfLetter(char letter) {
  const char* letters = "bgrypw";
  const char* at = letter ? std::strchr(letters, letter) : nullptr;
  return at ? static_cast<int>(at - letters) : -1;
}

char LetterOfColour(int colour) {
  return colour >= 0 && colour < kJewelColours ? "bgrypw"[colour] : '?';
}

bool ReadPicture(const Picture& picture, int colours[kCells]) {
  for (int y = 0; y < kRows; ++y) {
    const char* row = picture.rows[y];
    if (!row || std::strlen(row) != static_cast<size_t>(kCols)) return false;
    for (int x = 0; x < kCols; ++x) {
      const char c = row[x];
      int value = ColourOfLetter(c);
      if (c == '#') value = kObstacleColour;
      if (value < 0 && c != '.') return false;
      colours[CellAt(x, y)] = value;
    }
  }
  return true;
}

}  // namespace levels
