#pragma once
// Turns the profile into text records, one per section, and back; each record is one enciphered file of the save
// store. A screen that changes part of the profile saves just the sections it changed.

#include <string>

struct Orvek_GameData {
    /// Builds the record of the named section from the profile and stores it. Answers whether the file was
    /// written; an unknown name stores the header alone.
    static bool SavePlayerData(const std::string& fileName);
    /// Reads the named section into the profile; a missing file is written from the current values. A damaged
    /// section leaves the profile as it was and is copied aside before anything can overwrite it.
    static void LoadPlayerData(const std::string& fileName);
    /// Saves "PlayerBase", "Equip", "Package", "Storage" and "PassiveSkill" together, so that they agree: on
    /// leaving a mission and on quit once the profile is loaded.
    static void SaveProfileTogether();
    /// The day record of the statistics, under a name of the form yyyy-MM-dd.
    static bool SaveCollectionData(const std::string& fileName);
    static bool LoadCollectionData(const std::string& fileName);
    static void RemoveDataFile(const std::string& fileName);
    /// Whether a name read from a save may name a day record: exactly yyyy-MM-dd.
    static bool IsDayRecordName(const std::string& name);
};

/// The tutorial-screen flags, saved with the profile in "Tutor".
struct Orvek_TutorCenter {
    static inline bool bPaperMovie = false;   // the opening picture story was shown
    static inline bool bOperation = false;    // the controls tutorial is done
    static inline bool bEquip = false;        // the equipment screen's overlay was shown
    static inline bool bSkill = false;        // the passive-skill screen's overlay was shown
    static inline bool bShopArmor = false;    // the armour shop's overlay was shown
    static inline bool bShopItem = false;     // the item shop's flag
    static inline bool bShopEnchant = false;  // the enchanter's gift and overlay were given
};
