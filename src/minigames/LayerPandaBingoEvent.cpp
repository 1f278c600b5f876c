/*
 * Keeps the saved progress of the bingo run in one flat list of integers and turns each request
 * for a ball, card number or mark into an offset in that list. Slots 0 to 6 hold single values, 7
 * to 81 the 75 balls, 82 to 131 the numbers of two cards and 132 to 181 their marks, which fills
 * kConfigCount exactly. The reward mark lives outside the list, under its own store key. A
 * finished stage goes through payStageReward, which sets that mark, and then advanceStage, which
 * clears it, so an interrupted hand-over can be recognised by isRewardStarted.
 */
#include "src/minigames/LayerPandaBingoEvent.h"

#include "src/core/EventScheduler.h"
#include "src/core/GameItemStore.h"
#include "src/core/TimedEventState.h"

#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{
using Bingo = LayerPandaBingoEvent;

// Built on the first call, then shared by the model's statics, so they work on the same list.
TimedEventState& state()
{
    static TimedEventState s(EActivitiesType::PandaBingo, Bingo::kWindow, Bingo::endTime,
                             {.key = "panda_bingo_config",
                              .count = Bingo::kConfigCount,
                              .ticketsSlot = Bingo::kTicketsSlot,
                              .guideSlot = Bingo::kGuideSlot});
    return s;
}

StarList& configs()
{
    return state().list();
}

bool validCell(int card, int cell)
{
    return card >= 0 && card < 2 && cell >= 0 && cell < Bingo::kCells;
}
} // namespace

int LayerPandaBingoEvent::endTime = 0;

int LayerPandaBingoEvent::config(int index)
{
    return configs().get(index);
}

int LayerPandaBingoEvent::getTickets()
{
    return state().tickets();
}

void LayerPandaBingoEvent::addTickets(int n)
{
    state().addTickets(n);
}

int LayerPandaBingoEvent::getStage()
{
    const int stored = configs().get(kStageSlot);
    // A stored 0 reads as 1 and a stored 15 as 12; the list itself is not corrected here.
    const int stage = std::clamp(stored, 1, kStages);
    if (stage != stored)
        ENG_LOGW("panda bingo: stored stage %d read as %d", stored, stage);
    return stage;
}

LayerPandaBingoEvent::PlayProgress LayerPandaBingoEvent::getPlayProgress()
{
    // The floor at 0 keeps the remainder from going negative. With 37 tickets at cost 10 the
    // result is 3 plays and 7 left.
    const int tickets = std::max(0, getTickets());
    const int cost = getTicketCost();
    return {tickets / cost, tickets % cost, cost};
}

int LayerPandaBingoEvent::getGuideStep()
{
    return state().guideStep();
}

void LayerPandaBingoEvent::setGuideStep(int v)
{
    state().setGuideStep(v);
}

int LayerPandaBingoEvent::getCalledBall(int i)
{
    if (i < 0 || i >= kNumbers)
        return 0;
    return configs().get(kBallsSlot + i);
}

void LayerPandaBingoEvent::setCalledBall(int i, int n)
{
    if (i < 0 || i >= kNumbers)
    {
        ENG_LOGW("panda bingo: ball slot %d is outside the stage's 75", i);
        return;
    }
    // 0 means an empty slot, so a negative number is stored as empty.
    configs().set(kBallsSlot + i, std::max(0, n));
}

// Balls must be filled from slot 0 without gaps: with slots 0, 1 and 3 set the count is 2.
int LayerPandaBingoEvent::calledBallCount()
{
    int count = 0;
    while (count < kNumbers && getCalledBall(count) != 0)
        ++count;
    return count;
}

int LayerPandaBingoEvent::getCardNumber(int card, int cell)
{
    // Card 1, cell 12 reads entry 82 + 25 + 12 = 119; its mark sits 50 entries later, at 169.
    return validCell(card, cell) ? configs().get(kCardsSlot + kCells * card + cell) : 0;
}

void LayerPandaBingoEvent::setCardNumber(int card, int cell, int n)
{
    if (validCell(card, cell))
        configs().set(kCardsSlot + kCells * card + cell, std::max(0, n));
}

bool LayerPandaBingoEvent::isMarked(int card, int cell)
{
    // Only the value 1 counts as marked; setMarked can store a 2, which reads as unmarked here.
    return validCell(card, cell) && configs().get(kMarksSlot + kCells * card + cell) == 1;
}

