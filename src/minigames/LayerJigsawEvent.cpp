// The jigsaw event's model: the stored list, the die's roll and payout, the pieces, the milestones
// and the dice packs.

#include "src/minigames/LayerJigsawEvent.h"

#include "src/core/CoinBalance.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameItemStore.h"
#include "src/core/TimedEventState.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <vector>

namespace
{
using Jigsaw = LayerJigsawEvent;

/// The event shows while it ends within a day.
constexpr int kWindow = 86400;

// The slots named here let the shared event state read and change tickets and the guide step
// inside this event's own list.
TimedEventState& state()
{
    static TimedEventState s(EActivitiesType::Jigsaw, kWindow, Jigsaw::endTime,
                             {.key = "jigsaw_config",
                              .count = Jigsaw::kConfigCount,
                              .ticketsSlot = Jigsaw::kTicketsSlot,
                              .guideSlot = Jigsaw::kGuideSlot});
    return s;
}

StarList& configs()
{
    return state().list();
}

} // namespace

int LayerJigsawEvent::endTime = 0;
int LayerJigsawEvent::rewardIndex = -1;
LayerJigsawEvent::Roll LayerJigsawEvent::lastRoll{};

// Indexed by face like rewardItems: faces 0 to 3 are quarter turns about y, faces 4 and 5 turns
// about z. Reordering one table without the other would show a face that does not match its
// payout.
const std::array<eng::Vec3, LayerJigsawEvent::kFaces> LayerJigsawEvent::endRotations = {
    eng::Vec3{0, 0, 0},   eng::Vec3{0, 90, 0},  eng::Vec3{0, 180, 0},
    eng::Vec3{0, 270, 0}, eng::Vec3{0, 0, 270}, eng::Vec3{0, 0, 90},
};

LayerJigsawEvent::MilestoneSplit LayerJigsawEvent::milestoneSplit(int picture, int k)
{
    using P = MilestonePopup;
    // The ranges of a picture follow each other without gaps and cover its items up to the first
    // None: picture 0 uses 1 + 2 + 2 = 5, picture 1 uses 2 + 2 + 3 = 7 and picture 2 uses 2 + 3 +
    // 3 = 8. Ranges of three go with RewardClaim3.
    static constexpr MilestoneSplit kSplit[kPictures][kMilestones] = {
        {{0, 1, P::ChestOpen}, {1, 2, P::RewardClaim}, {3, 2, P::RewardClaim}},
        {{0, 2, P::RewardClaim}, {2, 2, P::RewardClaim}, {4, 3, P::RewardClaim3}},
        {{0, 2, P::RewardClaim}, {2, 3, P::RewardClaim3}, {5, 3, P::RewardClaim3}},
    };
    // A picture or milestone out of range gives a split with count 0, so there are no items to
    // show.
    if (picture < 0 || picture >= kPictures || k < 0 || k >= kMilestones)
        return {};
    return kSplit[picture][k];
}

void LayerJigsawEvent::loadConfigs()
{
    configs().load();
}

void LayerJigsawEvent::saveConfigs()
{
    configs().save();
}

void LayerJigsawEvent::unloadConfig()
{
    configs().unload();
}

int LayerJigsawEvent::getConfig(int index)
{
    return configs().get(index);
}

int LayerJigsawEvent::getSecondsLeft()
{
    return state().secondsLeft();
}

int LayerJigsawEvent::getTickets()
{
    return state().tickets();
}

int LayerJigsawEvent::getPicture()
{
    const int stored = configs().get(kPictureSlot);
    // Only the value read is clamped; the stored entry stays as it was, so the warning comes back
    // on each read.
    const int picture = std::clamp(stored, 0, kPictures - 1);
    if (picture != stored)
        ENG_LOGW("jigsaw: stored picture %d read as %d", stored, picture);
    return picture;
}

int LayerJigsawEvent::getDice()
{
    return configs().get(kDiceSlot);
}

void LayerJigsawEvent::addTickets(int n)
{
    state().addTickets(n);
}

