/*
 * Records the calls a board receives, so that tests can compare them as text. Each override adds
 * an entry through Note instead of doing the board's work, and the members a test sets beforehand
 * decide what UpdateF and SweepBegan answer. Several boards may share one journal, where their
 * names tell them apart.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/Board.h"

// A board that writes what happens to it into a shared journal, as
// "name:event" lines, so tests can check who was called in which order.
class ProbeBoard : public Board {
public:
    ProbeBoard(std::vector<std::string>* journal, const char* name, int id = 0, bool seeThrough = false)
        : mJournal(journal), mName(name)
    {
        mBoardID = id;
        mSeeThrough = seeThrough;
    }
    // The journal is written to even here, so it must outlive the board.
    ~ProbeBoard() override { Note("deleted"); }

    void Note(const std::string& event) { mJournal->push_back(mName + ":" + event); }

    void Popped(int message) override { Note("popped " + std::to_string(message)); }
    void DialogClosed(DDialog*) override { Note("dialog closed"); }
    void TouchBegan(int x, int y, unsigned int) override { Note(Where("began", x, y)); }
    void TouchMoved(int x, int y, unsigned int) override { Note(Where("moved", x, y)); }
    void TouchEnded(int x, int y, unsigned int) override { Note(Where("ended", x, y)); }
    Board* UpdateF(float step) override
    {
        mSteps.push_back(step);
        Note("update");
        // Cleared before it is returned, so a later update does not hand over the same board
        // again.
        Board* next = mNext;
        mNext = nullptr;
        return next;
    }
    void UpdateIdleF(float step) override
    {
        mIdleSteps.push_back(step);
        Note("idle");
    }
    void Draw(Graphics*) override { Note("draw"); }
    void AppDidBecomeActive() override { Note("active"); }
    void FadeOutCompleted(int message) override { Note("fade out " + std::to_string(message)); }
    void FadeInCompleted(int message) override { Note("fade in " + std::to_string(message)); }
    void BackButtonPressed() override { Note("back"); }
    void MenuButtonPressed() override { Note("menu"); }
    // The question is noted even when the answer is no, so "sweep began" does not mean that a
    // sweep followed.
    bool SweepBegan() override
    {
        Note("sweep began");
        return mAllowSweep;
    }
    void SweepEnded() override { Note("sweep ended"); }

    // The board UpdateF hands back once (then null again).
    Board* mNext = nullptr;
    bool mAllowSweep = true;
    // The steps are kept as numbers beside the journal, whose "update" entries do not carry them.
    std::vector<float> mSteps;
    std::vector<float> mIdleSteps;

private:
    std::string Where(const char* what, int x, int y)
    {
        return std::string(what) + " " + std::to_string(x) + "," + std::to_string(y);
    }

    std::vector<std::string>* mJournal;
    std::string mName;
};
