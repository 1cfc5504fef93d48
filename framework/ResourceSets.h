#pragma once

// The resource sets: the globals of framework/Resources.h grouped by the
// screens that need them, each with a load counter. A screen loads its sets
// in its constructor (and when popped back to) and deletes them when it
// fades out; the files are loaded on the first load and freed on the last
// delete.
//
//   load(false)   counter + 1; the files load when the counter was 0 or less
//   load(true)    after a loss of textures: the files load again when the
//                 counter is not 0; the counter stays
//   delete(false) counter - 1; the globals are freed (and null) when that
//                 was the last load; never below 0
//   delete(true)  the globals are freed when the counter is not 0; the
//                 counter stays (a later load(true) brings them back)

// Base set: fonts and shared pictures, and the sounds (which stay for good).
void LoadResources(bool reload);
void DeleteResources(bool unload);
bool ResourcesLoaded();
// Every SOUND_ global that is not loaded yet.
void LoadSyncSounds();

void LoadButtonsResources(bool reload);
void DeleteButtonsResources(bool unload);
bool ButtonsResourcesLoaded();

void LoadHelpResources(bool reload);
void DeleteHelpResources(bool unload);
bool HelpResourcesLoaded();

void LoadHighScoresResources(bool reload);
void DeleteHighScoresResources(bool unload);
bool HighScoresResourcesLoaded();

void LoadCreditsResources(bool reload);
void DeleteCreditsResources(bool unload);
bool CreditsResourcesLoaded();

void LoadMainMenuResources(bool reload);
void DeleteMainMenuResources(bool unload);
bool MainMenuResourcesLoaded();

void LoadLevelBoardResources(bool reload);
void DeleteLevelBoardResources(bool unload);
bool LevelBoardResourcesLoaded();

void LoadGameBoardResources(bool reload);
void DeleteGameBoardResources(bool unload);
bool GameBoardResourcesLoaded();

void LoadMosaicGameBoardResources(bool reload);
void DeleteMosaicGameBoardResources(bool unload);
bool MosaicGameBoardResourcesLoaded();

void LoadOtherResources(bool reload);
void DeleteOtherResources(bool unload);
bool OtherResourcesLoaded();

// Every set at once, in the order base, main menu, level board, game board,
// Mosaic, other, help, credits, buttons, high scores: deleted once each,
// unloaded (textures gone, counters kept), or reloaded after that.
void DeleteAllResources();
void Unload();
void Reload();
