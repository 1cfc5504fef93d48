/*
 * Feeds query strings to the parser that turns a page's address into run options, and checks the
 * fields it fills or the message it leaves. A good query sets the options afresh; a bad one
 * returns false with an error naming the culprit.
 */
#include "app/web/PageOptions.h"

#include <gtest/gtest.h>

namespace {

TEST(PageOptions, QueriesGiveTheRunsOptions)
{
    app::PageOptions o;
    std::string error;
    // The level value splits at its colon: "n" gives difficulty 1 and "12" the level. A bare
    // fixed-step means on, and %2F is decoded to a slash.
    ASSERT_TRUE(
        app::ParsePageQuery("?seed=7&fixed-step&frames=900&level=n:12&script=runs%2Fmenu.txt&packing=0", &o, &error))
        << error;
    EXPECT_TRUE(o.hasSeed);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_TRUE(o.fixedStep);
    EXPECT_EQ(o.frames, 900);
    EXPECT_EQ(o.levelDifficulty, 1);
    EXPECT_EQ(o.level, 12);
    EXPECT_EQ(o.script, "runs/menu.txt");
    EXPECT_FALSE(o.packing);
    EXPECT_TRUE(o.batching);

    // Nothing asked: a player's run. Unknown names are the page's own.
    ASSERT_TRUE(app::ParsePageQuery("", &o, &error));
    // The same object is parsed into again, so the seed flag of the previous query must be
    // cleared, not kept.
    EXPECT_FALSE(o.hasSeed);
    EXPECT_FALSE(o.fixedStep);
    EXPECT_EQ(o.levelDifficulty, -1);
    EXPECT_TRUE(o.script.empty());
    // The empty piece between the two ampersands is skipped.
    ASSERT_TRUE(app::ParsePageQuery("utm_source=news&&fixed-step=0&batching=false", &o, &error));
    EXPECT_FALSE(o.fixedStep);
    EXPECT_FALSE(o.batching);
}

TEST(PageOptions, BadParametersAreNamed)
{
    struct Case {
        const char* query;
        const char* named;  // in the message
    };
    const Case cases[] = {
        {"seed=-1", "seed"},
        {"seed=seven", "seed"},
        {"frames=0", "frames"},
        {"level=e:0", "level"},
        {"level=q:3", "level"},
        {"fixed-step=yes", "fixed-step"},
        {"seed=%4", "%-escape"},
        {"seed=%zz", "%-escape"},
        // A script stays on the page's own site.
        {"script=https://elsewhere.test/run.txt", "script"},
        {"script=//elsewhere.test/run.txt", "script"},
        {"script=/etc/run.txt", "script"},
        {"script=runs/../../run.txt", "script"},
        {"script=..", "script"},
        {"script=", "script"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        app::PageOptions o;
        o.frames = 5;
        std::string error;
        EXPECT_FALSE(app::ParsePageQuery(c.query, &o, &error));
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
        EXPECT_EQ(o.frames, 5) << "a failed query leaves the options alone";
    }
}

}  // namespace
