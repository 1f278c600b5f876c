#include "src/core/NodeEventIcon.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "src/core/MapScene.h"
#include "src/core/GameConfig.h"
#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/StringTable.h"

#include "engine/scene/Stage.h"

#include <algorithm>
#include <string>

namespace
{
/// The largest side of a plain icon's tap box: within one cell of the icon grid.
constexpr float kTapBoxSide = 110;
} // namespace

bool NodeEventIcon::init()
{
    if (!Node::init())
        return false;
    setName(typeName());
    button_ = eng::ui::Button::create();
    button_->setName("Button");
    // The button stands centred on the icon's place. Until it gets a picture (theme 0 gives none;
    // some icons draw their plate in their own layout) it would have no box and no finger could
    // hit it, so it takes a square within one cell of the icon grid; a picture it loads later
    // sizes it.
    button_->setAnchor({0.5f, 0.5f});
    button_->setContentSize({kTapBoxSide, kTapBoxSide});
    button_->setAdaptsToPicture(true);
    addChild(button_);
    label_ = eng::ui::Text::create();
    label_->setName("Text");
    label_->setPosition(0, -40);
    addChild(label_);
    startTicking();
    return true;
}

bool NodeEventIcon::initOnLayout(int layoutEntry, std::string_view rootName)
{
    if (!Node::init())
        return false;
    setName(typeName());
    layout_ = eng::ui::LayoutLoader::load(getTableString(layoutEntry));
    layout_->setName(rootName);
    addChild(layout_);
    timeline_ = layout_->runTimeline();
    button_ = eng::ui::child<eng::ui::Button>(layout_, getTableString(kButtonEntry));
    if (button_)
        button_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onTap(w, e); });
    schedule([this](float) { updateView(); }, 1.0f, "icon_tick");
    return button_ != nullptr;
}

void NodeEventIcon::startTicking()
{
    button_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onTap(w, e); });
    schedule([this](float) { updateView(); }, 1.0f, "icon_tick");
    updateView();
}

void NodeEventIcon::bindCountdown(eng::ui::Image* plate, eng::ui::Text* text)
{
    label_ = text;
    const char* image = countdownImage(GameConfig::ui_theme);
    if (image[0] == '\0')
        return;
    if (plate)
        plate->loadTexture(image);
    if (label_)
        label_->setTextColor({255, 255, 255});
}

eng::Node* NodeEventIcon::mapScaledNode() const
{
    return label_;
}

std::string NodeEventIcon::countdownText(int secondsLeft) const
{
    return formatTime(secondsLeft);
}

void NodeEventIcon::updateView()
{
    const int left = secondsLeft_();
    setVisible(left >= 0);
    if (layout_)
        layout_->setVisible(left >= 0);
    if (label_)
        LangText::setLangString(label_, countdownText(std::max(left, 0)));
}

void NodeEventIcon::onTap(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (widget == nullptr || event != eng::ui::TouchEvent::Ended)
        return;
    if (const char* sound = tapSound())
        playSound(sound);
    openEvent();
}

void NodeEventIcon::openEvent()
{
    if (startPopup_ >= 0)
        MapScene::showStartPopup(startPopup_);
}

void NodeEventIcon::applyCountdownTheme()
{
    const int theme = GameConfig::ui_theme;
    if (theme < 1 || theme > 6)
        return;
    button_->loadTextureNormal(countdownImage(theme));
    // The plate is wider than the icon grid's cell (icons stand 120 apart): a tap box as big as
    // the plate would take the taps of the icon beside it, so it keeps to the cell, centred.
    const eng::Size size = button_->contentSize();
    const float w = std::min(size.width, kTapBoxSide);
    const float h = std::min(size.height, kTapBoxSide);
    button_->setHitArea({{(size.width - w) / 2, (size.height - h) / 2}, {w, h}});
    label_->setTextColor({255, 255, 255});
}

const char* NodeEventIcon::countdownImage(int theme)
{
    static constexpr const char* kImages[7] = {
        "",
        "device/efficient/hist_adverb.png",
        "device/bloom/ghos_interacts.png",
        "device/buttons/ghos_containment.png",
        "device/dirty/poly_equivalent.png",
        "device/thing/poly_hash.png",
        "device/tall/poly_runtime.png",
    };
    return theme >= 1 && theme <= 6 ? kImages[theme] : "";
}

void NodeEventIcon::openOnMainScene(int nameEntry, eng::Node* (*make)())
{
    eng::Node* scene = MapScene::instance;
    if (!scene)
        scene = eng::Stage::instance().runningScene();
    const std::string name = getTableString(nameEntry);
    if (!scene || scene->childByName(name))
        return;
    if (eng::Node* screen = make())
        scene->addChild(screen, 0, name);
}

eng::ui::LayoutRoot* NodeEventIcon::addThemedLayout(int layoutEntry, std::string_view rootName, eng::Node*& badge,
                                                    eng::ui::Text*& badgeText)
{
    using eng::ui::child;
    eng::ui::LayoutRoot* layout = eng::ui::LayoutLoader::load(getTableString(layoutEntry));
    layout->setName(rootName);
    addChild(layout, -1);
    if (const char* image = countdownImage(GameConfig::ui_theme); image[0] != '\0')
    {
        if (auto* plate = child<eng::ui::Image>(layout, getTableString(128)))
            plate->loadTexture(image);
        if (label_)
            label_->setColor({255, 255, 255});
    }
    badge = child<eng::Node>(layout, getTableString(121));
    badgeText = child<eng::ui::Text>(badge, "Text");
    return layout;
}
