/*
 * Shows the confirmation popup of a bought VIP track and takes it down again. init() opens the
 * layout, fills in the texts, shows the title as a picture or a text by language, and wires the OK
 * button to onButtonTouched(). That handler runs the close once, guarded by closing_: it plays the
 * closing frames, then looks up the pass layer in the running scene, refreshes it and removes the
 * popup.
 */
#include "src/passes/LayerAdventurePassBuyComplete.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/passes/LayerAdventurePass.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <string>

namespace
{
// String-table entries of the popup.
constexpr int kLayout = 5875;
constexpr int kOkButton = 5876;
constexpr int kText1 = 5877;
constexpr int kText2 = 5878;
constexpr int kTitlePicture = 5879;
} // namespace

LayerAdventurePassBuyComplete* LayerAdventurePassBuyComplete::create()
{
    return eng::makeObject<LayerAdventurePassBuyComplete>();
}

bool LayerAdventurePassBuyComplete::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    setName(typeName());
    PopupParts parts = openPopupLayout(this, getTableString(kLayout), 0, 20);
    timeline_ = parts.timeline;
    const bool first = LangText::getLanguageIndex() == 0;
    if (eng::ui::Text* title = child<eng::ui::Text>(parts.root, getTableString(kText1)))
    {
        LangText::setLangString(title, LangText::getString(LayerAdventurePass::kTextFile, 47));
        title->setVisible(!first);
    }
    if (eng::Node* picture = child<eng::Node>(parts.root, getTableString(kTitlePicture)))
        picture->setVisible(first);
    std::string text = LangText::getString(LayerAdventurePass::kTextFile, 45);
    LangText::setLangStringWrapped(child<eng::ui::Text>(parts.root, getTableString(kText2)), text, 2);
    if (auto* ok = child<eng::ui::Button>(parts.root, getTableString(kOkButton)))
    {
        // onButtonTouched() acts on tag 0 only, so this tag is what lets the button close the
        // popup.
        ok->setTag(0);
        ok->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouched(w, e); });
        UiTheme::updateButton85Theme(ok);
        LangText::setLangStringById(ok->title(), 3);
    }
    return true;
}

void LayerAdventurePassBuyComplete::onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // The feedback call comes first, so it sees touch events even while the popup is closing;
    // closing_ then stops a second tap from starting the close sequence again.
    if (!popupButtonFeedback(widget, event) || closing_ || widget->tag() != 0)
        return;
    closing_ = true;
    widget->setEnabled(false);
    playSound("twostoryOnto_thi_tall");
    timeline_->play(180, 200, false);
    // The wait leaves room for the closing frames: 20 frames at 60 a second take a third of a
    // second.
    runAction(eng::seq(eng::delay(1.0f / 3.0f),
                       eng::callFunc(
                           []
                           {
                               // The layer is looked up only now, by name, since it may have left
                               // during the wait; without a scene, or with a node of another type,
                               // the refresh is skipped.
                               eng::Node* scene = eng::Stage::instance().runningScene();
                               const std::string name = getTableString(LayerAdventurePass::kNodeNameEntry);
                               if (auto* pass =
                                       scene ? dynamic_cast<LayerAdventurePass*>(scene->childByName(name)) : nullptr)
                                   pass->refreshView();
                           }),
                       eng::removeSelf()));
}
