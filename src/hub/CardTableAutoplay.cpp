#include "src/hub/CardTableAutoplay.h"

#include "engine/base/Log.h"
#include "engine/scene/NodePath.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "src/boardgames/DreamDashLayer.h"
#include "src/boardgames/LayerDreamDashLevels.h"
#include "src/cardgame/CardNode.h"
#include "src/cardgame/CardTableEffects.h"
#include "src/cardgame/LayerCardTable.h"
#include "src/cardgame/LayerGameScreen.h"
#include "src/cardgame/LayerLevelLose.h"
#include "src/cardgame/LayerLevelWin.h"
#include "src/cardgame/LayerPlayLevel.h"
#include "src/cardgame/LevelData.h"
#include "src/cardgame/SceneGameDirect.h"
#include "src/hub/SceneMain.h"
#include "src/core/CoinBalance.h"
#include "src/core/LayerGiftReward.h"
#include "src/core/StringTable.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/events/LayerPiggyBankSave.h"
#include "src/events/SceneJackpot.h"
#include "src/farm/FarmLayerRewardPreview.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace
{
constexpr int kFramesPerSecond = 60;
// Frames between two taps: every move's animation has ended by then.
constexpr int kFramesPerMove = 30;

void stepFrames(const CardTableAutoplay::StepFrame& step, int frames)
{
    for (int i = 0; i < frames; ++i)
        step();
}

/// Taps a node at the centre of its box, through the stage's touch dispatch.
void tapNode(const CardTableAutoplay::StepFrame& step, eng::Node* node)
{
    eng::Stage::instance().updateLayout(); // the node where a player sees it
    const eng::Rect box = node->worldBoundingBox();
    eng::Stage::instance().touches().injectTap({box.midX(), box.midY()});
    step();
}

/// What a tutorial overlay on screen lets the player tap: its card highlight or its tap catcher;
/// null without a guide on screen.
eng::Node* guidedTarget()
{
    TutorialGuideLayer* guide = TutorialGuideLayer::instance;
    if (guide == nullptr || !guide->isVisibleInTree())
        return nullptr;
    for (eng::Node* target :
         {static_cast<eng::Node*>(guide->cardHighlight()), static_cast<eng::Node*>(guide->tapCatcher())})
        if (target != nullptr && target->isVisibleInTree())
            return target;
    return nullptr;
}

/// Popups whose close is not the layout's usual close button: the popup's type and the path of
/// its close below it.
struct OwnClose
{
    std::string_view type;
    std::string_view path;
};
constexpr OwnClose kOwnCloses[] = {
    // The Jolly Santa board closes with its tag-0 button; the one its layout names like the usual
    // close opens a shop pack.
    {"LayerJollySantaEvent", "JollySantaRoot/Root/#0"},
    // The daily flower hides its close until today's gift is claimed.
    {"LayerDailyFlower", "DailyFlowerRoot/Root/DfBtnClaim"},
};

/// The button that a player taps to get rid of the topmost popup on the map other than the
/// level-start popup: a reward popup's collect button (the level quest's gift), a popup's own
/// close (above), else the usual close or one named "close"; null when there is none.
eng::ui::Button* dismissButtonOfTopPopup(eng::Node* map, const std::string& playName)
{
    const std::string closeName = getTableString(50);
    const auto& children = map->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
    {
        eng::Node* child = it->get();
        const std::string_view type = child->typeName();
        auto* preview = dynamic_cast<FarmLayerRewardPreview*>(child);
        auto* dash = dynamic_cast<DreamDashLayer*>(child);
        if (child->name() == playName || !child->isVisible() ||
            (type.rfind("Layer", 0) != 0 && preview == nullptr && dash == nullptr))
            continue;
        if (dash != nullptr)
        {
            // Until its first roll the dice board hides its close: the player rolls.
            for (int tag : {DreamDashLayer::kTagClose, DreamDashLayer::kTagRoll})
                if (eng::ui::Button* b = dash->button(tag); b && b->isVisibleInTree() && b->isEnabled())
                    return b;
            return nullptr;
        }
        eng::Node* button = nullptr;
        if (auto* gift = dynamic_cast<LayerGiftReward*>(child))
            button = gift->isCollected() ? nullptr : gift->collectButton();
        else if (preview)
            button = preview->collectButton();
        else if (const auto own = std::find_if(std::begin(kOwnCloses), std::end(kOwnCloses),
                                               [type](const OwnClose& c) { return c.type == type; });
                 own != std::end(kOwnCloses))
            button = eng::findByPath(child, own->path);
        else
        {
            // The usual close, else one its layout names plainly (the shell event's).
            button = child->seekByName(closeName);
            if (button == nullptr)
                button = child->seekByName("close");
        }
        auto* close = dynamic_cast<eng::ui::Button*>(button);
        if (close != nullptr && close->isVisibleInTree() && close->isEnabled())
            return close;
        if (auto* levels = dynamic_cast<LayerDreamDashLevels*>(child))
            if (eng::ui::Button* play = levels->button(LayerDreamDashLevels::kTagPlay);
                play && play->isVisibleInTree() && play->isEnabled())
                return play; // its first visit's guide hides the close: the play opens the board
    }
    return nullptr;
}

/// The level-start popup's play button that is shown.
eng::ui::Button* shownPlayButton(LayerPlayLevel* popup)
{
    if (popup->playButton() != nullptr && popup->playButton()->isVisibleInTree())
        return popup->playButton();
    return popup->videoPlayButton();
}

/// Taps the card's touch widget at its centre, through the stage's touch dispatch.
void tapCard(const CardTableAutoplay::StepFrame& step, CardNode* card)
{
    eng::Node* target = card->touchWidget() != nullptr ? static_cast<eng::Node*>(card->touchWidget()) : card;
    eng::Stage::instance().updateLayout(); // the card where a player sees it
    const eng::Rect box = target->worldBoundingBox();
    eng::Stage::instance().touches().injectTap({box.midX(), box.midY()});
    step();
}

/// A free table card that would take part in a run from the open card: its value (-1 for a wild
/// card, which matches anything) and its id.
struct RunCard
{
    int value;
    int id;
};

bool matches(int open, const RunCard& card)
{
    return open < 0 || card.value < 0 || isNeighbourRank(open, card.value);
}

/// The longest run of plays from the open value over the given cards (each played once); the
/// search stops after `budget` steps, so a wide table cannot make a frame slow.
int longestRun(std::vector<RunCard>& cards, int open, int& budget)
{
    int best = 0;
    for (size_t i = 0; i < cards.size() && budget > 0; ++i)
    {
        if (cards[i].id < 0 || !matches(open, cards[i]))
            continue;
        --budget;
        const RunCard taken = cards[i];
        cards[i].id = -1;
        best = std::max(best, 1 + longestRun(cards, taken.value, budget));
        cards[i] = taken;
    }
    return best;
}

/// Cards that only the given card still covers: the cards its play would free.
int cardsFreedBy(const CardTableModel& model, CardRef ref)
{
    const int id = model.card(ref).data.id;
    int freed = 0;
    for (CardRef other : model.tableCards())
    {
        const std::vector<int>& covers = model.card(other).covers;
        if (covers.size() == 1 && covers.front() == id)
            ++freed;
    }
    return freed;
}
} // namespace

