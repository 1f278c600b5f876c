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
#include <optional>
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

struct Parsed;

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

/// The log line of a bad value of a layout object's field.
std::string badValueLine(const std::string& file, const char* node, const char* key)
{
    return formatString("layout '%s': node '%s': field \"%s\" has a bad value; ignored", file.c_str(), node, key);
}

/// Reads the fields of one JSON object, logging bad values with the file and node name; given a
/// list, it keeps their log lines there instead.
class Fields
{
public:
    Fields(const cJSON* obj, const std::string& file, std::vector<std::string>* badLines = nullptr)
        : file_(file), badLines_(badLines)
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
        std::string line = badValueLine(file_, name_, key);
        if (badLines_)
            badLines_->push_back(std::move(line));
        else
            logLine(LogLevel::Warn, line);
        return false;
    }
    /// Bad values read from now on keep their log lines in `lines` (logged at once when null).
    void keepBadLinesIn(std::vector<std::string>* lines) { badLines_ = lines; }
    /// The object's "name", empty when it has none.
    const char* name() const { return name_; }
    const std::string& file() const { return file_; }

private:
    const std::string& file_;
    std::vector<std::string>* badLines_;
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

// What one layout object asks of the node it describes and of its children, read from the JSON
// once per parsed file (which is then dropped): every build of the file makes and sets its nodes
// with no field lookups, name hashing or string copies of the JSON. The log lines of its bad
// values are kept and logged at each build, where reading them logged before.
struct NodeSpec
{
    /// A widget's flag as written.
    enum class Flag : uint8_t
    {
        Absent,
        False,
        True,
        Bad,
    };
    enum class ChildList : uint8_t
    {
        None,
        NotArray,
        Array,
    };
    enum class Kind : uint8_t
    {
        Node,
        Sprite,
        Button,
        Text,
        BitmapText,
        Image,
        ProgressBar,
        Ring,
        ScrollPanel,
        Panel,
        Particles,
        Layout,
        Unknown,
    };
    Kind kind = Kind::Node;
    std::string type = "node"; // as written
    bool typeBad = false;
    std::string name;
    std::optional<Size> size;
    // The kind's own fields; each kind reads those it uses.
    std::optional<std::string> frame, font, text, direction;
    std::string file, normal, pressed, disabled;
    std::optional<double> zoom, fontSize, percent, duration;
    std::optional<Color3B> textColor, backgroundColor;
    int backgroundOpacity = 255;
    std::optional<Vec2> midpoint, innerPosition;
    std::optional<Size> innerSize;
    std::optional<bool> scrollBar;
    std::optional<Label::Effect> effect;
    // The fields every node reads.
    std::optional<int> tag, z, opacity;
    std::optional<std::string> extensionData;
    std::optional<Vec2> anchor, position, scale;
    std::optional<double> rotation;
    std::optional<bool> visible;
    std::optional<Color3B> color;
    // A widget's fields are read only when the node is a widget, so a bad one is logged then.
    Flag touchEnabled = Flag::Absent, enabled = Flag::Absent, swallow = Flag::Absent;
    // "children" as written: for an array, its length, the specs of its objects in order (read
    // below the depth limit) and where in it anything else stands.
    ChildList childList = ChildList::None;
    size_t childEntries = 0;
    std::vector<NodeSpec> children;
    std::vector<size_t> badChildEntries;
    // Bad values' log lines: of the type, size and the kind's fields (before the node is made),
    // and of the common fields (after).
    std::vector<std::string> badOwn, badCommon;
};

/// The kind a node object's "type" names.
NodeSpec::Kind kindNamed(std::string_view type)
{
    using Kind = NodeSpec::Kind;
    static constexpr std::pair<std::string_view, Kind> kKinds[] = {
        {"node", Kind::Node},
        {"sprite", Kind::Sprite},
        {"button", Kind::Button},
        {"text", Kind::Text},
        {"bitmaptext", Kind::BitmapText},
        {"image", Kind::Image},
        {"progressbar", Kind::ProgressBar},
        {"ring", Kind::Ring},
        {"scrollpanel", Kind::ScrollPanel},
        {"panel", Kind::Panel},
        {"particles", Kind::Particles},
        {"layout", Kind::Layout},
    };
    for (const auto& [text, kind] : kKinds)
        if (text == type)
            return kind;
    return Kind::Unknown;
}

