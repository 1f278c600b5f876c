#pragma once
// The special offer, flash-sale kind 6: three small packs (buy tags 1..3) and a large one (tag 4),
// each sent as message 99 + tag and reported back as product 49 + tag. Its packs' contents are the
// tables here; the purchase poll pays them and `LayerSpecialOfferComplete` shows them.

#include "src/core/GameItem.h"
#include "src/events/LayerSaleOfferBase.h"

#include <array>

class LayerSpecialOffer : public LayerSaleOfferBase
{
public:
    static constexpr int kPacks = 4;
    static constexpr int kEntries = 7;
    static constexpr int kFirstPurchaseIndex = 50;
    static constexpr Member kMember = {"SpecialOfferRoot", 6175, 0, 43, -1, 0, 1};
    /// GameItem ids and counts of each pack; packs 0..2 use entries 0..3, pack 3 entries 0..6, and
    /// the last entry used is the pack's coins.
    static constexpr std::array<std::array<int, kEntries>, kPacks> rewards = {{
        {2, 5, 1, 11, 0, 0, 0},
        {4, 1, 0, 11, 0, 0, 0},
        {3, 1, 0, 11, 0, 0, 0},
        {2, 5, 1, 4, 0, 3, 11},
    }};
    static constexpr std::array<std::array<int, kEntries>, kPacks> rewardsCount = {{
        {5, 4, 4, 60000, 0, 0, 0},
        {10, 6, 2, 150000, 0, 0, 0},
        {10, 10, 9, 345000, 0, 0, 0},
        {5, 4, 20, 10, 11, 10, 555000},
    }};

    LayerSpecialOffer() : LayerSaleOfferBase(kMember) {}
    static LayerSpecialOffer* create() { return eng::makeObject<LayerSpecialOffer>(); }
    const char* typeName() const override { return "LayerSpecialOffer"; }

    /// Entries a pack uses: 7 for pack 3, 4 for the others, 0 outside the packs.
    static int entryCount(int pack);
    /// Entry m of a pack; (None, 0) outside it.
    static Item entry(int pack, int m);
    /// Adds the pack's items and coins to the stores (inside the purchase poll's batch).
    static void grantPack(int pack);

protected:
    void initContent(eng::Node* panel) override;
};
