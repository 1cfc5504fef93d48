/*
 * Tests single buttons first, for hit areas, scaling, fading, slider values and text, and then a
 * group that routes touches to them. The group's touch calls return the id of the button
 * concerned, or 0 when there is nothing to report. Between touch down and release the group
 * remembers one active button, and later moves and the release go to it, even when the finger has
 * left it. Zones stand apart: each follows a touch by its number and yields no id.
 */
#include <gtest/gtest.h>

#include "widgets/AlphaButton.h"
#include "widgets/AlphaButtonManager.h"
#include "widgets/InvisibleButton.h"

namespace {

// Returns a heap object that the caller has to hand on, here to a group through AddButton() or
// AddZone().
AlphaButton* MakeButton(int id, int x, int y, int w, int h)
{
    AlphaButton* b = new AlphaButton(id);
    b->setPosition(x, y);
    b->setSize(w, h);
    return b;
}

// The right and bottom edges are exclusive: at 100, 50 with size 40 x 20, x runs from 100 to 139
// and y from 50 to 69.
TEST(AlphaButton, HitTestUsesPaddingAndIgnoresDrawOffset)
{
    AlphaButton b(1);
    b.setPosition(100, 50);
    b.setSize(40, 20);
    b.setOffset(500, 500);
    struct Case {
        int x, y;
        bool plain, padded;
    } cases[] = {
        {100, 50, true, false},  // top-left corner; padding left 5 moves the edge right
        {139, 69, true, true},   // last unit inside
        {140, 50, false, true},  // right padding widens
        {144, 50, false, true}, {145, 50, false, false}, {120, 70, false, true},  // bottom padding
        {99, 60, false, false}, {120, 45, false, false},                          // top padding 0
    };
    for (const Case& c : cases) EXPECT_EQ(b.over(c.x, c.y, false), c.plain) << c.x << "," << c.y;
    // The order is left, top, right, bottom. Left padding shrinks the area while right and bottom
    // padding widen it, so x now runs from 105 to 144 and y from 50 to 72.
    b.setPadding(5, 0, 5, 3);
    for (const Case& c : cases) EXPECT_EQ(b.over(c.x, c.y, false), c.padded) << c.x << "," << c.y;

    b.setDisabled(true, 255);
    EXPECT_FALSE(b.over(120, 60, false));
    // The last argument lets a disabled button be hit all the same.
    EXPECT_TRUE(b.over(120, 60, true));
}

TEST(AlphaButton, InvisibleButtonHitTestsLikeAButtonOfItsSize)
{
    InvisibleButton zone(7, 10, 10, 100, 40);
    AlphaButton plain(7);
    plain.setPosition(10, 10);
    plain.setSize(100, 40);
    const int points[][2] = {{10, 10}, {109, 49}, {110, 10}, {10, 50}, {9, 30}, {60, 30}};
    for (const auto& p : points) EXPECT_EQ(zone.over(p[0], p[1], false), plain.over(p[0], p[1], false));
    // Fixed answers as well, since the comparison above would also hold if both buttons were wrong
    // in the same way.
    EXPECT_TRUE(zone.over(60, 30, false));
    EXPECT_FALSE(zone.over(110, 10, false));
}

TEST(AlphaButton, ScaleKeepsTheCentre)
{
    AlphaButton b;
    b.setPosition(10, 10);
    b.setSize(100, 40);
    // Half of 100 x 40 is 50 x 20. The corner moves in by half of what is lost, 25 and 10, so the
    // centre stays at (60, 30).
    b.setScale(0.5f, 0.5f);
    EXPECT_EQ(b.width(), 50);
    EXPECT_EQ(b.height(), 20);
    EXPECT_EQ(b.x(), 35);
    EXPECT_EQ(b.y(), 20);
    EXPECT_TRUE(b.scaled());
    EXPECT_FLOAT_EQ(b.scaleX(), 0.5f);
}

TEST(AlphaButton, AlphaMovesTowardWantedWithoutOvershoot)
{
    AlphaButton b;
    b.setWantedAlpha(0);
    // Alpha falls by 0.025 a unit of time, so 20 units take it from 1 to 0.5. The check allows a
    // small error because the float steps add up.
    for (int i = 0; i < 20; ++i) b.updateF(1);
    EXPECT_NEAR(b.alpha(), 0.5f, 1e-4);
    // 100 units would take it 2.5 further down; it stops at the wanted value.
    b.updateF(100);
    EXPECT_EQ(b.alpha(), 0.0f);
    b.setWantedAlpha(0.1f);
    b.updateF(4);
    EXPECT_FLOAT_EQ(b.alpha(), 0.1f);
    // Setting alpha directly also moves the wanted value, otherwise the next updates would fade it
    // back.
    b.setAlpha(0.7f);
    EXPECT_FLOAT_EQ(b.wantedAlpha(), 0.7f);
}

TEST(AlphaButton, SliderValueAndPosition)
{
    // A vertical slider counts from the bottom while its position counts from the top: 0.25 of 200
    // is 200 - 50 = 150. Values outside 0..1 are clamped before they become a position.
    struct Case {
        bool vertical;
        float value;
        int position;
        float readBack;
    } cases[] = {
        {false, 0.25f, 50, 0.25f}, {true, 0.25f, 150, 0.25f}, {false, -1, 0, 0},
        {false, 2, 200, 1},        {true, 2, 0, 1},           {true, 0, 200, 0},
    };
    for (const Case& c : cases) {
        AlphaButton b;
        b.makeSlider(200, c.vertical);
        b.setSliderVal(c.value);
        EXPECT_EQ(b.sliderPosition(), c.position) << c.vertical << " " << c.value;
        EXPECT_FLOAT_EQ(b.sliderVal(), c.readBack);
    }
    // A button that was not made a slider ignores the value and keeps reading 0.
    AlphaButton plain;
    plain.setSliderVal(0.5f);
    EXPECT_EQ(plain.sliderPosition(), 0);
    EXPECT_EQ(plain.sliderVal(), 0.0f);
}

TEST(AlphaButton, TextIsCutToItsBuffer)
{
    AlphaButton b;
    // Of the 40 characters 31 are kept, and the terminator makes 32.
    b.setText("0123456789012345678901234567890123456789", nullptr, 0, 0);
    EXPECT_STREQ(b.text(), "0123456789012345678901234567890");
    EXPECT_TRUE(b.hasText());
}

// Each test gets a fixture of its own, so no active button or press carries over from one test to
// the next.
class ButtonGroup : public ::testing::Test {
protected:
    AlphaButton* Add(int id, int x, int y, int w, int h)
    {
        AlphaButton* b = MakeButton(id, x, y, w, h);
        group.AddButton(b);
        return b;
    }

