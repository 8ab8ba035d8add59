#pragma once
// The tutorial level's tips on the HUD: a pointing arrow and a text box, placed anew for each tip from a fixed list
// of eleven tips that breaks split into six groups. A caller's Play shows the first tip of the next group; a touch
// moves on through the group once a tip has stood its least time, and the group closes at its break; Skip closes
// the current group at once. While a tip shows, the hero's input stays frozen. One sequencer per process, built
// on first use with the layout of the screen at that moment; Destroy drops it.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/object.h"

class Orvek_UITutor {
public:
    struct DATAS {
        enum TYPE { NORMAL = 0, BREAK = 1 };
        TYPE eType = BREAK;
        glm::vec3 v3TextPos{0};   // the box, HUD board units
        glm::vec3 v3ArrowPos{0};  // the arrow's tip end, HUD board units
        glm::quat sArrowRot{1, 0, 0, 0};
        std::string strText;
        float fTime = 0;  // ms before a touch may move on; infinity: only Skip ends it
    };
    static constexpr float kUntilSkipped = std::numeric_limits<float>::infinity();

    static Orvek_UITutor& GetInstance();
    static void Destroy();
    /// The tips for a screen of that size in logical pixels.
    static std::vector<DATAS> BuildList(glm::ivec2 screen);
    /// Whether the tip's box says "Tap to continue": it does when any touch moves the tip on, unless its own words
    /// already ask for a tap.
    static bool ShowsTapCue(const DATAS& data);

    void SetArrowObj(engine::Object* objArrow) { m_objArrow = objArrow; }
    void SetDlgBoxObj(engine::Object* objDlgBox) { m_objDlgBox = objDlgBox; }
    bool IsPlaying() const { return m_bPlaying; }
    void Play();
    void Skip();
    /// dt in milliseconds.
    void Update(float dt);

    const std::vector<DATAS>& Datas() const { return m_alDatas; }
    size_t Index() const { return m_nDatasIndex; }

private:
    Orvek_UITutor();
    bool Show(const DATAS& data);
    void UpdateText(const std::string& text);
    void Hide();

    static inline std::unique_ptr<Orvek_UITutor> m_sInstance;
    engine::Handle<engine::Object> m_objArrow, m_objDlgBox;
    std::vector<DATAS> m_alDatas;
    size_t m_nDatasIndex = 0;
    bool m_bPlaying = false;
    float m_fTime = 0;
    bool m_bCue = false;  // the tip shown moves on with any touch and says so
};