void LayerJigsawEvent::addDice(int n)
{
    configs().addFloored(kDiceSlot, n);
}

int LayerJigsawEvent::getLastFace()
{
    return std::clamp(configs().get(kFaceSlot), 0, kFaces - 1);
}

void LayerJigsawEvent::setLastFace(int face)
{
    // The face later indexes tables of kFaces entries, so a bad one is not stored; getLastFace
    // clamps as well, for a list that already holds one.
    if (face >= 0 && face < kFaces)
        configs().set(kFaceSlot, face);
}

bool LayerJigsawEvent::isConvertShown()
{
    return configs().get(kConvertSlot) != 0;
}

void LayerJigsawEvent::setConvertShown(bool shown)
{
    configs().set(kConvertSlot, shown ? 1 : 0);
}

int LayerJigsawEvent::getGuideStep()
{
    return state().guideStep();
}

void LayerJigsawEvent::setGuideStep(int n)
{
    state().setGuideStep(n);
}

int LayerJigsawEvent::getPieceCount()
{
    // The limit follows the current picture, and so do the checks in isPiecePlaced and
    // setPiecePlaced: piece 12 is out of range on picture 0 with 9 pieces but valid on picture 1
    // with 16.
    return s_maxPiece[getPicture()];
}

bool LayerJigsawEvent::isPiecePlaced(int i)
{
    return i >= 0 && i < getPieceCount() && configs().get(kPiecesSlot + i) != 0;
}

void LayerJigsawEvent::setPiecePlaced(int i, int v)
{
    if (i >= 0 && i < getPieceCount())
        configs().set(kPiecesSlot + i, v);
}

int LayerJigsawEvent::getPlacedCount()
{
    int placed = 0;
    for (int i = 0; i < getPieceCount(); ++i)
        placed += isPiecePlaced(i) ? 1 : 0;
    return placed;
}

void LayerJigsawEvent::showNextPictureModel()
{
    std::vector<int> values = configs().values();
    // The fill below ends at entry 6 + 25 = 31, so a shorter stored list must grow first.
    values.resize(size_t(std::max<size_t>(values.size(), kConfigCount)), 0);
    // On the last picture the number stays at 2 while the flags are still cleared, so callers that
    // want to keep a complete last picture must check first, as advanceCompletePicture does.
    values[kPictureSlot] = std::clamp(getPicture() + 1, 0, kPictures - 1);
    // All 25 flags are cleared, not just those of the old picture, since the next one uses more of
    // them.
    std::fill(values.begin() + kPiecesSlot, values.begin() + kPiecesSlot + kMostPieces, 0);
    configs().assign(std::move(values));
}

bool LayerJigsawEvent::advanceCompletePicture()
{
    // The last picture stays complete; rollDice relies on this to pay coins for further piece
    // faces.
    if (getPicture() >= kPictures - 1 || !isPictureComplete())
        return false;
    showNextPictureModel();
    return true;
}

void LayerJigsawEvent::reset()
{
    std::vector<int> fresh(kConfigCount, 0);
    // The guide entry is 0 in this list; restart carries the old step over.
    fresh[kDiceSlot] = 2;
    state().restart(std::move(fresh));
}

int LayerJigsawEvent::convertTickets()
{
    const int tickets = getTickets();
    if (tickets < kTicketsPerTurn)
        return 0;
    // Only full tens are changed: 37 tickets make 3 turns, which adds 6 dice and leaves 7 tickets.
    const int turns = tickets / kTicketsPerTurn;
    // Both changes share one batch, so the store does not get the dice without the tickets being
    // taken.
    eng::KeyValueStore::Batch batch;
    addDice(2 * turns);
    addTickets(-kTicketsPerTurn * turns);
    if (!batch.commit())
        ENG_LOGE("jigsaw: tickets into dice could not be written");
    return 2 * turns;
}