/// The value a field read gave, none when the read found none.
template <class T> std::optional<T> readIf(bool found, const T& value)
{
    return found ? std::optional<T>(value) : std::nullopt;
}

/// A text's "effect": {"kind": "outline" | "shadow" | "glow", "color": [r, g, b(, a)], "size": n};
/// none when it names no kind or is no object.
std::optional<Label::Effect> readEffect(const cJSON* obj, const Fields& owner, std::vector<std::string>& badLines)
{
    if (!cJSON_IsObject(obj))
    {
        owner.bad("effect");
        return std::nullopt;
    }
    const std::string file = owner.file();
    Fields f(obj, file, &badLines);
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
        return std::nullopt;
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
    return effect;
}

/// The fields of the kind, in the order the kind reads them.
void readKindFields(NodeSpec& spec, const Fields& f)
{
    using Kind = NodeSpec::Kind;
    std::string s;
    double d = 0;
    Color3B c;
    Vec2 v;
    Size size;
    switch (spec.kind)
    {
    case Kind::Sprite:
        spec.frame = readIf(f.string("frame", s), s);
        break;
    case Kind::Button:
        f.string("normal", spec.normal);
        f.string("pressed", spec.pressed);
        f.string("disabled", spec.disabled);
        spec.zoom = readIf(f.number("zoom", d), d);
        break;
    case Kind::Text:
        spec.font = readIf(f.string("font", s), s);
        spec.fontSize = readIf(f.number("fontSize", d), d);
        spec.textColor = readIf(f.color("textColor", c), c);
        spec.text = readIf(f.string("text", s), s);
        if (const cJSON* e = f.item("effect"))
            spec.effect = readEffect(e, f, spec.badOwn);
        break;
    case Kind::BitmapText:
        spec.font = readIf(f.string("font", s), s);
        spec.text = readIf(f.string("text", s), s);
        break;
    case Kind::Image:
        spec.frame = readIf(f.string("frame", s), s);
        break;
    case Kind::ProgressBar:
        spec.frame = readIf(f.string("frame", s), s);
        spec.direction = readIf(f.string("direction", s), s);
        spec.percent = readIf(f.number("percent", d), d);
        break;
    case Kind::Ring:
        spec.frame = readIf(f.string("frame", s), s);
        spec.midpoint = readIf(f.vec2("midpoint", v), v);
        spec.percent = readIf(f.number("percent", d), d);
        break;
    case Kind::ScrollPanel:
        spec.innerSize = readIf(f.size("innerSize", size), size);
        spec.innerPosition = readIf(f.vec2("innerPosition", v), v);
        spec.direction = readIf(f.string("direction", s), s);
        {
            bool bar = true;
            spec.scrollBar = readIf(f.boolean("scrollBar", bar), bar);
        }
        break;
    case Kind::Panel:
        f.integer("backgroundOpacity", 0, 255, spec.backgroundOpacity);
        spec.backgroundColor = readIf(f.color("backgroundColor", c), c);
        break;
    case Kind::Particles:
        f.string("file", spec.file);
        spec.duration = readIf(f.number("duration", d), d);
        break;
    case Kind::Layout:
        f.string("file", spec.file);
        break;
    case Kind::Node:
    case Kind::Unknown:
        break;
    }
}

