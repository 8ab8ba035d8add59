/*
 * Builds a 2D screen from an XML text and then runs its named animations. OnStart fetches the text
 * and hands it to Build, which creates the container, walks the document's groups in order and
 * passes their children to BuildControl or BuildAnimation. Controls land both in the container and
 * in a name table, and animations refer to them through that table by name. The parsing helpers
 * throw BadValue on bad input; Build catches it, logs it and stops, keeping what was finished
 * before. OnUpdate then advances the animations, which stand still until StartAnimation is called.
 */
#include "game/ui/legacy/screen_builder.h"

#include <charconv>
#include <pugixml.hpp>
#include <stdexcept>

#include "engine/assets/log.h"
#include "engine/assets/resources.h"
#include "engine/render/material.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/ui/legacy/buttons.h"
#include "game/ui/legacy/surfaces.h"
#include "game/ui/legacy/text.h"

ENGINE_COMPONENT(UIHelper);

namespace {

// A value the document cannot give; the build stops there.
struct BadValue : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The result is a view into the argument, so it must not outlive that text. Text made of blanks
// alone gives an empty view; without the early return, substr would be called with npos and throw.
std::string_view Trim(std::string_view s, std::string_view blanks = " \t\r\n") {
    const size_t a = s.find_first_not_of(blanks);
    if (a == std::string_view::npos) return {};
    return s.substr(a, s.find_last_not_of(blanks) - a + 1);
}

// A missing attribute reads as empty text, so callers cannot tell it from one that is present but
// blank.
std::string Attr(const pugi::xml_node& n, const char* name) { return std::string(Trim(n.attribute(name).value())); }

// Empty pieces are kept: "a,,b" gives three parts, and empty text gives one empty part rather than
// none. Callers that need a certain number of parts check the count themselves.
std::vector<std::string> Parts(const std::string& s) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t at = s.find(',', start);
        out.emplace_back(
            Trim(std::string_view(s).substr(start, at == std::string::npos ? std::string::npos : at - start)));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

template <class T>
T Num(std::string_view text, const char* what) {
    text = Trim(text);
    // from_chars does not accept a leading plus sign, so it is taken off first and "+5" reads as
    // 5.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up by the number. Num<int> on "12px" or "1.5" stops early,
    // leaves end short of the text's end and throws instead of quietly giving 12 or 1.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        throw BadValue(fmt::format("{} \"{}\" is not a number", what, text));
    return value;
}

std::array<int, 4> Four(const std::string& text, const char* what) {
    auto parts = Parts(text);
    // Parts after the fourth are ignored; fewer than four stop the build.
    if (parts.size() < 4) throw BadValue(fmt::format("{} \"{}\" needs four numbers", what, text));
    return {Num<int>(parts[0], what), Num<int>(parts[1], what), Num<int>(parts[2], what), Num<int>(parts[3], what)};
}

// Document coordinates are doubled; the adjustment is added after doubling.
UIRect DocRect(const pugi::xml_node& n, const char* attribute) {
    // With the rectangle "10,20,30,40" and adjustrect "1,0,-2,0" the result is 21, 40, 58, 80. The
    // adjustment is thus in final units, which allows odd values that doubling alone cannot give.
    const auto r = Four(Attr(n, attribute), attribute);
    std::array<int, 4> a{0, 0, 0, 0};
    if (const std::string adjust = Attr(n, "adjustrect"); !adjust.empty()) a = Four(adjust, "adjustrect");
    return {static_cast<float>(2 * r[0] + a[0]), static_cast<float>(2 * r[1] + a[1]),
            static_cast<float>(2 * r[2] + a[2]), static_cast<float>(2 * r[3] + a[3])};
}

// A flag: absent leaves the default; "true" exactly sets it; anything else clears it. Some elements ignore values
// shorter than `minLength`.
void Flag(const pugi::xml_node& n, const char* name, size_t minLength, auto&& set) {
    // The comparison is case-sensitive, so "True" clears the flag. With a minLength of 2 the value
    // "1" is ignored and the default stays, while with a minLength of 1 the same value clears the
    // flag.
    const std::string v = Attr(n, name);
    if (v.empty() || v.size() < minLength) return;
    set(v == "true");
}

bool OptionalBool(const pugi::xml_node& n, const char* name, bool fallback) {
    const std::string v = Attr(n, name);
    return v.empty() ? fallback : v == "true";
}

// Unlike the optional readers, this one ends the build when the attribute is absent or blank.
float Required(const pugi::xml_node& n, const char* name) {
    const std::string v = Attr(n, name);
    if (v.empty()) throw BadValue(fmt::format("{} is missing", name));
    return Num<float>(v, name);
}

}  // namespace

