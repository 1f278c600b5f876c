/*
 * Builds the coin store popup from a theme-dependent layout and turns its taps into messages for
 * the Java side. init finds the widgets by string-table names, gives each button it finds a tag
 * and routes them all to onButton, which decides by tag alone. The static helpers keep the counts
 * of pending purchases in the key-value store, apart from any open popup. The welcome entry
 * depends on a one-shot flag and on the stored "WelcomePack" value, which init reads last because
 * both move widgets found earlier.
 */
#include "src/core/LayerStoreCoins.h"

#include "src/core/GameConfig.h"
#include "src/core/GameEffects.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/LayerWelcomePack.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"

#include "engine/actions/Actions.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <algorithm>
#include <climits>
#include <cstdio>

bool LayerStoreCoins::isShowOurBigAd = false;

namespace
{

// String-table entries of the store's widgets.
constexpr int kCoinsPage = 5084;
constexpr int kPackagesPage = 5085;
constexpr int kCoinsTab = 90;
constexpr int kPackagesTab = 5088;
constexpr int kTabMark = 2716;
constexpr int kTabButton = 10;
// A stem rather than a full name: init appends 1 to 6 for the coin packs. kRowPrefix below works
// the same way with 0 to 4.
constexpr int kPackPrefix = 382;
constexpr int kRowPrefix = 102;
constexpr int kBuyButton = 72;
constexpr int kCoinBox = 688;
constexpr int kCountLabel = 254;
constexpr int kHiddenBadge = 5100;
// init uses this entry twice, for the scroll panel of the packages page and for the node of that
// name inside the welcome box.
constexpr int kPackagesScroll = 426;
constexpr int kCloseButton = 50;
constexpr int kWelcomeBox = 5105;
constexpr int kWelcomePanel = 5107;
constexpr int kWelcomeTitle = 66;
constexpr int kWelcomeText = 4395;

// Tags 1 to 11 are product numbers, so the tags here must stay outside that range.
constexpr int kTagClose = 0;
constexpr int kTagWelcome = 12;
constexpr int kTagCoinsTab = 15;
constexpr int kTagPackagesTab = 16;

const char* storeLayout(int theme)
{
    // Any theme outside 1 to 6 gets the default layout, so the result is never null.
    switch (theme)
    {
    case 1:
        return "macro/plus_connect.csb";
    case 2:
        return "festival/moth_get.csb";
    case 3:
        return "spirit/moth_equivalence.csb";
    case 4:
        return "break/spli_young.csb";
    case 5:
        return "rough/each_battery.csb";
    case 6:
        return "careless/each_hide.csb";
    default:
        return "twostoryOnto_comp_undersea.csb";
    }
}

std::string entryName(int entry)
{
    return getTableString(entry);
}

} // namespace

std::string LayerStoreCoins::itemBoughtKey(int n)
{
    // Product 7 gives "item_bought7". Changing the prefix would leave counts that are already
    // stored unread.
    return "item_bought" + std::to_string(n);
}

bool LayerStoreCoins::isItemBought(int n)
{
    // A missing key reads as 0, so a product that was never counted is not bought.
    return eng::KeyValueStore::shared().getInt(itemBoughtKey(n), 0) > 0;
}

void LayerStoreCoins::changeItemBought(int n, bool add)
{
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    const std::string key = itemBoughtKey(n);
    // Taking one off computes max(count, 1) - 1: 3 becomes 2, while 1, 0 and negative counts all
    // become 0. Raising to 1 before subtracting also keeps the lowest int from overflowing.
    const int count = store.getInt(key, 0);
    // A stored count is outside input: it never wraps past INT_MAX or drops below 0.
    store.setInt(key, add ? (count < INT_MAX ? count + 1 : count) : std::max(count, 1) - 1);
}

LayerStoreCoins* LayerStoreCoins::create()
{
    return eng::makeObject<LayerStoreCoins>();
}