void readCommonFields(NodeSpec& spec, const Fields& f)
{
    int i = 0;
    spec.tag = readIf(f.integer("tag", INT_MIN, INT_MAX, i), i);
    spec.z = readIf(f.integer("z", -1000000, 1000000, i), i);
    std::string ext;
    spec.extensionData = readIf(f.string("ComExtensionData", ext), ext);
    Vec2 v;
    spec.anchor = readIf(f.vec2("anchor", v), v);
    spec.position = readIf(f.vec2("position", v), v);
    if (const cJSON* s = f.item("scale"))
    {
        double d = 0;
        if (cJSON_IsNumber(s) && f.number("scale", d))
            spec.scale = Vec2{float(d), float(d)};
        else if (f.vec2("scale", v))
            spec.scale = v;
    }
    double d = 0;
    spec.rotation = readIf(f.number("rotation", d), d);
    bool b = true;
    spec.visible = readIf(f.boolean("visible", b), b);
    spec.opacity = readIf(f.integer("opacity", 0, 255, i), i);
    Color3B c;
    spec.color = readIf(f.color("color", c), c);
    const auto flag = [&](FieldKey key)
    {
        const cJSON* v = f.item(key);
        using Flag = NodeSpec::Flag;
        return !v ? Flag::Absent : !cJSON_IsBool(v) ? Flag::Bad : cJSON_IsTrue(v) ? Flag::True : Flag::False;
    };
    spec.touchEnabled = flag("touchEnabled");
    spec.enabled = flag("enabled");
    spec.swallow = flag("swallow");
}

/// The spec of obj and of the objects below it, as a build walks them.
NodeSpec readSpec(const cJSON* obj, const std::string& file, int depth)
{
    NodeSpec spec;
    Fields f(obj, file, &spec.badOwn);
    spec.name = f.name();
    spec.typeBad = f.has("type") && !f.string("type", spec.type);
    spec.kind = kindNamed(spec.type);
    Size size;
    spec.size = readIf(f.size("size", size), size);
    readKindFields(spec, f);
    f.keepBadLinesIn(&spec.badCommon);
    readCommonFields(spec, f);
    if (const cJSON* children = f.item("children"); !children)
        spec.childList = NodeSpec::ChildList::None;
    else if (!cJSON_IsArray(children))
        spec.childList = NodeSpec::ChildList::NotArray;
    else
    {
        spec.childList = NodeSpec::ChildList::Array;
        spec.childEntries = size_t(cJSON_GetArraySize(children));
        if (depth < LayoutLoader::kMaxDepth)
        {
            size_t at = 0;
            for (const cJSON* c = children->child; c; c = c->next, ++at)
                if (cJSON_IsObject(c))
                    spec.children.push_back(readSpec(c, file, depth + 1));
                else
                    spec.badChildEntries.push_back(at);
        }
    }
    return spec;
}

void logBadValues(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        logLine(LogLevel::Warn, line);
}

/// Logs a bad value of the node's field `key`.
void logBadValue(const std::string& file, const NodeSpec& spec, const char* key)
{
    logLine(LogLevel::Warn, badValueLine(file, spec.name.c_str(), key));
}

/// Sets a widget's flag as written; anything but a bool is logged as a bad value.
void applyWidgetFlag(NodeSpec::Flag flag, const std::string& file, const NodeSpec& spec, const char* key,
                     Widget* widget, void (Widget::*set)(bool))
{
    if (flag == NodeSpec::Flag::Bad)
        logBadValue(file, spec, key);
    else if (flag != NodeSpec::Flag::Absent)
        (widget->*set)(flag == NodeSpec::Flag::True);
}

void applyCommon(Node* node, const NodeSpec& spec, const std::string& file)
{
    logBadValues(spec.badCommon);
    node->setName(spec.name);
    if (spec.tag)
        node->setTag(*spec.tag);
    if (spec.z)
        node->setLocalZ(*spec.z);
    if (spec.extensionData)
        node->setExtensionData(*spec.extensionData);
    if (spec.anchor)
        node->setAnchor(*spec.anchor);
    if (spec.position)
        node->setPosition(*spec.position);
    if (spec.scale)
        node->setScale(spec.scale->x, spec.scale->y);
    if (spec.rotation)
        node->setRotation(float(*spec.rotation));
    if (spec.visible)
        node->setVisible(*spec.visible);
    if (spec.opacity)
        node->setOpacity(uint8_t(*spec.opacity));
    if (spec.color)
        node->setColor(*spec.color);
    // The cast walks the node's class hierarchy: only a node with a widget's field asks it.
    using Flag = NodeSpec::Flag;
    const bool widgetFields = spec.touchEnabled != Flag::Absent || spec.enabled != Flag::Absent ||
                              spec.swallow != Flag::Absent;
    if (auto* w = widgetFields ? dynamic_cast<Widget*>(node) : nullptr)
    {
        applyWidgetFlag(spec.touchEnabled, file, spec, "touchEnabled", w, &Widget::setTouchEnabled);
        applyWidgetFlag(spec.enabled, file, spec, "enabled", w, &Widget::setEnabled);
        applyWidgetFlag(spec.swallow, file, spec, "swallow", w, &Widget::setSwallowTouches);
    }
}

