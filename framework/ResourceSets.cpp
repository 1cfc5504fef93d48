/*
 * Loads and frees the game's pictures, fonts and sounds in sets, each with a count of its users.
 * The lists come from .def files expanded into tables, and each entry points at the resource
 * global it fills. Ordinary loading and deleting change the count and act on the files at the
 * first load and the last delete. With the flag set, files are loaded or freed while the count
 * stays, so Unload() and then Reload() restore just the sets in use.
 */
#include "framework/ResourceSets.h"

#include <cstdio>

#include "framework/Resources.h"
#include "graphics/ImageFont.h"
#include "graphics/PCImage.h"
#include "platform/StartupTimeline.h"
#include "sound/SoundEffect.h"
#include "sound/SoundManager.h"

namespace {

// The resource sets, in the order of framework/ResourceSets.h.
enum class PictureSet { Base, Buttons, Help, HighScores, Credits, MainMenu, LevelBoard, GameBoard, Mosaic, Other };

// How a picture is drawn once loaded (see framework/Pictures.def).
enum class PictureCut { Plain, Nearest, JewelSheet };

// The global is held by address, so loading can replace the pointer itself; 0 columns or rows
// leaves that direction uncut.
struct ImageFile {
    PictureSet set;
    PCImage** global;
    const char* file;
    int columns;
    int rows;
    PictureCut cut;
};

const ImageFile kPictures[] = {
#define PICTURE(set, global, file, columns, rows, cut) {PictureSet::set, &global, file, columns, rows, PictureCut::cut},
#include "framework/Pictures.def"
#undef PICTURE
};

// offsetX and offsetY count only when hasOffset is true.
struct FontFile {
    ImageFont** global;
    const char* file;
    int charSpacing;
    bool hasOffset;
    int offsetX, offsetY;
    int height;  // 0 keeps the font's own
};

// counter is the number of loads not yet matched by a delete; it does not tell whether the files
// are in memory.
struct ResourceSet {
    PictureSet pictures;
    int counter;
};

const FontFile kFonts[] = {
#define FONT(global, file, spacing, offset, offsetX, offsetY, height) \
    {&global, file, spacing, offset, offsetX, offsetY, height},
#include "framework/Fonts.def"
#undef FONT
};

struct SoundFile {
    SoundEffect** global;
    const char* name;
};

const SoundFile kSounds[] = {
#define SOUND(global, name) {&global, name},
#include "framework/Sounds.def"
#undef SOUND
};

ResourceSet sBase{PictureSet::Base, 0};
ResourceSet sButtons{PictureSet::Buttons, 0};
ResourceSet sHelp{PictureSet::Help, 0};
ResourceSet sHighScores{PictureSet::HighScores, 0};
ResourceSet sCredits{PictureSet::Credits, 0};
ResourceSet sMainMenu{PictureSet::MainMenu, 0};
ResourceSet sLevelBoard{PictureSet::LevelBoard, 0};
ResourceSet sGameBoard{PictureSet::GameBoard, 0};
ResourceSet sMosaic{PictureSet::Mosaic, 0};
ResourceSet sOther{PictureSet::Other, 0};

// Clearing the pointer makes a second call harmless, since deleting null does nothing.
template <typename T>
void Free(T** global)
{
    delete *global;
    *global = nullptr;
}

void LoadImage(const ImageFile& f)
{
    // A reload over pictures that were never unloaded replaces them.
    Free(f.global);
    PCImage* image = new PCImage(f.file, 0, true);
    if (f.cut != PictureCut::Plain) image->SetLinearDraw(true);
    if (f.columns > 0) image->SetCols(f.columns, f.cut == PictureCut::JewelSheet, false);
    if (f.rows > 0) image->SetRows(f.rows, false, false);
    *f.global = image;
}

void LoadFont(const FontFile& f)
{
    Free(f.global);
    ImageFont* font = new ImageFont(f.file, true);
    font->SetCharSpacing(f.charSpacing);
    if (f.hasOffset) font->SetDrawOffset(f.offsetX, f.offsetY);
    if (f.height != 0) font->SetHeight(f.height);
    *f.global = font;
}

// The counting shared by every set; files() loads the set, free() frees it.
template <typename LoadFiles>
void CountLoad(ResourceSet& set, bool reload, LoadFiles files)
{
    // A reload leaves the count alone and skips a set that nobody holds.
    if (reload) {
        if (set.counter != 0) files();
        return;
    }
    // Loading twice takes the count from 0 to 1, which loads, then to 2, which does not.
    const int before = set.counter++;
    if (before <= 0) files();
}

template <typename FreeFiles>
void CountDelete(ResourceSet& set, bool unload, FreeFiles free)
{
    if (unload) {
        if (set.counter != 0) free();
        return;
    }
    // From 2 the count drops to 1 and the files stay; from 1 it drops to 0 and they go. A delete
    // without a load would reach -1, so the count is put back to 0, and freeing already cleared
    // pointers changes nothing.
    const int before = set.counter--;
    if (before > 1) return;
    set.counter = 0;
    free();
}

void LoadImages(const ResourceSet& set)
{
    for (const ImageFile& f : kPictures)
        if (f.set == set.pictures) LoadImage(f);
}

void FreeImages(const ResourceSet& set)
{
    for (const ImageFile& f : kPictures)
        if (f.set == set.pictures) Free(f.global);
}

void LoadSet(ResourceSet& set, bool reload)
{
    CountLoad(set, reload, [&set]() { LoadImages(set); });
}

void DeleteSet(ResourceSet& set, bool unload)
{
    CountDelete(set, unload, [&set]() { FreeImages(set); });
}

}  // namespace

