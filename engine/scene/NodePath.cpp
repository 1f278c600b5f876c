/*
 * Turns a slash-separated path into a node and a node back into such a path, prints a subtree as
 * indented text, and tells where a node stands by climbing parent links. The functions keep no
 * state between calls and return plain pointers without taking ownership.
 */
#include "engine/scene/NodePath.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeAttachment.h"

#include <charconv>
#include <vector>

namespace eng
{

Node* findByPath(Node* root, std::string_view path)
{
    Node* node = root;
    while (node && !path.empty())
    {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty elements are skipped, so "/a//b/" finds the same node as "a/b".
        if (part.empty())
            continue;
        if (part.size() > 1 && part[0] == '#')
        {
            int tag = 0;
            const auto [end, ec] = std::from_chars(part.data() + 1, part.data() + part.size(), tag);
            // Everything after '#' must parse as an int: "#12" looks up tag 12, while "#12x" gives
            // null and ends the search without trying it as a name.
            node = (ec == std::errc() && end == part.data() + part.size()) ? node->childByTag(tag) : nullptr;
        }
        else
        {
            node = node->childByName(part);
        }
    }
    return node;
}

std::string pathOf(const Node* root, const Node* node)
{
    std::vector<const Node*> chain;
    for (const Node* n = node; n && n != root; n = n->parent())
        chain.push_back(n);
    // The climb also ends at the top of the tree, so the last node collected must hang directly
    // from root, or root is no ancestor.
    if (!node || (chain.empty() ? node != root : chain.back()->parent() != root))
        return {};
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    {
        if (!out.empty())
            out += '/';
        out += (*it)->name();
    }
    return out;
}

namespace
{

void dumpNode(const Node* n, int depth, std::string& out)
{
    out.append(size_t(depth) * 2, ' ');
    out += n->typeName();
    out += " \"";
    out += n->name();
    out += '"';
    if (n->tag() != Node::kNoTag)
        out += formatString(" #%d", n->tag());
    out += formatString(" (%.1f,%.1f)", n->position().x, n->position().y);
    if (!n->isVisible())
        out += " hidden";
    const std::string extra = n->describe();
    if (!extra.empty())
    {
        out += ' ';
        out += extra;
    }
    for (const auto& attachment : n->attachments())
    {
        const std::string facts = attachment->describe();
        if (!facts.empty())
        {
            out += ' ';
            out += facts;
        }
    }
    out += '\n';
    for (const auto& child : n->children())
        dumpNode(child.get(), depth + 1, out);
}

} // namespace

std::string dumpTree(const Node* root)
{
    std::string out;
    if (root)
        dumpNode(root, 0, out);
    return out;
}

bool isWithin(const Node* node, const Node* ancestor)
{
    for (const Node* n = node; n; n = n->parent())
        if (n == ancestor)
            return true;
    return false;
}

// The node must not be null, as it is dereferenced at once; the same holds for layerOf.
const Node* topOf(const Node* node)
{
    while (node->parent())
        node = node->parent();
    return node;
}

const Node* layerOf(const Node* node)
{
    // From a button in scene > layer > panel > button this climbs to panel, then layer, and stops
    // because the scene has no parent.
    while (node->parent() != nullptr && node->parent()->parent() != nullptr)
        node = node->parent();
    return node;
}

} // namespace eng
