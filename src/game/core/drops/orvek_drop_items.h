#pragma once
// One entry of a drop list: what a monster, chest, slot-machine prize or reward chest gives. Lists are built once
// per owner from the drop and equipment atlases (CreateDropList), with their random parts already rolled.

#include <string>
#include <vector>

struct OrvekDropItems {
    bool bEquipable = true;    // false for a token stack, whose count is itemGoldNum
    std::string itemPathName;  // "Gold", "Exp", "Equip" or "Element"; also the icon folder under UI/
    std::string itemFileName;  // "Gold", "Exp", an equipment serial or a quest element's name
    float itemDropProb = 0;    // chance in [0, 1]
    int itemGoldNum = 0;       // coins, or tokens
    float itemExpNum = 0;
    int lv = 1;
    std::string name = "name";
    int gold = 0;
    float stg = 0, agi = 0, ntl = 0, hp = 0;
    float apMin = 0, apMax = 0;
    float dp = 0;
    float fd = 0, id = 0, ld = 0, pd = 0;
    std::string stoneKindAndLevel;  // main-hand weapons: the atlas rune text, for the item factory
    std::string skillNameAndLevel;  // main-hand weapons: "<skill> <min>_<max>"
};

using OrvekDropList = std::vector<OrvekDropItems>;
