/*
 * Checks where the cache folder is placed by default and what setting it explicitly does. The
 * default depends on environment variables, which belong to the whole process, so the fixture
 * saves them before each test and puts them back afterwards.
 */
#include "platform/CachePath.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "tests/common/TempFolder.h"

namespace {

class CacheEnvironment : public ::testing::Test {
protected:
    void SetUp() override
    {
        Save("XDG_CACHE_HOME", &mCacheHome);
        Save("HOME", &mHome);
    }
    void TearDown() override
    {
        Restore("XDG_CACHE_HOME", mCacheHome);
        Restore("HOME", mHome);
    }

private:
    // Keeps "not set" apart from "set but empty", which need different calls to restore.
    struct Saved {
        bool set = false;
        std::string value;
    };
    static void Save(const char* name, Saved* s)
    {
        const char* v = std::getenv(name);
        s->set = v != nullptr;
        // The text is copied, because a later setenv may invalidate the pointer that getenv
        // returned.
        s->value = v ? v : "";
    }
    static void Restore(const char* name, const Saved& s)
    {
        if (s.set)
            setenv(name, s.value.c_str(), 1);
        else
            unsetenv(name);
    }
    Saved mCacheHome, mHome;
};

TEST_F(CacheEnvironment, DefaultFollowsXdgThenHome)
{
    setenv("XDG_CACHE_HOME", "/var/cache/someone", 1);
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(platform::DefaultCachePath(), "/var/cache/someone/facetfall/");
    setenv("XDG_CACHE_HOME", "relative/ignored", 1);  // only absolute XDG folders count
    EXPECT_EQ(platform::DefaultCachePath(), "/home/someone/.cache/facetfall/");
    unsetenv("XDG_CACHE_HOME");
    EXPECT_EQ(platform::DefaultCachePath(), "/home/someone/.cache/facetfall/");
}

TEST_F(CacheEnvironment, SetPathIsCreatedAndEndsInASlash)
{
    TempFolder dir;
    ASSERT_TRUE(dir.Ok());
    // Two levels that do not exist yet, so the parent has to be created too.
    const std::string folder = dir.Path() + "a/b";
    platform::SetCachePath(folder);
    EXPECT_EQ(platform::GetCachePath(), folder + "/");
    struct stat info;
    EXPECT_EQ(stat(folder.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
}

}  // namespace