void UIHelper::Describe(engine::Schema& schema) {
    schema.Field("m_ui_cfgxml", m_ui_cfgxml);
    schema.Field("m_ui_material_path", m_ui_material_path);
    schema.Field("m_font_path", m_font_path);
}

void UIHelper::OnStart() {
    // The path check and the existence check come before the load, and all three failures end in
    // the same null document and the same error below.
    auto document =
        engine::Resources::IsSafePath(m_ui_cfgxml) && engine::Resources::Exists<engine::TextAsset>(m_ui_cfgxml)
            ? engine::Resources::Load<engine::TextAsset>(m_ui_cfgxml)
            : nullptr;
    if (!document) {
        engine::log::Error("The screen description {} is missing", m_ui_cfgxml);
        // Building from empty text still creates the container and sets this screen as its
        // handler, so Manager() has something to return even when the description is missing.
        Build({});
        return;
    }
    Build(document->Text());
}

// A derived screen that overrides this must call it, or StepAnimations, for its animations to
// move.
void UIHelper::OnUpdate() { StepAnimations(engine::Time::DeltaTime()); }

void UIHelper::OnDestroy() {
    // The container may outlive this screen for the rest of the step: it must not call into it.
    if (UIManager* manager = m_UIManagerRef.Get()) manager->SetUIHandler(nullptr);
}

std::shared_ptr<engine::Material> UIHelper::LoadMaterial(const std::string& name) const {
    if (engine::Resources::IsSafePath(name) && engine::Resources::Exists<engine::Material>(name))
        if (auto m = engine::Resources::Load<engine::Material>(name)) return m;
    engine::log::Warning("load material error: {}", name);
    return nullptr;
}

// Only the middle of the path comes from the caller: the folder prefix goes in front and "_M"
// behind. A texture that names the material "atlas" arrives here as "atlas_hd" and is looked up as
// the prefix followed by "atlas_hd_M".
std::shared_ptr<engine::Material> UIHelper::LoadUIMaterial(const std::string& name) const {
    return LoadMaterial(m_ui_material_path + name + "_M");
}

// Real ids start at 0, so -1 cannot be mistaken for a control of the document.
int UIHelper::GetControlId(const std::string& name) const {
    auto it = m_control_table.find(name);
    return it == m_control_table.end() ? -1 : it->second->Id();
}

std::shared_ptr<UIControl> UIHelper::GetControl(const std::string& name) const {
    auto it = m_control_table.find(name);
    return it == m_control_table.end() ? nullptr : it->second;
}

void UIHelper::Register(const std::string& name, std::shared_ptr<UIControl> control) {
    // emplace leaves the first control in place when the name is taken, and the exception then
    // ends the build. Controls without a name share the empty name, so a second unnamed one counts
    // as a duplicate too.
    if (!m_control_table.emplace(name, std::move(control)).second)
        throw BadValue(fmt::format("the control name \"{}\" is used twice", name));
}

