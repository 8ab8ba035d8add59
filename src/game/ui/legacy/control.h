#pragma once
// What every control of the sprite toolkit shares. Controls are plain objects that a screen creates and adds to
// a container (UIManager); the container offers them touches, draws them and passes their events to the screen.
// Containers and screens hold controls by shared pointer; a control knows its container only weakly, so a control
// that outlives its container (an item's icon) reports into nothing instead of into freed memory.

#include <memory>
#include <vector>

#include "game/ui/legacy/sprite.h"
#include "game/ui/touch/iphone_input_mgr.h"

class UIControl;
class UISprite;

/// Receives the events of a screen's controls.
class UIHandler {
public:
    virtual ~UIHandler() = default;
    virtual void HandleEvent(UIControl* control, int command, float wparam, float lparam) = 0;
};

/// What a control draws through and reports to.
class UIContainer {
public:
    UIContainer() : m_Alive(std::make_shared<UIContainer*>(this)) {}
    UIContainer(const UIContainer&) = delete;
    UIContainer& operator=(const UIContainer&) = delete;
    virtual ~UIContainer() { *m_Alive = nullptr; }
    virtual void DrawSprite(UISprite* sprite) = 0;
    virtual void SendEvent(UIControl* control, int command, float wparam, float lparam) = 0;
    /// Reads as null once the container is gone.
    std::weak_ptr<UIContainer*> Link() const { return m_Alive; }

private:
    std::shared_ptr<UIContainer*> m_Alive;
};

/// A quad that can be cut to a clip rectangle.
class UISprite : public Sprite {
public:
    UISprite() { SetLayer(0); }
    void SetSize(const glm::vec2& size) override;
    void SetPosition(const glm::vec2& position) override;
    void SetClip(const UIRect& clip);
    void ClearClip();
    bool Clipped() const { return m_Clip; }
    const UIRect& ClipRect() const { return m_ClipRect; }

protected:
    void UpdateVertices() override;
    void UpdateUV() override;

private:
    bool m_Clip = false;
    UIRect m_ClipRect;
};

class UIControl {
public:
    virtual ~UIControl() = default;

    virtual void SetClip(const UIRect& clip);
    virtual void ClearClip();
    virtual bool PtInRect(const glm::vec2& pt) const;
    virtual void Draw() {}
    virtual void Update() {}
    /// True consumes the touch: no other control of the container sees it.
    virtual bool HandleInput(UITouchInner touch);

    int Id() const { return m_Id; }
    void SetId(int id) { m_Id = id; }
    const UIRect& Rect() const { return m_Rect; }
    /// A plain store. Controls that lay out quads from their rectangle have their own setter of the same name.
    void SetRect(const UIRect& rect) { m_Rect = rect; }
    bool Visible() const { return m_Visible; }
    void SetVisible(bool visible) { m_Visible = visible; }
    bool Enable() const { return m_Enable; }
    void SetEnable(bool enable) { m_Enable = enable; }
    bool Clipped() const { return m_Clip; }
    const UIRect& ClipRect() const { return m_ClipRect; }
    void SetParent(UIContainer* parent) { m_Parent = parent ? parent->Link() : std::weak_ptr<UIContainer*>{}; }
    /// The container, or null when there is none or it is gone.
    UIContainer* Parent() const {
        auto link = m_Parent.lock();
        return link ? *link : nullptr;
    }

protected:
    void Send(int command, float wparam = 0, float lparam = 0) {
        if (UIContainer* parent = Parent()) parent->SendEvent(this, command, wparam, lparam);
    }
    void DrawOne(UISprite* sprite) {
        if (UIContainer* parent = Parent()) parent->DrawSprite(sprite);
    }

    std::weak_ptr<UIContainer*> m_Parent;
    int m_Id = 0;
    UIRect m_Rect;
    bool m_Visible = true;
    bool m_Enable = true;
    bool m_Clip = false;
    UIRect m_ClipRect;
};

/// A control made of quads, which it owns.
class UIControlVisible : public UIControl {
public:
    std::vector<std::unique_ptr<UISprite>> m_Sprite;

    void CreateSprite(int number);
    void SetSpriteTexture(int index, std::shared_ptr<engine::Material> material);
    void SetSpriteTexture(int index, const UIRect& textureRect);
    void SetSpriteTexture(int index, std::shared_ptr<engine::Material> material, const UIRect& textureRect);
    void SetSpriteTexture(int index, std::shared_ptr<engine::Material> material, const UIRect& textureRect,
                          const glm::vec2& size);
    void SetSpriteSize(int index, const glm::vec2& size);
    void SetSpritePosition(int index, const glm::vec2& position);
    void SetSpriteColor(int index, const glm::vec4& color);
    void SetSpriteAlpha(int index, float alpha);
    float GetSpriteAlpha(int index) const;
    void SetSpriteRotation(int index, float rotation);
    float GetSpriteRotation(int index) const;
    void SetScale();
    void SetScale(float scaleXY);
    void SetScale(float scaleX, float scaleY);
    glm::vec2 GetScale(int index) const;

    void SetClip(const UIRect& clip) override;
    void ClearClip() override;
    void SetClipX(int width);
    void SetClipX(float width01);
    void SetClipY(float height01);

protected:
    UISprite& S(int index) const { return *m_Sprite[static_cast<size_t>(index)]; }
};
