// The jigsaw event: its stored list, the roll written with its payout on the seeded random seam,
// the pieces and milestones, the 3D die's turn and its swap for the flat picture, the dice packs
// through the purchase poll, the level-won row, a picture left complete by a closed layer, and
// the map's icon step.

#include "src/minigames/LayerJigsawEvent.h"

#include "src/hub/SceneMain.h"
#include "src/core/CoinBalance.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/JavaCalls.h"
#include "src/core/LayerChestOpen.h"
#include "src/core/LayerRewardClaim.h"
#include "src/core/LayerRewardClaim3.h"
#include "src/core/LayerStoreCoins.h"
#include "src/core/LevelStarData.h"
#include "src/core/SceneBase.h"
#include "src/core/StarList.h"
#include "src/core/StringTable.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/minigames/LayerJigsawConvert.h"
#include "src/minigames/LayerJigsawReward.h"
#include "src/minigames/LayerJigsawShop.h"
#include "src/minigames/LayerJigsawShopComplete.h"
#include "src/minigames/LayerJigsawWin.h"
#include "src/minigames/NodeJigsawIcon.h"
#include "tests/cardgame/LevelLoopTestSupport.h"

#include "engine/picture/Picture.h"
#include "engine/scene/Model3D.h"
#include "engine/base/Random.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "platform/NativeHandlers.h"

#include <string>
#include <vector>

namespace
{

using Jigsaw = LayerJigsawEvent;

// The event keeps its state as one stored list of integers, read by slot through a cached copy.
// Most tests write a list, act through the static calls or an open layer, and then read the slots
// again. Calling unloadConfig before that read drops the copy, so the check proves that the value
// was stored and not merely held in memory.
class JigsawTest : public testing_support::LevelLoopTest
{
protected:
    void SetUp() override
    {
        LevelLoopTest::SetUp();
        EventScheduler::unloadEventConfigs();
        Jigsaw::unloadConfig();
        // The index is static and would otherwise keep the face of an earlier test's popup. -1
        // stands for no face yet.
        Jigsaw::rewardIndex = -1;
    }
    void TearDown() override
    {
        EventScheduler::unloadEventConfigs();
        Jigsaw::unloadConfig();
        LevelLoopTest::TearDown();
    }