bool LayerStoreCoins::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    PopupParts parts = openPopupLayout(this, storeLayout(GameConfig::ui_theme), 0, 35);
    root_ = parts.root;
    timeline_ = parts.timeline;
    eng::Node* panel = parts.panel;
    // Holds this as a plain pointer, so no button may call it after the popup is destroyed.
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };

    coinsPage_ = child<eng::Node>(panel, entryName(kCoinsPage));
    packagesPage_ = child<eng::Node>(panel, entryName(kPackagesPage));
    eng::Node* coinsTab = child<eng::Node>(panel, entryName(kCoinsTab));
    eng::Node* packagesTab = child<eng::Node>(panel, entryName(kPackagesTab));
    coinsMark_ = child<eng::Node>(coinsTab, entryName(kTabMark));
    packagesMark_ = child<eng::Node>(packagesTab, entryName(kTabMark));
    // Must follow the lookups above: showTab skips members that are still null, and those nodes
    // would keep the visibility the layout gave them.
    showTab(true);

    for (auto [tab, tag] : {std::pair{coinsTab, kTagCoinsTab}, std::pair{packagesTab, kTagPackagesTab}})
        if (eng::ui::Button* button = child<eng::ui::Button>(tab, entryName(kTabButton)))
        {
            // The tag goes on the button inside the tab node, because onButton reads it from the
            // sender of the touch.
            button->setTag(tag);
            button->setTouchCallback(handler);
        }
    setLangStringById(child<eng::ui::Text>(packagesTab, "Text"), 18);
    setLangStringById(child<eng::ui::Text>(coinsTab, "Text"), 14);

    for (int i = 0; i < kCoinPacks; ++i)
    {
        // Names and tags count from 1, the tables from 0: i = 0 is pack 1 with tag 1, "$1.99" and
        // 15000 coins.
        eng::Node* pack = child<eng::Node>(coinsPage_, entryName(kPackPrefix) + std::to_string(i + 1));
        if (eng::ui::Button* button = child<eng::ui::Button>(pack, entryName(kBuyButton)))
        {
            button->setTag(i + 1);
            button->setTouchCallback(handler);
            char price[32];
            // Two decimals hide the float's inexactness, so 1.99f prints as "$1.99". The longest
            // price, "$99.99", needs 7 bytes with its terminator.
            std::snprintf(price, sizeof price, "$%.2f", double(g_afStorePrice[size_t(i)]));
            if (eng::ui::Text* title = child<eng::ui::Text>(button, "Text"))
                title->setText(price);
        }
        if (eng::ui::Text* count =
                child<eng::ui::Text>(child<eng::Node>(pack, entryName(kCoinBox)), entryName(kCountLabel)))
            count->setText(LangText::formatThousands(coinsCount[size_t(i)]));
        if (eng::Node* badge = child<eng::Node>(pack, entryName(kHiddenBadge)))
            badge->setVisible(false);
    }

    eng::ui::ScrollPanel* scroll = child<eng::ui::ScrollPanel>(packagesPage_, entryName(kPackagesScroll));
    // Starts as all null, so without a scroll panel shiftRows has nothing to move.
    std::array<eng::Node*, kPackages> rows{};
    if (scroll)
    {
        scroll->setScrollBarWidth(0);
        for (int j = 0; j < kPackages; ++j)
        {
            rows[size_t(j)] = child<eng::Node>(scroll, entryName(kRowPrefix) + std::to_string(j));
            if (eng::ui::Button* button = child<eng::ui::Button>(rows[size_t(j)], entryName(kBuyButton)))
            {
                // Packages follow the six coin packs in product numbering: row 0 gets tag 7 and
                // row 4 gets tag 11.
                button->setTag(j + 7);
                button->setTouchCallback(handler);
            }
        }
    }

    close_ = child<eng::ui::Button>(panel, entryName(kCloseButton));
    if (close_)
    {
        close_->setTag(kTagClose);
        close_->setTouchCallback(handler);
    }

    welcomeBox_ = child<eng::Node>(packagesPage_, entryName(kWelcomeBox));
    eng::Node* welcomePanel =
        child<eng::Node>(child<eng::Node>(welcomeBox_, entryName(kPackagesScroll)), entryName(kWelcomePanel));
    setLangStringById(child<eng::ui::Text>(welcomePanel, entryName(kWelcomeTitle)), 416);
    if (eng::ui::Text* text = child<eng::ui::Text>(welcomePanel, entryName(kWelcomeText)))
        text->setText(LangText::getString("hit_sales.csv", 45));
    if (eng::ui::Button* button = child<eng::ui::Button>(welcomePanel, entryName(kBuyButton)))
    {
        button->setTag(kTagWelcome);
        button->setTouchCallback(handler);
        UiTheme::updateButton69Theme(button);
    }
    // Hidden by default. Only the two welcome branches below show it, and without them the rows
    // keep their places.
    if (welcomeBox_)
        welcomeBox_->setVisible(false);

    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    // Copies the row pointers, since the welcome sequence calls it after init has returned and a
    // reference to the local array would dangle. A positive time animates the move of 200 to the
    // right; 0 applies it at once.
    const auto shiftRows = [rows](float seconds)
    {
        for (eng::Node* row : rows)
            if (row)
            {
                if (seconds > 0)
                    row->runAction(eng::moveBy(seconds, {200, 0}));
                else
                    row->setPositionX(row->positionX() + 200);
            }
    };
    if (LayerWelcomePack::showWelcomePack)
    {
        // Came from the welcome offer: the packages tab, with the entry sliding in.
        LayerWelcomePack::showWelcomePack = false;
        showTab(false);
        if (welcomeBox_)
            welcomeBox_->setVisible(true);
        if (close_)
            close_->setEnabled(false);
        if (scroll)
        {
            scroll->scrollToPercentHorizontal(0, 5, false);
            scroll->setInnerPosition({750, 0});
        }
        if (welcomePanel)
        {
            welcomePanel->setPositionY(660);
            // The callback keeps its own counted reference, so the button still exists when the
            // last step enables it.
            eng::Ptr<eng::ui::Button> close = close_;
            // The steps run in order: wait 1 s, slide the entry for 0.5 s, move the rows for 0.4
            // s, then enable the close button, about 1.9 s in all. The second delay matches the
            // time given to shiftRows, so closing waits for the rows to settle.
            welcomePanel->runAction(eng::seq(eng::delay(1), eng::moveTo(0.5f, {105, 220}),
                                             eng::callFunc(
                                                 [scroll, shiftRows]
                                                 {
                                                     // The same inner size as in the stored branch below,
                                                     // so both ways of opening end with equal scroll room
                                                     // and row offsets.
                                                     if (scroll)
                                                         scroll->setInnerSize({1527, 403});
                                                     shiftRows(0.4f);
                                                 }),
                                             eng::delay(0.4f),
                                             eng::callFunc(
                                                 [close]
                                                 {
                                                     if (close)
                                                         close->setEnabled(true);
                                                 })));
        }
        // Later openings find this value and show the entry in place, without the slide.
        store.setInt("WelcomePack", 1);
    }
    else if (store.getInt("WelcomePack", 0) == 1)
    {
        if (welcomeBox_)
            welcomeBox_->setVisible(true);
        if (scroll)
            scroll->setInnerSize({1527, 403});
        // With 0 seconds no action is started, so the rows already stand in their shifted places
        // when the popup appears.
        shiftRows(0);
    }
    return true;
}

