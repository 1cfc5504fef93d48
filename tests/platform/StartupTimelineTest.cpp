/*
 * Notes named start-up steps, writes them as a CSV file and reads that file back to check order,
 * times and memory. The steps collect in one process-wide list of limited size, so the test clears
 * it before and after use.
 */
#include "platform/StartupTimeline.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/common/TempFolder.h"

namespace {

// Splits at plain commas without handling quotes. A file that cannot be opened gives no rows,
// which the size check then reports.
std::vector<std::vector<std::string>> ReadCsv(const std::string& path)
{
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::stringstream cellsOf(line);
        std::string cell;
        while (std::getline(cellsOf, cell, ',')) cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

}  // namespace

TEST(StartupTimeline, StepsAreWrittenInTheOrderNotedWithRisingTimes)
{
    TempFolder folder;
    platform::ClearStartupTimeline();
    platform::NoteStartupStep("first");
    platform::NoteStartupStep("second");
    ASSERT_TRUE(platform::WriteStartupTimeline(folder.File("timeline.csv")));
    const auto rows = ReadCsv(folder.File("timeline.csv"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"step", "end_us", "cpu_us", "peak_rss_kb"}));
    EXPECT_EQ(rows[1][0], "first");
    EXPECT_EQ(rows[2][0], "second");
    // Equal times are allowed, as two steps may end within the same microsecond.
    EXPECT_LE(std::stoll(rows[1][1]), std::stoll(rows[2][1]));
    EXPECT_GT(std::stol(rows[2][3]), 0);

    // Beyond its capacity it keeps the first steps; an unwritable file fails.
    for (int i = 0; i < 100; ++i) platform::NoteStartupStep("many");
    ASSERT_TRUE(platform::WriteStartupTimeline(folder.File("full.csv")));
    const auto full = ReadCsv(folder.File("full.csv"));
    // Keeping all 102 steps would give 103 rows with the header, so fewer than 102 shows that some
    // were dropped. Writing does not empty the list, which is why "first" is still there.
    EXPECT_LT(full.size(), 102u);
    EXPECT_EQ(full[1][0], "first");
    EXPECT_FALSE(platform::WriteStartupTimeline(folder.Path() + "no such folder/timeline.csv"));
    platform::ClearStartupTimeline();
}
