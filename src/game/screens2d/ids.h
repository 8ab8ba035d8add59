/*
 * Gives the 2D screens one shared set of numbers by which a control tells its handler what was
 * pressed, and a second set for the purposes of a dialog. Id() turns the first kind into the plain
 * int that controls store.
 */
#pragma once
// The ids of the 2D controls and the purposes of the 2D screens' message box.

enum class Orvek_ControlId {
    None = 0,
    UI_Button_Quit = 1,
    UI_Button_Detail = 2,
    UI_Button_DetailBlock = 3,
    UI_Move_Whole = 4,
    UI_Button_OK = 5,
    UI_Button_NO = 6,
    UI_Button_YES = 7,
    UI_Button_Joystick = 8,
    UI_Button_Attack = 9,
    UI_Button_Skill = 10,
    UI_Button_Bottle = 11,
    UI_Button_WeaponChange = 12,
    UI_Button_Key = 13,
    UI_Button_Pause = 14,
    UI_Button_Back = 15,
    UI_Button_Pause_Skill = 16,
    UI_Button_Pause_Package = 17,
    UI_Button_Pause_MusicOn = 18,
    UI_Button_Pause_MusicOff = 19,
    UI_Button_Pause_SoundOn = 20,
    UI_Button_Pause_SoundOff = 21,
    UI_Button_Pause_MainMenu = 22,
    UI_Button_Pause_ExitMission = 23,
    UI_Button_PassiveSkill_Learn = 24,
    UI_Button_PassiveSkill_Reset = 25,
    // The icon ids run from here to 36 without a gap: the passive-skill screen adds a skill's
    // index to this one and subtracts it again, so 29 means skill 3.
    UI_Button_PassiveSkill_Icon0 = 26,
    UI_Button_PassiveSkill_Icon10 = 36,
    UI_Button_MiniMap_QuestInfo_Accept = 37,
    UI_Button_MiniMap_QuestInfo_Close = 38,
};

constexpr int Id(Orvek_ControlId id) { return static_cast<int>(id); }

enum class DialogCategory {
    None = 0,
    NY_Buy = 1,
    NY_Sell = 2,
    NY_Enchant = 3,
    NY_DropRubbish = 4,
    NY_MissionDismiss = 5,
    OK_NoGold = 6,
    OK_NoDiamond = 7,
    OK_NoSpace = 8,
    OK_MissionAccept = 9,
};
