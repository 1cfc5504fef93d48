// Gives a benchmark moment's run the seasoned player of SeasonedPlayer.h.
//
//   frames_player RESOURCES DATA_FOLDER

#include <cstdio>

#include "bench/frames/SeasonedPlayer.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: frames_player RESOURCES DATA_FOLDER\n");
        return 2;
    }
    if (!WriteSeasonedPlayer(argv[1], argv[2])) {
        std::fprintf(stderr, "frames_player: no levels in %s\n", argv[1]);
        return 1;
    }
    return 0;
}
