#pragma once
// The base of the screens that show the backpack: the scene references they all name alike, the drag of an
// icon from press to release, the package slot unlock, the discard, the information card's detail board, the
// questions and messages (each sets the modal flag, every answer clears it) and the way out. Subclasses say what
// a press, a move and a release on a named object mean.

#include <functional>
#include <initializer_list>
#include <string>

#include "game/screens/flow/options.h"
#include "game/screens/flow/ray_screen.h"
#include "game/screens/inventory/common.h"

class Orvek_PlayerCom;

class Orvek_UI_V_ItemScreen : public Orvek_RayScreen {
public:
    engine::Handle<engine::Object> treasureDiamondObj, treasureGoldObj, initIconObj, enchantObj, selectIconObj,
        rubbishIconObj, infoTitle, skillIconObj, equipDetailNode, exitButtonObj, iapButtonObj;
    ObjectList infoAttributeIcons, packageFramesTrs, packageLocksObj;

    TouchMode touchMode = TouchMode::None;
    engine::Handle<engine::Object> pickedIconTrs;
    EquipmentStoreStatus pickedIconStatus = EquipmentStoreStatus::None;
    int pickedIconIndex = -1;
    int toPutIconIndex = -1;
    bool bInDialogBox = false;
    std::string askedText;  // what the open question or message says

    /// The screen's own start: run by the engine, or once by a guided overlay that drives the screen.
    void StartStep();
    Orvek_UI_V_Common::Card CardRefs() const;
    void ShowInfo(EquipmentStoreStatus status, int index) {
        Orvek_UI_V_Common::ShowEquipInfo(status, index, CardRefs());
    }

    // Dialog callbacks shared by every item screen.
    void Btn_Ok();
    void FrameUnlock_Yes();
    void FrameUnlock_No();
    void Discard_Yes();
    void Discard_No();

    /// A question with prices (negative: none of that kind), or a message; both set the modal flag.
    void Ask(const std::string& text, int diamond, int gold, std::function<void()> yes, std::function<void()> no);
    void Message(const std::string& text, std::function<void()> ok);
    /// The hero of this player in the world: the own avatar in co-op, never a mate's.
    static engine::Object* LocalHero();
    static Orvek_PlayerCom* LocalHeroCom();
    engine::Object* PackageFramePublic(int slot) const { return PackageFrame(slot); }

protected:
    void DescribeCommon(engine::Schema& s);
    /// The parts of StartStep that come before and after the shared preparation.
    virtual void StartBefore() {}
    virtual void StartAfter() {}
    /// Whether the touch step is blocked this frame.
    virtual bool Blocked() const;
    virtual uint32_t RayMask() const;
    virtual void OnPress(engine::Object* hit, const std::string& name, glm::vec3 origin) = 0;
    virtual void OnMove(glm::vec3 origin);
    virtual void OnRelease(engine::Object* hit, const std::string& name, glm::vec3 origin) = 0;
    /// Before a drag ends without a drop (a worn item goes back on first).
    virtual void BeforePutBack() {}

    void OnStart() override;
    void OnUpdate() override;

    // Shared gestures.
    /// Picks the icon of a filled frame: marker on the frame, icon lifted to the finger, card shown; with `copy`
    /// a copy is dragged and the shop's own icon stays. False for an empty frame.
    bool PickFrame(engine::Object* frame, EquipmentStoreStatus status, glm::vec3 origin, bool copy, bool highlightCan);
    /// Drags a list board along its local z to the finger's new depth, within the limits; `last` follows the finger.
    static void ScrollBoard(engine::Object* board, float z, float& last, float min, float max);
    /// Ends the drag without a drop, and forgets the pick.
    void PutBack();
    void ClearPick();
    /// The presses every item screen treats alike; true when handled.
    bool PressCommon(const std::string& name, engine::Object* hit);
    /// The releases every item screen treats alike; true when handled.
    bool ReleaseCommon(engine::Object* hit, const std::string& name);
    void AskDiscard();
    void AskUnlock();
    void OpenExchange();
    /// The way out of a village board: saves these sections, closes the board and gives the village back.
    void CloseAndSave(std::initializer_list<const char*> sections);
    /// Shows the backpack's icons and clears the locks of its unlocked slots.
    void BuildPackage(bool weaponsOnly = false);
    engine::Object* PackageFrame(int slot) const;
    /// The icon templates go once the icons are made; the enchant screen keeps its badge template, hidden.
    void DestroyTemplates(bool keepBadge = false);
    bool InDetail(const std::string& name) const { return name == "SM_MINIMAP_CM_DescBtn" || name == "Cover_Desc"; }
    bool startDone = false;
    int gestureFinger = -1;  // the finger whose press began the current gesture
};

/// Whether a frame object belongs to the grid of that name.
bool InGrid(engine::Object* frame, std::string_view grid);