bool UIHelper::Build(std::string_view text) {
    // A screen is built once: a later call returns false and changes nothing, even if the first
    // one failed. This keeps a second container from being created and the name tables from being
    // filled twice.
    if (m_Built) return false;
    m_Built = true;
    engine::Object* holder = GetWorld().CreateObject("UIManager");
    UIManager* manager = holder->AddComponent<UIManager>();
    manager->SetParameter(8, 1, false);
    manager->SetUIHandler(this);
    // The reference is set before any control is built, because BuildControl fetches the container
    // through it.
    m_UIManagerRef = manager;
    if (text.empty()) return false;
    pugi::xml_document doc;
    // Comments are kept as nodes on purpose of the numbering below: inside a UIElem group they
    // reach BuildControl, build nothing and still use up an id.
    if (!doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_comments)) {
        engine::log::Error("The screen description {} is not well-formed", m_ui_cfgxml);
        return false;
    }
    int id = 0;
    // The first bad value ends the whole build, not just the element that holds it. Controls and
    // animations completed earlier stay in place and usable, though Build returns false.
    try {
        for (pugi::xml_node group : doc.document_element().children()) {
            const std::string_view kind = group.name();
            if (kind == "UIElem") {
                for (pugi::xml_node child : group.children()) {
                    if (child.type() == pugi::node_element && std::string_view(child.name()) == "UIButton") {
                        const std::string type = Attr(child, "type");
                        if (type != "click" && type != "push" && type != "select" && type != "wheel" &&
                            type != "joystick")
                            continue;  // creates nothing and takes no id
                    }
                    BuildControl(child, id);
                    // The id rises whether or not BuildControl made something. A button, a comment
                    // and an image in a row therefore get 0, none and 2, and the numbering runs on
                    // across several UIElem groups. Advancing it only on success would shift the
                    // ids of later controls.
                    ++id;
                }
            } else if (kind == "UIAnimation") {
                for (pugi::xml_node child : group.children()) {
                    // Here even a comment ends the build, since comments are parsed as nodes and
                    // are not elements.
                    if (child.type() != pugi::node_element) throw BadValue("an animation group holds a non-element");
                    if (std::string_view(child.name()) == "Animation") BuildAnimation(child);
                }
            }
        }
    } catch (const BadValue& e) {
        engine::log::Error("The screen description {} stops here: {}", m_ui_cfgxml, e.what());
        return false;
    }
    return true;
}

