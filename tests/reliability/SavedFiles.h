#pragma once

#include "framework/Board.h"
#include "puzzle/GameBoard.h"
#include "services/HighScores.h"
#include "services/RateManager.h"
#include "storage/KeyStore.h"
#include "storage/PlayerProfile.h"
#include "storage/s3eFile.h"
#include "tests/common/LevelSketch.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// Every file the game keeps in its data and cache folders, each with a way
// to save it through the game holding a generation number and to load it
// back through the game: a failed or interrupted save must leave the last
// generation that was saved whole, and a load of 0 means the data is gone.
namespace reliability {

struct SavedFile {
    const char* name;
    void (*save)(int generation);
    int (*load)();
};

// The level the profile and the saved game need: one piece that can slide.
inline void AddTheLevel(const GameFolders& folders)
{
    LevelSketch level;
    level.pieces = {"A"};
    level.targets = {"", "", "", "", "", ".......1"};
    folders.AddLevel('e', 0, level);
    folders.AddLevel('e', 1, level);
}

inline void SaveProfile(int generation)
{
    PlayerProfile profile;
    profile.Load();
    profile.IncTotalMoves(generation - profile.TotalMoves());
    profile.Save();
}

inline int LoadProfile()
{
    PlayerProfile profile;
    profile.Load();
    return profile.TotalMoves();
}

// The saved game needs the profile loaded over the levels first (Prepare).
inline void SaveGame(int generation)
{
    gPlayerProfile.SetDifficulty(0);
    gPlayerProfile.SetLevel(0);
    GameBoard board{GameBoard::ModelOnly{}};
    board.mLevel = 0;
    board.InitGrid(0);
    board.mState = GameBoard::Playing;
    board.mMoves = generation;
    board.SaveBoard();
}

inline int LoadGame()
{
    if (GameBoard::InProgress() < 0) return 0;
    GameBoard board{GameBoard::ModelOnly{}};
    board.LoadBoard();
    return board.mMoves;
}

inline void SaveKeyStore(int generation)
{
    UDSetInteger("gen", generation, true);
}

inline int LoadKeyStore()
{
    return UDGetInteger("gen");
}

// The identity keeps the first value it was ever given, so a new generation
// is given while the data folder points where there is no identity yet.
inline void SaveIdentity(int generation)
{
    const std::string folder = Board::GetDataFolder();
    Board::SetDataFolder("/nonexistent-facetfall-folder/");
    Board::SetDeviceID(("device-" + std::to_string(generation)).c_str());
    Board::SetUniqueID(("unique-" + std::to_string(generation)).c_str());
    Board::SetDataFolder(folder.c_str());
    Board::SaveID();
}

inline int LoadIdentity()
{
    Board::SetDeviceID("none");
    Board::SetUniqueID("none");
    const std::string device = Board::GetDeviceID(), unique = Board::GetUniqueID();
    if (device.rfind("device-", 0) != 0 || unique != "unique-" + device.substr(7)) return 0;
    return std::atoi(device.c_str() + 7);
}

inline void SaveRatings(int generation)
{
    RateManager::Unload();
    RateManager::LoadData();
    RateManager::mCounter = generation;
    RateManager::SaveData();
}

inline int LoadRatings()
{
    RateManager::Unload();
    RateManager::LoadData();
    return RateManager::mCounter;
}

inline void SaveName(int generation)
{
    SaveHighScoreName(("player-" + std::to_string(generation)).c_str());
}

inline int LoadName()
{
    char name[kHighScoreNameSize];
    LoadHighScoreName(name);
    return std::strncmp(name, "player-", 7) == 0 ? std::atoi(name + 7) : 0;
}

// A news picture goes to the cache folder the way the news screen writes it.
inline std::string NewsPicturePath()
{
    return std::string(Board::GetCacheFolder()) + "newsb7.png";
}

inline void SaveNewsPicture(int generation)
{
    const std::string bytes = "picture of generation " + std::to_string(generation);
    s3eFileWriteReplacing(NewsPicturePath().c_str(), bytes.data(), static_cast<int>(bytes.size()));
}

inline int LoadNewsPicture()
{
    s3eFile* file = s3eFileOpen(NewsPicturePath().c_str(), "rb");
    if (!file) return 0;
    std::string bytes(static_cast<size_t>(s3eFileGetSize(file)), '\0');
    s3eFileRead(&bytes[0], 1, static_cast<int>(bytes.size()), file);
    s3eFileClose(file);
    const std::string prefix = "picture of generation ";
    return bytes.compare(0, prefix.size(), prefix) == 0 ? std::atoi(bytes.c_str() + prefix.size()) : 0;
}

// Levels, a profile and the global profile loaded over them, as the game has
// them before it saves anything else.
inline void Prepare(const GameFolders& folders)
{
    AddTheLevel(folders);
    Board::SetCacheFolder(folders.Data().Path().c_str());  // news pictures beside the rest
    SaveProfile(1);
    gPlayerProfile.Load();
}

inline const std::vector<SavedFile>& SavedFiles()
{
    static const std::vector<SavedFile> files = {
        {"player.bin", SaveProfile, LoadProfile},
        {"board.bin", SaveGame, LoadGame},
        {"ud.bin", SaveKeyStore, LoadKeyStore},
        {"dot.gif", SaveIdentity, LoadIdentity},
        {"rd.bin", SaveRatings, LoadRatings},
        {"hname.bin", SaveName, LoadName},
        {"newsb7.png", SaveNewsPicture, LoadNewsPicture},
    };
    return files;
}

}  // namespace reliability
