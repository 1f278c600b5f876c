/*
 * Draws a button as three stacked sprites, one per state, with one visible at a time, and finds
 * its title by name among the children. Picture loads go through loadInto, which records the frame
 * name, refits the sprites and picks the visible one again. While adapts_ is set, the box follows
 * the normal picture; otherwise the pictures stretch over the box.
 */
#include "engine/ui/Button.h"

#include "engine/base/Log.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/PictureSurface.h"
#include "engine/ui/Text.h"

namespace eng::ui
{

Button* Button::create()
{
    return makeObject<Button>();
}

Button* Button::create(std::string_view normal, std::string_view pressed, std::string_view disabled)
{
    Button* b = create();
    b->loadTextures(normal, pressed, disabled);
    return b;
}

bool Button::init()
{
    if (!Widget::init())
        return false;
    setTouchEnabled(true);
    setSwallowTouches(true);
    for (Ptr<Sprite>* r : {&normal_, &pressed_, &disabled_})
    {
        *r = Sprite::create();
        (*r)->setAnchor({0.5f, 0.5f});
        addChild(r->get(), -1);
    }
    // Until this runs no sprite has been hidden, so all three states would show at once.
    onLookChanged();
    return true;
}

std::string Button::describe() const
{
    std::string out;
    if (!normalFrame_.empty())
        out += "normal=\"" + normalFrame_ + "\"";
    if (!pressedFrame_.empty())
        out += (out.empty() ? "" : " ") + std::string("pressed=\"") + pressedFrame_ + "\"";
    if (!disabledFrame_.empty())
        out += (out.empty() ? "" : " ") + std::string("disabled=\"") + disabledFrame_ + "\"";
    if (const Text* t = findTitle())
        out += (out.empty() ? "" : " ") + std::string("title=\"") + t->text() + "\"";
    const std::string flags = Widget::describe();
    if (!flags.empty())
        out += (out.empty() ? "" : " ") + flags;
    return out;
}

bool Button::drawsStandIn() const
{
    const Size size = contentSize();
    return isPlaceholder() && normalFrame_.empty() && size.width > 0 && size.height > 0;
}

void Button::paint(PictureSurface& surface) const
{
    if (!drawsStandIn())
        return;
    const Size size = contentSize();
    surface.drawFrame(FrameAtlas::standIn(name().empty() ? std::string_view(typeName()) : std::string_view(name())),
                      {{}, size}, false, false);
}

void Button::loadTextures(std::string_view normal, std::string_view pressed, std::string_view disabled)
{
    loadTextureNormal(normal);
    // A state given the normal picture's name takes the frame the normal one looked up: a themed
    // button shows one picture in all three.
    const SpriteFrame* shown = normal.empty() ? nullptr : &normal_->frame();
    loadInto(pressed_.get(), pressedFrame_, pressed, pressed == normal ? shown : nullptr);
    loadInto(disabled_.get(), disabledFrame_, disabled, disabled == normal ? shown : nullptr);
}

void Button::loadInto(Sprite* renderer, std::string& slot, std::string_view frameName, const SpriteFrame* frame)
{
    // An empty name leaves the state's earlier picture and name alone.
    if (frameName.empty())
        return;
    slot = frameName;
    if (frame != nullptr)
        renderer->setFrame(*frame);
    else
        renderer->setFrame(frameName);
    // Both calls are needed: a new normal frame can change the size an adapting button takes, and
    // a slot that just got its name can change which sprite shownRenderer picks.
    layoutRenderers();
    onLookChanged();
}

void Button::loadTextureNormal(std::string_view frameName)
{
    loadInto(normal_.get(), normalFrame_, frameName);
}
void Button::loadTexturePressed(std::string_view frameName)
{
    loadInto(pressed_.get(), pressedFrame_, frameName);
}
void Button::loadTextureDisabled(std::string_view frameName)
{
    loadInto(disabled_.get(), disabledFrame_, frameName);
}

// A state without a frame name falls back to the normal sprite, so a disabled button with no
// disabled picture looks normal even while highlighted.
Sprite* Button::shownRenderer() const
{
    if (!isEnabled() && !disabledFrame_.empty())
        return disabled_.get();
    if (isEnabled() && isHighlighted() && !pressedFrame_.empty())
        return pressed_.get();
    return normal_.get();
}

// Resizes the pictures but not the button's box. It lasts until the next layoutRenderers call,
// which fits them again.
void Button::setRendererSize(Size size)
{
    const Size box = contentSize();
    for (Sprite* r : {normal_.get(), pressed_.get(), disabled_.get()})
    {
        r->setContentSize(size);
        r->setPosition(box.width / 2, box.height / 2);
    }
}

void Button::onLookChanged()
{
    // The sprites don't exist before init makes them; init calls this again once they do.
    if (!normal_)
        return;
    Sprite* shown = shownRenderer();
    for (Sprite* r : {normal_.get(), pressed_.get(), disabled_.get()})
        r->setVisible(r == shown);
}

// Null means either no such child or one that is no Text; title() tells the two apart.
Text* Button::findTitle() const
{
    return dynamic_cast<Text*>(childByName(kTitleName));
}

Text* Button::title()
{
    if (Text* t = findTitle())
        return t;
    if (childByName(kTitleName))
    {
        ENG_LOGW("button '%s': its child \"Text\" is no text", name().c_str());
        return nullptr;
    }
    Text* t = Text::create();
    t->setName(kTitleName);
    t->setAnchor({0.5f, 0.5f});
    // Remembering the spot lets layoutRenderers see whether the title was moved since. In a 200x80
    // box it stands at (100, 40); setContentSize to 300x80 takes it to (150, 40), but a title
    // moved to (100, 50) stays there.
    laidCentre_ = {contentSize().width / 2, contentSize().height / 2};
    t->setPosition(laidCentre_);
    addChild(t);
    return t;
}

void Button::setTitleText(std::string_view text)
{
    if (Text* t = title())
        t->setText(text);
}

Size Button::pictureSize() const
{
    return normal_ ? normal_->frame().size : Size{};
}

void Button::setContentSize(Size size)
{
    // Cleared first, or layoutRenderers would put the normal picture's size back over the one
    // given.
    adapts_ = false;
    Widget::setContentSize(size);
    layoutRenderers();
}

void Button::setAdaptsToPicture(bool adapts)
{
    adapts_ = adapts;
    layoutRenderers();
}

void Button::layoutRenderers()
{
    // A title the layout lacked, or one this button made (title()), stands on the button's centre
    // at whatever size the button gets, unless the code placed it elsewhere.
    const Vec2 centre{contentSize().width / 2, contentSize().height / 2};
    if (Text* t = findTitle(); t && ((t->isPlaceholder() && t->isAutoPlaced()) || t->position() == laidCentre_))
        t->setPosition(centre);
    laidCentre_ = centre;
    if (!normal_)
        return;
    // The base version is called because the button's own setContentSize would clear adapts_ and
    // call back into this method.
    if (adapts_ && !normalFrame_.empty())
        Widget::setContentSize(normal_->frame().size);
    // A renderer shows its picture at its own content size: the frame's while the button adapts,
    // else stretched over the button's box.
    const Size size = contentSize();
    for (Sprite* r : {normal_.get(), pressed_.get(), disabled_.get()})
    {
        r->setPosition(size.width / 2, size.height / 2);
        // While adapting, each state keeps its own frame's size: a 110x44 pressed picture on a
        // 100x40 button is centred at (50, 20) and reaches 5 past the left and right edges and 2
        // past the top and bottom.
        r->setContentSize(adapts_ ? r->frame().size : size);
    }
}

} // namespace eng::ui