    static eng::KeyValueStore& store() { return eng::KeyValueStore::shared(); }
    // Takes the time left, not a point in time: 20000 makes the event end 20000 seconds from the
    // current game time.
    static void runEvent(int secondsLeft)
    {
        EventScheduler::setEventEndTime(EActivitiesType::Jigsaw, getGameTime() + secondsLeft);
    }
    /// Writes the stored list with the given slots and reads it back as after a restart.
    static void storeList(std::vector<std::pair<int, int>> slots)
    {
        // Slots that are not named become 0, so each call replaces the whole state, guide step and
        // tickets included.
        std::vector<int> values(Jigsaw::kConfigCount, 0);
        // The slot is used as an index without a check, so it must lie below kConfigCount. If a
        // slot is given twice, the later value wins.
        for (auto [slot, value] : slots)
            values[size_t(slot)] = value;
        store().setString("jigsaw_config", StarList::format(values));
        // Without this a list that was read earlier would stay in use and the new one would go
        // unnoticed.
        Jigsaw::unloadConfig();
    }
    /// Picture p with its first `placed` pieces placed and `dice` dice.
    static void storePicture(int p, int placed, int dice)
    {
        // Pieces take consecutive slots from kPiecesSlot on. storePicture(1, 16, 3) therefore sets
        // sixteen piece slots to 1, with picture 1 and three dice.
        std::vector<std::pair<int, int>> slots{{Jigsaw::kPictureSlot, p}, {Jigsaw::kDiceSlot, dice}};
        for (int i = 0; i < placed; ++i)
            slots.emplace_back(Jigsaw::kPiecesSlot + i, 1);
        storeList(slots);
    }
    /// Seeds the random seam so that the next roll shows `face`.
    static void seedFace(int face)
    {
        // Tries seeds in turn until the first number drawn, taken modulo the face count, is the
        // wanted face.
        for (uint32_t s = 1; s < 10000; ++s)
        {
            eng::random::seed(s);
            if (eng::random::next() % Jigsaw::kFaces == face)
            {
                // The trial draw has used up the first number, so the seed is set again. The roll
                // must be the next user of the generator, so nothing that draws may run between
                // this call and the roll.
                eng::random::seed(s);
                return;
            }
        }
        FAIL() << "no seed for face " << face;
    }
    Jigsaw* openLayer()
    {
        Jigsaw* layer = Jigsaw::create();
        // EXPECT is used because an ASSERT cannot stand in a function that returns a value.
        EXPECT_NE(layer, nullptr);
        scene()->addChild(layer, 0, getTableString(Jigsaw::kNameEntry));
        stepFrames(1);
        return layer;
    }
    /// Rolls `face` on the open layer and waits for its result popup.
    void roll(Jigsaw* layer, int face)
    {
        // Seeded right before the tap, so that opening the layer cannot use up the number.
        seedFace(face);
        touchTap(layer->button(4));
        // Two seconds cover the turn of the die, which is at rest by 1.4 seconds, and the popup
        // that follows it.
        stepSeconds(2);
    }
    // Looks among the scene's own children, where the popups are placed beside the layer, and
    // gives null when there is none.
    template <class T> T* popup(const std::string& name) { return scene()->childAs<T>(name); }
    void pressResult()
    {
        auto* result = popup<LayerJigsawReward>(LayerJigsawReward::kName);
        ASSERT_NE(result, nullptr);
        touchTap(result->button());
    }
    static int items(GameItem item) { return GameItemStore::getCount(item); }
};

// --- model ---------------------------------------------------------------------------------------

TEST_F(JigsawTest, APictureOfTheLayerShowsTheDieAtItsSize)
{
    // The die is 2 points scaled 45 on its tilted base: its faces' pictures cover about 90 to
    // 156 pixels each way at one pixel per point, never a sliver across the screen.
    Jigsaw* layer = openLayer();
    ASSERT_NE(layer->die(), nullptr);
    ASSERT_TRUE(layer->die()->isLoaded());
    const eng::Node* root = eng::Stage::instance().runningScene();
    const eng::Rect view = eng::picture::cameraView(root);
    const eng::picture::Image image = eng::picture::draw(root, view.size);
    ASSERT_TRUE(image.error().empty()) << image.error();
    // The box starts inside out, so the first matching pixel sets all four sides. If nothing
    // matches, right stays at -1 and the check after the loops fails instead of measuring an empty
    // box.
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int face = 0; face < eng::Model3D::kFaceCount; ++face)
    {
        // Each face is searched by the colour that stands for its picture. Faces turned away add
        // no pixels, so the box ends up around the visible ones together.
        const eng::Color4B fill = eng::picture::standInColour(layer->die()->faceFrame(face));
        for (int row = 0; row < image.height(); ++row)
            for (int col = 0; col < image.width(); ++col)
            {
                const eng::Color4B p = image.pixel(col, row);
                if (p.r != fill.r || p.g != fill.g || p.b != fill.b)
                    continue;
                left = std::min(left, col);
                right = std::max(right, col);
                top = std::min(top, row);
                bottom = std::max(bottom, row);
            }
    }
    ASSERT_GE(right, left);
    // The limits leave a little room around the expected 90 to 156 pixels.
    EXPECT_GE(right - left + 1, 85);
    EXPECT_LE(right - left + 1, 160);
    EXPECT_GE(bottom - top + 1, 85);
    EXPECT_LE(bottom - top + 1, 160);
    // Where the die stands on the screen.
    const eng::Vec2 at = layer->die()->toWorld({1, 1});
    EXPECT_NEAR((left + right) / 2.0, at.x - view.origin.x, 4);
    // Image rows count downwards while world y counts upwards, so the height is turned round
    // before comparing.
    EXPECT_NEAR((top + bottom) / 2.0, view.size.height - (at.y - view.origin.y), 4);
}

