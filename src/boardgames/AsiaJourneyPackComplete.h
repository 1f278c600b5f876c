#pragma once
// The form of the dice journey's two purchase popups (super dice, codes 93 to 95; extra coins,
// codes 90 to 92). The purchase poll pays the pack, its journey dice and the mode's 1,800 s in
// the batch that takes the purchase off, and records the 5 bonus dice as owed; the popup only
// shows the pack. Its OK opens the dice bonus, which pays the owed dice; a popup that goes
// without its OK pays them at once.

#include "src/core/GameItem.h"
#include "src/core/OwedPurchases.h"

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <string_view>
#include <vector>

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class AsiaJourneyPackComplete : public eng::Node
{
public:
    static constexpr int kBonusDice = 5;

    /// What the pack of a product code shows and pays, the journey dice last; empty for a code
    /// outside 90..95.
    static std::vector<Item> packItems(int code);
    /// In the purchase poll's batch: pays the pack of `code`, extends its mode by 1,800 s and
    /// records the bonus dice as owed. Nothing for a code outside 90..95.
    static void grantPack(int code);
    /// Pays, one batch each, the bonus dice of every purchase whose popups are gone (the app
    /// ended); the journey board calls it when it opens. The packs paid.
    static int payOwedBonusDice();

    void onCompleteTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event);
    eng::ui::Button* okButton() const { return ok_; }
    /// The code shown (90..95), 0 for none.
    int shownCode() const { return code_; }
    bool holdsBonus() const { return claim_.holds(); }
    eng::Node* slot(int i) const;

protected:
    struct Form
    {
        int layoutEntry = 0;
        std::string_view rootName;
        int labelText = 0;
        int firstCode = 0; // the three codes the popup handles start here
    };
    bool build(const Form& form, int code);

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* ok_ = nullptr;
    eng::Node* inner_ = nullptr;
    int code_ = 0;
    OwedPurchases::Claim claim_;
    bool closing_ = false;
};
