#pragma once
// The daily flash sale: from card level 19, once a day, one of seven offers runs for 30 minutes,
// the kind shown least often so far. Statics only; the state is in the key-value store.

/// The seven kinds of the flash sale, each opening its own popup.
enum class ESalesType : int
{
    FlashSale = 0,
    SaleOfferB = 1,
    SaleOfferA = 2,
    CardRushSale = 3,
    SpecialPack = 4,
    SaleOfferPopup = 5,
    SpecialOffer = 6,
};

class FlashSaleManager
{
public:
    static constexpr int kKindCount = 7;
    static constexpr int kMinLevel = 19;
    static constexpr int kSaleSeconds = 1800;
    /// A new sale starts this long after the previous one ended.
    static constexpr int kPauseSeconds = 86400;

    /// The main scene's popup number of each kind.
    static int popupNumber(ESalesType kind);

    /// Starts a sale when one is due (from level 19: none yet, the last ended a day ago, or its
    /// end lies more than 30 minutes ahead after a clock set back). True when one started.
    static bool checkStart();
    /// Starts a sale of the least shown kind now.
    static void reset();
    /// Seconds left of the running sale (1..1800), else -1.
    static int getSecondsLeft();
    /// The running sale's popup has not been opened by the start-popup chain yet.
    static bool shouldShowPopup();
    /// Marks the popup shown, then opens it.
    static void show();
    /// Asks the main scene for the popup of the stored kind; an unknown kind opens nothing.
    static void openSaleLayer();
    /// "sales_type" (default 0).
    static int getSaleType();
    static int getShowCount(ESalesType kind);
    static void addShowCount(ESalesType kind);
};