CardRef CardTableAutoplay::chooseMove(const CardTableModel& model, const std::function<bool(CardRef)>& busy)
{
    // The free cards that a plain play would take, for the look-ahead of the runs.
    std::vector<RunCard> runCards;
    std::vector<CardRef> candidates;
    for (CardRef ref : model.tableCards())
    {
        const TableCard& c = model.card(ref);
        if (!c.isFree() || c.removed || c.moving || (busy && busy(ref)))
            continue;
        candidates.push_back(ref);
        const CardData& d = c.data;
        const bool plain = d.l < 1 && d.cl < 1 && d.h < 1 && d.tableValue2 < 1 && d.b < 1 && d.tableValue1 < 1 &&
                           d.fl < 1 && d.kind31Flag < 1 && d.s < 1 && d.tu < 1;
        if (plain && d.t == 5)
            runCards.push_back({-1, d.id});
        else if (plain && d.t >= 0 && d.t <= 3 && d.num >= 0 && d.num <= 12)
            runCards.push_back({d.num, d.id});
    }
    // Scores: the effects that take cards off or add stock first, then a bomb before it goes off,
    // then the play that starts the longest run (freeing the most cards, a medusa card before it
    // turns to stone), then the other obstacles, which spend the open card.
    constexpr int kEffect = 1'000'000;
    constexpr int kBomb = 900'000;
    constexpr int kPlay = 100'000;
    constexpr int kObstacle = 1'000;
    CardRef best = kNoCard;
    int bestScore = 0;
    for (CardRef ref : candidates)
    {
        const CardData& d = model.card(ref).data;
        int score = 0;
        switch (model.classifyTap(ref))
        {
        case TapAction::HitMole:
        case TapAction::Volcano:
        case TapAction::Sweep:
        case TapAction::KeyBonus:
        case TapAction::ClearFlowers:
            score = kEffect;
            break;
        case TapAction::ClearBomb:
            score = kBomb + (100 - std::min(d.b, 100)); // the nearest to going off first
            break;
        case TapAction::Play:
        {
            // The run after this play, over the other free cards.
            int budget = 20'000;
            const auto self =
                std::find_if(runCards.begin(), runCards.end(), [&d](const RunCard& card) { return card.id == d.id; });
            if (self != runCards.end())
                self->id = -1;
            const int run = 1 + longestRun(runCards, d.t == 5 ? -1 : d.num, budget);
            if (self != runCards.end())
                self->id = d.id;
            score = kPlay + run * 100 + cardsFreedBy(model, ref) * 10 + (d.st > 0 ? 5 : 0);
            break;
        }
        case TapAction::ClearWheat:
        case TapAction::ClearLeaf:
        case TapAction::ClearHay:
        case TapAction::BreakIce:
        case TapAction::BreakStone:
            score = kObstacle;
            break;
        default:
            break;
        }
        if (score > bestScore)
        {
            best = ref;
            bestScore = score;
        }
    }
    if (best != kNoCard)
        return best;
    return model.stockCards().empty() ? kNoCard : model.stockCards().front();
}

