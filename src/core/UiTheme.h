#pragma once
// The UI skin: textures and colours of the theme in use, and the design width screens centre on.

#include "engine/base/Math.h"

#include <array>

namespace eng
{
class Node;
namespace ui
{
class Button;
}
} // namespace eng

class UiTheme
{
public:
    /// Layouts are made this wide; screens move their root right by (screenSize - kLayoutWidth) / 2.
    static constexpr int kLayoutWidth = 1280;
    /// The design width in points, set once at start-up.
    static int screenSize;

    /// How far a 1280-wide layout moves right to sit centred on the design width.
    static int layoutOffsetX() { return (screenSize - kLayoutWidth) / 2; }

    /// Files by UI theme: [0] is the default, taken by theme 0 and any theme outside 1 to 6;
    /// [t] is theme t's own, a null or empty entry meaning the default.
    using ByTheme = std::array<const char*, 7>;
    /// The file of `theme` in byTheme.
    static constexpr const char* layoutForTheme(const ByTheme& byTheme, int theme)
    {
        const char* own = theme >= 1 && theme <= 6 ? byTheme[size_t(theme)] : nullptr;
        return own != nullptr && own[0] != '\0' ? own : byTheme[0];
    }
    /// The file of the UI theme in use (GameConfig::ui_theme) in byTheme.
    static const char* layoutForTheme(const ByTheme& byTheme);

    // Skins of the theme in use (GameConfig::ui_theme). Each does nothing for a missing widget;
    // theme 0 keeps the layout's own look. Textures are sprite frames of the loaded sheets.
    static void updateButton85Theme(eng::ui::Button* button);
    static void updateButton69Theme(eng::ui::Button* button);
    static void updateButtonCloseTheme(eng::ui::Button* button);
    static void updateButton41Theme(eng::ui::Button* button);
    static void updateButtonAltTheme(eng::ui::Button* button);
    /// Pictures: a ui::Image or a Sprite.
    static void updateBottomImageTheme(eng::Node* image);
    static void updatePanelImageTheme(eng::Node* image);
    static void updateTitleImageTheme(eng::Node* image);
    /// Text colours: a ui::Text or a Label.
    static void updateWhiteTextTheme(eng::Node* label);
    static void updateTitleTextTheme(eng::Node* label);
    static void updateCountTextTheme(eng::Node* label);
    static void updateBoardTextTheme(eng::Node* label);

    /// Enlarges a button's touch area `scale` times while its pictures and title keep their size
    /// times `scale` (and the press zoom while held), centred; nothing for no button or scale <= 0.
    static void applyButtonVisualAndHitScale(eng::ui::Button* button, float scale);
    /// The key of the per-frame callback that applyButtonVisualAndHitScale installs.
    static constexpr const char* kVisualScaleKey = "ui_theme_visual_scale";
};