TEST_F(JigsawTest, DamagedAndShortStoredListsReadAsQuietDefaults)
{
    // One value where a full list is expected. Slot 0 reads as 0 and not 5, so a short list is
    // dropped as a whole and not filled up.
    store().setString("jigsaw_config", "5");
    Jigsaw::unloadConfig();
    for (int i = 0; i < Jigsaw::kConfigCount; ++i)
        EXPECT_EQ(Jigsaw::getConfig(i), 0) << i;

    // Both values are out of range. The getters limit them to the last face and the last picture,
    // while the raw 9 stays in its slot because setting face 7 is refused.
    storeList({{Jigsaw::kFaceSlot, 9}, {Jigsaw::kPictureSlot, 7}});
    EXPECT_EQ(Jigsaw::getLastFace(), 5);
    Jigsaw::setLastFace(7);
    EXPECT_EQ(Jigsaw::getConfig(Jigsaw::kFaceSlot), 9);
    EXPECT_EQ(Jigsaw::getPicture(), 2);
    EXPECT_EQ(Jigsaw::getPieceCount(), 25);
    // The last picture has pieces 0 to 24, so 25 is one past the end. It reads as not placed, and
    // the attempt to place it must not write into the slot behind the pieces.
    EXPECT_FALSE(Jigsaw::isPiecePlaced(25));
    Jigsaw::setPiecePlaced(25, 1);
    EXPECT_EQ(Jigsaw::getConfig(Jigsaw::kPiecesSlot + 25), 0);
    // A stored picture of 7 opens the layer on the last picture.
    Jigsaw* layer = openLayer();
    EXPECT_EQ(layer->currentPicture(), 2);
}

TEST_F(JigsawTest, ResetKeepsTheGuideStepAndStartsWithTwoDice)
{
    storeList({{Jigsaw::kGuideSlot, 3}, {Jigsaw::kDiceSlot, 9}, {Jigsaw::kTicketsSlot, 4}, {Jigsaw::kPictureSlot, 2}});
    Jigsaw::reset();
    // Reading from the store again shows that the reset was saved.
    Jigsaw::unloadConfig();
    EXPECT_EQ(Jigsaw::getGuideStep(), 3);
    EXPECT_EQ(Jigsaw::getDice(), 2);
    EXPECT_EQ(Jigsaw::getTickets(), 0);
    EXPECT_EQ(Jigsaw::getPicture(), 0);
}

TEST_F(JigsawTest, OpeningTurnsEachTenTicketsIntoTwoDice)
{
    // 27 tickets hold two full tens, worth 2 * 2 = 4 dice. With the one already there that makes
    // 5, and 7 tickets remain.
    storeList({{Jigsaw::kTicketsSlot, 27}, {Jigsaw::kDiceSlot, 1}});
    Jigsaw* layer = openLayer();
    Jigsaw::unloadConfig();
    EXPECT_EQ(Jigsaw::getDice(), 5);
    EXPECT_EQ(Jigsaw::getTickets(), 7);
    EXPECT_EQ(layer->diceText()->text(), "5");
    EXPECT_EQ(layer->ticketText()->text(), "7/10");
}

TEST_F(JigsawTest, APieceIsTheFirstFreeOneFromTheDrawWrapping)
{
    storePicture(0, 0, 0);
    // Leaves piece 4 as the only free one of the nine, so each draw has to end there.
    for (int i = 0; i < 9; ++i)
        if (i != 4)
            Jigsaw::setPiecePlaced(i, 1);
    // A draw of 0 walks up to 4, while 5 and 8 pass the last piece and start again from 0. 123457
    // lies far outside the picture and must still be brought into it.
    for (int r : {0, 4, 5, 8, 123457})
    {
        SCOPED_TRACE(r);
        // The call below places the piece, so it has to be freed again for each draw.
        Jigsaw::setPiecePlaced(4, 0);
        EXPECT_EQ(Jigsaw::addRandomPiece(r), 4);
    }
    // With all nine placed the search ends with -1 instead of going round for ever, and nothing
    // changes.
    EXPECT_EQ(Jigsaw::addRandomPiece(3), -1);
    EXPECT_EQ(Jigsaw::getPlacedCount(), 9);
}

