/*
 * Shows the flash sale's icon with a countdown and one of four badges, and opens the sale's screen
 * on a tap. init loads the layout, binds its children and applies the theme, then updateView reads
 * the sale type and the seconds left afresh every second.
 */
#include "src/core/NodeFlashSaleIcon.h"

#include "src/core/FlashSaleManager.h"
#include "src/core/GameConfig.h"
#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/LayoutNames.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"

#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

namespace
{
const char* counterImage(int theme)
{
    // Null for theme 0 and any unlisted value; init then keeps the layout's own plate and text
    // colour.
    switch (theme)
    {
    case 1:
        return "device/efficient/hist_adverb.png";
    case 2:
        return "device/bloom/ghos_interacts.png";
    case 3:
        return "device/buttons/ghos_containment.png";
    case 4:
        return "device/dirty/poly_equivalent.png";
    case 5:
        return "device/thing/poly_hash.png";
    case 6:
        return "device/tall/poly_runtime.png";
    default:
        return nullptr;
    }
}
} // namespace

NodeFlashSaleIcon* NodeFlashSaleIcon::create()
{
    return eng::makeObject<NodeFlashSaleIcon>();
}

bool NodeFlashSaleIcon::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    root_ = eng::ui::LayoutLoader::load(getTableString(4808));
    nameLayoutRoot(this, root_);
    addChild(root_);
    timeline_ = root_->runTimeline();
    timeline_->play(0, 0, false);
    root_->setScale(1.15f);
    const int left = FlashSaleManager::getSecondsLeft();
    root_->setVisible(left > 0);
    button_ = child<eng::ui::Button>(root_, getTableString(10));
    if (button_)
        button_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    // Entries 4811 to 4814, in the same order as the shown array in updateView.
    for (int i = 0; i < 4; ++i)
        badges_[size_t(i)] = child<eng::Node>(button_, getTableString(4811 + i));
    eng::Node* holder = child<eng::Node>(button_, getTableString(128));
    countdown_ = child<eng::ui::Text>(holder, "Text");
    if (const char* image = counterImage(GameConfig::ui_theme))
    {
        // The holder is looked up as a plain node because the countdown sits in it; the picture is
        // changed only if it really is an image.
        if (auto* picture = dynamic_cast<eng::ui::Image*>(holder))
            picture->loadTexture(image);
        if (countdown_)
            countdown_->setTextColor({255, 255, 255});
    }
    updateView();
    schedule([this](float) { updateView(); }, 1.0f, "flash_sale_icon");
    return true;
}

void NodeFlashSaleIcon::updateView()
{
    const int kind = eng::KeyValueStore::shared().getInt("sales_type", -1);
    // Exactly one entry is true for any value. A missing key reads as -1 and, like anything above
    // 5, shows the first badge, as type 3 does.
    const bool shown[4] = {kind == 3 || kind < 0 || kind > 5, kind == 1 || kind == 2 || kind == 5, kind == 4,
                           kind == 0};
    for (int i = 0; i < 4; ++i)
        if (badges_[size_t(i)])
            badges_[size_t(i)]->setVisible(shown[i]);
    const int left = FlashSaleManager::getSecondsLeft();
    // Only the layout is hidden, not this node, and the tick goes on, so the icon returns when a
    // sale has time left again. At 0 the text is still written but the icon is hidden; below 0 the
    // old text stays.
    root_->setVisible(left >= 1);
    if (left >= 0 && countdown_)
        countdown_->setText(formatTimeShort(left));
}

void NodeFlashSaleIcon::onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    // The feedback helper decides whether this event counts as a tap; on false nothing is played
    // or opened.
    if (!popupButtonFeedback(sender, event))
        return;
    playSound("twostoryOnto_htt_zoo");
    FlashSaleManager::openSaleLayer();
}