void LayerPandaBingoEvent::setMarked(int card, int cell, int v)
{
    if (validCell(card, cell))
        configs().set(kMarksSlot + kCells * card + cell, std::max(0, v));
}

void LayerPandaBingoEvent::markStageComplete()
{
    configs().set(kCompleteSlot, 1);
}

int LayerPandaBingoEvent::getSaleStep()
{
    return configs().get(kSaleSlot);
}

void LayerPandaBingoEvent::setSaleStep(int v)
{
    configs().set(kSaleSlot, v);
}

std::string LayerPandaBingoEvent::getStageImage(int stage, bool lit)
{
    if (stage < 0 || stage >= kStages)
        return {};
    char path[80];
    std::snprintf(path, sizeof path, "shape/black/design/panda_bingo_%s_%02d.png", lit ? "zimu" : "zimuan", stage + 1);
    return path;
}

int LayerPandaBingoEvent::cardCount(int stage)
{
    return stage >= 9 ? 2 : 1;
}

std::array<Item, LayerPandaBingoEvent::kRewardSlots> LayerPandaBingoEvent::stageReward(int stage)
{
    std::array<Item, kRewardSlots> slots{};
    stage = std::clamp(stage, 1, kStages);
    for (int k = 0; k < kRewardSlots; ++k)
    {
        // Stage 4 starts at 3 * 3 = 9, giving 10000 coins, 1 wild card and 2 undos.
        const size_t at = size_t(kRewardSlots * (stage - 1) + k);
        slots[size_t(k)] = {rewardItems[at], rewardItems[at] == GameItem::None ? 0 : rewardItemsCounts[at]};
    }
    return slots;
}

void LayerPandaBingoEvent::reset()
{
    // A new run starts from zeros; the guide step outlives runs.
    std::vector<int> fresh(kConfigCount, 0);
    // Ten tickets pay for one draw at the current cost.
    fresh[kTicketsSlot] = 10;
    fresh[kStageSlot] = 1;
    eng::KeyValueStore::Batch batch;
    state().restart(std::move(fresh));
    eng::KeyValueStore::shared().setInt(kRewardStartedKey, 0);
    batch.commit();
}

void LayerPandaBingoEvent::advanceStage()
{
    const int stage = getStage();
    std::vector<int> next = configs().values();
    // A shorter list is padded so that the slot writes and the fill below stay inside it; a longer
    // one keeps its tail.
    next.resize(size_t(std::max(kConfigCount, int(next.size()))), 0);
    next[kStageSlot] = stage >= kStages ? 1 : stage + 1;
    next[kReservedFlagSlot] = 0;
    // Clears entries 7 to 181 in one go, relying on balls, cards and marks being the last blocks.
    // Tickets, guide step, sale step and the complete flag lie below and carry over.
    std::fill(next.begin() + kBallsSlot, next.begin() + kConfigCount, 0);
    eng::KeyValueStore::Batch batch;
    configs().assign(std::move(next));
    eng::KeyValueStore::shared().setInt(kRewardStartedKey, 0);
    if (!batch.commit())
        ENG_LOGE("panda bingo: the next stage could not be written");
}

void LayerPandaBingoEvent::payStageReward(int stage)
{
    eng::KeyValueStore::Batch batch;
    eng::KeyValueStore::shared().setInt(kRewardStartedKey, 1);
    for (const Item& slot : stageReward(stage))
        if (slot.item != GameItem::None)
            GameItemStore::addCount(slot.item, slot.count);
    // Stage 12 adds these on top of its own slots: 20000 coins and then another 77777.
    if (stage >= kStages)
        for (size_t k = 0; k < std::size(topRewardItems); ++k)
            GameItemStore::addCount(topRewardItems[k], topRewardItemsCounts[k]);
    if (!batch.commit())
        ENG_LOGE("panda bingo: the reward of stage %d could not be written", stage);
}

bool LayerPandaBingoEvent::isRewardStarted()
{
    return eng::KeyValueStore::shared().getInt(kRewardStartedKey, 0) != 0;
}

void LayerPandaBingoEvent::loadConfig()
{
    configs().load();
}

void LayerPandaBingoEvent::saveConfig()
{
    configs().save();
}

void LayerPandaBingoEvent::unloadConfig()
{
    configs().unload();
}

int LayerPandaBingoEvent::getSecondsLeft()
{
    return state().secondsLeft();
}
