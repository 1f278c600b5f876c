#include "src/minigames/LayerMagicPairQuit.h"

#include "src/core/GameConfig.h"
#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/minigames/LayerMagicPairBoard.h"
#include "src/minigames/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

namespace
{
// By UI theme 0..6. Themes 1..6 share their files with the runner's quit-level popup, so both
// find their widgets under the same names.
constexpr std::array<const char*, 7> kLayouts = {
    "lifeboat/poli_delegate.csb", "macro/plus_lose.csb",       "festival/moth_firewall.csb", "spirit/moth_grade.csb",
    "break/spli_by.csb",          "rough/spli_initialize.csb", "careless/each_someone.csb",
};
} // namespace

LayerMagicPairQuit* LayerMagicPairQuit::create()
{
    return eng::makeObject<LayerMagicPairQuit>();
}

const char* LayerMagicPairQuit::layoutForTheme(int theme)
{
    return theme >= 1 && theme < int(kLayouts.size()) ? kLayouts[size_t(theme)] : kLayouts[0];
}

bool LayerMagicPairQuit::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, layoutForTheme(GameConfig::ui_theme), kRootName);
    timeline_ = parts.timeline;
    constexpr std::array<const char*, 3> kNames = {"Close", "KeepPlaying", "Quit"};
    constexpr std::array<int, 3> kTags = {kTagContinue, kTagContinue, kTagQuit};
    for (size_t i = 0; i < kNames.size(); ++i)
    {
        eng::ui::Button* b = child<eng::ui::Button>(parts.root, kNames[i]);
        buttons_[i] = b;
        b->setTag(kTags[i]);
        b->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouch(w, e); });
    }
    UiTheme::updateButtonCloseTheme(buttons_[0]);
    UiTheme::updateButton85Theme(buttons_[1]);
    UiTheme::updateButton85Theme(buttons_[2]);
    LangText::setLangStringByIdWrapped(child<eng::ui::Text>(parts.root, "Title"), 512, 2);
    LangText::setLangStringById(child<eng::ui::Text>(parts.root, "Message"), 511);
    LangText::setLangStringById(child<eng::ui::Text>(buttons_[1], "Text"), 514);
    LangText::setLangStringById(child<eng::ui::Text>(buttons_[2], "Text"), 513);
    return true;
}

void LayerMagicPairQuit::onButtonTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    closing_ = true;
    if (widget->tag() != kTagQuit)
    {
        closeEventPopup(this, timeline_.get());
        return;
    }
    playSound("twostoryOnto_thi_tall");
    if (timeline_)
        timeline_->play(80, 100, false);
    if (eng::Node* host = parent())
        host->removeChildByName(getTableString(LayerMagicPairBoard::kNameEntry));
    runAction(eng::seq(eng::delay(1.0f / 3.0f),
                       eng::callFunc([this] { LayerMagicPairBoard::reopenEntryLayer(parent()); }), eng::removeSelf()));
}