CardTableAutoplay::Played CardTableAutoplay::playRunningLevel(const StepFrame& step, double maxSeconds)
{
    const int level = LevelData::level();
    if (LayerCardTable* table = LayerCardTable::getInstance(); table == nullptr || !table->hasLevel())
        return {.level = table != nullptr ? table->level() : level, .end = Played::End::NotLoaded, .line = {}};
    // With no move left, a level waits this long for running effects (cards flying into the
    // stock, a payout) before it counts as lost.
    constexpr int kMaxSettleFrames = 10 * kFramesPerSecond;
    bool bombWent = false;
    const int observer = 0;
    eng::Notifications::instance().addObserver(&observer, "show_lose", [&bombWent] { bombWent = true; });
    const int coinsBefore = CoinBalance::count();
    const int maxFrames = static_cast<int>(maxSeconds * kFramesPerSecond);
    int frames = 0;
    int settleFrames = 0;
    bool won = false;
    LayerCardTable* table = LayerCardTable::getInstance();
    while (frames < maxFrames)
    {
        table = LayerCardTable::getInstance();
        if (table == nullptr || !table->hasLevel() || bombWent)
            break;
        // A first-move guide on the table: the player taps the card or the spot it points at.
        if (eng::Node* guided = guidedTarget())
        {
            tapNode(step, guided);
            stepFrames(step, kFramesPerMove);
            frames += kFramesPerMove + 1;
            continue;
        }
        // The piggy bank's deposit after a win: the player taps through its first-time guide and
        // waits for it to hand over to the won screen.
        if (eng::Node* owner = table->parent())
            if (auto* save = owner->childAs<LayerPiggyBankSave>(getTableString(LayerPiggyBankSave::kNameEntry)))
            {
                if (save->tapHint()->isVisible())
                    if (auto* dim = dynamic_cast<eng::ui::Widget*>(save->seekByName(getTableString(6))))
                        tapNode(step, dim);
                stepFrames(step, kFramesPerMove);
                frames += kFramesPerMove;
                continue;
            }
        if (table->isWon())
        {
            won = true;
            break;
        }
        // An effect holds the input, or the next table is being dealt: the player waits.
        if (LayerCardTable::isForbid || table->model().tableCards().empty())
        {
            stepFrames(step, kFramesPerMove);
            frames += kFramesPerMove;
            continue;
        }
        const auto* effects = dynamic_cast<CardTableEffects*>(table->childByName(CardTableEffects::kNodeName));
        const CardRef target =
            chooseMove(table->model(), [effects](CardRef ref) { return effects != nullptr && effects->isBusy(ref); });
        CardNode* node = table->nodeOf(target);
        if (node == nullptr)
        {
            // No move now: cards may still be on their way into the stock or the waste.
            const bool settling = table->model().drawsInFlight() > 0 || table->rewardCardsInFlight() > 0 ||
                                  (effects != nullptr && (effects->locks() > 0 || effects->pendingSteps() > 0));
            if (!settling || settleFrames >= kMaxSettleFrames)
                break; // no move left
            stepFrames(step, kFramesPerMove);
            frames += kFramesPerMove;
            settleFrames += kFramesPerMove;
            continue;
        }
        settleFrames = 0;
        tapCard(step, node);
        stepFrames(step, kFramesPerMove);
        frames += kFramesPerMove + 1;
    }
    // A level without a move left is given up as the quit path does, so that its lost popup is
    // up when the command ends and the next one goes on from it (a bomb posted the loss itself).
    if (!won && !bombWent && LayerCardTable::getInstance() != nullptr)
        eng::Notifications::instance().post("show_lose");
    // The stock coins fly to the counter and are paid as they land.
    stepFrames(step, 3 * kFramesPerSecond);
    eng::Notifications::instance().removeAllObservers(&observer);
    table = LayerCardTable::getInstance();
    const int moves = table != nullptr ? table->model().tableMoves() : 0;
    const int stock = table != nullptr ? static_cast<int>(table->model().stockCards().size()) : 0;
    return {.level = level,
            .end = won ? Played::End::Won : Played::End::Lost,
            .line = eng::formatString("level %d %s moves=%d stock=%d coins=%d", level, won ? "won" : "lost", moves,
                                      stock, CoinBalance::count() - coinsBefore)};
}

