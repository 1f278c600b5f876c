#pragma once
// What the snowman rider's popups share: their string-table entries, the title shown as a picture
// for language 0 and as text otherwise, and the haul's items laid into their places.

#include <string_view>

namespace eng
{
class Node;
}

namespace snowman_popups
{

constexpr int kHelpLayout = 7185;
constexpr int kShopLayout = 7186;
constexpr int kCompleteLayout = 7187;
constexpr int kHaulPlace = 7188;
constexpr int kHelpText = 7189;
constexpr int kTitleText = 7190;
constexpr int kText = 7191;
constexpr int kButton = 7192;
constexpr int kClose = 7193;
constexpr int kTitlePicture = 7194;

/// The title picture for language 0, else the title text with language text `textId`.
void showTitle(eng::Node* panel, int textId);
/// Each reward pair of the ride whose kind is a known item as its icon at `scale` in its place
/// (string-table entry 7188 and 1..5) of panel; pairs with no item are left empty. The icons shown.
int showHaul(eng::Node* panel, float scale);

} // namespace snowman_popups