bool UIHelper::BuildControl(const pugi::xml_node& n, int id) {
    if (n.type() != pugi::node_element) return false;
    UIManager* manager = m_UIManagerRef.Get();
    const std::string_view kind = n.name();
    const std::string name = Attr(n, "name");
    // Reads one texture child. Its rectangle is doubled like the control's, but no adjustrect
    // applies: "8,0,16,16" becomes 16, 0, 32, 32. A material that cannot be loaded is logged by
    // LoadMaterial and comes back null without stopping the build.
    auto textureOf = [&](const pugi::xml_node& t) {
        auto r = Four(Attr(t, "rect"), "rect");
        struct Tex {
            std::shared_ptr<engine::Material> material;
            UIRect rect;
        };
        return Tex{LoadUIMaterial(Attr(t, "material") + "_hd"),
                   {static_cast<float>(2 * r[0]), static_cast<float>(2 * r[1]), static_cast<float>(2 * r[2]),
                    static_cast<float>(2 * r[3])}};
    };
    if (kind == "UIButton") {
        const std::string type = Attr(n, "type");
        std::shared_ptr<UIButtonBase> b;
        const UIRect rect = DocRect(n, "rect");
        if (type == "click") {
            auto c = std::make_shared<UIClickButton>();
            c->SetRect(rect);
            b = c;
        } else if (type == "push") {
            auto c = std::make_shared<UIPushButton>();
            c->SetRect(rect);
            b = c;
        } else if (type == "select") {
            auto c = std::make_shared<UISelectButton>();
            c->SetRect(rect);
            b = c;
        } else if (type == "wheel") {
            auto c = std::make_shared<UIWheelButton>();
            c->SetRect(rect);
            b = c;
        } else {
            // The remaining type is "joystick", because Build skips buttons of unknown types
            // before they get here. A new type must be added both to that check and to this chain.
            auto c = std::make_shared<UIJoystickButton>();
            c->SetRect(rect);
            b = c;
        }
        // Registering comes before the container sees the control, so a duplicate name stops the
        // build without adding a second control to the screen.
        Register(name, b);
        b->SetId(id);
        Flag(n, "enable", 2, [&](bool v) { b->SetEnable(v); });
        Flag(n, "visible", 2, [&](bool v) { b->SetVisible(v); });
        // A value of one character is skipped, so an alpha of "1" or "0" leaves the button's
        // default, while "0.5" is applied. Images below accept a single character.
        if (const std::string a = Attr(n, "alpha"); a.size() >= 2) b->SetAlpha(Num<float>(a, "alpha"));
        const std::pair<const char*, UIButtonBase::State> states[] = {{"Normal", UIButtonBase::State::Normal},
                                                                      {"Press", UIButtonBase::State::Pressed},
                                                                      {"Disable", UIButtonBase::State::Disabled}};
        // A state without a child element gets no SetTexture call and keeps what the button
        // started with.
        for (auto& [childName, state] : states)
            if (pugi::xml_node t = n.child(childName)) {
                auto tex = textureOf(t);
                b->SetTexture(state, tex.material, tex.rect);
            }
        if (pugi::xml_node t = n.child("Hover")) {
            auto tex = textureOf(t);
            b->SetHoverSprite(tex.material, tex.rect);
        }
        // Adding comes last, so a value that throws on the way keeps a half-described control out
        // of the container.
        manager->Add(b);
    } else if (kind == "UIImage") {
        auto image = std::make_shared<UIImage>();
        Register(name, image);
        image->SetId(id);
        const UIRect rect = DocRect(n, "rect");
        image->SetRect(rect);
        Flag(n, "enable", 1, [&](bool v) { image->SetEnable(v); });
        Flag(n, "visible", 1, [&](bool v) { image->SetVisible(v); });
        if (const std::string a = Attr(n, "alpha"); !a.empty()) image->SetAlpha(Num<float>(a, "alpha"));
        // The clip goes through DocRect as well, so it is doubled and the element's adjustrect
        // shifts it together with the rectangle.
        if (!Attr(n, "clip").empty()) image->SetClip(DocRect(n, "clip"));
        if (pugi::xml_node t = n.child("Texture")) {
            auto tex = textureOf(t);
            image->SetTexture(tex.material, tex.rect, {rect.width, rect.height});
        }
        manager->Add(image);
    } else if (kind == "UIText") {
        auto text = std::make_shared<UIText>();
        Register(name, text);
        text->SetId(id);
        text->SetRect(DocRect(n, "rect"));
        // Gaps are whole numbers in document units and doubled like coordinates: a chargap of "-2"
        // gives a spacing of -4. An absent gap leaves the text's default.
        if (const std::string v = Attr(n, "chargap"); !v.empty())
            text->SetCharacterSpacing(static_cast<float>(2 * Num<int>(v, "chargap")));
        if (const std::string v = Attr(n, "linegap"); !v.empty())
            text->SetLineSpacing(static_cast<float>(2 * Num<int>(v, "linegap")));
        if (const std::string v = Attr(n, "autoline"); !v.empty()) text->SetAutoLine(v == "true");
        if (const std::string v = Attr(n, "align"); !v.empty()) {
            if (v == "left")
                text->SetAlignStyle(UIText::enAlignStyle::left);
            else if (v == "center")
                text->SetAlignStyle(UIText::enAlignStyle::center);
            else if (v == "right")
                text->SetAlignStyle(UIText::enAlignStyle::right);
            else
                throw BadValue(fmt::format("align \"{}\" is none of left, center and right", v));
        }
        Flag(n, "enable", 1, [&](bool v) { text->SetEnable(v); });
        Flag(n, "visible", 1, [&](bool v) { text->SetVisible(v); });
        text->SetFont(m_font_path + Attr(n, "fontHD"));
        if (const std::string c = Attr(n, "color"); !c.empty()) {
            auto v = Four(c, "color");
            // Colour channels are written from 0 to 255 and scaled to 0 to 1, so "255,128,0,255"
            // gives about 1, 0.5, 0, 1. All four are needed, alpha included, and nothing clamps
            // larger values.
            text->SetColor(glm::vec4(v[0], v[1], v[2], v[3]) / 255.0f);
        }
        // child_value gives the first text node of the element, so text that follows a nested
        // comment or element is not shown. Blanks and line breaks at both ends are dropped.
        text->SetText(std::string(Trim(n.child_value())));
        manager->Add(text);
    } else if (kind == "UIBlock" || kind == "UIMove") {
        std::shared_ptr<UIControl> c;
        if (kind == "UIBlock")
            c = std::make_shared<UIBlock>();
        else
            c = std::make_shared<UIMove>();
        Register(name, c);
        c->SetId(id);
        c->SetRect(DocRect(n, "rect"));
        Flag(n, "enable", 2, [&](bool v) { c->SetEnable(v); });
        manager->Add(c);
    } else {
        // Unknown elements are passed over without an error, but the caller still counts an id for
        // them.
        return false;
    }
    return true;
}