TEST_F(JigsawTest, ARollIsWrittenWithItsPayoutAndRefusedWithoutDice)
{
    struct Case
    {
        int face;
        GameItem item;
        int count;
    };
    // face, what it pays, how many
    const Case cases[] = {
        {0, GameItem::StartBooster4, 1},
        {1, GameItem::Coins, 2000},
        {2, GameItem::StartBooster1, 1},
        {3, GameItem::StartBooster2, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.face);
        // Gives each case exactly one die, so the count of 0 afterwards shows that one roll costs
        // one die.
        storePicture(0, 0, 1);
        // Taken in every round, because the payouts of earlier cases stay in the item store.
        const int before = items(c.item);
        seedFace(c.face);
        const Jigsaw::Roll roll = Jigsaw::rollDice();
        Jigsaw::unloadConfig();
        EXPECT_EQ(roll.face, c.face);
        EXPECT_EQ(Jigsaw::getDice(), 0);
        EXPECT_EQ(Jigsaw::getLastFace(), c.face);
        EXPECT_EQ(items(c.item), before + c.count);
        EXPECT_EQ(Jigsaw::getPlacedCount(), 0);
    }
    // No dice: nothing spent, nothing paid.
    const int coins = CoinBalance::count();
    seedFace(1);
    // The seed would give the coins face, so the -1 comes from the missing die and not from the
    // draw.
    EXPECT_EQ(Jigsaw::rollDice().face, -1);
    EXPECT_EQ(Jigsaw::getDice(), 0);
    EXPECT_EQ(CoinBalance::count(), coins);

    // A layer at 0 dice ignores the roll button and stays free.
    Jigsaw* layer = openLayer();
    touchTap(layer->button(4));
    stepSeconds(2);
    EXPECT_FALSE(layer->isBusy());
    EXPECT_EQ(popup<LayerJigsawReward>(LayerJigsawReward::kName), nullptr);
    EXPECT_EQ(CoinBalance::count(), coins);
}

TEST_F(JigsawTest, PieceFacesOnACompletePicturePayCoinsAndOnPictureTwoFirstShowTheConvert)
{
    // All 16 pieces of picture 1 are placed, so a piece face finds no free piece and pays 2000
    // coins instead.
    storePicture(1, 16, 3);
    const int coins = CoinBalance::count();
    seedFace(4);
    const Jigsaw::Roll first = Jigsaw::rollDice();
    EXPECT_EQ(first.piece, -1);
    EXPECT_FALSE(first.convert);
    EXPECT_EQ(CoinBalance::count(), coins + 2000);

    // The convert slot is 0 again in this list, so the next piece face on the full last picture is
    // the first one and opens the convert popup.
    storePicture(2, 25, 3);
    Jigsaw* layer = openLayer();
    roll(layer, 5);
    EXPECT_NE(popup<LayerJigsawConvert>(LayerJigsawConvert::kName), nullptr);
    EXPECT_EQ(popup<LayerJigsawReward>(LayerJigsawReward::kName), nullptr);
    EXPECT_EQ(Jigsaw::getConfig(Jigsaw::kConvertSlot), 1);
    // 2000 from the first roll and 2000 from this one. The coins came with the roll, so closing
    // the popup must leave the total as it is.
    EXPECT_EQ(CoinBalance::count(), coins + 4000);
    auto* convert = popup<LayerJigsawConvert>(LayerJigsawConvert::kName);
    touchTap(convert->button());
    stepSeconds(1);
    EXPECT_EQ(CoinBalance::count(), coins + 4000);

    // Later piece faces pay through the result popup, shown as the coins face.
    roll(layer, 4);
    auto* result = popup<LayerJigsawReward>(LayerJigsawReward::kName);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->payout().item, GameItem::Coins);
    EXPECT_EQ(result->payout().count, 2000);
    // The die rolled 4, but the popup is shown as the coins face because coins are what was paid.
    EXPECT_EQ(Jigsaw::rewardIndex, Jigsaw::kCoinsFace);
    EXPECT_EQ(CoinBalance::count(), coins + 6000);
    pressResult();
    stepSeconds(1);
    EXPECT_EQ(CoinBalance::count(), coins + 6000);
}