// Runs again at a base reload; entries already loaded are skipped and those still null are tried
// again.
void LoadSyncSounds()
{
    char name[128];
    for (const SoundFile& s : kSounds) {
        if (*s.global) continue;  // sounds stay loaded for good
        std::snprintf(name, sizeof name, "GameResources/soundfx/%s", s.name);
        *s.global = SoundManager::LoadSound(name);
    }
}

// The base set holds more than pictures, so it passes its own loading steps to CountLoad instead
// of using LoadSet.
void LoadResources(bool reload)
{
    CountLoad(sBase, reload, []() {
        LoadSyncSounds();
        platform::NoteStartupStep("sounds");
        for (const FontFile& f : kFonts) LoadFont(f);
        platform::NoteStartupStep("fonts");
        LoadImages(sBase);
    });
}

// Sounds are not freed here; LoadSyncSounds finds them still set on the next load.
void DeleteResources(bool unload)
{
    CountDelete(sBase, unload, []() {
        for (const FontFile& f : kFonts) Free(f.global);
        // Harmless if the loop has already freed it, as its pointer is then null.
        Free(&FONT_NORMAL);
        FreeImages(sBase);
        // The options header goes with the base set too.
        Free(&IMAGE_OPTIONS_HEADER);
    });
}

// Reports the count, not the memory: between Unload() and Reload() a held set still answers true,
// though its pictures and fonts are freed. The same goes for the other sets' queries.
bool ResourcesLoaded()
{
    return sBase.counter > 0;
}

void LoadButtonsResources(bool reload)
{
    LoadSet(sButtons, reload);
}

void DeleteButtonsResources(bool unload)
{
    std::printf("DELETE BUTTON RESOURCES\n");
    DeleteSet(sButtons, unload);
}

bool ButtonsResourcesLoaded()
{
    return sButtons.counter > 0;
}

// This and the following sets hold pictures only, so the shared LoadSet and DeleteSet do all their
// work.
void LoadHelpResources(bool reload)
{
    LoadSet(sHelp, reload);
}
void DeleteHelpResources(bool unload)
{
    DeleteSet(sHelp, unload);
}
bool HelpResourcesLoaded()
{
    return sHelp.counter > 0;
}

void LoadHighScoresResources(bool reload)
{
    LoadSet(sHighScores, reload);
}
void DeleteHighScoresResources(bool unload)
{
    DeleteSet(sHighScores, unload);
}
bool HighScoresResourcesLoaded()
{
    return sHighScores.counter > 0;
}

void LoadCreditsResources(bool reload)
{
    LoadSet(sCredits, reload);
}
void DeleteCreditsResources(bool unload)
{
    DeleteSet(sCredits, unload);
}
bool CreditsResourcesLoaded()
{
    return sCredits.counter > 0;
}

void LoadMainMenuResources(bool reload)
{
    LoadSet(sMainMenu, reload);
}
void DeleteMainMenuResources(bool unload)
{
    DeleteSet(sMainMenu, unload);
}
bool MainMenuResourcesLoaded()
{
    return sMainMenu.counter > 0;
}

void LoadLevelBoardResources(bool reload)
{
    LoadSet(sLevelBoard, reload);
}
void DeleteLevelBoardResources(bool unload)
{
    DeleteSet(sLevelBoard, unload);
}
bool LevelBoardResourcesLoaded()
{
    return sLevelBoard.counter > 0;
}

void LoadGameBoardResources(bool reload)
{
    LoadSet(sGameBoard, reload);
}
void DeleteGameBoardResources(bool unload)
{
    DeleteSet(sGameBoard, unload);
}
bool GameBoardResourcesLoaded()
{
    return sGameBoard.counter > 0;
}

void LoadMosaicGameBoardResources(bool reload)
{
    LoadSet(sMosaic, reload);
}
void DeleteMosaicGameBoardResources(bool unload)
{
    DeleteSet(sMosaic, unload);
}
bool MosaicGameBoardResourcesLoaded()
{
    return sMosaic.counter > 0;
}

void LoadOtherResources(bool reload)
{
    LoadSet(sOther, reload);
}
void DeleteOtherResources(bool unload)
{
    DeleteSet(sOther, unload);
}
bool OtherResourcesLoaded()
{
    return sOther.counter > 0;
}

namespace {

// With false each set loses one count, so a set loaded twice stays in memory; with true the sets
// in use are freed and their counts kept.
void DeleteEverySet(bool unload)
{
    DeleteResources(unload);
    DeleteMainMenuResources(unload);
    DeleteLevelBoardResources(unload);
    DeleteGameBoardResources(unload);
    DeleteMosaicGameBoardResources(unload);
    DeleteOtherResources(unload);
    DeleteHelpResources(unload);
    DeleteCreditsResources(unload);
    DeleteButtonsResources(unload);
    DeleteHighScoresResources(unload);
}

}  // namespace

void DeleteAllResources()
{
    DeleteEverySet(false);
}
void Unload()
{
    DeleteEverySet(true);
}

// Pictures and fonts are made anew, even without an Unload() before, so pointers copied from the
// globals earlier are no longer valid and must be read again.
void Reload()
{
    LoadResources(true);
    LoadMainMenuResources(true);
    LoadLevelBoardResources(true);
    LoadGameBoardResources(true);
    LoadMosaicGameBoardResources(true);
    LoadOtherResources(true);
    LoadHelpResources(true);
    LoadCreditsResources(true);
    LoadButtonsResources(true);
    LoadHighScoresResources(true);
}
