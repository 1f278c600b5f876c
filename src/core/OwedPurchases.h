#pragma once
// Purchases paid at a popup's collect button: the one record of what a purchase owes until the
// player taps collect. The purchase poll takes the purchase off its counter and records the pack
// in one store batch; the popup's collect pays the pack and clears it in one batch; so an app
// ended at any moment in between pays the pack exactly once.
//
// How a product uses it:
//  1. Its row in SceneBase::dispatchBoughtItems records the pack inside the row's `grant` (the
//     batch that takes the purchase off its counter), with the contents computed there, not at
//     the tap:
//         grant(72, [&] { LayerJollySantaEvent::addBoughtCount(1); OwedPurchases::record(72, pack, tier); });
//  2. Its popup takes the oldest pack of the product that no other popup holds, in its init (the
//     poll creates the popup right after the grant), and shows `claim_.pack()`:
//         claim_ = OwedPurchases::take(72);   // an OwedPurchases::Claim member
//  3. The collect button pays and clears it, then flies it without paying again
//     (NodeCoins::showPaidEffect, GameItemStore::flyPaidItemEffect); a HeldCoins member lets the
//     coin counters count the coins in as they land:
//         heldCoins_.add(coins); claim_.collect();
//         NodeCoins::showPaidEffect(parent(), from, to, coins, &heldCoins_);
//     A feature that changes its own state at the collect wraps both in one store batch:
//         eng::KeyValueStore::Batch batch; claim_.collect(); advancePurchaseBar(); batch.commit();
//  4. A popup that leaves without its collect (a scene change) pays at once: the Claim's
//     destructor collects.
//  5. A pack that no popup holds (the app ended, or its popup could not be made) is paid by the
//     next poll (Unclaimed::PaidByPoll), or kept for the feature to show its popup again when
//     its board opens or the popup before it closes (Unclaimed::ShownAgain, `owed`, `take`).
//
// Packs are stored per product under "owed_purchase<N>", oldest first.

#include "src/core/GameItem.h"

#include <string>
#include <string_view>
#include <vector>

class OwedPurchases
{
public:
    static constexpr const char* kKeyPrefix = "owed_purchase";

    /// What becomes of a pack that no popup holds.
    enum class Unclaimed
    {
        PaidByPoll, // the next purchase poll pays it
        ShownAgain, // it waits for its feature to show a popup that takes it
    };

    /// One owed pack of a product: the items it pays and a number its popup shows (a tier, a pack
    /// index). `id` tells packs apart within a run.
    struct Pack
    {
        int id = 0;
        int product = 0;
        int detail = 0;
        Unclaimed unclaimed = Unclaimed::PaidByPoll;
        std::vector<Item> items;
    };

    /// Ties one pack to the popup that shows it; collects it when the popup goes without having
    /// collected. Movable (to hand the pack on to a following popup), not copyable; assigning
    /// over a claim that still holds a pack collects that pack first. An empty claim holds nothing.
    class Claim
    {
    public:
        Claim() = default;
        ~Claim();
        Claim(Claim&& other) noexcept;
        Claim& operator=(Claim&& other) noexcept;
        Claim(const Claim&) = delete;
        Claim& operator=(const Claim&) = delete;

        /// True while it holds a pack that is not collected.
        bool holds() const { return pack_.id != 0 && !collected_; }
        /// The pack it was given, for the popup to show (kept after the collect); id 0 and no
        /// items when nothing was owed.
        const Pack& pack() const { return pack_; }
        /// Pays the held pack and clears its record in one store batch (or in the caller's outer
        /// batch); the items paid, empty when nothing was held or it was paid already.
        std::vector<Item> collect();

    private:
        friend class OwedPurchases;
        explicit Claim(Pack pack);
        void release();
        Pack pack_;
        bool collected_ = false;
    };

    /// Inside the batch that takes a purchase off its counter: appends a pack owed for `product`
    /// (1..99). Items outside 0..68 and counts below 1 are left out (logged). Its id, 0 when
    /// refused.
    static int record(int product, const std::vector<Item>& items, int detail = 0,
                      Unclaimed unclaimed = Unclaimed::PaidByPoll);
    /// The packs owed for `product`, oldest first.
    static std::vector<Pack> owed(int product);
    /// True when a pack of `product` is owed and no popup holds it.
    static bool hasUnclaimed(int product);
    /// The oldest pack of `product` that no popup holds; an empty claim when there is none.
    static Claim take(int product);
    /// Pays the pack `id` of `product` and clears it in one store batch; the items paid, empty
    /// when it is not owed (paid already).
    static std::vector<Item> pay(int product, int id);
    /// The poll's first step: pays, in one batch each, every PaidByPoll pack that no popup holds
    /// (one left by an app that ended). The number of packs paid.
    static int payUnclaimed();

    /// The stored form of a product's packs, and its reading (damaged packs are logged and left
    /// out, so they are not paid).
    static std::string format(const std::vector<Pack>& packs);
    static std::vector<Pack> parse(int product, std::string_view text);

    static std::string key(int product);
};