TEST_F(JigsawTest, PictureMilestonesPayTheirSplitThroughTheSharedPopups)
{
    struct Case
    {
        int picture, placed;
        const char* popup;
        std::vector<Item> paid;
    };
    // picture, pieces placed before the roll, the popup, what it pays
    const std::vector<Case> cases = {
        {0, 2, "LayerChestOpen", {{GameItem::AddFiveCards, 1}}},
        {0, 5, "LayerRewardClaim", {{GameItem::Undo, 2}, {GameItem::WildCard, 1}}},
        {0, 8, "LayerRewardClaim", {{GameItem::Undo, 3}, {GameItem::StartBooster3, 1}}},
        {1,
         15,
         "LayerRewardClaim3",
         {{GameItem::StartBooster3, 1}, {GameItem::WildCard, 2}, {GameItem::AddFiveCards, 2}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.picture) + "/" + std::to_string(c.placed));
        // Clears the layer and popups of the previous case, which would otherwise be found by the
        // same names.
        scene()->removeAllChildren();
        storePicture(c.picture, c.placed, 2);
        std::vector<int> before;
        for (const Item& item : c.paid)
            before.push_back(items(item.item));
        Jigsaw* layer = openLayer();
        roll(layer, 4);
        // Paid with the roll, before any popup shows it.
        for (size_t i = 0; i < c.paid.size(); ++i)
        {
            int expected = before[i];
            // Adds up every entry for the same item, so a case may list an item more than once.
            for (const Item& item : c.paid)
                if (item.item == c.paid[i].item)
                    expected += item.count;
            EXPECT_EQ(items(c.paid[i].item), expected);
        }
        // The prize is already in the item store, but its popup is still waiting to be shown.
        EXPECT_GE(layer->pendingMilestone(), 0);
        pressResult();
        auto* result = popup<LayerJigsawReward>(LayerJigsawReward::kName);
        ASSERT_NE(result, nullptr);
        // After the press the result stays up while the milestone popup plays. The 2.5 and 5
        // seconds stepped below make 7.5, which is past this wait.
        EXPECT_NEAR(result->waitSeconds(), 6.8333f, 1e-3);
        stepSeconds(2.5);
        eng::Node* shown = nullptr;
        // Found by type name because the popup class differs from case to case. The entries are
        // then read through the base class they share.
        for (eng::Node* child : scene()->children())
            if (std::string(child->typeName()) == c.popup)
                shown = child;
        ASSERT_NE(shown, nullptr);
        auto* claim = dynamic_cast<LayerChestClaim*>(shown);
        ASSERT_NE(claim, nullptr);
        ASSERT_EQ(claim->entries().size(), c.paid.size());
        for (size_t i = 0; i < c.paid.size(); ++i)
            EXPECT_EQ(claim->entries()[i].reward.item, c.paid[i].item);
        stepSeconds(5);
        EXPECT_EQ(popup<LayerJigsawReward>(LayerJigsawReward::kName), nullptr);
    }
    // Picture 0's third milestone moved the event to picture 1.
    EXPECT_EQ(Jigsaw::getPicture(), 2);
}

TEST_F(JigsawTest, ALayerClosedBeforeTheChestStepLeavesTheNextPictureCurrent)
{
    // Eight of nine pieces, so the roll completes picture 0.
    storePicture(0, 8, 2);
    Jigsaw* layer = openLayer();
    roll(layer, 5);
    pressResult();
    stepSeconds(0.5);
    // Half a second after the press the move to the next picture has not happened yet. Removing
    // the layer now must make up for it, or the event would stay on a full picture.
    EXPECT_EQ(Jigsaw::getPicture(), 0);
    scene()->removeChild(layer);
    Jigsaw::unloadConfig();
    EXPECT_EQ(Jigsaw::getPicture(), 1);
    EXPECT_EQ(Jigsaw::getPlacedCount(), 0);

    // A list stored with picture 0 complete (an app ended before the step) opens on picture 1.
    storePicture(0, 9, 1);
    layer = openLayer();
    EXPECT_EQ(layer->currentPicture(), 1);
    EXPECT_EQ(Jigsaw::getPlacedCount(), 0);
    // A next piece face places a piece of picture 1.
    const int coins = CoinBalance::count();
    // A placed piece and an unchanged coin count show that the roll found room on picture 1. On a
    // full picture it would have paid coins.
    roll(layer, 4);
    EXPECT_EQ(Jigsaw::getPlacedCount(), 1);
    EXPECT_EQ(CoinBalance::count(), coins);
}

