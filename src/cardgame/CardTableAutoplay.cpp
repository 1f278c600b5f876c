/*
 * Drives a running level by injecting touches and stepping frames until the level is won, no move
 * is found, a bomb goes off or the frame budget runs out. Each round reads the table afresh, waits
 * while input is forbidden or the table is empty, and otherwise picks one target, taps it and lets
 * 30 frames pass. The result line is put together after three more seconds of frames, so coins
 * that land late are still counted.
 */
#include "src/cardgame/CardTableAutoplay.h"

#include "engine/base/Log.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Widget.h"
#include "src/cardgame/CardNode.h"
#include "src/cardgame/LayerCardTable.h"
#include "src/cardgame/LevelData.h"
#include "src/cardgame/SceneGameDirect.h"
#include "src/core/CoinBalance.h"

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

/// Taps the card's touch widget at its centre, through the stage's touch dispatch.
void tapCard(const CardTableAutoplay::StepFrame& step, CardNode* card)
{
    // A card without a touch widget is tapped at the centre of its own box.
    eng::Node* target = card->touchWidget() != nullptr ? static_cast<eng::Node*>(card->touchWidget()) : card;
    const eng::Rect box = target->worldBoundingBox();
    eng::Stage::instance().touches().injectTap({box.midX(), box.midY()});
    step();
}
} // namespace

std::string CardTableAutoplay::playRunningLevel(const StepFrame& step, double maxSeconds)
{
    bool bombWent = false;
    // Its address serves as the observer's key. The callback refers to bombWent on this stack, so
    // it has to be removed before the return.
    const int observer = 0;
    eng::Notifications::instance().addObserver(&observer, "show_lose", [&bombWent] { bombWent = true; });
    const int coinsBefore = CoinBalance::count();
    const int level = LevelData::level();
    // The default of 900 s gives 54000 frames.
    const int maxFrames = static_cast<int>(maxSeconds * kFramesPerSecond);
    int frames = 0;
    bool won = false;
    LayerCardTable* table = LayerCardTable::getInstance();
    while (frames < maxFrames)
    {
        table = LayerCardTable::getInstance();
        if (table == nullptr || !table->hasLevel() || bombWent)
            break;
        if (table->isWon())
        {
            won = true;
            break;
        }
        if (LayerCardTable::isForbid || table->model().tableCards().empty())
        {
            stepFrames(step, kFramesPerMove);
            frames += kFramesPerMove;
            continue;
        }
        CardTableModel& model = table->model();
        model.findPlayableCard();
        // A card that plays or clears an obstacle; the special kinds wait for their effects.
        CardRef target = model.stockCards().empty() ? kNoCard : model.stockCards().front();
        // The front of the stock is the fallback target, kept when no missed card has a fitting
        // action.
        for (CardRef ref : model.missedCards())
        {
            const TapAction action = model.classifyTap(ref);
            // The test covers a range of TapAction, so it depends on the enum's order.
            if (action >= TapAction::Play && action <= TapAction::BreakStone)
            {
                target = ref;
                break;
            }
        }
        CardNode* node = table->nodeOf(target);
        if (node == nullptr)
            break; // no move left
        tapCard(step, node);
        stepFrames(step, kFramesPerMove);
        // The extra frame is the one tapCard steps, which makes 31 for each move.
        frames += kFramesPerMove + 1;
    }
    // The stock coins fly to the counter and are paid as they land.
    stepFrames(step, 3 * kFramesPerSecond);
    eng::Notifications::instance().removeAllObservers(&observer);
    table = LayerCardTable::getInstance();
    const int moves = table != nullptr ? table->model().tableMoves() : 0;
    const int stock = table != nullptr ? static_cast<int>(table->model().stockCards().size()) : 0;
    return eng::formatString("level %d %s moves=%d stock=%d coins=%d", level, won ? "won" : "lost", moves, stock,
                             CoinBalance::count() - coinsBefore);
}

void CardTableAutoplay::startLevel(int level)
{
    LevelData::setLevel(level);
    if (SceneGameDirect* scene = SceneGameDirect::createScene())
        eng::Stage::instance().replaceScene(scene);
}