bool LayerStoreCoins::isCoinsTabShown() const
{
    // Read from the page itself rather than a separate flag, so it follows showTab. False when the
    // layout has no coins page.
    return coinsPage_ && coinsPage_->isVisible();
}

void LayerStoreCoins::showTab(bool coins)
{
    // Each page is paired with its tab's mark, and the packages pair gets the opposite value, so
    // one call switches both tabs.
    for (auto [node, shown] : {std::pair{coinsPage_, coins}, std::pair{packagesPage_, !coins},
                               std::pair{coinsMark_, coins}, std::pair{packagesMark_, !coins}})
        if (node)
            node->setVisible(shown);
}

void LayerStoreCoins::onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    // The feedback call comes first, so the button's press look is still handled while the popup
    // closes; only the action is dropped.
    if (!popupButtonFeedback(sender, event) || closing_)
        return;
    const int tag = sender->tag();
    if (tag == kTagClose)
    {
        // Set before the closing starts, so further taps during it do nothing.
        closing_ = true;
        closePopupLayout(this, timeline_.get(), true);
        return;
    }
    playSound("twostoryOnto_htt_zoo");
    // Tag 3, the third coin pack, sends 3 + kMessagePurchaseBase; the welcome pack has its own
    // fixed message. The popup stays open after a purchase message.
    if (tag == kTagWelcome)
        sendJavaMessage(99);
    else if (tag == kTagCoinsTab || tag == kTagPackagesTab)
        showTab(tag == kTagCoinsTab);
    else if (tag >= 1 && tag <= 11)
        sendJavaMessage(tag + kMessagePurchaseBase);
}