TEST_F(JigsawTest, RollingWhileBrowsingBringsTheCurrentPictureBackFirst)
{
    storePicture(1, 0, 2);
    Jigsaw* layer = openLayer();
    // Browsing changes only the picture on view. The event's current picture stays 1.
    touchTap(layer->button(9));
    stepSeconds(0.7);
    EXPECT_EQ(layer->shownPicture(), 2);
    EXPECT_FALSE(layer->isBusy());
    roll(layer, 4);
    // The way back to the current picture comes before the roll, so the popup needs more than the
    // usual two seconds.
    stepSeconds(0.6);
    EXPECT_EQ(layer->shownPicture(), 1);
    EXPECT_EQ(Jigsaw::getDice(), 1);
    EXPECT_NE(popup<LayerJigsawReward>(LayerJigsawReward::kName), nullptr);
    // The piece lands on the current picture and its bar runs to it.
    pressResult();
    stepSeconds(2);
    EXPECT_EQ(Jigsaw::getPlacedCount(), 1);
    // One of 16 pieces is 6.25 percent.
    EXPECT_NEAR(layer->pictureBar()->percent(), 100.0f / 16, 0.01);
    // Counts the visible pieces instead of naming one, since the seed fixes the face and the test
    // does not say which piece is drawn.
    int shown = 0;
    for (int i = 0; i < 16; ++i)
        shown += layer->pieceNode(1, i)->isVisible() ? 1 : 0;
    EXPECT_EQ(shown, 1);
}

TEST_F(JigsawTest, TheLastDieSpentOpensTheDiceShopOnceAfterTheResult)
{
    storePicture(0, 0, 1);
    Jigsaw* layer = openLayer();
    roll(layer, 1);
    pressResult();
    stepSeconds(1);
    const std::string shop = getTableString(LayerJigsawShop::kNameEntry);
    EXPECT_NE(popup<LayerJigsawShop>(shop), nullptr);
    EXPECT_EQ(popup<LayerJigsawReward>(LayerJigsawReward::kName), nullptr);
    int shops = 0;
    // A lookup by name would not reveal a second shop, so the children are counted by type.
    for (eng::Node* child : scene()->children())
        shops += dynamic_cast<LayerJigsawShop*>(child) != nullptr ? 1 : 0;
    EXPECT_EQ(shops, 1);
    // The shop's buttons send 87..89 and it stays open.
    auto* open = popup<LayerJigsawShop>(shop);
    // Drops messages sent earlier in the test, so that the list below holds just those of the
    // three buttons, in tapping order.
    clearSent();
    for (int tag = 1; tag <= 3; ++tag)
    {
        touchTap(open->button(tag));
    }
    EXPECT_EQ(sentMessages(), (std::vector<int>{87, 88, 89}));
    EXPECT_NE(popup<LayerJigsawShop>(shop), nullptr);
    (void)layer;
}

// --- the 3D die ----------------------------------------------------------------------------------