    AlphaButtonManager group;
};

TEST_F(ButtonGroup, LaterOfTwoOverlappingButtonsTakesTheTouch)
{
    AlphaButton* under = Add(1, 0, 0, 100, 100);
    AlphaButton* above = Add(2, 50, 50, 100, 100);
    // The point lies in both buttons. The one added last wins, and the other is not pressed along
    // with it.
    EXPECT_EQ(group.TouchBegan(75, 75, 1), 2);
    EXPECT_EQ(above->state(), AlphaButton::kPressed);
    EXPECT_EQ(under->state(), AlphaButton::kNormal);
    EXPECT_EQ(group.TouchEnded(75, 75, 1), 2);
    EXPECT_EQ(group.TouchBegan(10, 10, 1), 1);
}

TEST_F(ButtonGroup, SlidingOffCancelsAndSlidingBackClicks)
{
    AlphaButton* b = Add(3, 100, 100, 50, 50);

    EXPECT_EQ(group.TouchBegan(120, 120, 1), 3);
    // Off the button the move reports 0 and the press is lifted, but the button stays active until
    // the release, which is what lets the finger slide back on.
    EXPECT_EQ(group.TouchMoved(300, 300, 1), 0);
    EXPECT_EQ(b->state(), AlphaButton::kNormal);
    // The release position is not tested: the last move decides.
    EXPECT_EQ(group.TouchEnded(120, 120, 1), 0);
    EXPECT_EQ(group.ActiveButton(), nullptr);

    EXPECT_EQ(group.TouchBegan(120, 120, 1), 3);
    EXPECT_EQ(group.TouchMoved(300, 300, 1), 0);
    // With true, only a button that is pressed at the moment counts; with false, the active button
    // counts even while the finger is off it.
    EXPECT_EQ(group.ButtonTouched(true), 0);
    EXPECT_EQ(group.ButtonTouched(false), 3);
    EXPECT_EQ(group.TouchMoved(130, 130, 1), 3);
    EXPECT_EQ(b->state(), AlphaButton::kPressed);
    // The last move was on the button, so this release far away from it is still a click.
    EXPECT_EQ(group.TouchEnded(300, 300, 1), 3);
    EXPECT_EQ(b->state(), AlphaButton::kNormal);
}

TEST_F(ButtonGroup, CheckBoxTogglesOncePerTouchAndReportsOnTouchDown)
{
    AlphaButton* box = Add(4, 0, 0, 40, 40);
    box->setIsCheckbox(true);

    EXPECT_EQ(group.TouchBegan(10, 10, 1), 4);
    EXPECT_TRUE(box->checked());
    // After the toggle on touch down, the rest of the touch reports nothing. Sliding off and back
    // must not toggle the box a second time.
    EXPECT_EQ(group.TouchMoved(200, 200, 1), 0);
    EXPECT_EQ(group.TouchMoved(10, 10, 1), 0);
    EXPECT_EQ(group.TouchEnded(10, 10, 1), 0);
    EXPECT_TRUE(box->checked());

    EXPECT_EQ(group.TouchBegan(10, 10, 1), 4);
    EXPECT_FALSE(box->checked());
    EXPECT_EQ(group.TouchEnded(10, 10, 1), 0);
    EXPECT_FALSE(box->checked());
}

TEST_F(ButtonGroup, DraggedSliderKeepsItsGripAndClampsOnRelease)
{
    // Knob 20 wide at 100 + position along a 200-unit track.
    AlphaButton* slider = Add(5, 100, 10, 20, 20);
    // Has to come before the value is set, as a plain button ignores setSliderVal().
    slider->makeSlider(200, false);
    slider->setSliderVal(0.25f);  // knob at 150

    EXPECT_EQ(group.TouchBegan(155, 15, 1), 5);  // 5 units into the knob
    // The grip of 5 units is kept: the knob goes to 205 - 5 = 200, which is position 100 from the
    // track's start at 100.
    EXPECT_EQ(group.TouchMoved(205, 15, 1), 5);
    EXPECT_EQ(slider->sliderPosition(), 100);
    EXPECT_EQ(group.TouchMoved(405, 15, 1), 5);
    EXPECT_EQ(slider->sliderPosition(), 300);  // not clamped while dragging
    EXPECT_FLOAT_EQ(slider->sliderVal(), 1.0f);
    EXPECT_EQ(group.TouchEnded(405, 15, 1), 5);
    // The release brings the position back from 300 to the track's length of 200.
    EXPECT_EQ(slider->sliderPosition(), 200);
    EXPECT_EQ(slider->state(), AlphaButton::kNormal);
}

TEST_F(ButtonGroup, TouchOnTheTrackMovesTheKnobUnderTheFinger)
{
    AlphaButton* slider = Add(6, 100, 10, 20, 20);
    slider->makeSlider(200, false);

    EXPECT_EQ(group.TouchBegan(250, 15, 1), 6);
    EXPECT_EQ(slider->sliderPosition(), 140);  // 150 - half the knob
    EXPECT_EQ(slider->state(), AlphaButton::kPressed);
    // The finger now holds the knob by its middle, so the position is 260 - 100 - 10 = 150.
    EXPECT_EQ(group.TouchMoved(260, 15, 1), 6);
    EXPECT_EQ(slider->sliderPosition(), 150);
    EXPECT_EQ(group.TouchEnded(260, 15, 1), 6);

    // Beyond the track's end (length + knob) or beside it: nothing.
    EXPECT_EQ(group.TouchBegan(320, 15, 1), 0);
    // The track is 20 units high from y 10, so 30 is the first unit outside it.
    EXPECT_EQ(group.TouchBegan(250, 30, 1), 0);

    AlphaButton* upright = Add(7, 500, 100, 20, 20);
    upright->makeSlider(100, true);
    EXPECT_EQ(group.TouchBegan(505, 160, 1), 7);
    // 160 - 100 - 10 = 50, the middle of a track of 100.
    EXPECT_EQ(upright->sliderPosition(), 50);
    EXPECT_FLOAT_EQ(upright->sliderVal(), 0.5f);
    // Ends the touch so that no button is active. Otherwise the 0 expected below could come from
    // that and not from the slider being disabled.
    group.TouchEnded(505, 160, 1);

    slider->setDisabled(true, 128);
    EXPECT_EQ(group.TouchBegan(250, 15, 1), 0);
}

TEST_F(ButtonGroup, TouchWhileAnotherButtonIsActiveOnlyReachesZones)
{
    Add(1, 0, 0, 50, 50);
    Add(2, 100, 0, 50, 50);
    AlphaButton* zone = MakeButton(9, 100, 100, 50, 50);
    group.AddZone(zone);

    EXPECT_EQ(group.TouchBegan(10, 10, 1), 1);
    // The second finger is on button 2, but button 1 is held, so the touch is dropped and button 2
    // stays unpressed.
    EXPECT_EQ(group.TouchBegan(110, 10, 2), 0);
    EXPECT_EQ(group.GetButton(2)->state(), AlphaButton::kNormal);
    EXPECT_EQ(group.TouchBegan(110, 110, 2), 0);
    EXPECT_EQ(zone->state(), AlphaButton::kPressed);
    // The zone keeps the number of the finger that pressed it, while its press left the return
    // value at 0.
    EXPECT_EQ(zone->zoneTouch(), 2u);
    EXPECT_EQ(group.ButtonTouched(true), 1);
}

TEST_F(ButtonGroup, ZonesFollowTheirOwnTouch)
{
    AlphaButton* left = MakeButton(10, 0, 0, 50, 50);
    AlphaButton* right = MakeButton(11, 100, 0, 50, 50);
    group.AddZone(left);
    group.AddZone(right);

    group.TouchBegan(10, 10, 1);
    EXPECT_EQ(left->state(), AlphaButton::kPressed);
    // Touch 1 slides from the left zone onto the right one.
    group.TouchMoved(110, 10, 1);
    EXPECT_EQ(left->state(), AlphaButton::kNormal);
    EXPECT_EQ(right->state(), AlphaButton::kPressed);
    EXPECT_EQ(right->zoneTouch(), 1u);
    // Another finger lifted elsewhere leaves it alone; its own lifts it.
    group.TouchEnded(110, 10, 2);
    EXPECT_EQ(right->state(), AlphaButton::kPressed);
    group.TouchEnded(110, 10, 1);
    EXPECT_EQ(right->state(), AlphaButton::kNormal);
    // A zone touch of 0 means that no finger holds the zone, so 0 cannot serve as the number of a
    // real touch.
    EXPECT_EQ(right->zoneTouch(), 0u);
    // Touch number 0 never reaches the zones.
    group.TouchBegan(10, 10, 0);
    EXPECT_EQ(left->state(), AlphaButton::kNormal);
}

TEST_F(ButtonGroup, DisableAllThenEnableAllLeavesEveryButtonNormal)
{
    AlphaButton* plain = Add(1, 0, 0, 50, 50);
    AlphaButton* box = Add(2, 100, 0, 50, 50);
    box->setIsCheckbox(true);
    box->setChecked(true);
    // A press is under way when the group is disabled, so DisableAll() has to drop the active
    // button as well.
    group.TouchBegan(10, 10, 1);

    group.DisableAll();
    EXPECT_TRUE(plain->disabled());
    EXPECT_TRUE(box->disabled());
    EXPECT_EQ(group.ActiveButton(), nullptr);
    EXPECT_EQ(group.TouchBegan(10, 10, 1), 0);

    group.EnableAll();
    EXPECT_EQ(plain->state(), AlphaButton::kNormal);
    // The box was checked before, yet its state comes back as kNormal like that of the plain
    // button.
    EXPECT_EQ(box->state(), AlphaButton::kNormal);
    EXPECT_EQ(group.TouchBegan(10, 10, 1), 1);
}

TEST_F(ButtonGroup, DisabledGroupIgnoresTouchesAndDropsThePress)
{
    AlphaButton* b = Add(1, 0, 0, 50, 50);
    EXPECT_EQ(group.TouchBegan(10, 10, 1), 1);
    // This switches off the group as a whole: the button itself goes back to kNormal and is not
    // marked disabled, unlike after DisableAll().
    group.SetDisabled(true);
    EXPECT_FALSE(group.IsEnabled());
    EXPECT_EQ(b->state(), AlphaButton::kNormal);
    EXPECT_EQ(group.ActiveButton(), nullptr);
    EXPECT_EQ(group.TouchEnded(10, 10, 1), 0);
    EXPECT_EQ(group.TouchBegan(10, 10, 1), 0);
    EXPECT_EQ(group.ButtonTouched(false), 0);

    group.SetDisabled(false);
    EXPECT_EQ(group.TouchBegan(10, 10, 1), 1);
    EXPECT_EQ(group.TouchEnded(10, 10, 1), 1);
}

TEST_F(ButtonGroup, AbortReleasesAPressButKeepsACheckBoxToggle)
{
    AlphaButton* b = Add(1, 0, 0, 50, 50);
    AlphaButton* box = Add(2, 100, 0, 50, 50);
    box->setIsCheckbox(true);

    group.TouchBegan(10, 10, 1);
    group.Abort();
    EXPECT_EQ(b->state(), AlphaButton::kNormal);
    // After the abort no button is active, so lifting the finger is not a click.
    EXPECT_EQ(group.TouchEnded(10, 10, 1), 0);

    EXPECT_EQ(group.TouchBegan(110, 10, 1), 2);
    group.Abort();
    // The screen heard the toggle on touch down; the box must keep showing it.
    EXPECT_TRUE(box->checked());
    EXPECT_EQ(group.ActiveButton(), nullptr);
}

TEST_F(ButtonGroup, RemoveForgetsTheActiveButton)
{
    Add(1, 0, 0, 50, 50);
    AlphaButton* second = Add(2, 100, 0, 50, 50);
    group.TouchBegan(110, 10, 1);
    // With false the object is only taken out of the group and stays alive, so the pointer may
    // still be used below. After the later call with true it must not be.
    group.Remove(second, false);
    EXPECT_EQ(group.ActiveButton(), nullptr);
    EXPECT_FALSE(group.HasButton(second));
    EXPECT_EQ(group.TouchEnded(110, 10, 1), 0);
    group.Remove(second, true);  // not in the list any more, still deleted

    group.Remove(1, true);
    EXPECT_FALSE(group.HasButton(1));
    EXPECT_EQ(group.ButtonCount(), 0);
    // An id that is not in the group is ignored.
    group.Remove(42, true);
    Traverser<AlphaButton*> t;
    // With no buttons there is nothing to walk, and the false result tells the caller not to read
    // a value.
    EXPECT_FALSE(group.GetButtonTraverser(t));
}

TEST_F(ButtonGroup, MoveAndExpandButtons)
{
    AlphaButton* a = Add(1, 100, 100, 20, 10);  // centre (110, 105)
    AlphaButton* b = Add(2, 400, 300, 21, 11);  // centre (410, 305)
    // Each centre's distance from (200, 200) is scaled: x 110 becomes 200 - 90 x 2 = 20, and y 105
    // becomes 200 - 95 x 0.5 = 152.5. Half the size, in whole units, is then taken off to get the
    // corner, while the sizes stay the same.
    group.ExpandButtons(200, 200, 2, 0.5f);
    EXPECT_EQ(a->x(), 10);   // centre 20
    EXPECT_EQ(a->y(), 147);  // centre 152 (152.5 truncated)
    EXPECT_EQ(b->x(), 610);  // centre 620
    EXPECT_EQ(b->y(), 247);  // centre 252 (252.5 truncated)
    group.MoveButtons(-10, 3);
    EXPECT_EQ(a->x(), 0);
    EXPECT_EQ(b->y(), 250);
    EXPECT_EQ(group.GetButton(2), b);

    Traverser<AlphaButton*> t;
    ASSERT_TRUE(group.GetButtonTraverser(t));
    // The traverser starts on the first button, in the order they were added, so the value is read
    // before Next() is called.
    EXPECT_EQ(t.Value(), a);
    EXPECT_TRUE(t.Next());
    EXPECT_EQ(t.Value(), b);
    EXPECT_FALSE(t.Next());
}

}  // namespace