bool CardTableAutoplay::noLivesLeft()
{
    const eng::Scene* scene = eng::Stage::instance().runningScene();
    return scene != nullptr && scene->childByName(LayerPlayLevel::kLivesRefillName) != nullptr;
}

bool CardTableAutoplay::levelOver()
{
    auto* scene = dynamic_cast<SceneGameDirect*>(eng::Stage::instance().runningScene());
    if (scene == nullptr)
        return false;
    if (scene->childByName(LayerLevelLose::kChildName) != nullptr)
        return true;
    const LayerCardTable* table = LayerCardTable::getInstance();
    return table != nullptr && table->isWon();
}

void CardTableAutoplay::startLevel(int level)
{
    LevelData::setLevel(level);
    if (SceneGameDirect* scene = SceneGameDirect::createScene())
        eng::Stage::instance().replaceScene(scene);
}

bool CardTableAutoplay::continueAsPlayer(const StepFrame& step, double maxSeconds)
{
    // One look every few frames; each button is tapped once.
    constexpr int kFramesPerLook = 10;
    constexpr int kFramesBeforePlayButton = 4 * kFramesPerSecond;
    const std::string playName = getTableString(LayerPlayLevel::kChildNameEntry);
    const std::string winName = getTableString(LayerLevelWin::kChildNameEntry);
    const int maxFrames = static_cast<int>(maxSeconds * kFramesPerSecond);
    eng::Stage& stage = eng::Stage::instance();
    const eng::Scene* startScene = stage.runningScene();
    const eng::Node* tapped = nullptr;
    int tappedAt = 0;
    // A button still there this long after its tap is tapped again (the tap met an animation).
    constexpr int kFramesBeforeRetap = 2 * kFramesPerSecond;
    const auto shouldTap = [&](const eng::Node* target, int frames)
    { return target != nullptr && (target != tapped || frames - tappedAt >= kFramesBeforeRetap); };
    bool started = false;
    bool sceneChanged = false; // a play button was tapped, or a new level scene runs
    bool gaveUp = false;
    int mapFrames = 0;
    for (int frames = 0; frames < maxFrames; frames += kFramesPerLook)
    {
        stepFrames(step, kFramesPerLook);
        // A level whose file could not be read goes back to the map by itself; it counts as
        // started, and playRunningLevel reports it.
        if (const LayerCardTable* table = LayerCardTable::getInstance(); table != nullptr && !table->hasLevel())
            return true;
        // A scene change since the start means a new level scene (its address may be the old
        // one's, so the change is seen here rather than by comparing scenes).
        if (stage.isInTransition())
        {
            sceneChanged = true;
            continue;
        }
        eng::Scene* scene = stage.runningScene();
        if (noLivesLeft())
            return false;
        if (auto* level = dynamic_cast<SceneGameDirect*>(scene))
        {
            started = started || sceneChanged || scene != startScene;
            eng::Node* screen = level->screen();
            auto* win = screen != nullptr ? dynamic_cast<LayerLevelWin*>(screen->childByName(winName)) : nullptr;
            auto* lose = dynamic_cast<LayerLevelLose*>(level->childByName(LayerLevelLose::kChildName));
            auto* popup = dynamic_cast<LayerPlayLevel*>(level->childByName(playName));
            eng::Node* target = nullptr;
            if (popup != nullptr)
                target = popup->isClosing() ? nullptr : shownPlayButton(popup);
            else if (lose != nullptr)
                target = lose->isClosing() ? nullptr : lose->retryButton();
            else if (win != nullptr)
                target = win->continueButton();
            if (popup != nullptr || lose != nullptr || win != nullptr)
            {
                if (shouldTap(target, frames))
                {
                    tapNode(step, target);
                    tapped = target;
                    tappedAt = frames;
                    started = started || popup != nullptr;
                }
                continue;
            }
            LayerCardTable* table = LayerCardTable::getInstance();
            if (table == nullptr || table->isWon())
                continue;
            if (started)
                return true;
            // The level ended without a popup: no move left. Give it up as the quit path does.
            if (!gaveUp)
            {
                gaveUp = true;
                eng::Notifications::instance().post("show_lose");
            }
            continue;
        }
        // The jackpot scene, opened by the map's start chain: the player leaves it.
        if (auto* jackpot = dynamic_cast<SceneJackpot*>(scene->childByName("SceneJackpot")))
        {
            eng::ui::Button* close = jackpot->closeButton();
            if (close && close->isEnabled() && !jackpot->isBusy() && shouldTap(close, frames))
            {
                tapNode(step, close);
                tapped = close;
                tappedAt = frames;
            }
            continue;
        }
        if (auto* map = dynamic_cast<SceneMain*>(scene))
        {
            sceneChanged = true;
            // A tutorial on the map: the player taps where it points.
            if (eng::Node* guided = guidedTarget())
            {
                if (shouldTap(guided, frames))
                {
                    tapNode(step, guided);
                    tapped = guided;
                    tappedAt = frames;
                }
                continue;
            }
            // Another popup on top (a reward, an offer, the rate popup): the player collects or
            // closes it.
            eng::ui::Button* close = dismissButtonOfTopPopup(map, playName);
            if (close != nullptr)
            {
                if (shouldTap(close, frames))
                {
                    tapNode(step, close);
                    tapped = close;
                    tappedAt = frames;
                }
                continue;
            }
            auto* popup = dynamic_cast<LayerPlayLevel*>(map->childByName(playName));
            if (popup != nullptr)
            {
                eng::ui::Button* play = popup->isClosing() ? nullptr : shownPlayButton(popup);
                if (shouldTap(play, frames))
                {
                    tapNode(step, play);
                    tapped = play;
                    tappedAt = frames;
                }
                continue;
            }
            // Nothing opened the level-start popup by itself: the player taps the play button.
            mapFrames += kFramesPerLook;
            if (mapFrames >= kFramesBeforePlayButton && map->playButton() != nullptr)
            {
                tapNode(step, map->playButton());
                mapFrames = 0;
            }
        }
    }
    ENG_LOGW("autoplay: no level started within %.0f s", maxSeconds);
    return false;
}
