#pragma once
// Typed child lookups for layouts. findAs<T> is a plain lookup; child<T> is the lookup for a child
// the code needs: when it is missing, a placeholder of type T is made and added under that name
// (inside a layout without a file this is how the layout gets built; anywhere else it is logged
// as a missing node). A second lookup of the name returns the same node. Both look at direct
// children only; for a scroll panel they look at its items (the inner container's children).
//
// Placeholders: a Panel is a full-screen swallowing panel at the origin (what a popup's blocker
// is); ask for a Widget or a Node where the layout's panel must let touches through. A button's
// "Text" sits on the button's centre. Anything else is placed and sized by the auto layout
// (engine/ui/AutoLayout.h) until the code gives it a position or a size of its own.

#include "engine/scene/Node.h"

#include <string_view>
#include <type_traits>

namespace eng::ui
{

class BitmapText;
class Panel;
class Text;

/// The node whose children a lookup on parent sees: the inner container for a scroll panel.
Node* lookupParent(Node* parent);
/// A direct child by name (items for a scroll panel), or null.
Node* findChild(Node* parent, std::string_view name);

namespace detail
{
/// What a placeholder of the asked type is, known where it is made (so no cast asks it again).
enum class PlaceholderKind
{
    Other,
    Panel,
    SizedByText,
};
template <class T> constexpr PlaceholderKind placeholderKind()
{
    if constexpr (std::is_base_of_v<Panel, T>)
        return PlaceholderKind::Panel;
    else if constexpr (std::is_base_of_v<Text, T> || std::is_base_of_v<BitmapText, T>)
        return PlaceholderKind::SizedByText;
    else
        return PlaceholderKind::Other;
}
/// Logs that a child of the asked type is missing and decides where a placeholder goes.
void placeholderMade(Node* parent, Node* made, PlaceholderKind kind, std::string_view name);
void reportTypeMismatch(Node* parent, Node* found, std::string_view name);
} // namespace detail

template <class T> T* findAs(Node* parent, std::string_view name)
{
    return dynamic_cast<T*>(findChild(parent, name));
}

/// The child named name of type T, made as a placeholder when it is missing. Null only when
/// parent is null or the child exists with another type (logged).
template <class T> T* child(Node* parent, std::string_view name)
{
    if (!parent)
        return nullptr;
    if (Node* found = findChild(parent, name))
    {
        if (T* typed = dynamic_cast<T*>(found))
            return typed;
        detail::reportTypeMismatch(parent, found, name);
        return nullptr;
    }
    T* made = T::create();
    if (made)
        detail::placeholderMade(parent, made, detail::placeholderKind<T>(), name);
    return made;
}

} // namespace eng::ui