int LayerJigsawEvent::addRandomPiece(int r)
{
    const int n = getPieceCount();
    // Brings a negative r into range too: with 9 pieces, -4 % 9 is -4, and adding 9 gives 5.
    const int start = ((r % n) + n) % n;
    // Walks on from the start and wraps once: with 9 pieces and r = 16 the start is 7; if 7 and 8
    // are placed, piece 0 is next.
    for (int i = 0; i < n; ++i)
    {
        const int piece = (start + i) % n;
        if (!isPiecePlaced(piece))
        {
            setPiecePlaced(piece, 1);
            return piece;
        }
    }
    return -1;
}

int LayerJigsawEvent::milestoneAt(int picture, int placed)
{
    if (picture < 0 || picture >= kPictures)
        return -1;
    for (int k = 0; k < kMilestones; ++k)
        if (progressRewardIndex[kMilestones * picture + k] == placed)
            return k;
    return -1;
}

LayerJigsawEvent::Roll LayerJigsawEvent::rollDice()
{
    Roll roll;
    // Refused before the batch opens, so neither the list nor rewardIndex changes.
    if (getDice() <= 0)
    {
        ENG_LOGI("jigsaw: a roll with no dice is refused");
        return roll;
    }
    // Opened before the die is spent, so the cost, the face and the payout are written together.
    eng::KeyValueStore::Batch batch;
    addDice(-1);
    roll.face = eng::random::next() % kFaces;
    setLastFace(roll.face);
    rewardIndex = roll.face;
    const GameItem item = rewardItems[roll.face];
    // Faces 4 and 5 give a piece while one is missing; once the picture is complete they fall
    // through to the coins below.
    if (item == GameItem::JigsawPiece && !isPictureComplete())
    {
        roll.piece = addRandomPiece(eng::random::next());
        // Counted after the piece was placed, so a milestone reached by this very roll is found.
        roll.milestone = milestoneAt(getPicture(), getPlacedCount());
    }
    else if (item == GameItem::JigsawPiece || item == GameItem::Coins)
    {
        roll.payout = {GameItem::Coins, kFaceCoins};
        // The stored flag lets the convert popup come up only for the first piece face turned into
        // coins on the last picture; later ones pay the same coins without it.
        if (item == GameItem::JigsawPiece && getPicture() == kPictures - 1 && !isConvertShown())
        {
            roll.convert = true;
            setConvertShown(true);
        }
    }
    else
        roll.payout = {item, 1};
    // A placed piece leaves the payout at None, so nothing goes to the item store for it.
    if (roll.payout.item != GameItem::None)
        GameItemStore::addCount(roll.payout.item, roll.payout.count);
    if (!batch.commit())
    {
        ENG_LOGE("jigsaw: the roll could not be written; nothing was spent");
        // The list in memory already holds the spent die and the new face, so it is read again
        // from the store before the roll is reported as refused.
        loadConfigs();
        return Roll{};
    }
    return roll;
}

// A pack with 0 dice means an unknown code, and grantPack tests just that, so a new pack needs at
// least one die to be granted.
LayerJigsawEvent::Pack LayerJigsawEvent::packOf(int code)
{
    switch (code)
    {
    case 87:
        return {20000, {{GameItem::AddFiveCards, 2}, {}}, 3, "x3"};
    case 88:
        return {40000, {{GameItem::WildCard, 5}, {}}, 6, "x6"};
    case 89:
        return {80000, {{GameItem::WildCard, 5}, {GameItem::Undo, 10}}, 10, "x10"};
    default:
        return Pack{};
    }
}

void LayerJigsawEvent::grantPack(int code)
{
    const Pack pack = packOf(code);
    if (pack.dice == 0)
    {
        ENG_LOGW("jigsaw: no dice pack has code %d", code);
        return;
    }
    GameItemStore::addCount(GameItem::Coins, pack.coins);
    // Packs with a single item leave the second entry at None, which is skipped. Code 89 fills
    // both: 5 WildCard and 10 Undo, besides 80000 coins and 10 dice.
    for (const Item& item : pack.items)
        if (item.item != GameItem::None)
            GameItemStore::addCount(item.item, item.count);
    // Dice live in the event's own list and not in the item store, so they are added separately.
    addDice(pack.dice);
}