/// The node of a kind with the kind's fields set; `itemParent` is where its children go when
/// that is not the node itself.
Node* makeNode(const NodeSpec& spec, const std::string& file, Node* target, Node*& itemParent)
{
    using Kind = NodeSpec::Kind;
    switch (spec.kind)
    {
    case Kind::Node:
        return target ? target : Node::create();
    case Kind::Sprite:
    {
        Sprite* sprite = Sprite::create();
        if (spec.frame && !spec.frame->empty())
            sprite->setFrame(*spec.frame);
        return sprite;
    }
    case Kind::Button:
    {
        Button* button = Button::create();
        button->loadTextures(spec.normal, spec.pressed, spec.disabled);
        if (spec.zoom)
            button->setZoomScale(float(*spec.zoom));
        return button;
    }
    case Kind::Text:
    {
        Text* text = Text::create();
        if (spec.font)
            text->setFontFile(*spec.font);
        if (spec.fontSize && *spec.fontSize > 0)
            text->setFontSize(float(*spec.fontSize));
        if (spec.textColor)
            text->setTextColor(*spec.textColor);
        if (spec.text)
            text->setText(*spec.text);
        if (spec.effect)
            text->setEffect(*spec.effect);
        return text;
    }
    case Kind::BitmapText:
    {
        BitmapText* text = BitmapText::create();
        if (spec.font)
            text->setFontFile(*spec.font);
        if (spec.text)
            text->setString(*spec.text);
        return text;
    }
    case Kind::Image:
    {
        Image* image = Image::create();
        if (spec.frame)
            image->loadTexture(*spec.frame);
        return image;
    }
    case Kind::ProgressBar:
    {
        ProgressBar* bar = ProgressBar::create();
        if (spec.frame)
            bar->loadTexture(*spec.frame);
        if (spec.direction)
            bar->setDirection(*spec.direction == "right" ? ProgressBar::Direction::FromRight
                                                         : ProgressBar::Direction::FromLeft);
        if (spec.percent)
            bar->setPercent(float(*spec.percent));
        return bar;
    }
    case Kind::Ring:
    {
        RingProgress* ring = RingProgress::create();
        if (spec.frame)
            ring->setFrame(*spec.frame);
        if (spec.midpoint)
            ring->setMidpoint(*spec.midpoint);
        if (spec.percent)
            ring->setPercent(float(*spec.percent));
        return ring;
    }
    case Kind::ScrollPanel:
    {
        ScrollPanel* panel = ScrollPanel::create();
        if (spec.size)
            panel->setContentSize(*spec.size);
        if (spec.innerSize)
            panel->setInnerSize(*spec.innerSize);
        if (spec.innerPosition)
            panel->setInnerPosition(*spec.innerPosition);
        if (spec.direction)
            panel->setDirection(*spec.direction == "vertical" ? ScrollDirection::Vertical
                                : *spec.direction == "both"   ? ScrollDirection::Both
                                                              : ScrollDirection::Horizontal);
        if (spec.scrollBar)
            panel->setScrollBarVisible(*spec.scrollBar);
        itemParent = panel->inner();
        return panel;
    }
    case Kind::Panel:
    {
        Panel* panel = Panel::create();
        if (spec.backgroundColor)
            panel->setBackgroundColor(*spec.backgroundColor, uint8_t(spec.backgroundOpacity));
        return panel;
    }
    case Kind::Particles:
    {
        Particles* particles = Particles::create(spec.file);
        if (spec.duration)
            particles->setDuration(float(*spec.duration));
        return particles;
    }
    case Kind::Layout:
        if (g_nesting >= LayoutLoader::kMaxNesting)
        {
            ENG_LOGW("layout '%s': nested layout '%s' is too deep (a cycle?); a plain node is used", file.c_str(),
                     spec.file.c_str());
            return Node::create();
        }
        return LayoutLoader::load(spec.file);
    case Kind::Unknown:
        break;
    }
    ENG_LOGW("layout '%s': node '%s' has an unknown type '%s'; a plain node is used", file.c_str(), spec.name.c_str(),
             spec.type.c_str());
    return Node::create();
}

