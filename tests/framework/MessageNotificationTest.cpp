#include "framework/MessageNotification.h"

#include <gtest/gtest.h>

#include "SceneFixture.h"

namespace {

using MessageNotificationTest = SceneTest;

// The message of a link no browser took names its page, never what its
// address carried besides, and goes away by itself after a few seconds.
TEST_F(MessageNotificationTest, ALinkNotOpenedNamesItsPageAndGoesAway)
{
    MessageNotification* n = NewLinkNotOpenedNotification("https://me:pw@facetfall.example.org/news?sig=12#top");
    EXPECT_EQ(n->FirstLine(), "No web browser could open the page");
    EXPECT_EQ(n->SecondLine(), "facetfall.example.org/news");
    scene.addNotification(n);
    Frames(120);  // two seconds
    EXPECT_TRUE(scene.hasNotification());
    Frames(240);
    EXPECT_FALSE(scene.hasNotification());
}

}  // namespace