bool UIHelper::BuildAnimation(const pugi::xml_node& n) {
    UIAnimations a;
    a.animation_name = Attr(n, "name");
    const std::string ids = Attr(n, "control_id");
    // The attribute holds control names separated by commas, not numeric ids. They are stored
    // unchecked and looked up when the animation runs, so an animation may stand before its
    // controls in the document.
    if (!ids.empty())
        for (const std::string& name : Parts(ids)) a.control_data.push_back({.control_name = name});
    // Shared by the four channels. The three switches default to false, but a channel that is
    // present must give its time, or the build stops.
    auto flags = [](const pugi::xml_node& c, auto& channel) {
        channel.have = true;
        channel.restore = OptionalBool(c, "restore", false);
        channel.loop = OptionalBool(c, "loop", false);
        channel.reverse = OptionalBool(c, "reverse", false);
        channel.time = Required(c, "time");
    };
    if (pugi::xml_node c = n.child("Translate")) {
        flags(c, a.translate);
        glm::vec2 offset{0};
        // The offset is doubled like the coordinates: "10,-5" moves by 20 and -10. Without one the
        // translation has a length in time but no movement.
        if (const std::string o = Attr(c, "offset"); !o.empty()) {
            auto p = Parts(o);
            if (p.size() < 2) throw BadValue(fmt::format("offset \"{}\" needs two numbers", o));
            offset = {2.0f * static_cast<float>(Num<int>(p[0], "offset")),
                      2.0f * static_cast<float>(Num<int>(p[1], "offset"))};
        }
        a.translate.change = offset;
    }
    if (pugi::xml_node c = n.child("Scale")) {
        flags(c, a.scale);
        a.scale.change = Required(c, "range");
    }
    if (pugi::xml_node c = n.child("Rotate")) {
        flags(c, a.rotate);
        // The document gives degrees and the animation takes radians: 90 becomes about 1.5708.
        a.rotate.change = Required(c, "angle") * 0.017453292f;
    }
    if (pugi::xml_node c = n.child("Alpha")) {
        flags(c, a.alpha);
        a.alpha.change = Required(c, "range");
    }
    // The message takes the name from the node because the animation, name included, has been
    // offered for moving and may no longer hold it.
    if (!m_animations.emplace(a.animation_name, std::move(a)).second)
        throw BadValue(fmt::format("the animation name \"{}\" is used twice", n.attribute("name").value()));
    return true;
}

void UIHelper::StartAnimation(const std::string& name) {
    auto it = m_animations.find(name);
    if (it == m_animations.end()) return;
    UIAnimations& a = it->second;
    // Controls are looked up afresh at each start and captured as they are at that moment, before
    // Reset and Start run. A name that matches no control is skipped, and the others still
    // animate.
    for (auto& data : a.control_data)
        if (auto c = GetControl(data.control_name)) UIAnimations::Capture(data, *c);
    a.Reset();
    a.Start();
}

void UIHelper::StopAnimation(const std::string& name) {
    if (name.empty()) return;
    // Stopping does not itself call OnAnimationFinished; that notice is sent from StepAnimations.
    if (auto it = m_animations.find(name); it != m_animations.end()) it->second.Stop();
}

void UIHelper::StepAnimations(float deltaTime) {
    // A finish notice may start or stop animations: collect the names first.
    std::vector<std::string> finished;
    for (auto& [name, a] : m_animations) {
        if (a.IsFinish()) continue;
        // The raw pointer stays valid after the temporary shared pointer is gone, because
        // m_control_table holds its own reference. An unknown name gives null.
        if (a.Step(deltaTime, [&](const std::string& n) { return GetControl(n).get(); })) finished.push_back(name);
    }
    // By now every running animation has taken its step for this frame. An animation that a notice
    // starts gets its first step on a later call.
    for (const std::string& name : finished) OnAnimationFinished(name);
}
