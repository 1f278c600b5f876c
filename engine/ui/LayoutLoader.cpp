#include "engine/ui/LayoutLoader.h"

#include "engine/base/Log.h"
#include "engine/base/TextHash.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Resources.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RingProgress.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Text.h"

#include <cJSON.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <unordered_map>

namespace eng::ui
{

namespace
{

constexpr double kMaxCoordinate = 1e7;
constexpr int kMaxFrame = 1000000;
constexpr Size kAutoRootSize{1280, 720};

struct JsonDeleter
{
    void operator()(cJSON* json) const { cJSON_Delete(json); }
};
using JsonDoc = std::unique_ptr<cJSON, JsonDeleter>;

struct Parsed
{
    JsonDoc doc; // null: no usable file, an auto layout
    std::shared_ptr<const TimelineData> timeline;
};

// A screen loads some layouts many times (a crop's timeline per crop): found by a hash of the name.
using ParsedFiles = std::unordered_map<std::string, std::shared_ptr<const Parsed>, TextHash, std::equal_to<>>;

ParsedFiles& cache()
{
    static ParsedFiles parsed;
    return parsed;
}

int g_nesting = 0;

// Every field name a layout object is read for. A node asks for some twenty of them, most of
// which it lacks: its members are sorted into slots by name once, and each ask is one look.
constexpr const char* kFieldNames[] = {
    "name",
    "type",
    "size",
    "frame",
    "normal",
    "pressed",
    "disabled",
    "zoom",
    "font",
    "fontSize",
    "textColor",
    "text",
    "effect",
    "direction",
    "percent",
    "midpoint",
    "innerSize",
    "innerPosition",
    "scrollBar",
    "backgroundOpacity",
    "backgroundColor",
    "file",
    "duration",
    "tag",
    "z",
    "ComExtensionData",
    "anchor",
    "position",
    "scale",
    "rotation",
    "visible",
    "opacity",
    "color",
    "touchEnabled",
    "enabled",
    "swallow",
    "children",
    "animations",
    "tracks",
    "from",
    "to",
    "node",
    "property",
    "keys",
    "kind",
};
constexpr size_t kFieldCount = std::size(kFieldNames);

constexpr bool sameName(const char* a, const char* b)
{
    while (*a && *a == *b)
        ++a, ++b;
    return *a == *b;
}

/// A field name the code asks for, with its slot found when the code is compiled (a name that is
/// not in kFieldNames does not compile).
struct FieldKey
{
    consteval FieldKey(const char* name) : text(name), slot(0)
    {
        while (slot < kFieldCount && !sameName(kFieldNames[slot], name))
            ++slot;
        if (slot == kFieldCount)
            throw "a layout field name missing from kFieldNames";
    }
    const char* text;
    size_t slot;
};

constexpr size_t kNameTableSize = 128; // a power of two over twice the names
constexpr uint8_t kNoField = 0xFF;

constexpr size_t nameHash(const char* name)
{
    size_t h = 2166136261u;
    for (; *name; ++name)
        h = (h ^ uint8_t(*name)) * 16777619u;
    return h;
}

/// Slot by name hash, open addressing with linear probing.
constexpr std::array<uint8_t, kNameTableSize> kNameTable = []
{
    std::array<uint8_t, kNameTableSize> table{};
    table.fill(kNoField);
    for (size_t i = 0; i < kFieldCount; ++i)
    {
        size_t at = nameHash(kFieldNames[i]) & (kNameTableSize - 1);
        while (table[at] != kNoField)
            at = (at + 1) & (kNameTableSize - 1);
        table[at] = uint8_t(i);
    }
    return table;
}();

/// The slot of a member's name, or kFieldCount for a name no reader asks for.
size_t fieldSlot(const char* name)
{
    for (size_t at = nameHash(name) & (kNameTableSize - 1);; at = (at + 1) & (kNameTableSize - 1))
    {
        const uint8_t slot = kNameTable[at];
        if (slot == kNoField)
            return kFieldCount;
        if (std::strcmp(kFieldNames[slot], name) == 0)
            return slot;
    }
}

/// Reads the fields of one JSON object, logging bad values with the file and node name.
class Fields
{
public:
    Fields(const cJSON* obj, const std::string& file) : file_(file)
    {
        fields_.fill(nullptr);
        if (obj)
            for (const cJSON* c = obj->child; c; c = c->next)
                if (c->string)
                    if (const size_t slot = fieldSlot(c->string); slot < kFieldCount && !fields_[slot])
                        fields_[slot] = c; // the first member of a name, as cJSON finds it
        if (const cJSON* n = item("name"); cJSON_IsString(n))
            name_ = n->valuestring;
    }

