// Widgets stepped through the real stage: touches are injected into the stage's TouchDispatch
// and dispatched in the next frame, as the host's taps are.

#include "engine/scene/NodePath.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

#include <cmath>
#include <limits>

using namespace eng;
using namespace eng::ui;
using ui_test::EventLog;
using ui_test::UiTest;

namespace
{

using ButtonTest = UiTest;
using PanelTest = UiTest;
using ScrollPanelTest = UiTest;
using WidgetLook = UiTest;

/// A 100×50 button with its centre at (300, 200).
Button* addButton(Node* parent, std::string_view name = "btn")
{
    // The three frames are registered before the button is created, because the button takes its
    // size from the picture. With a 0.5 anchor at (300, 200), its box spans x 250 to 350 and y 175
    // to 225, and the touch points in these tests rely on those numbers.
    FrameAtlas::instance().addFrame("ui/btn.png", {100, 50});
    FrameAtlas::instance().addFrame("ui/btn_down.png", {100, 50});
    FrameAtlas::instance().addFrame("ui/btn_off.png", {100, 50});
    Button* b = Button::create("ui/btn.png", "ui/btn_down.png", "ui/btn_off.png");
    b->setName(name);
    b->setAnchor({0.5f, 0.5f});
    b->setPosition(300, 200);
    parent->addChild(b);
    return b;
}

// Both inside points lie in the 250..350 by 175..225 box of addButton, on different sides of its
// centre, so a move between them is a real move that stays on the button. The outside point misses
// the box on both axes.
constexpr Vec2 kInside{310, 205};
constexpr Vec2 kInside2{280, 190};
constexpr Vec2 kOutside{600, 600};

TEST_F(ButtonTest, ClicksOnlyOnReleaseInsideAfterABeganOnIt)
{
    enum Step
    {
        BeganIn,
        BeganOut,
        MoveIn,
        MoveOut,
        EndIn,
        EndOut,
        Cancel,
    };
    struct Case
    {
        const char* what;
        // The steps run in order against one button. Each maps to a fixed point, so a row can end
        // inside (kInside2) whatever the last move was.
        std::vector<Step> steps;
        int clicks;
        const char* events;
    };
    // The row released in place has no move back in before the lift: the handler logs a single
    // "moved", yet the click counts, so it is the release point that decides and not the last
    // move. The row that began outside logs nothing at all, since a touch belongs to the widget it
    // began on.
    const Case cases[] = {
        // what, touch steps, clicks, events the handler sees
        {"tap", {BeganIn, EndIn}, 1, "began ended"},
        {"drag inside", {BeganIn, MoveIn, EndIn}, 1, "began moved ended"},
        {"moved out, released out", {BeganIn, MoveOut, EndOut}, 0, "began moved cancelled"},
        {"moved out and back in", {BeganIn, MoveOut, MoveIn, EndIn}, 1, "began moved moved ended"},
        {"moved out, released in place", {BeganIn, MoveOut, EndIn}, 1, "began moved ended"},
        {"cancelled", {BeganIn, Cancel}, 0, "began cancelled"},
        {"began outside, released inside", {BeganOut, MoveIn, EndIn}, 0, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A fresh button per case, taken off the scene at the end of the loop body. If it stayed,
        // the next case's button would lie at the same place and both would compete for the touch.
        Button* b = addButton(scene());
        EventLog log;
        log.attach(b);
        for (Step s : c.steps)
        {
            switch (s)
            {
            case BeganIn:
                began(kInside);
                break;
            case BeganOut:
                began(kOutside);
                break;
            case MoveIn:
                moved(kInside2);
                break;
            case MoveOut:
                moved(kOutside);
                break;
            case EndIn:
                ended(kInside2);
                break;
            case EndOut:
                ended(kOutside);
                break;
            case Cancel:
                cancelled(kInside);
                break;
            }
            // Leaving the box drops the highlight at once, while the touch itself stays with the
            // button: a later move back in is still delivered to it.
            if (s == MoveOut)
            {
                EXPECT_FALSE(b->isHighlighted());
            }
            // A move inside highlights the button only if the touch began on it. The check on the
            // first step leaves out the row that starts with BeganOut, where the same MoveIn must
            // not be expected to press anything.
            if (s == BeganIn || (s == MoveIn && c.steps.front() == BeganIn))
            {
                EXPECT_TRUE(b->isHighlighted() && b->isHeldDown());
            }
        }
        EXPECT_EQ(log.clicks, c.clicks);
        EXPECT_EQ(log.text(), c.events);
        // Whatever the path was, release or cancel, the button must not stay held once the touch
        // is over.
        EXPECT_FALSE(b->isHeldDown());
        b->removeFromParent();
    }
}

TEST_F(ButtonTest, DisabledOrTouchOffTakesNoTouchAndLetsItThrough)
{
    // The blocker is added before the button and so lies under it. It sees a tap only when the
    // button declines the touch, which makes its click count the measure of what was let through.
    auto* below = Panel::createBlocker();
    scene()->addChild(below);
    EventLog belowLog;
    belowLog.attach(below);
    Button* b = addButton(scene());
    EventLog log;
    log.attach(b);

    b->setEnabled(false);
    tapAt(kInside);
    EXPECT_EQ(log.text(), "");
    EXPECT_EQ(belowLog.clicks, 1);

    b->setEnabled(true);
    // Enabled again but with touch off: the button looks usable, yet the tap goes through just as
    // it did while disabled, and the blocker's count rises from 1 to 2.
    b->setTouchEnabled(false);
    tapAt(kInside);
    EXPECT_EQ(log.text(), "");
    EXPECT_EQ(belowLog.clicks, 2);

    b->setTouchEnabled(true);
    tapAt(kInside);
    EXPECT_EQ(log.clicks, 1);
    EXPECT_EQ(belowLog.clicks, 2) << "an enabled button swallows its touch";

    // Disabled while held: the release is no click.
    began(kInside);
    // The touch has already begun on the button, so disabling cannot hand it to the blocker below.
    // The button gets a cancel in place of the end, even though the finger lifts inside.
    b->setEnabled(false);
    ended(kInside);
    EXPECT_EQ(log.clicks, 1);
    EXPECT_EQ(log.events.back(), TouchEvent::Cancelled);
}

TEST_F(ButtonTest, HitAreaAndHandSetSizeWidenTheTarget)
{
    Button* b = addButton(scene());
    EventLog log;
    log.attach(b);
    const Vec2 nearby{300, 240}; // 15 points above the 50-high picture
    tapAt(nearby);
    EXPECT_EQ(log.clicks, 0);

    // The hit area is in the button's own space, measured from its lower left corner at (250,
    // 175). It therefore covers x 220 to 380 and y 145 to 255, and the point at y 240 that missed
    // before is now inside.
    b->setHitArea({-30, -30, 160, 110});
    tapAt(nearby);
    EXPECT_EQ(log.clicks, 1);

    // A content size set by hand: the touch box grows, the picture stays the frame's.
    b->clearHitArea();
    EXPECT_TRUE(b->adaptsToPicture());
    // Setting a size by hand ends the adapting to the picture. Without that, the reload two lines
    // below would put the box back to 100×50.
    b->setContentSize({130, 65});
    EXPECT_FALSE(b->adaptsToPicture());
    b->loadTextureNormal("ui/btn.png");
    EXPECT_EQ(b->contentSize(), Size(130, 65)) << "the size no longer follows the picture";
    EXPECT_EQ(b->pictureSize(), Size(100, 50));
    EXPECT_EQ(b->normalRenderer()->contentSize(), Size(130, 65)) << "stretched over the box";
    // The 65-high box around y 200 reaches up to 232.5, so y 230 hits. The 50-high box ended at
    // 225 and the hit area has been cleared, so only the new content size can explain this click.
    tapAt({300, 230});
    EXPECT_EQ(log.clicks, 2);

    // The game keeps the pictures at their old size inside the widened box.
    b->setRendererSize({110, 55});
    // All three pictures get the new size, not just the one on show, and sit at the middle of the
    // 130×65 box: (65, 32.5). Otherwise the picture would jump when the press or the enabled state
    // changes.
    for (Sprite* r : {b->normalRenderer(), b->pressedRenderer(), b->disabledRenderer()})
    {
        EXPECT_EQ(r->contentSize(), Size(110, 55));
        EXPECT_EQ(r->position(), Vec2(65, 32.5f));
    }
}

TEST_F(ButtonTest, ScaledToNothingTakesNoTouch)
{
    // A popup opening from scale 0: its button must not catch touches at the world origin.
    Node* popup = Node::create();
    // At scale 0 the whole button collapses to a single point and its transform has no inverse, so
    // a touch cannot be mapped back into the box. The taps at and near the origin check that such
    // a mapping does not count as a hit.
    popup->setScale(0);
    scene()->addChild(popup);
    Button* b = addButton(popup);
    EventLog log;
    log.attach(b);
    tapAt({20, 20});
    tapAt({0, 0});
    EXPECT_EQ(log.text(), "");
    // The same button is clicked once the scale is back to 1, which shows that the scale alone
    // kept it from taking the earlier taps.
    popup->setScale(1);
    tapAt(kInside);
    EXPECT_EQ(log.clicks, 1);
}

TEST_F(ButtonTest, TurnedEdgeOnAboutXOrYTakesNoTouch)
{
    // A card turned a quarter about x or y shows its edge only (the confetti's 3D turns).
    Button* b = addButton(scene());
    EventLog log;
    log.attach(b);
    // A quarter turn either way about x, or three quarters about y, flattens the box to a line;
    // the last case adds a turn about z, which only tilts that line. The tap goes to the centre
    // the button turns about, so it lies on the line itself and still must not hit.
    for (const Vec3 turn : {Vec3{90, 0, 0}, Vec3{0, 270, 0}, Vec3{-90, 0, 30}})
    {
        b->setRotation3D(turn);
        tapAt({300, 200});
    }
    EXPECT_EQ(log.text(), "");
    // Half a turn about x flips the button around its centre, so it covers the same 250..350 by
    // 175..225 area and kInside hits again.
    b->setRotation3D({180, 0, 0}); // mirrored: still the same box
    tapAt(kInside);
    EXPECT_EQ(log.clicks, 1);
}

TEST_F(ButtonTest, PicturesFollowThePressAndEnabledState)
{
    // The expected order of pictures is normal, pressed, normal, disabled. Both the pointer to the
    // shown picture and the visibility flags are checked, since two pictures visible at once would
    // draw over each other.
    Button* b = addButton(scene());
    EXPECT_EQ(b->zoomScale(), 0.0f) << "the game does its own press feedback";
    EXPECT_EQ(b->shownRenderer(), b->normalRenderer());
    EXPECT_TRUE(b->normalRenderer()->isVisible());
    EXPECT_FALSE(b->pressedRenderer()->isVisible());

    began(kInside);
    EXPECT_EQ(b->shownRenderer(), b->pressedRenderer());
    EXPECT_TRUE(b->pressedRenderer()->isVisible());
    EXPECT_FALSE(b->normalRenderer()->isVisible());
    // The normal picture returns as soon as the finger leaves, before the release, in step with
    // the highlight.
    moved(kOutside);
    EXPECT_EQ(b->shownRenderer(), b->normalRenderer());
    ended(kOutside);

    b->setEnabled(false);
    EXPECT_EQ(b->shownRenderer(), b->disabledRenderer());
    EXPECT_EQ(b->disabledRenderer()->frameName(), "ui/btn_off.png");

    // No disabled picture: the normal one stays.
    Button* plain = Button::create("ui/btn.png");
    plain->setEnabled(false);
    EXPECT_EQ(plain->shownRenderer(), plain->normalRenderer());
}

TEST_F(ButtonTest, TitleIsTheChildTextAndShowsInTheTree)
{
    Node* popup = Node::create();
    popup->setName("popup");
    scene()->addChild(popup);
    Button* b = addButton(popup, "btn_ok");
    // findTitle only looks and gives null while there is no title. The title text is made by
    // setTitleText as a child named "Text", and title() must then return that same child.
    EXPECT_EQ(b->findTitle(), nullptr);
    b->setTitleText("OK");
    ASSERT_NE(b->findTitle(), nullptr);
    EXPECT_EQ(b->childByName("Text"), b->findTitle());
    EXPECT_EQ(b->title(), b->findTitle()) << "no second title";
    // Hidden on purpose, so that the tree dump has a hidden node to mark. It is shown again before
    // the tap, as a hidden button takes no touch.
    b->setVisible(false);

    // The title is expected twice in the dump: as title= on the button and as text= on the child
    // that draws it. Each search prints the whole tree when it fails.
    const std::string tree = dumpTree(scene());
    EXPECT_NE(tree.find("Button \"btn_ok\""), std::string::npos) << tree;
    EXPECT_NE(tree.find("title=\"OK\""), std::string::npos) << tree;
    EXPECT_NE(tree.find("hidden"), std::string::npos) << tree;
    EXPECT_NE(tree.find("text=\"OK\""), std::string::npos) << tree;

    b->setVisible(true);
    EventLog log;
    log.attach(b);
    tap("popup/btn_ok");
    EXPECT_EQ(log.clicks, 1);
}

TEST_F(ButtonTest, ClickThatRemovesTheButtonIsSafe)
{
    Button* b = addButton(scene());
    int clicks = 0;
    // The removal takes the parent's reference away while the button is still in the middle of
    // delivering its own click, so the dispatch has to keep the widget alive until the callback
    // has returned.
    b->setClickCallback(
        [&](Widget* w)
        {
            ++clicks;
            w->removeFromParent();
        });
    tapAt(kInside);
    // One more frame runs anything the removed button may have left behind before the counts are
    // read. The second tap then finds nothing at that point.
    stepFrames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(scene()->childByName("btn"), nullptr);
    tapAt(kInside);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PanelTest, SwallowingPopupStopsTouchesReachingTheButtonBelow)
{
    Button* map = addButton(scene(), "mapButton");
    EventLog mapLog;
    mapLog.attach(map);

    Panel* popup = Panel::createBlocker();
    // The order of 10 puts the popup over the map button, which stays at 0. The blocker has no
    // picture to show, but it takes the tap as a click of its own.
    scene()->addChild(popup, 10);
    EventLog popupLog;
    popupLog.attach(popup);
    tapAt(kInside);
    EXPECT_EQ(mapLog.text(), "");
    EXPECT_EQ(popupLog.clicks, 1);

    // A button inside the popup still gets its own touches.
    Button* ok = addButton(popup, "ok");
    EventLog okLog;
    okLog.attach(ok);
    tapAt(kInside);
    EXPECT_EQ(okLog.clicks, 1);
    EXPECT_EQ(popupLog.clicks, 1);

    // The blocker switched off (a scene's touch blocker disabled): touches pass again.
    ok->removeFromParent();
    popup->setEnabled(false);
    tapAt(kInside);
    EXPECT_EQ(mapLog.clicks, 1);

    // A moved blocker keeps working: out of its layout into the scene.
    popup->setEnabled(true);
    // The scene's reference goes with removeFromParent, so this one keeps the popup alive until it
    // is added again. It comes back at order 1, still above the map's 0, so the map's count stays
    // at 1 and the popup's rises to 2.
    Ptr<Panel> keep(popup);
    popup->removeFromParent();
    scene()->addChild(popup, 1);
    map->setLocalZ(0);
    tapAt(kInside);
    EXPECT_EQ(mapLog.clicks, 1);
    EXPECT_EQ(popupLog.clicks, 2);
}

TEST_F(PanelTest, HiddenPanelBlocksNothing)
{
    Button* map = addButton(scene(), "mapButton");
    EventLog mapLog;
    mapLog.attach(map);
    Panel* popup = Panel::createBlocker();
    scene()->addChild(popup, 10);
    // Only the visibility changes; the panel stays enabled and on top. Being hidden must be enough
    // to let the tap through.
    popup->setVisible(false);
    tapAt(kInside);
    EXPECT_EQ(mapLog.clicks, 1);
}

/// A 400×100 horizontal list at (100, 100) with a 1000-wide inner container and five 200-wide
/// rows that do not swallow.
struct ListFixture
{
    ScrollPanel* list;
    std::vector<Panel*> rows;
    std::vector<EventLog> logs;

    // The logs are created at full size up front, so that none of them moves in memory while the
    // rows are reporting to it.
    explicit ListFixture(Node* parent) : logs(5)
    {
        list = ScrollPanel::create();
        list->setName("list");
        list->setContentSize({400, 100});
        list->setPosition(100, 100);
        // An inner width of 1000 in a view of 400 leaves 600 points to scroll, so the inner x runs
        // from 0 (left end) to -600 (right end). The scroll tests below use these bounds.
        list->setInnerSize({1000, 100});
        parent->addChild(list);
        for (int i = 0; i < 5; ++i)
        {
            Panel* row = Panel::create();
            row->setName("row" + std::to_string(i));
            row->setContentSize({200, 100});
            row->setPosition(200.0f * float(i), 0);
            // Without this the row would keep the touch to itself, and the list under it could not
            // see the drag.
            row->setSwallowTouches(false);
            list->addItem(row);
            rows.push_back(row);
            logs[size_t(i)].attach(row);
        }
    }
};

TEST_F(ScrollPanelTest, RowsThatPassTouchesLetTheListDrag)
{
    ListFixture f(scene());
    // A tap on a row selects it.
    tapAt({150, 150});
    EXPECT_EQ(f.logs[0].clicks, 1);

    // A drag starting on a row scrolls the list and is no click on the row.
    began({450, 150});
    moved({400, 150});
    moved({250, 152});
    EXPECT_TRUE(f.list->isDragging());
    EXPECT_FLOAT_EQ(f.list->innerPosition().x, -200);
    EXPECT_FLOAT_EQ(f.list->innerPosition().y, 0) << "a horizontal list does not move up or down";
    ended({250, 152});
    EXPECT_EQ(f.logs[1].clicks, 0);
    EXPECT_EQ(f.logs[1].events.back(), TouchEvent::Cancelled);

    // Dragging past the end stops at the bounds.
    began({450, 150});
    moved({430, 150});
    moved({-2000, 150});
    ended({-2000, 150});
    EXPECT_FLOAT_EQ(f.list->innerPosition().x, -600);

    // Rows scrolled out of the view take no touches: (150,150) now shows row 3.
    tapAt({150, 150});
    EXPECT_EQ(f.logs[3].clicks, 1);
    // With the inner container at -600, x 50 falls on inner x 550, which is row 2. That point lies
    // left of the view, which starts at 100, so the clipped row must not take the tap.
    tapAt({50, 150});
    EXPECT_EQ(f.logs[2].clicks, 0);
}

TEST_F(ScrollPanelTest, AButtonAmongTheItemsTakesItsTapAndADragOnItScrollsTheList)
{
    ScrollPanel* list = ScrollPanel::create();
    list->setContentSize({400, 100});
    list->setPosition(100, 100);
    list->setInnerSize({1000, 100});
    scene()->addChild(list);
    std::vector<EventLog> logs(5);
    for (int i = 0; i < 5; ++i)
    {
        // Unlike the rows of ListFixture, these buttons are left to swallow their touches, and the
        // list still has to scroll when a drag starts on one.
        Button* b = Button::create();
        b->setContentSize({180, 80});
        b->setAnchor({0, 0});
        b->setPosition(200.0f * float(i) + 10, 10);
        list->addItem(b);
        logs[size_t(i)].attach(b);
    }
    tapAt({200, 150});
    EXPECT_EQ(logs[0].clicks, 1);

    // A drag that starts on a button scrolls the list; the button's release is no click.
    began({450, 150});
    // World x 450 is 350 in the list, on button 1, which spans 210 to 390. Once the list takes
    // over the drag, that button gets a cancel.
    moved({400, 150});
    moved({250, 150});
    EXPECT_FLOAT_EQ(list->innerPosition().x, -200);
    ended({250, 150});
    EXPECT_EQ(logs[1].clicks, 0);
    EXPECT_EQ(logs[1].events.back(), TouchEvent::Cancelled);

    // A list whose items all show does not move: a finger that slides a little on a button and
    // lifts on it still presses it.
    list->setInnerSize({400, 100});
    list->setInnerPosition({0, 0});
    began({200, 150});
    // The 15-point slide stays on button 0, which covers world x 110 to 290. As the list cannot
    // move, it must not take the touch away, so the lift counts as the second click.
    moved({215, 150});
    ended({215, 150});
    EXPECT_EQ(logs[0].clicks, 2);
    EXPECT_FLOAT_EQ(list->innerPosition().x, 0);
}

TEST_F(ScrollPanelTest, ScrollToPercentOverTimeLandsExactly)
{
    ListFixture f(scene());
    std::vector<ScrollEvent> events;
    f.list->setScrollCallback([&](ScrollPanel*, ScrollEvent e) { events.push_back(e); });

    // Full percent means -600. At the stage's 60 frames a second, 30 frames are half of the one
    // second, so a steady scroll stands at -300. The middle is compared with a tolerance, the end
    // exactly: the last step must set the target and not a rounded sum.
    f.list->scrollToPercentHorizontal(100, 1.0f, false);
    stepFrames(30);
    EXPECT_NEAR(f.list->innerPosition().x, -300, 0.01);
    EXPECT_TRUE(f.list->isAutoScrolling());
    stepFrames(30);
    EXPECT_EQ(f.list->innerPosition().x, -600.0f);
    EXPECT_FALSE(f.list->isAutoScrolling());
    EXPECT_EQ(events.back(), ScrollEvent::AutoScrollEnded);
    EXPECT_NE(std::find(events.begin(), events.end(), ScrollEvent::ReachedRight), events.end());
    // Each frame of the scroll reports itself, so a scroll of 60 frames gives at least 60 events.
    EXPECT_GE(std::count(events.begin(), events.end(), ScrollEvent::Scrolling), 60);

    // Slowing down: past the middle at half time, exactly at the target at the end.
    f.list->scrollToPercentHorizontal(50, 2.0f, true);
    // From -600 to -300 a steady scroll would be at -450 after half the time. The slowing one has
    // covered more than half its way by then, so its x is already greater.
    stepFrames(60);
    EXPECT_GT(f.list->innerPosition().x, -450);
    stepFrames(60);
    EXPECT_EQ(f.list->innerPosition().x, -300.0f);

    // Out-of-range and non-number percentages are clamped; zero seconds jumps at once.
    f.list->scrollToPercentHorizontal(250, 0, false);
    // 250 is cut to 100 and gives -600, while a NaN counts as 0 and gives the left end. No frame
    // is stepped in between, so a time of zero must act within the call itself.
    EXPECT_EQ(f.list->innerPosition().x, -600.0f);
    f.list->scrollToPercentHorizontal(std::numeric_limits<float>::quiet_NaN(), 0, false);
    EXPECT_EQ(f.list->innerPosition().x, 0.0f);
}

TEST_F(ScrollPanelTest, PausingThePanelPausesItsScroll)
{
    ListFixture f(scene());
    f.list->scrollToPercentHorizontal(100, 1.0f, false);
    stepFrames(15);
    const float at = f.list->innerPosition().x;
    f.list->pause();
    // 120 frames are more than the whole scroll needs, so any time counted during the pause would
    // show. After resuming, the 45 frames left of the 60 must be exactly enough.
    stepFrames(120);
    EXPECT_EQ(f.list->innerPosition().x, at);
    f.list->resume();
    stepFrames(45);
    EXPECT_EQ(f.list->innerPosition().x, -600.0f);
}

TEST_F(ScrollPanelTest, VerticalPercentAndInnerContainer)
{
    ScrollPanel* list = ScrollPanel::create();
    list->setContentSize({300, 365});
    list->setDirection(ScrollDirection::Vertical);
    list->setInnerSize({300, 1100});
    scene()->addChild(list);
    // Positions count upwards from the bottom, so showing the top of a taller container means
    // pushing it down: 365 - 1100 = -735. At 100 % it rests at 0, with its bottom in view.
    list->jumpToPercentVertical(0);
    EXPECT_EQ(list->innerPosition().y, 365.0f - 1100.0f) << "0 % shows the top";
    list->jumpToPercentVertical(100);
    EXPECT_EQ(list->innerPosition().y, 0.0f);

    list->setScrollBarWidth(0);
    EXPECT_FALSE(list->isScrollBarVisible());
    Node* item = Node::create();
    item->setName("3");
    // An item becomes a child of the inner container, not of the list, so removing all items
    // empties that container without removing it.
    list->addItem(item);
    EXPECT_EQ(list->item("3"), item);
    EXPECT_EQ(item->parent(), list->inner());
    list->removeAllItems();
    EXPECT_EQ(list->inner()->childCount(), 0u);
    EXPECT_EQ(list->childByName(ScrollPanel::kInnerName), list->inner()) << "the container itself stays";
}

TEST_F(WidgetLook, TextSizeIsReadyRightAfterSetText)
{
    Text* t = Text::create("", "file/modifierall_west.ttf", 20);
    scene()->addChild(t);
    t->setText("abcd");
    EXPECT_EQ(t->contentSize(), Size(4 * 20 * Label::kAsciiAdvance, 20 * Label::kLineHeight));
    // The width follows the longest line, 6 characters, and the height the number of lines, 2. No
    // frame is stepped between setting and reading, so the text must measure itself at once.
    t->setText("ab\nabcdef");
    EXPECT_EQ(t->contentSize(), Size(6 * 20 * Label::kAsciiAdvance, 2 * 20 * Label::kLineHeight));
    t->setTextColor({56, 85, 119});
    EXPECT_EQ(t->textColor(), (Color3B{56, 85, 119}));
    EXPECT_EQ(t->fontFile(), "file/modifierall_west.ttf");

    BitmapText* b = BitmapText::create("x12", "fonts/count.fnt");
    EXPECT_EQ(b->string(), "x12");
    EXPECT_GT(b->contentSize().width, 0);
    EXPECT_EQ(b->contentSize(), b->label()->contentSize());
}

TEST_F(WidgetLook, ImageAndProgressBar)
{
    FrameAtlas::instance().addFrame("skin/panel.png", {200, 120});
    Image* image = Image::create("skin/panel.png");
    EXPECT_EQ(image->contentSize(), Size(200, 120));
    image->loadTexture("skin/missing.png");
    EXPECT_EQ(image->contentSize(), FrameAtlas::kDefaultSize) << "a missing picture still has a size";
    // From here on the hand-set size wins over the picture: loading the 200×120 frame again
    // changes the frame name but neither the box nor the renderer.
    image->setContentSize({50, 40});
    image->loadTexture("skin/panel.png");
    EXPECT_EQ(image->contentSize(), Size(50, 40)) << "a size set by hand stays";
    EXPECT_EQ(image->renderer()->contentSize(), Size(50, 40));
    EXPECT_EQ(image->renderer()->frameName(), "skin/panel.png");

    FrameAtlas::instance().addFrame("skin/bar.png", {300, 20});
    ProgressBar* bar = ProgressBar::create("skin/bar.png", 0);
    struct Case
    {
        float set, read;
    };
    // Finite values are clamped to 0..100, but NaN and infinity both read back as 0; infinity is
    // not treated as a very large value that would fill the bar.
    const Case cases[] = {
        // set, read back
        {42.5f, 42.5f},
        {-5, 0},
        {150, 100},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {std::numeric_limits<float>::infinity(), 0},
        {100, 100},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.set);
        bar->setPercent(c.set);
        EXPECT_EQ(bar->percent(), c.read);
        // The shown width must follow the value read back and not the one set: 42.5 of a 300-wide
        // bar is 127.5, and 150 stays at the full 300.
        EXPECT_FLOAT_EQ(bar->filledRect().size.width, 300 * c.read / 100);
        EXPECT_FLOAT_EQ(bar->renderer()->contentSize().width, 300 * c.read / 100);
    }
}

} // namespace