TEST_F(JigsawTest, TheDieTurnsToItsFaceAndSwapsForTheFlatPictureUnderPopups)
{
    storePicture(0, 0, 2);
    Jigsaw* layer = openLayer();
    ASSERT_NE(layer->die(), nullptr);
    EXPECT_TRUE(layer->die()->isLoaded());
    EXPECT_FLOAT_EQ(layer->die()->scaleX(), 45);
    EXPECT_EQ(layer->die()->texture(), Jigsaw::kDieTexture);
    EXPECT_FLOAT_EQ(layer->dieLabel(0)->globalZ(), 2);
    for (int face : {3, 5})
    {
        SCOPED_TRACE(face);
        // Removes the popup of the previous face. Left in place, it would satisfy the popup check
        // before the new roll had shown its own.
        scene()->removeChildByName(LayerJigsawReward::kName);
        seedFace(face);
        touchTap(layer->button(4));
        stepSeconds(1.4);
        const eng::Vec3 rest = Jigsaw::endRotations[size_t(face)];
        const eng::Vec3 r = layer->die()->rotation3D();
        // 2160 is six full turns and 1440 is four, so the pose at the end is the rest rotation of
        // the face. The second roll ends on the same kind of sum, so turns do not add up from roll
        // to roll.
        EXPECT_NEAR(r.x, 2160 + rest.x, 0.01);
        EXPECT_NEAR(r.y, 1440 + rest.y, 0.01);
        EXPECT_NEAR(r.z, 1440 + rest.z, 0.01);
        stepSeconds(0.6);
        // The result popup posted "show_2d_dice": the flat picture of the face shows.
        ASSERT_NE(popup<LayerJigsawReward>(LayerJigsawReward::kName), nullptr);
        EXPECT_FALSE(layer->die()->isVisible());
        EXPECT_FALSE(layer->dieLabel(1)->isVisible());
        EXPECT_TRUE(layer->flatDie()->isVisible());
    }
    // "show_3d_dice" (as the level-start popup posts it) restores the model.
    Jigsaw::showSolidDie();
    EXPECT_TRUE(layer->die()->isVisible());
    EXPECT_TRUE(layer->dieLabel(1)->isVisible());
    EXPECT_FALSE(layer->flatDie()->isVisible());
    // With no face yet, the flat die loads nothing.
    Jigsaw::rewardIndex = -1;
    Jigsaw::showFlatDie();
    EXPECT_FALSE(layer->die()->isVisible());
    EXPECT_FALSE(layer->flatDie()->isVisible());
}

// --- purchases, the level-won row, the icon and the guide ----------------------------------------

TEST_F(JigsawTest, DicePacksArePaidByThePollOpenOrClosed)
{
    // The handlers have to be in place before notifyItemBought is called, which must return true
    // here.
    installJavaReportHandlers();
    SceneBase* base = SceneBase::createScene();
    eng::Stage::instance().replaceScene(base);
    stepFrames(2);
    storePicture(0, 0, 0);
    auto* layer = Jigsaw::create();
    base->addChild(layer, 0, getTableString(Jigsaw::kNameEntry));
    stepFrames(1);
    const int coins = CoinBalance::count(), wild = items(GameItem::WildCard), undo = items(GameItem::Undo);
    ASSERT_TRUE(platform::notifyItemBought(39));
    stepSeconds(2);
    // The layer was opened with no dice, so all ten come from the pack.
    EXPECT_EQ(Jigsaw::getDice(), 10);
    EXPECT_EQ(CoinBalance::count(), coins + 80000);
    EXPECT_EQ(items(GameItem::WildCard), wild + 5);
    EXPECT_EQ(items(GameItem::Undo), undo + 10);
    // The stored purchase is back at 0 once it is paid, so a later poll finds nothing to pay a
    // second time.
    EXPECT_EQ(store().getInt(LayerStoreCoins::itemBoughtKey(39), -1), 0);
    auto* done = base->childAs<LayerJigsawShopComplete>("LayerJigsawComplete");
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->code(), 89);
    EXPECT_EQ(done->diceLabel()->text(), "x10");
    EXPECT_EQ(layer->diceText()->text(), "10");
    // Going from no dice to ten starts the roll button's loop at frame 30. The later purchase is
    // compared with this.
    EXPECT_TRUE(layer->rollTimeline()->isLooping());
    EXPECT_EQ(layer->rollTimeline()->startFrame(), 30);
    // Over the layer the popup swaps the die for its flat picture, and back as it closes.
    int flat = 0, solid = 0;
    eng::Notifications::instance().addObserver(this, Jigsaw::kShowFlatDiceNotification, [&flat] { ++flat; });
    eng::Notifications::instance().addObserver(this, Jigsaw::kShowDiceNotification, [&solid] { ++solid; });
    auto* second = LayerJigsawShopComplete::create();
    base->addChild(second);
    EXPECT_EQ(flat, 1);
    touchTap(second->button());
    stepSeconds(0.5);
    EXPECT_EQ(solid, 1);
    // The observers hold references to the two local counters and must be gone before those go out
    // of scope.
    eng::Notifications::instance().removeAllObservers(this);
    // The popup only shows the pack.
    touchTap(done->button());
    stepSeconds(1);
    EXPECT_EQ(CoinBalance::count(), coins + 80000);

    // With dice left the roll button's animation is untouched.
    layer->rollTimeline()->play(40, 310, true);
    ASSERT_TRUE(platform::notifyItemBought(37));
    stepSeconds(1.05);
    EXPECT_EQ(Jigsaw::getDice(), 13);
    EXPECT_EQ(layer->rollTimeline()->startFrame(), 40);

    // With the layer closed the dice wait for the next opening.
    base->removeChild(layer);
    ASSERT_TRUE(platform::notifyItemBought(38));
    stepSeconds(1.05);
    // Nothing on screen can show the result now, so the total of 13 + 6 = 19 is read from the
    // store.
    Jigsaw::unloadConfig();
    EXPECT_EQ(Jigsaw::getDice(), 19);
}

