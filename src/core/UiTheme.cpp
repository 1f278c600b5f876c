/*
 * Dresses buttons, pictures and texts in the look of the current theme, which is read from
 * GameConfig::ui_theme on each call. The update methods do nothing on a null node, and apart from
 * the board text they first ask skinned(), which lets only theme 3 through. Button skins go to
 * named picture children where a layout has them, otherwise to the button's own textures. The
 * scale method at the end enlarges a button and keeps its pictures in step through a callback
 * scheduled on that button.
 */
#include "src/core/UiTheme.h"

#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "src/core/GameConfig.h"
#include "src/core/StringTable.h"

#include <array>
#include <string>

int UiTheme::screenSize = 1080;

const char* UiTheme::layoutForTheme(const ByTheme& byTheme)
{
    return layoutForTheme(byTheme, GameConfig::ui_theme);
}

namespace
{

// String-table entries of a button's skin pictures.
constexpr int kSkinPicture = 1066;
constexpr int kDisabledPicture = 1232;
constexpr int kSkinDetail1 = 2696;
constexpr int kSkinDetail2 = 2697;

constexpr const char* kFolder = "device/buttons/";

std::string texture(const char* name)
{
    return std::string(kFolder) + name + ".png";
}

// The skins below are those of theme 3, the theme start-up sets; theme 0 keeps the layout's look.
bool skinned()
{
    // Theme 0 is refused silently, while other themes without skins are logged. The log key
    // contains the number, so each such theme is reported once instead of on every call.
    const int theme = GameConfig::ui_theme;
    if (theme == 3)
        return true;
    if (theme != 0)
        eng::logOnce("UiTheme: theme " + std::to_string(theme), eng::LogLevel::Warn,
                     "UiTheme: theme " + std::to_string(theme) + " has no skins; the layout's look stays");
    return false;
}

eng::ui::Image* picture(eng::Node* parent, int entry)
{
    return eng::ui::findAs<eng::ui::Image>(parent, getTableString(entry));
}

void setPicture(eng::Node* node, const std::string& frame)
{
    // Takes either kind of picture node; a node of another type, or null, is left unchanged.
    if (auto* image = dynamic_cast<eng::ui::Image*>(node))
        image->loadTexture(frame);
    else if (auto* sprite = dynamic_cast<eng::Sprite*>(node))
        sprite->setFrame(frame);
}

void setTextColor(eng::Node* node, eng::Color3B color)
{
    if (auto* text = dynamic_cast<eng::ui::Text*>(node))
        text->setTextColor(color);
    else if (auto* label = dynamic_cast<eng::Label*>(node))
        label->setTextColor({color.r, color.g, color.b, 255});
}

// The skin picture child when there is one, else the button's own textures.
void skinButton(eng::ui::Button* button, const std::string& normal, const std::string& disabled)
{
    // With a picture child the disabled texture is not used here; callers whose layout has a
    // separate disabled picture set that child themselves.
    if (eng::ui::Image* skin = picture(button, kSkinPicture))
        skin->loadTexture(normal);
    else
        button->loadTextures(normal, normal, disabled);
}

} // namespace

void UiTheme::updateButton85Theme(eng::ui::Button* button)
{
    if (!button || !skinned())
        return;
    skinButton(button, texture("ghos_equivalence"), texture("ghos_fair"));
    const std::array<std::pair<int, const char*>, 3> details = {
        {{kDisabledPicture, "ghos_fair"}, {kSkinDetail1, "ghos_hand"}, {kSkinDetail2, "ghos_ole"}}};
    for (const auto& [entry, name] : details)
        if (eng::ui::Image* image = picture(button, entry))
            image->loadTexture(texture(name));
}

void UiTheme::updateButton69Theme(eng::ui::Button* button)
{
    if (!button || !skinned())
        return;
    skinButton(button, texture("ghos_marry"), texture("ghos_process"));
    if (eng::ui::Image* image = picture(button, kDisabledPicture))
        image->loadTexture(texture("ghos_process"));
}

