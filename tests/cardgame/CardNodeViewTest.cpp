// The card look: the feature counters' overlays of every card node and the normal card's face,
// back and markers, each present exactly while its counter is.

#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/cardgame/CardNodeNormal.h"
#include "tests/cardgame/CardNodeTestSupport.h"

namespace
{

using card_test::CardNodeTest;
using level_test::card;
using Overlay = CardNode::Overlay;

// Adds nothing to its base; the subclass only gives these tests a suite name of their own.
class CardNodeViewTest : public CardNodeTest
{
};

TEST_F(CardNodeViewTest, OverlaysFollowTheirCounters)
{
    // Arguments are id, covering ids, rank and suit, so this is card 1 with nothing on it, rank 4
    // of suit 2.
    CardData c = card(1, {}, 4, 2);
    c.s = 2;
    c.sf = 3;
    c.cl = 2;
    c.h = 4;
    // The first face, 17, lies within 0..51 and must survive the build; the second, 60, lies
    // outside.
    c.inversed = {13 + 4, 60};
    layOut({c});
    CardNode* node = build<CardNode>(1);
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->overlay(Overlay::Sandglass), nullptr);
    EXPECT_EQ(node->overlay(Overlay::Sandglass)->parent(), node);
    EXPECT_EQ(part(node->overlay(Overlay::Sandglass), {}), nullptr); // no layout root inside
    // Walks down by child name, first through string table entries, then through the literal name
    // if one is given. A missing step leaves n null and the remaining lookups are skipped.
    auto text = [](eng::Node* overlay, std::initializer_list<int> path, const char* last = nullptr)
    {
        eng::Node* n = overlay;
        for (int entry : path)
            n = n != nullptr ? eng::ui::findChild(n, getTableString(entry)) : nullptr;
        if (last != nullptr && n != nullptr)
            n = eng::ui::findChild(n, last);
        return n;
    };
    EXPECT_EQ(dynamic_cast<eng::ui::Text*>(text(node->overlay(Overlay::Sandglass), {170, 434}))->text(), "2");
    EXPECT_EQ(dynamic_cast<eng::ui::BitmapText*>(text(node->overlay(Overlay::Flake), {170, 104}))->string(), "3");
    EXPECT_EQ(dynamic_cast<eng::ui::Text*>(text(node->overlay(Overlay::Robot), {170, 4659, 4660}, "Text"))->text(),
              "4");
    // The start is the count the robot was built with, h = 4; it is checked again after h has
    // dropped.
    EXPECT_EQ(node->robotStart(), 4);
    // Leaves: mark k shows while k < cl.
    for (int k = 0; k < 4; ++k)
    {
        eng::Node* mark = eng::ui::findChild(eng::ui::findChild(node->overlay(Overlay::Leaves), getTableString(170)),
                                             getTableString(382) + std::to_string(k));
        ASSERT_NE(mark, nullptr);
        // With cl = 2, marks 0 and 1 show while 2 and 3 are hidden; all four nodes exist either
        // way.
        EXPECT_EQ(mark->isVisible(), k < 2) << k;
    }
    // Two faces: the stored face outside 0..51 is replaced and written back.
    ASSERT_NE(node->overlay(Overlay::TwoFaces), nullptr);
    EXPECT_EQ(record(1).inversed[0], 17);
    // Only the range is checked, because the test does not fix which face replaces 60.
    EXPECT_GE(record(1).inversed[1], 0);
    EXPECT_LE(record(1).inversed[1], 51);
    EXPECT_EQ(node->overlay(Overlay::Ice), nullptr);
    EXPECT_EQ(node->overlay(Overlay::Timer), nullptr);

    // Counters at 0 take their overlays away; a robot count refreshes without moving its start.
    mutableRecord(1).s = 0;
    mutableRecord(1).cl = 0;
    mutableRecord(1).h = 2;
    // Ice goes the other way: its counter rises from unset, so the refresh has to create an
    // overlay the build did not.
    mutableRecord(1).tableValue2 = 1;
    // One refresh has to handle removed overlays, a new one and a changed count together.
    node->updateView();
    EXPECT_EQ(node->overlay(Overlay::Sandglass), nullptr);
    EXPECT_EQ(node->overlay(Overlay::Leaves), nullptr);
    EXPECT_NE(node->overlay(Overlay::Ice), nullptr);
    EXPECT_EQ(node->robotStart(), 4);
}

TEST_F(CardNodeViewTest, ATimerWaitsForTheCardsFace)
{
    // The timer count is set from the start, so only the missing face can hold the overlay back.
    CardData c = card(1, {}, CardData::kNoFace, 0);
    c.ti = 5;
    layOut({c});
    CardNode* node = build<CardNode>(1);
    EXPECT_EQ(node->overlay(Overlay::Timer), nullptr);
    // Only the face changes here; ti is still 5.
    mutableRecord(1).num = 7;
    node->updateView();
    EXPECT_NE(node->overlay(Overlay::Timer), nullptr);
    // The face stays, so a timer needs both a face and a count above 0.
    mutableRecord(1).ti = 0;
    node->updateView();
    EXPECT_EQ(node->overlay(Overlay::Timer), nullptr);
}