TEST_F(JigsawTest, TheLevelWonRowBanksTheStarsAsTicketsAndWrapsPastTen)
{
    storeList({{Jigsaw::kTicketsSlot, 8}, {Jigsaw::kDiceSlot, 1}});
    runEvent(20000);
    LevelStarData::starsCount = 3;
    auto* row = LayerJigsawWin::create();
    ASSERT_NE(row, nullptr);
    scene()->addChild(row);
    // Creating the row already banks the three stars, 8 + 3 = 11. The old count is kept by the row
    // so that its animation can start from it.
    EXPECT_EQ(row->ticketsBefore(), 8);
    EXPECT_EQ(Jigsaw::getTickets(), 11);
    // The full ten is not exchanged here. Tickets may stand above ten until the layer is opened.
    EXPECT_EQ(Jigsaw::getDice(), 1);
    EXPECT_TRUE(row->wraps());
    EXPECT_EQ(row->progressText()->text(), "8/10");
    EXPECT_EQ(row->badgeText()->text(), "1");
    // The label counts through the completed ten.
    stepSeconds(1.55);
    EXPECT_EQ(row->progressText()->text(), "10/10");
    stepSeconds(0.95);
    EXPECT_NEAR(row->bar()->percent(), 10.0f, 0.01);
    EXPECT_EQ(row->progressText()->text(), "1/10");
    // The badge goes up by one for the completed ten, though opening the layer turns that ten into
    // two dice, 1 + 2 = 3.
    EXPECT_EQ(row->badgeText()->text(), "2");
    // The dice come at the next opening.
    openLayer();
    EXPECT_EQ(Jigsaw::getDice(), 3);
    EXPECT_EQ(Jigsaw::getTickets(), 1);
}

TEST_F(JigsawTest, TheMapShowsTheIconStepOnceAndTheIconCountsDiceAndTens)
{
    // Starts with two dice, no tickets and a cleared picture, which is where the badge's 2 comes
    // from.
    Jigsaw::reset();
    runEvent(20000);
    SceneMain* map = runMap(5, EnterLevelFromType::Launch);
    ASSERT_NE(map, nullptr);
    stepSeconds(1);
    // Showing the map is enough to move the guide step on. No tap is needed.
    EXPECT_EQ(Jigsaw::getGuideStep(), 1);
    NodeJigsawIcon* icon = nullptr;
    for (eng::Node* node : map->eventIcons())
        if (auto* found = dynamic_cast<NodeJigsawIcon*>(node))
            icon = found;
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_EQ(icon->badgeText()->text(), "2");
    EXPECT_TRUE(icon->badge()->isVisible());
    icon->openEvent();
    stepFrames(2);
    EXPECT_NE(map->childByName(getTableString(Jigsaw::kNameEntry)), nullptr);

    // No dice and no tickets: the badge hides and the count shows 0.
    storeList({{Jigsaw::kGuideSlot, 1}});
    // The icon does not follow the stored list by itself in this test, so it is told to read the
    // new counts.
    icon->updateView();
    EXPECT_FALSE(icon->badge()->isVisible());
    EXPECT_EQ(icon->badgeText()->text(), "0");

    // A second map visit does not show the step again.
    resetLoopStatics();
    runMap(5, EnterLevelFromType::Launch);
    stepSeconds(1);
    EXPECT_EQ(Jigsaw::getGuideStep(), 1);
}

} // namespace