    /// The object's member named key (the first, as cJSON finds it).
    const cJSON* item(FieldKey key) const { return fields_[key.slot]; }
    bool has(FieldKey key) const { return item(key) != nullptr; }

    bool number(FieldKey key, double& out) const
    {
        const cJSON* v = item(key);
        if (!v)
            return false;
        if (!cJSON_IsNumber(v) || !std::isfinite(v->valuedouble))
            return bad(key.text);
        out = std::clamp(v->valuedouble, -kMaxCoordinate, kMaxCoordinate);
        return true;
    }
    bool integer(FieldKey key, int lo, int hi, int& out) const
    {
        const cJSON* v = item(key);
        if (!v)
            return false;
        if (!cJSON_IsNumber(v) || !std::isfinite(v->valuedouble))
            return bad(key.text);
        out = int(std::clamp(std::trunc(v->valuedouble), double(lo), double(hi)));
        return true;
    }
    bool boolean(FieldKey key, bool& out) const
    {
        const cJSON* v = item(key);
        if (!v)
            return false;
        if (!cJSON_IsBool(v))
            return bad(key.text);
        out = cJSON_IsTrue(v);
        return true;
    }
    bool string(FieldKey key, std::string& out) const
    {
        const cJSON* v = item(key);
        if (!v)
            return false;
        if (!cJSON_IsString(v))
            return bad(key.text);
        out = v->valuestring;
        return true;
    }
    /// An array of exactly n finite numbers.
    bool numbers(FieldKey key, int n, double* out) const
    {
        const cJSON* v = item(key);
        if (!v)
            return false;
        if (!cJSON_IsArray(v) || cJSON_GetArraySize(v) != n)
            return bad(key.text);
        int i = 0;
        for (const cJSON* e = v->child; e; e = e->next, ++i)
        {
            if (!cJSON_IsNumber(e) || !std::isfinite(e->valuedouble))
                return bad(key.text);
            out[i] = std::clamp(e->valuedouble, -kMaxCoordinate, kMaxCoordinate);
        }
        return true;
    }
    bool vec2(FieldKey key, Vec2& out) const
    {
        double v[2];
        if (!numbers(key, 2, v))
            return false;
        out = {float(v[0]), float(v[1])};
        return true;
    }
    bool size(FieldKey key, Size& out) const
    {
        Vec2 v;
        if (!vec2(key, v))
            return false;
        out = {std::max(0.0f, v.x), std::max(0.0f, v.y)};
        return true;
    }
    bool color(FieldKey key, Color3B& out) const
    {
        double v[3];
        if (!numbers(key, 3, v))
            return false;
        auto channel = [](double c) { return uint8_t(std::clamp(std::lround(c), 0L, 255L)); };
        out = {channel(v[0]), channel(v[1]), channel(v[2])};
        return true;
    }
    bool bad(const char* key) const
    {
        ENG_LOGW("layout '%s': node '%s': field \"%s\" has a bad value; ignored", file_.c_str(), name_, key);
        return false;
    }
    /// The object's "name", empty when it has none.
    const char* name() const { return name_; }
    const std::string& file() const { return file_; }

private:
    const std::string& file_;
    std::array<const cJSON*, kFieldCount> fields_;
    const char* name_ = "";
};

LayoutRoot* makeAutoRoot(std::string_view name)
{
    LayoutRoot* root = LayoutRoot::create();
    root->setSource(std::string(name), true, nullptr);
    root->setContentSize(kAutoRootSize);
    return root;
}

std::shared_ptr<const TimelineData> parseTimeline(const cJSON* obj, const std::string& file)
{
    auto data = std::make_shared<TimelineData>();
    if (!cJSON_IsObject(obj))
    {
        if (obj)
            ENG_LOGW("layout '%s': \"timeline\" is no object; ignored", file.c_str());
        return data;
    }
    Fields f(obj, file);
    f.integer("duration", 0, kMaxFrame, data->duration);
    if (const cJSON* anims = f.item("animations"); cJSON_IsArray(anims))
        for (const cJSON* a = anims->child; a; a = a->next)
        {
            Fields af(a, file);
            TimelineAnimation anim;
            if (!cJSON_IsObject(a) || !af.string("name", anim.name) || !af.integer("from", 0, kMaxFrame, anim.from) ||
                !af.integer("to", 0, kMaxFrame, anim.to))
            {
                ENG_LOGW("layout '%s': a timeline animation lacks its name, from or to; skipped", file.c_str());
                continue;
            }
            data->animations.push_back(std::move(anim));
        }
    if (const cJSON* tracks = f.item("tracks"); cJSON_IsArray(tracks))
        for (const cJSON* t = tracks->child; t; t = t->next)
        {
            if (!cJSON_IsObject(t))
                continue;
            Fields tf(t, file);
            TimelineTrack track;
            std::string property;
            tf.string("node", track.node);
            tf.string("property", property);
            static const std::map<std::string, TimelineProperty, std::less<>> kProperties = {
                {"position", TimelineProperty::Position},
                {"scale", TimelineProperty::Scale},
                {"rotation", TimelineProperty::Rotation},
                {"opacity", TimelineProperty::Opacity},
                {"visible", TimelineProperty::Visible}};
            auto it = kProperties.find(property);
            if (it == kProperties.end())
            {
                ENG_LOGW("layout '%s': timeline track of '%s' has an unknown property '%s'; skipped", file.c_str(),
                         track.node.c_str(), property.c_str());
                continue;
            }
            track.property = it->second;
            if (const cJSON* keys = tf.item("keys"); cJSON_IsArray(keys))
                for (const cJSON* k = keys->child; k; k = k->next)
                {
                    const int n = cJSON_GetArraySize(k);
                    if (!cJSON_IsArray(k) || n < 2 || n > 3)
                        continue;
                    double v[3] = {0, 0, 0};
                    bool ok = true;
                    int i = 0;
                    for (const cJSON* e = k->child; e; e = e->next, ++i)
                    {
                        ok = ok && ((cJSON_IsNumber(e) && std::isfinite(e->valuedouble)) || cJSON_IsBool(e));
                        v[i] = cJSON_IsBool(e) ? (cJSON_IsTrue(e) ? 1 : 0)
                                               : std::clamp(e->valuedouble, -kMaxCoordinate, kMaxCoordinate);
                    }
                    if (!ok)
                        continue;
                    if (n == 2 && track.property == TimelineProperty::Scale)
                        v[2] = v[1]; // a single scale value is uniform
                    track.keys.push_back({int(std::clamp(v[0], 0.0, double(kMaxFrame))), float(v[1]), float(v[2])});
                }
            std::stable_sort(track.keys.begin(), track.keys.end(),
                             [](const TimelineKey& a, const TimelineKey& b) { return a.frame < b.frame; });
            if (!track.keys.empty())
                data->tracks.push_back(std::move(track));
        }
    return data;
}

std::shared_ptr<const Parsed> parseText(std::string_view name, std::string_view json, const std::string& path)
{
    auto parsed = std::make_shared<Parsed>();
    const char* end = nullptr;
    cJSON* doc = cJSON_ParseWithLengthOpts(json.data(), json.size(), &end, false);
    if (!doc || !cJSON_IsObject(doc))
    {
        const long offset = end && end >= json.data() ? long(end - json.data()) : 0;
        ENG_LOGW("layout '%.*s': damaged JSON in %s near byte %ld; built as an auto layout", int(name.size()),
                 name.data(), path.c_str(), offset);
        cJSON_Delete(doc);
        return parsed;
    }
    parsed->doc.reset(doc);
    parsed->timeline = parseTimeline(cJSON_GetObjectItemCaseSensitive(doc, "timeline"), std::string(name));
    return parsed;
}

LayoutRoot* buildRoot(std::string_view name, const Parsed& parsed);

/// A text's "effect": {"kind": "outline" | "shadow" | "glow", "color": [r, g, b(, a)], "size": n}.
void applyEffect(Text* text, const cJSON* obj, const Fields& owner)
{
    if (!cJSON_IsObject(obj))
    {
        owner.bad("effect");
        return;
    }
    const std::string file = owner.file();
    Fields f(obj, file);
    std::string kind;
    Label::Effect effect;
    f.string("kind", kind);
    if (kind == "outline")
        effect.kind = Label::Effect::Kind::Outline;
    else if (kind == "shadow")
        effect.kind = Label::Effect::Kind::Shadow;
    else if (kind == "glow")
        effect.kind = Label::Effect::Kind::Glow;
    else
    {
        owner.bad("effect");
        return;
    }
    double rgba[4] = {255, 255, 255, 255};
    const cJSON* color = f.item("color");
    const int channels = cJSON_IsArray(color) ? cJSON_GetArraySize(color) : 0;
    if (color && (channels < 3 || channels > 4 || !f.numbers("color", channels, rgba)))
        owner.bad("effect");
    auto channel = [](double c) { return uint8_t(std::clamp(std::lround(c), 0L, 255L)); };
    effect.color = {channel(rgba[0]), channel(rgba[1]), channel(rgba[2]), channel(rgba[3])};
    double size = 0;
    if (f.number("size", size))
        effect.size = float(std::max(0.0, size));
    text->setEffect(effect);
}

void applyCommon(Node* node, const Fields& f)
{
    node->setName(f.name());
    int tag = 0;
    if (f.integer("tag", INT_MIN, INT_MAX, tag))
        node->setTag(tag);
    int z = 0;
    if (f.integer("z", -1000000, 1000000, z))
        node->setLocalZ(z);
    std::string ext;
    if (f.string("ComExtensionData", ext))
        node->setExtensionData(ext);
    Vec2 v;
    if (f.vec2("anchor", v))
        node->setAnchor(v);
    if (f.vec2("position", v))
        node->setPosition(v);
    if (const cJSON* s = f.item("scale"))
    {
        double d = 0;
        if (cJSON_IsNumber(s) && f.number("scale", d))
            node->setScale(float(d));
        else if (f.vec2("scale", v))
            node->setScale(v.x, v.y);
    }
    double d = 0;
    if (f.number("rotation", d))
        node->setRotation(float(d));
    bool b = true;
    if (f.boolean("visible", b))
        node->setVisible(b);
    int opacity = 255;
    if (f.integer("opacity", 0, 255, opacity))
        node->setOpacity(uint8_t(opacity));
    Color3B c;
    if (f.color("color", c))
        node->setColor(c);
    // The cast walks the node's class hierarchy: only a node with a widget's field asks it.
    if (auto* w = f.has("touchEnabled") || f.has("enabled") || f.has("swallow") ? dynamic_cast<Widget*>(node) : nullptr)
    {
        if (f.boolean("touchEnabled", b))
            w->setTouchEnabled(b);
        if (f.boolean("enabled", b))
            w->setEnabled(b);
        if (f.boolean("swallow", b))
            w->setSwallowTouches(b);
    }
}

/// The node obj describes, with its children; `target`, when given, is the node a "node" object
/// describes (a layout's root takes its root object's fields and children).
Node* buildNode(const cJSON* obj, const std::string& file, int depth, Node* target = nullptr)
{
    Fields f(obj, file);
    std::string type = "node";
    f.string("type", type);
    std::string s;
    double d = 0;
    Size size;
    const bool hasSize = f.size("size", size);
    Node* node = nullptr;
    Node* itemParent = nullptr;

    if (type == "node")
        node = target ? target : Node::create();
    else if (type == "sprite")
    {
        Sprite* sprite = Sprite::create();
        if (f.string("frame", s) && !s.empty())
            sprite->setFrame(s);
        node = sprite;
    }
    else if (type == "button")
    {
        Button* button = Button::create();
        std::string normal, pressed, disabled;
        f.string("normal", normal);
        f.string("pressed", pressed);
        f.string("disabled", disabled);
        button->loadTextures(normal, pressed, disabled);
        if (f.number("zoom", d))
            button->setZoomScale(float(d));
        node = button;
    }
    else if (type == "text")
    {
        Text* text = Text::create();
        if (f.string("font", s))
            text->setFontFile(s);
        if (f.number("fontSize", d) && d > 0)
            text->setFontSize(float(d));
        Color3B c;
        if (f.color("textColor", c))
            text->setTextColor(c);
        if (f.string("text", s))
            text->setText(s);
        if (const cJSON* e = f.item("effect"))
            applyEffect(text, e, f);
        node = text;
    }
    else if (type == "bitmaptext")
    {
        BitmapText* text = BitmapText::create();
        if (f.string("font", s))
            text->setFontFile(s);
        if (f.string("text", s))
            text->setString(s);
        node = text;
    }
    else if (type == "image")
    {
        Image* image = Image::create();
        if (f.string("frame", s))
            image->loadTexture(s);
        node = image;
    }
    else if (type == "progressbar")
    {
        ProgressBar* bar = ProgressBar::create();
        if (f.string("frame", s))
            bar->loadTexture(s);
        if (f.string("direction", s))
            bar->setDirection(s == "right" ? ProgressBar::Direction::FromRight : ProgressBar::Direction::FromLeft);
        if (f.number("percent", d))
            bar->setPercent(float(d));
        node = bar;
    }
    else if (type == "ring")
    {
        RingProgress* ring = RingProgress::create();
        if (f.string("frame", s))
            ring->setFrame(s);
        Vec2 mid;
        if (f.vec2("midpoint", mid))
            ring->setMidpoint(mid);
        if (f.number("percent", d))
            ring->setPercent(float(d));
        node = ring;
    }
    else if (type == "scrollpanel")
    {
        ScrollPanel* panel = ScrollPanel::create();
        if (hasSize)
            panel->setContentSize(size);
        Size inner;
        if (f.size("innerSize", inner))
            panel->setInnerSize(inner);
        Vec2 p;
        if (f.vec2("innerPosition", p))
            panel->setInnerPosition(p);
        if (f.string("direction", s))
            panel->setDirection(s == "vertical" ? ScrollDirection::Vertical
                                : s == "both"   ? ScrollDirection::Both
                                                : ScrollDirection::Horizontal);
        bool bar = true;
        if (f.boolean("scrollBar", bar))
            panel->setScrollBarVisible(bar);
        itemParent = panel->inner();
        node = panel;
    }
    else if (type == "panel")
    {
        Panel* panel = Panel::create();
        Color3B c;
        int opacity = 255;
        f.integer("backgroundOpacity", 0, 255, opacity);
        if (f.color("backgroundColor", c))
            panel->setBackgroundColor(c, uint8_t(opacity));
        node = panel;
    }
    else if (type == "particles")
    {
        f.string("file", s);
        Particles* particles = Particles::create(s);
        if (f.number("duration", d))
            particles->setDuration(float(d));
        node = particles;
    }
    else if (type == "layout")
    {
        std::string nested;
        f.string("file", nested);
        if (g_nesting >= LayoutLoader::kMaxNesting)
        {
            ENG_LOGW("layout '%s': nested layout '%s' is too deep (a cycle?); a plain node is used", file.c_str(),
                     nested.c_str());
            node = Node::create();
        }
        else
            node = LayoutLoader::load(nested);
    }
    else
    {
        ENG_LOGW("layout '%s': node '%s' has an unknown type '%s'; a plain node is used", file.c_str(), f.name(),
                 type.c_str());
        node = Node::create();
    }

    // Texts size themselves by their text; everything else takes the layout's size. A root takes
    // its object's size, none when it gives none.
    if (node == target)
        node->setContentSize(hasSize ? size : Size{});
    else if (hasSize && type != "text" && type != "bitmaptext" && type != "scrollpanel")
        node->setContentSize(size);
    applyCommon(node, f);

    if (const cJSON* children = f.item("children"))
    {
        if (!cJSON_IsArray(children))
            f.bad("children");
        else if (depth >= LayoutLoader::kMaxDepth)
            ENG_LOGW("layout '%s': nodes below '%s' are nested too deep; cut", file.c_str(), f.name());
        else
        {
            Node* into = itemParent ? itemParent : node;
            into->reserveChildren(into->childCount() + size_t(cJSON_GetArraySize(children)));
            for (const cJSON* c = children->child; c; c = c->next)
            {
                if (!cJSON_IsObject(c))
                {
                    f.bad("children");
                    continue;
                }
                Node* child = buildNode(c, file, depth + 1);
                into->addChild(child, child->localZ());
            }
        }
    }
    return node;
}

LayoutRoot* buildRoot(std::string_view name, const Parsed& parsed)
{
    if (!parsed.doc)
        return makeAutoRoot(name);
    LayoutRoot* root = LayoutRoot::create();
    root->setSource(std::string(name), false, parsed.timeline);
    const std::string file(name);
    ++g_nesting;
    const cJSON* obj = parsed.doc.get();
    Fields f(obj, file);
    std::string type = "node";
    f.string("type", type);
    if (type == "node")
    {
        // The root object describes the root itself.
        buildNode(obj, file, 0, root);
    }
    else
    {
        root->addChild(buildNode(obj, file, 0));
    }
    --g_nesting;
    return root;
}

std::shared_ptr<const Parsed> parsedFor(std::string_view name)
{
    auto& parsed = cache();
    if (auto it = parsed.find(name); it != parsed.end())
        return it->second;
    const std::string path = LayoutLoader::filePath(name);
    Resources& resources = Resources::shared();
    std::shared_ptr<const Parsed> entry;
    if (name.empty() || !resources.exists(path))
    {
        logOnce("ui.layout.auto:" + std::string(name), LogLevel::Info,
                formatString("layout '%.*s': no file %s; built as the code asks for it", int(name.size()), name.data(),
                             path.c_str()));
        entry = std::make_shared<Parsed>();
    }
    else
        entry = parseText(name, resources.readText(path), path);
    parsed.emplace(std::string(name), entry);
    return entry;
}

} // namespace

std::string LayoutLoader::filePath(std::string_view name)
{
    constexpr std::string_view kOldSuffix = ".csb";
    std::string stem(name);
    if (stem.size() >= kOldSuffix.size() &&
        stem.compare(stem.size() - kOldSuffix.size(), kOldSuffix.size(), kOldSuffix) == 0)
        stem.resize(stem.size() - kOldSuffix.size());
    return "layouts/" + stem + ".json";
}

LayoutRoot* LayoutLoader::load(std::string_view name)
{
    std::shared_ptr<const Parsed> parsed = parsedFor(name);
    return buildRoot(name, *parsed);
}

LayoutRoot* LayoutLoader::loadFromText(std::string_view name, std::string_view json)
{
    std::shared_ptr<const Parsed> parsed = parseText(name, json, "<text>");
    return buildRoot(name, *parsed);
}

Timeline* LayoutLoader::loadTimeline(std::string_view name)
{
    std::shared_ptr<const Parsed> parsed = parsedFor(name);
    return Timeline::create(parsed->timeline);
}

void LayoutLoader::clearCache()
{
    cache().clear();
}

} // namespace eng::ui