TEST_F(CardNodeViewTest, NormalFaceBackAndMarkersFollowTheRecord)
{
    // Ranks count from 0, so 11 is the twelfth rank.
    CardData c = card(1, {}, 11, 2);
    c.b = 7;
    c.g = 20;
    c.var = 2;
    layOut({c, card(2, {}, CardData::kSuitOnly, 3)});
    // Set before the build, since the expected rank image depends on the theme.
    GameConfig::card_theme = 1;
    auto* normal = build<CardNodeNormal>(1);
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(dynamic_cast<eng::Sprite*>(part(normal, {170, 824}))->frameName(), "device/filter/cons_delicious.png");
    EXPECT_EQ(dynamic_cast<eng::ui::Image*>(part(normal, {170, 1395, 4494}))->frameName(),
              "device/filter/cons_object.png"); // theme 1, black, rank 12
    // Suit image names count from 1: suit 2 gives type_3.
    EXPECT_EQ(dynamic_cast<eng::Sprite*>(part(normal, {170, 1395, 4496}))->frameName(), "chopstick/type_3.png");
    // This pointer is used again after updateView, so the checks rely on the refresh changing the
    // face's children and keeping the face node itself.
    eng::Node* face = part(normal, {170, 1395});
    eng::Node* bomb = face->childByName("bomb");
    ASSERT_NE(bomb, nullptr);
    eng::Node* count = eng::ui::findChild(
        eng::ui::findChild(eng::ui::findChild(bomb, getTableString(170)), getTableString(4503)), getTableString(104));
    // The bomb count is padded to two digits: b = 7 reads "07".
    EXPECT_EQ(dynamic_cast<eng::ui::BitmapText*>(count)->string(), "07");
    EXPECT_NE(face->childByName(getTableString(4508)), nullptr);
    ASSERT_NE(face->childByName(getTableString(4519)), nullptr);
    EXPECT_FLOAT_EQ(face->childByName(getTableString(4519))->rotation(), 180.0f);
    EXPECT_EQ(face->childByName("wheat"), nullptr);

    mutableRecord(1).b = 0;
    mutableRecord(1).g = 0;
    mutableRecord(1).var = 0;
    // Wheat appears in the same refresh that removes the other three markers.
    mutableRecord(1).l = 1;
    normal->updateView();
    EXPECT_EQ(face->childByName("bomb"), nullptr);
    EXPECT_EQ(face->childByName(getTableString(4508)), nullptr);
    EXPECT_EQ(face->childByName(getTableString(4519)), nullptr);
    EXPECT_NE(face->childByName("wheat"), nullptr);

    // The suit-only card shows its suit's wild face in place of a rank.
    auto* wild = build<CardNodeNormal>(2);
    // The wild face's number is the suit itself, 3, without the step of one that the suit images
    // have.
    EXPECT_EQ(dynamic_cast<eng::Sprite*>(part(wild, {170, 1395}))->frameName(), "chopstick/poker_front3.png");
    // The rank image stays in the layout and is only hidden.
    EXPECT_FALSE(part(wild, {170, 1395, 4494})->isVisible());
}

// Needs no fixture: these functions are called without a card node or a table.
TEST(CardNodeNormalLook, ImagesByCardTheme)
{
    struct Case
    {
        // Rank counts from 0 and the file names from 1; suits 0 and 1 are red, 2 and 3 black.
        // Theme 3, rank 4, suit 3 gives cards3/black_5.
        int theme, rank, suit;
        bool small;
        const char* image;
    };
    // theme | rank | suit | small | image
    constexpr Case kCases[] = {
        {1, 0, 2, false, "device/filter/cons_cost.png"},    {1, 0, 0, true, "device/filter/cons_yours.png"},
        {2, 12, 1, false, "device/past/gard_twostory.png"}, {3, 4, 3, false, "images/cards3/black_5.png"},
        {5, 9, 0, true, "images/cards5/minired_10.png"},    {6, 2, 1, false, "images/cards6/red_3.png"},
        {6, 0, 2, false, "device/filter/cons_cost.png"},    {9, 6, 2, true, "chopstick/miniblack_7.png"},
    };
    // The rows include exceptions to the theme folder: theme 6 has its own red_3 but shares theme
    // 1's image for rank 0 of suit 2, and theme 9 uses the chopstick images.
    for (const Case& c : kCases)
        EXPECT_EQ(CardNodeNormal::rankImage(c.theme, c.rank, c.suit, c.small), c.image) << c.theme << "/" << c.rank;
    // Rank 13 is the first value past the valid 0..12.
    EXPECT_EQ(CardNodeNormal::rankImage(1, 13, 0, false), "");
    EXPECT_EQ(CardNodeNormal::backImage(4), "images/cards4/poker_back.png");
    EXPECT_EQ(CardNodeNormal::backImage(0), "chopstick/chan_abstraction.png");
    // The suit comes first here, while rankImage takes the rank before the suit: (3, 0) is
    // black_1.
    EXPECT_EQ(CardNode::rankSpriteName(3, 0), "chopstick/black_1.png");
    EXPECT_EQ(CardNode::rankSpriteName(1, 12), "chopstick/red_13.png");
}

} // namespace
