/*
 * Builds the popup that confirms a special offer purchase, taking the pack number from the static
 * buyIndex and the contents from LayerSpecialOffer's tables. init shows one of two panels, fills
 * its slots with item icons and writes the coin amount on a separate label. Nothing is granted
 * here, so creating the popup again would not pay again. onButtonTouched closes it through the
 * timeline that init kept.
 */
#include "src/events/LayerSpecialOfferComplete.h"

#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/events/LayerSpecialOffer.h"
#include "src/core/MiniGamePopup.h"

#include "engine/ui/BitmapText.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{
constexpr int kLayout = 6176;
constexpr int kPanel4 = 6182;
constexpr int kPanel7 = 6183;
constexpr int kSlotPrefix = 6184;
constexpr int kEntryName = 6185;
constexpr int kCoinLabel = 6186;
constexpr int kButton = 6187;
} // namespace

int LayerSpecialOfferComplete::buyIndex = 0;

LayerSpecialOfferComplete* LayerSpecialOfferComplete::create()
{
    return eng::makeObject<LayerSpecialOfferComplete>();
}

bool LayerSpecialOfferComplete::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, getTableString(kLayout), "SpecialOfferCompleteRoot");
    timeline_ = parts.timeline;
    eng::Node* panel = child<eng::Node>(parts.root, getTableString(41));
    bindCompleteButton(panel, kButton, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouched(w, e); });
    showEventTitle(panel, LangText::getStringById(17));

    // The purchase poll paid the pack already; the popup only shows it.
    const int pack = buyIndex;
    const bool large = pack == 3;
    eng::Node* four = child<eng::Node>(panel, getTableString(kPanel4));
    eng::Node* seven = child<eng::Node>(panel, getTableString(kPanel7));
    // Both panels are in the layout, so one is hidden as the other is shown; later lookups go
    // through shown_ to reach the visible one.
    four->setVisible(!large);
    seven->setVisible(large);
    shown_ = large ? seven : four;
    // An index outside 0 to 3 gives 0 entries, which leaves the four-slot panel showing with no
    // icons added.
    const int k = LayerSpecialOffer::entryCount(pack);
    for (int m = 0; m < k; ++m)
    {
        const Item item = LayerSpecialOffer::entry(pack, m);
        // Slot names count from 1 while entries count from 0, so entry 0 goes into the slot whose
        // name ends in 1.
        eng::Node* slot = child<eng::Node>(shown_, getTableString(kSlotPrefix) + std::to_string(m + 1));
        eng::Node* icon = GameItemStore::getNode(item.item, item.count, 0, true);
        // An entry without an icon leaves its slot empty and is not counted in filled_; for the
        // last entry the coin label is then left untouched too.
        if (!icon)
            continue;
        icon->setScale(large ? 0.7f : 0.8f);
        slot->addChild(icon, 0, getTableString(kEntryName));
        ++filled_;
        eng::Node* count = icon->seekByName("Text");
        if (count)
        {
            count->setPosition(count->position() + eng::Vec2{30, 30});
            count->setScale(1.2f);
        }
        // The last entry is the coins. Their amount is too prominent for the icon's own count
        // text, which is hidden, and goes on the panel's label instead: for pack 1 that is 150000.
        if (m == k - 1)
        {
            if (count)
                count->setVisible(false);
            auto* coins = child<eng::ui::BitmapText>(shown_, getTableString(kCoinLabel));
            coins->setString(LangText::formatThousands(item.count));
            coins_ = coins;
        }
    }
    return true;
}

void LayerSpecialOfferComplete::onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // closing_ makes the close run once, however often the button is tapped during the closing
    // animation.
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    closing_ = true;
    closePopupLayout(this, timeline_.get(), true);
}