/// The node a spec describes, with its children; `target`, when given, is the node a "node"
/// object describes (a layout's root takes its root object's fields and children).
Node* buildNode(const NodeSpec& spec, const std::string& file, int depth, Node* target = nullptr)
{
    logBadValues(spec.badOwn);
    Node* itemParent = nullptr;
    Node* node = makeNode(spec, file, target, itemParent);

    // Texts size themselves by their text; everything else takes the layout's size. A root takes
    // its object's size, none when it gives none.
    using Kind = NodeSpec::Kind;
    if (node == target)
        node->setContentSize(spec.size ? *spec.size : Size{});
    else if (spec.size && spec.kind != Kind::Text && spec.kind != Kind::BitmapText && spec.kind != Kind::ScrollPanel)
        node->setContentSize(*spec.size);
    applyCommon(node, spec, file);

    if (spec.childList == NodeSpec::ChildList::NotArray)
        logBadValue(file, spec, "children");
    else if (spec.childList == NodeSpec::ChildList::Array)
    {
        if (depth >= LayoutLoader::kMaxDepth)
            ENG_LOGW("layout '%s': nodes below '%s' are nested too deep; cut", file.c_str(), spec.name.c_str());
        else
        {
            Node* into = itemParent ? itemParent : node;
            into->reserveChildren(into->childCount() + spec.childEntries);
            // The array's objects in order, a bad value logged where anything else stands.
            auto childSpec = spec.children.begin();
            auto bad = spec.badChildEntries.begin();
            for (size_t at = 0; at < spec.childEntries; ++at)
            {
                if (bad != spec.badChildEntries.end() && *bad == at)
                {
                    ++bad;
                    logBadValue(file, spec, "children");
                    continue;
                }
                Node* child = buildNode(*childSpec++, file, depth + 1);
                into->addChild(child, child->localZ());
            }
        }
    }
    return node;
}

struct Parsed
{
    bool usable = false; // false: no usable file, an auto layout
    std::string name;    // the layout's name, as logs give it
    std::shared_ptr<const TimelineData> timeline;
    NodeSpec root; // of the file's root object
};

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
    const JsonDoc owner(doc); // the document goes once its timeline and specs are read
    parsed->usable = true;
    parsed->timeline = parseTimeline(cJSON_GetObjectItemCaseSensitive(doc, "timeline"), std::string(name));
    parsed->name = name;
    parsed->root = readSpec(doc, parsed->name, 0);
    return parsed;
}

LayoutRoot* buildRoot(std::string_view name, const Parsed& parsed)
{
    if (!parsed.usable)
        return makeAutoRoot(name);
    LayoutRoot* root = LayoutRoot::create();
    root->setSource(std::string(name), false, parsed.timeline);
    const std::string& file = parsed.name;
    ++g_nesting;
    const NodeSpec& spec = parsed.root;
    // The root's type is looked at twice, to see whether the root object is the root itself and
    // with the root's own fields, so a bad one is logged at both.
    if (spec.typeBad)
        logBadValue(file, spec, "type");
    if (spec.kind == NodeSpec::Kind::Node)
    {
        // The root object describes the root itself.
        buildNode(spec, file, 0, root);
    }
    else
    {
        root->addChild(buildNode(spec, file, 0));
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
