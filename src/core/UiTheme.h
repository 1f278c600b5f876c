#pragma once
// The UI skin: textures and colours of the theme in use, and the design width screens centre on.

class UiTheme
{
public:
    /// Layouts are made this wide; screens move their root right by (screenSize - kLayoutWidth) / 2.
    static constexpr int kLayoutWidth = 1280;
    /// The design width in points, set once at start-up.
    static int screenSize;
};
