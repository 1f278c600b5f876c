#pragma once
// The one-line tips banner of the merge board, which other screens use for short messages too.
// For now it keeps the last text and posts "show_tips"; the banner shows it.

#include <string>

class ItemMergeTips
{
public:
    static constexpr const char* kShowNotification = "show_tips";

    /// The last tip text.
    static inline std::string contentString;

    /// Stores the text and posts "show_tips".
    static void showCall(std::string text);
};
