/*
 * Sets up a shop of three packs and turns taps into product codes. build stores the form's code
 * base and gives all four buttons one handler, told apart by tag: 1..3 buy, 0 closes. A buy tap
 * only sends its code and leaves the shop open; nothing is paid here.
 */
#include "src/boardgames/AsiaJourneyShop.h"

#include "src/core/GameEffects.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/UiTheme.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{
std::string journeyText(int id)
{
    return LangText::getString("hit_asia_journey.csv", id);
}
} // namespace

bool AsiaJourneyShop::build(const Form& form)
{
    codeBase_ = form.codeBase;
    const PopupParts parts =
        openPopupLayout(this, getTableString(form.layoutEntry), 0, 20, 170, "twostoryOnto_pla_unknown");
    parts.root->setName(form.rootName);
    timeline_ = parts.timeline;
    eng::Node* panel = tableChild<eng::Node>(parts.root, 41);
    eng::Node* inner = tableChild<eng::Node>(panel, 1943);
    const bool english = LangText::getLanguageIndex() == 0;
    tableChild<eng::Node>(panel, 90)->setVisible(english);
    auto* title = tableChild<eng::ui::Text>(panel, 89);
    title->setVisible(!english);
    LangText::setLangString(title, journeyText(0));
    std::string description = journeyText(form.descriptionText);
    LangText::setLangStringWrapped(tableChild<eng::ui::Text>(panel, 2813), description, 2);
    LangText::setLangString(tableChild<eng::ui::Text>(panel, 2868), journeyText(6));
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onShopTouch(w, e); };
    // Tags start at 1 because 0 is the close button, while the cards' names count from 0: tag 1
    // sits on the card with suffix 0, tag 3 on the one with suffix 2. The tag is also the index in
    // buttons_.
    for (int t = 1; t <= 3; ++t)
    {
        eng::Node* card = eng::ui::child<eng::Node>(inner, getTableString(382) + std::to_string(t - 1));
        eng::ui::Button* buy = tableChild<eng::ui::Button>(card, 72);
        buy->setTag(t);
        buy->setTouchCallback(handler);
        UiTheme::updateButton69Theme(buy);
        LangText::setLangString(tableChild<eng::ui::Text>(tableChild<eng::Node>(card, 64), 66), journeyText(45));
        buttons_[size_t(t)] = buy;
    }
    buttons_[0] = tableChild<eng::ui::Button>(panel, 50);
    buttons_[0]->setTag(0);
    buttons_[0]->setTouchCallback(handler);
    UiTheme::updateButtonCloseTheme(buttons_[0]);
    return true;
}

void AsiaJourneyShop::onShopTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    // Once closing has begun no tap gets through, so no purchase can be sent from a shop that is
    // on its way out.
    if (!popupButtonFeedback(sender, event) || closing_)
        return;
    const int tag = sender->tag();
    if (tag >= 1 && tag <= 3)
    {
        playSound("twostoryOnto_htt_zoo");
        // The tag is the offset from the base: with a base of 89, tag 2 sends 91. closing_ stays
        // false, so the player can buy again without reopening the shop.
        sendJavaMessage(codeBase_ + tag);
        return;
    }
    if (tag != 0)
        return;
    closing_ = true;
    timeline_->play(80, 100, false);
    // The wait gives the closing frames a third of a second before the node is removed.
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::removeSelf()));
    playSound("twostoryOnto_thi_tall");
}
