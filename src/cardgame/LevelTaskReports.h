#pragma once
// What the card table tells the feature that counts level tasks (the adventure pass): a counted
// event of a task kind, a played suit, a lost level. The feature plugs its handlers in from its
// registration file; while none is plugged in, the reports go nowhere.

/// The task kinds; the card table reports each kind's counted event.
enum class AdventurePassType : int
{
    WinLevel = 0,
    WinLevels = 1,
    PlaySuit2 = 2,
    PlaySuit1 = 3,
    PlaySuit0 = 4,
    PlaySuit3 = 5,
    CompleteStreak = 6,
    StockLeft = 7,
    WinCoins = 8,
    PlaySuits23 = 9,
    PlaySuits01 = 10,
    UseWildCard = 11,
    BuyFiveCards = 12,
};

class LevelTaskReports
{
public:
    struct Handlers
    {
        void (*task)(AdventurePassType kind, int n) = nullptr;
        void (*suitPlayed)(int suit) = nullptr;
        void (*levelLost)() = nullptr;
    };
    /// Replaces the handlers; a null one leaves its report unheard.
    static void plugIn(const Handlers& handlers);

    /// n of the kind: a bought pack, a full streak bar, a used wild card, the stock left at a win.
    static void reportTask(AdventurePassType kind, int n = 1);
    /// A played table card of suit 0..3.
    static void reportSuitPlayed(int suit);
    /// A lost level, in the batch that records the loss.
    static void reportLevelLost();
};
