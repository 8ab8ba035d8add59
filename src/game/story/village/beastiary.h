#pragma once
// The monster compendium, a board loaded over the village from its notice board. It lists the monster atlas's
// kinds in pages of panels: a monster the player has met shows its icon and opens; one not yet met shows the
// default icon and does not. The opened data panel shows the monster's name and lines from the compendium's own
// layout document, a model to turn with a finger, and its four resistances on the radar; a double tap on the
// model plays one of its special clips, chosen by weight.
//
// Monsters are numbered from 1: monster n is the kind "Monster<n>", and panel i of page p shows monster
// i + p * panels + 1.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "game/screens/flow/ray_screen.h"

namespace engine {
class TextAsset;
class Texture;
}  // namespace engine
class Orvek_ResistanceDescribe;

namespace bestiary {

/// Pages for a count of monsters, at least one.
int PageCount(int monsterCount, int panels);
/// The monster number that panel i of page p shows, or none past the last monster.
std::optional<int> MonsterOnPanel(int page, int panel, int panels, int monsterCount);
/// The index into the icon list for the kind "Monster<n>", or none when n is beyond it (or the kind reads wrong).
std::optional<size_t> IconIndex(const std::string& kind, size_t iconCount);
/// The special clip a draw r picks from weighted (name, weight) children in order, or none when r passes them all.
std::optional<std::string> SpecialClip(const std::vector<std::pair<std::string, float>>& clips, float r);

}  // namespace bestiary

class Orvek_Beastiary : public Orvek_RayScreen {
public:
    std::shared_ptr<engine::TextAsset> monsterAtlasXml, beastiaryXml;
    engine::Handle<engine::Object> monsterDataPanel;                // the clips "Anim_BEASTIARY" and "_close"
    std::vector<engine::Handle<engine::Object>> arrMonsterPanels;   // first child: the picture
    std::vector<std::shared_ptr<engine::Texture>> arrMonsterIcons;  // icon n - 1 for monster n
    std::vector<engine::Handle<engine::Object>> arrMonsterDescs;    // the description's lines
    engine::Handle<engine::Object> monsterName;
    std::shared_ptr<engine::Texture> defaultIcon;
    engine::Handle<Orvek_ResistanceDescribe> resistanceDescribe;

    int curPage = 0, maxPage = 1, monsterCount = 0;
    int choiceIndex = 0;        // the panel opened last
    int rotFingerID = -1;       // the finger turning the model
    float timeLeft = 0;         // seconds the data panel's clip still runs
    float doubleClickTime = 0;  // seconds in which a second tap counts
    std::string defaultAnimName = "Idle01";

    void Describe(engine::Schema& schema) override;
    void ShowPage(int page);
    /// Fills the data panel for the panel choiceIndex of the current page.
    void RefreshDataPanel();
    void PlaySpecialAnimation();
    int OpenedMonster() const { return openedMonster; }

private:
    pugi::xml_document atlasDoc, layoutDoc;
    pugi::xml_node xmlMonsterAtlas, xmlBeastiary;
    engine::Handle<engine::Object> curMonster;
    std::string curAnimState;
    std::map<std::string, engine::Handle<engine::Object>> dicMonsters;  // model path -> the model made for it
    int openedMonster = 0;  // the monster the data panel shows; a page turn does not change it

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnTouchBegan(engine::Object* hit);
    engine::Object* ModelFor(const std::string& path);
};
