// What the campaign's autopilot does in the village between missions, as a player would, by touches on the
// screens: learns passive skills with the points it has, wears what it carries that beats what it wears, sells the
// rest at the general goods stall and buys potions there, and puts the potions in the potion slot.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "chores.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/items/game_items_node.h"
#include "game/core/profile/player_pref.h"
#include "game/screens/flow/hud.h"
#include "pilot.h"

namespace autopilot {

namespace {

using P = Orvek_PlayerPref;
using playtest::Fail;
using playtest::Ok;
using playtest::Result;
using playtest::Session;

constexpr double kSwing = 1.2;  // seconds for a board to swing in
constexpr int kPotionKind = 9;
constexpr int kWeaponSlot = 6;
constexpr int kLevelsToKeepFor = 2;  // a piece found this far above his level is kept until he may wear it

// The passive skills in the order they are learnt: toughness and the shield first, then the potions, the mana, and
// rage; what a hero who lives by his hit points and his potions would choose.
constexpr int kSkillPlan[] = {0, 0, 0, 0, 0, 2, 2, 2, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 6, 6, 6, 2, 2, 2, 2, 2,
                              2, 2, 1, 1, 1, 1, 1, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 7, 7, 7, 7, 7, 7, 7, 7, 7};

std::string Frame(int slot) {
    char name[32];
    std::snprintf(name, sizeof name, "SM_MINIMAP_CM_Frame_%02d", slot + 1);
    return name;
}

/// How much an item is worth to this hero: hit points, with what its other stats bring in hit points' terms.
float Worth(const GameItemsNode& item) {
    if (item.itemKindIndex == kWeaponSlot) return (item.apMin + item.apMax) * 4 + item.stg * 2 + item.hp * 0.2f;
    return item.hp + 4 * item.dp + 7 * item.stg + 3 * item.agi + item.ntl + 2 * (item.fd + item.id + item.ld + item.pd);
}

bool IsGear(const GameItemsNode& item) { return item.bEquipable && item.itemKindIndex >= 0 && item.itemKindIndex <= 6; }

ItemRef Worn(int slot) {
    auto it = P::equipmentItemList.find(slot);
    return it == P::equipmentItemList.end() ? nullptr : it->second;
}

/// The slot an item would be worn in; the weapon in hand is the one it would replace.
int SlotFor(const GameItemsNode& item) {
    if (item.itemKindIndex == kWeaponSlot) return P::handWeaponIndex >= 6 ? P::handWeaponIndex : kWeaponSlot;
    return item.itemKindIndex;
}

/// The package slot holding the best upgrade that the hero may wear, or -1.
int BestUpgrade() {
    int best = -1;
    float gain = 0;
    for (auto& [slot, item] : P::packageItemList) {
        if (!item || !IsGear(*item) || item->lv > P::lv) continue;
        ItemRef worn = Worn(SlotFor(*item));
        float g = Worth(*item) - (worn ? Worth(*worn) : 0);
        if (g > gain) gain = g, best = slot;
    }
    return best;
}

/// The general goods stall's five-potion goods by the level that may drink them, strongest last; frames count
/// from 0.
struct PotionGood {
    int lv;
    int frame;
    const char* serial;
    float heal;  // hit points a potion restores
};
constexpr PotionGood kPotionGoods[] = {{1, 1, "bottle_blood_0001", 200},
                                       {4, 3, "bottle_blood_0002", 500},
                                       {10, 5, "bottle_blood_0003", 1200},
                                       {26, 13, "bottle_blood_0004", 2500},
                                       {38, 15, "bottle_blood_0005", 4200}};

/// The strongest potion the stall sells to a hero of this level.
const PotionGood& PotionToBuy() {
    const PotionGood* good = &kPotionGoods[0];
    for (const PotionGood& g : kPotionGoods)
        if (P::lv >= g.lv) good = &g;
    return *good;
}

/// Whether the potion is the stall's best for him: the tutorial's herbs share the first potion's serial and heal a
/// fifth as much.
bool IsPotionToBuy(const GameItemsNode& item) {
    return item.serial == PotionToBuy().serial && item.bloodHP >= PotionToBuy().heal;
}

/// The potions he will fight with: the stall's best for him, worn or carried. Only the potion slot is drunk from,
/// and the weaker ones that monsters drop would otherwise count as a full stock.
int PotionCount() {
    int n = 0;
    if (ItemRef p = Worn(9); p && IsPotionToBuy(*p)) n += p->stoneLevel;
    for (auto& [slot, item] : P::packageItemList)
        if (item && IsPotionToBuy(*item)) n += item->stoneLevel;
    return n;
}

/// Whether a piece he may not wear yet beats what he wears and comes within his reach in a level or two: a player
/// keeps such a piece rather than sell it for a few coins.
bool IsForLater(const GameItemsNode& item) {
    if (!IsGear(item) || item.lv <= P::lv || item.lv > P::lv + kLevelsToKeepFor) return false;
    ItemRef worn = Worn(SlotFor(item));
    return Worth(item) > (worn ? Worth(*worn) : 0);
}

/// What the stall may have: gear no better than what is worn, but for a piece kept for later, and potions weaker
/// than those he buys now, which would fill the backpack that the gear found on the way needs.
bool IsJunk(const GameItemsNode& item) {
    return (IsGear(item) && !IsForLater(item)) ||
           (item.itemKindIndex == kPotionKind && item.bloodHP < PotionToBuy().heal);
}

/// "serial@level" of a carried item, as the campaign's lines name pieces.
std::string Named(const GameItemsNode& item) { return item.serial + "@" + std::to_string(item.lv); }

int FirstFreePackageSlot() {
    for (int i = 0; i < P::packageItemNumber; ++i)
        if (!P::packageItemList.count(i) || !P::packageItemList[i]) return i;
    return -1;
}

engine::Object* Under(Session& s, const std::string& root, const std::string& name) {
    engine::Object* r = s.World().Find(root);
    return r ? Descendant(*r, name) : nullptr;
}

bool TapUnder(Session& s, const std::string& root, const std::string& name) {
    return TapShown(s, Under(s, root, name));
}

/// Taps an object where a camera shows it, or where one shows the first of its parts that is shown: a village
/// button's own object lies on a layer that no camera draws.
bool TapOrPart(Session& s, engine::Object* o) {
    if (!o || !o->ActiveInHierarchy()) return false;
    if (TapShown(s, o)) return true;
    for (engine::Object* child : o->Children())
        if (TapOrPart(s, child)) return true;
    return false;
}

/// Opens a screen with a HUD control, or a village button, and waits for its boards to swing in.
bool Open(Session& s, engine::Object* button, bool hudControl, const std::string& scene) {
    Orvek_UI_V_Main* hud = Hud(s.World());
    if (!button) return false;
    bool tapped = hudControl && hud ? TapHud(s, *hud, button) : TapOrPart(s, button);
    if (!tapped || !WaitForScene(s, scene, 5)) return false;
    s.RunFor(kSwing);
    return true;
}

void Close(Session& s, const std::string& root) {
    TapUnder(s, root, "SM_MINIMAP_CM_Cancel");
    s.RunFor(0.8);
}

/// Answers a shop's or a screen's question with yes, and any message that follows with OK.
void Agree(Session& s) {
    s.RunFor(0.3);
    TapShown(s, "DIALOG_Yes");
    s.RunFor(0.3);
    if (TapShown(s, "DIALOG_Ok")) s.RunFor(0.3);
}

void LearnSkills(Session& s, Orvek_UI_V_Main& hud, std::string& log) {
    if (P::passiveSkillPoint <= 0) return;
    if (!Open(s, hud.passiveSkillObj.Get(), true, "Orvek_UI_PassiveSkill")) return;
    for (int guard = 0; guard < 60 && P::passiveSkillPoint > 0; ++guard) {
        int next = -1;
        int planned[11] = {};
        for (int skill : kSkillPlan) {
            ++planned[skill];
            const PassiveSkillNode& n = P::passiveSkillNodes[static_cast<size_t>(skill)];
            if (n.lv < planned[skill] && n.lv < n.lvMax && P::passiveSkillPointUsed >= n.needAddedPoints) {
                next = skill;
                break;
            }
        }
        if (next < 0) break;
        const int before = P::passiveSkillNodes[static_cast<size_t>(next)].lv;
        TapUnder(s, "UI_PASSIVE", Frame(next));
        s.RunFor(0.2);
        TapUnder(s, "UI_PASSIVE", "SM_MINIMAP_SHOP_SKILL_Learn");
        s.RunFor(0.2);
        if (TapShown(s, "DIALOG_Ok")) s.RunFor(0.3);
        if (P::passiveSkillNodes[static_cast<size_t>(next)].lv == before) break;  // the screen would not have it
        log += " skill" + std::to_string(next);
    }
    Close(s, "UI_PASSIVE");
}

void WearUpgrades(Session& s, Orvek_UI_V_Main& hud, std::string& log) {
    const bool potionToWear = [] {
        for (auto& [slot, item] : P::packageItemList)
            if (item && item->itemKindIndex == kPotionKind) return true;
        return false;
    }();
    if (BestUpgrade() < 0 && !potionToWear) return;
    if (!Open(s, hud.equipObj.Get(), true, "Orvek_UI_Equip")) return;
    for (int guard = 0; guard < 12; ++guard) {
        const int slot = BestUpgrade();
        if (slot < 0) break;
        const std::string serial = Named(*P::packageItemList[slot]);
        if (!Drag(s, Under(s, "UI_EQUIP/PackageFrames", Frame(slot)), Under(s, "UI_EQUIP", "AvatarCover"))) break;
        s.RunFor(0.3);
        if (TapShown(s, "DIALOG_Ok")) {
            s.RunFor(0.3);
            break;
        }
        log += " wore " + serial;
    }
    // The strongest potions carried go into the potion slot; a stack of the same kind joins the one there. Herbs
    // that share the stall's potion's serial are taken off first, since a stack keeps its own heal and the bought
    // potions dropped on them would heal as herbs.
    if (ItemRef worn = Worn(9); worn && worn->serial == PotionToBuy().serial && !IsPotionToBuy(*worn) &&
                                std::any_of(P::packageItemList.begin(), P::packageItemList.end(),
                                            [](auto& e) { return e.second && IsPotionToBuy(*e.second); }))
        if (const int free = FirstFreePackageSlot(); free >= 0) {
            Drag(s, Under(s, "UI_EQUIP/EquipFrames", Frame(9)), Under(s, "UI_EQUIP/PackageFrames", Frame(free)));
            s.RunFor(0.3);
        }
    for (int guard = 0; guard < 6; ++guard) {
        int best = -1;
        float heal = -1;
        ItemRef worn = Worn(9);
        for (auto& [slot, item] : P::packageItemList) {
            if (!item || item->itemKindIndex != kPotionKind || item->lv > P::lv) continue;
            float h = item->bloodHP + (worn && item->serial == worn->serial ? 1e6f : 0);
            if (h > heal) heal = h, best = slot;
        }
        if (best < 0) break;
        if (worn && worn->serial != P::packageItemList[best]->serial &&
            worn->bloodHP >= P::packageItemList[best]->bloodHP)
            break;
        if (!Drag(s, Under(s, "UI_EQUIP/PackageFrames", Frame(best)), Under(s, "UI_EQUIP", "AvatarCover"))) break;
        s.RunFor(0.3);
        if (TapShown(s, "DIALOG_Ok")) {
            s.RunFor(0.3);
            break;
        }
    }
    Close(s, "UI_EQUIP");
}

void Shop(Session& s, int wantPotions, std::string& log) {
    engine::Object* button = s.World().Find("btn_item");
    const bool junk = std::any_of(P::packageItemList.begin(), P::packageItemList.end(),
                                  [](auto& e) { return e.second && IsJunk(*e.second); });
    if (!junk && PotionCount() >= wantPotions) return;
    if (!Open(s, button, false, "Orvek_UI_Shop_Item")) return;
    // Whatever gear is carried now is no better than what is worn, but what is kept for later: it is sold, and so
    // are the weaker potions.
    for (int guard = 0; guard < 20; ++guard) {
        int slot = -1;
        for (auto& [k, item] : P::packageItemList)
            if (item && IsJunk(*item) && (slot < 0 || IsGear(*item))) slot = k;
        if (slot < 0) break;
        const long before = P::gold();
        const std::string sold = Named(*P::packageItemList[slot]);
        if (!Drag(s, Under(s, "UI_SHOP_ITEM/PackageFrames", Frame(slot)),
                  Under(s, "UI_SHOP_ITEM", "ItemShopScrollCover_1")))
            break;
        Agree(s);
        if (P::gold() == before && P::packageItemList.count(slot) && P::packageItemList[slot]) break;
        log += " sold " + sold;
    }
    for (int guard = 0; guard < 6 && PotionCount() < wantPotions; ++guard) {
        engine::Object* goods = Under(s, "UI_SHOP_ITEM", "ItemShopFrames");
        engine::Object* frame = goods ? Descendant(*goods, Frame(PotionToBuy().frame)) : nullptr;
        // onto a stack of the same potion, else into a free slot
        int to = -1;
        for (auto& [k, item] : P::packageItemList)
            if (item && IsPotionToBuy(*item)) to = k;
        if (to < 0) to = FirstFreePackageSlot();
        if (to < 0) break;
        const long before = P::gold();
        if (!Drag(s, frame, Under(s, "UI_SHOP_ITEM/PackageFrames", Frame(to)))) break;
        Agree(s);
        if (P::gold() >= before) break;  // too dear, or refused
        log += " bought potions";
    }
    Close(s, "UI_SHOP_ITEM");
}

}  // namespace

Result VillageChores(Session& s, int wantPotions, std::string& log) {
    Orvek_UI_V_Main* hud = Hud(s.World());
    if (!hud) return Fail("no HUD in the village");
    s.RunFor(0.5);
    if (TapShown(s, "DIALOG_Ok")) s.RunFor(0.5);
    // What he brought home, so that a campaign's lines show which pieces the way offered him.
    for (auto& [slot, item] : P::packageItemList)
        if (item)
            log += " carried " + Named(*item) + (item->stoneLevel > 1 ? "x" + std::to_string(item->stoneLevel) : "");
    LearnSkills(s, *hud, log);
    WearUpgrades(s, *hud, log);
    Shop(s, wantPotions, log);
    WearUpgrades(s, *hud, log);
    if (s.World().CurrentSceneName() != "Orvek_Scene_Village")
        return Fail("the village's screens left the game in " + s.World().CurrentSceneName());
    return Ok();
}

}  // namespace autopilot

namespace {
// "play errands [POTIONS]": the village errands alone, from the village, buying potions up to that many.
const playtest::CommandRegistrar errands{
    "play errands", "play errands [POTIONS]",
    [](playtest::Session& s, const std::vector<std::string>& args) -> playtest::Result {
        if (args.size() > 1 || (args.size() == 1 && args[0].find_first_not_of("0123456789") != std::string::npos))
            return playtest::Fail("usage: play errands [POTIONS]");
        std::string log;
        playtest::Result result = autopilot::VillageChores(s, args.empty() ? 10 : std::stoi(args[0]), log);
        std::printf("errands:%s\n", log.c_str());
        std::fflush(stdout);
        return result;
    }};
}  // namespace