void UiTheme::updateButtonCloseTheme(eng::ui::Button* button)
{
    if (!button || !skinned())
        return;
    const std::string close = texture("ghos_disturb");
    if (eng::ui::Image* skin = picture(button, kSkinPicture))
    {
        skin->loadTexture(close);
        return;
    }
    // The scaling comes before the textures because it takes the button's present size as its base
    // and turns off adapting to the picture. In the other order the new picture could change that
    // base.
    applyButtonVisualAndHitScale(button, 1.3f);
    button->loadTextures(close, close, close);
}

void UiTheme::updateButton41Theme(eng::ui::Button* button)
{
    if (!button || !skinned())
        return;
    const std::string frame = texture("ghos_secondhand");
    skinButton(button, frame, frame);
}

void UiTheme::updateButtonAltTheme(eng::ui::Button* button)
{
    if (!button || !skinned())
        return;
    const std::string frame = texture("ghos_riddle");
    button->loadTextures(frame, frame, frame);
}

void UiTheme::updateBottomImageTheme(eng::Node* image)
{
    if (image && skinned())
        setPicture(image, texture("ghos_containment"));
}

void UiTheme::updatePanelImageTheme(eng::Node* image)
{
    if (image && skinned())
        setPicture(image, texture("ghos_australia"));
}

void UiTheme::updateTitleImageTheme(eng::Node* image)
{
    if (image && skinned())
        setPicture(image, texture("ghos_local"));
}

void UiTheme::updateWhiteTextTheme(eng::Node* label)
{
    if (label && skinned())
        setTextColor(label, {255, 255, 255});
}

void UiTheme::updateTitleTextTheme(eng::Node* label)
{
    if (label && skinned())
        setTextColor(label, {255, 255, 255});
}

void UiTheme::updateCountTextTheme(eng::Node* label)
{
    if (label && skinned())
        setTextColor(label, {181, 93, 8});
}

void UiTheme::updateBoardTextTheme(eng::Node* label)
{
    // Board texts have a colour for every theme.
    static constexpr std::array<eng::Color3B, 7> kColors = {{
        {0, 0, 0}, // theme 0 keeps the layout's colour
        {161, 60, 76},
        {161, 60, 76},
        {56, 85, 119},
        {181, 91, 48},
        {201, 120, 54},
        {199, 120, 54},
    }};
    // Tests the theme itself instead of skinned(), so themes 1 to 6 are all coloured. Theme 0 and
    // numbers outside the table leave the label alone.
    const int theme = GameConfig::ui_theme;
    if (!label || theme <= 0 || theme >= int(kColors.size()))
        return;
    setTextColor(label, kColors[size_t(theme)]);
}

void UiTheme::applyButtonVisualAndHitScale(eng::ui::Button* button, float scale)
{
    if (!button || scale <= 0)
        return;
    // The base is the size at the time of the call, so scaling builds up: a width of 100 at 1.3
    // becomes 130, and a second call would make it 169. Call it once per button.
    const eng::Size preferred = button->contentSize();
    button->setAdaptsToPicture(false);
    button->setContentSize({preferred.width * scale, preferred.height * scale});
    // The pictures follow the press zoom every frame, since the button does not zoom itself.
    const auto keepVisual = [button, preferred, scale](float)
    {
        // With scale 1.3 and zoomScale 0.1, k is 1.3 at rest and 1.43 while held. A button 100
        // wide then shows a picture of 130 or 143, while its content size stays 130.
        const float k = scale * (button->isHeldDown() ? button->zoomScale() + 1.0f : 1.0f);
        const eng::Size size = button->contentSize();
        const eng::Vec2 centre{size.width / 2, size.height / 2};
        for (eng::Sprite* renderer : {button->normalRenderer(), button->pressedRenderer(), button->disabledRenderer()})
        {
            if (!renderer)
                continue;
            renderer->setContentSize({preferred.width * k, preferred.height * k});
            renderer->setAnchor({0.5f, 0.5f});
            renderer->setPosition(centre);
        }
        // Looked up on each run, so a title added later is centred and scaled too; its own scale
        // is overwritten.
        if (eng::ui::Text* title = button->findTitle())
        {
            title->setAnchor({0.5f, 0.5f});
            title->setPosition(centre);
            title->setScale(k);
        }
    };
    button->schedule(keepVisual, 0, kVisualScaleKey);
    // Run once by hand, so the new size shows at once and does not wait for the first scheduled
    // call.
    keepVisual(0);
}
