#include "engine/ui/Lookup.h"

#include "engine/base/Log.h"
#include "engine/scene/KindOf.h"
#include "engine/scene/Stage.h"
#include "engine/ui/AutoLayout.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Text.h"

namespace eng::ui
{

namespace
{
constexpr Size kPlaceholderSize{64, 64};

const LayoutRoot* layoutOf(const Node* node)
{
    // Each ancestor's type is asked of the kept per-type answers: a type_info comparison that
    // fails compares the two type names, and the walk meets a handful of types over and over.
    for (const Node* n = node; n; n = n->parent())
        if (const LayoutRoot* root = kindOf<LayoutRoot>(n))
            return root;
    return nullptr;
}
} // namespace

namespace
{
/// The scroll panel parent is, or null: answered once per type, as every lookup asks it.
ScrollPanel* asScrollPanel(Node* parent)
{
    return const_cast<ScrollPanel*>(kindOf<ScrollPanel>(parent));
}
} // namespace

Node* lookupParent(Node* parent)
{
    if (ScrollPanel* scroll = asScrollPanel(parent))
        return scroll->inner();
    return parent;
}

Node* findChild(Node* parent, std::string_view name)
{
    if (!parent)
        return nullptr;
    if (ScrollPanel* scroll = asScrollPanel(parent))
        return name == ScrollPanel::kInnerName ? scroll->inner() : scroll->inner()->childByName(name);
    return parent->childByName(name);
}

namespace detail
{

void placeholderMade(Node* parent, Node* made, PlaceholderKind kind, std::string_view name)
{
    Node* into = lookupParent(parent);
    const LayoutRoot* layout = layoutOf(parent);
    if (layout && layout->isAuto())
        ENG_LOGD("layout '%s': placeholder %s '%.*s' under '%s'", layout->fileName().c_str(), made->typeName(),
                 int(name.size()), name.data(), parent->name().c_str());
    else if (layout)
    {
        // A layout file written before all of its nodes: expected in this build, like missing art.
        // Logged once per node, so the line is only made the first time; the key is made in one
        // kept buffer, as a screen makes its placeholders by the dozen.
        thread_local std::string key;
        key.assign("ui.placeholder:").append(layout->fileName()).append(":").append(parent->name());
        key.append("/").append(name);
        if (!loggedOnce(key))
            logLayoutPlaceholder(key, formatString("layout '%s' has no node '%s' under '%s'; a placeholder %s is used",
                                                   layout->fileName().c_str(), std::string(name).c_str(),
                                                   parent->name().c_str(), made->typeName()));
    }
    else
        logOnce("ui.placeholder:" + parent->name() + "/" + std::string(name), LogLevel::Warn,
                formatString("node '%s' has no child '%s'; a placeholder %s is used", parent->name().c_str(),
                             std::string(name).c_str(), made->typeName()));

    // Panels stand for full-screen layers; a button's title sits on its centre, as
    // Button::title() places it; anything else is the auto layout's to place and size
    // (engine/ui/AutoLayout.h), from the parent's origin until the next layout pass.
    uint8_t flags = Node::kLayoutPlaceholder;
    if (kind == PlaceholderKind::Panel)
    {
        made->setAnchor({0, 0});
        made->setContentSize(Stage::instance().visibleSize());
    }
    else if (name == Button::kTitleName && dynamic_cast<Button*>(parent))
    {
        made->setAnchor({0.5f, 0.5f});
        made->setPosition(parent->contentSize().width / 2, parent->contentSize().height / 2);
    }
    else
    {
        // Until the pass: a spot of its own on a grid and a box, so that what reads it at once
        // finds distinct places and a size.
        const size_t k = into->childCount();
        made->setAnchor({0.5f, 0.5f});
        made->setPosition(140.0f + 90.0f * float(k % 10), 100.0f + 90.0f * float((k / 10) % 6));
        flags |= Node::kLayoutAutoPosition;
        const bool sizedByText = kind == PlaceholderKind::SizedByText;
        const Size size = made->contentSize();
        if (!sizedByText && (size.width <= 0 || size.height <= 0))
        {
            made->setContentSize(kPlaceholderSize);
            flags |= Node::kLayoutAutoSize;
        }
    }
    made->setLayoutFlags(flags);
    into->setLayoutFlags(into->layoutFlags() | Node::kLayoutHoldsPlaceholders);
    AutoLayout::requestPass();
    made->setName(name);
    into->addChild(made);
}

void reportTypeMismatch(Node* parent, Node* found, std::string_view name)
{
    const std::string childName(name);
    logOnce("ui.mismatch:" + parent->name() + "/" + childName, LogLevel::Warn,
            formatString("node '%s': child '%s' is a %s, not the kind asked for", parent->name().c_str(),
                         childName.c_str(), found->typeName()));
}

} // namespace detail

} // namespace eng::ui
