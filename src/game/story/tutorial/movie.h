#pragma once
// A scripted cut-scene played from key frames: each frame has a start time in milliseconds after the start of the
// play, a kind and the record of that kind. A movie is a plain object owned by a scene component, which builds its
// script once, plays it on demand and steps it once per frame, also while it is idle. While a movie plays the hero
// stands still and its input is frozen (Orvek_Sys::bFixed), and a screen counts as open (the in-NPC flag).
//
// All times are game time: the scaled clock times 1000, so a paused game all but stops every movie. Frames whose
// targets are gone are logged and skipped; the play goes on.

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/core/drops/orvek_drop_items.h"

class Orvek_Movie {
public:
    using Callback = std::function<void()>;

    enum EKeyFrameType {
        KFT_TEXT = 0,
        KFT_CAMERA = 1,
        KFT_DROPITEM = 2,
        KFT_OBJTRANS = 3,
        KFT_MOVE = 4,
        KFT_COMPONENT = 5,
        KFT_OBJECT = 6,
        KFT_FUNC = 7,
        KFT_UIGUIDE = 8,
        KFT_ANIM = 9,
        KFT_ORIENTATION = 10,
    };

    using Obj = engine::Handle<engine::Object>;

    struct STextKeyFrameData {
        std::vector<std::string> strText;  // the lines; the bubble shows the first three
        float fTime = 0;                   // ms the bubble lasts
        Obj objCharacter;
    };
    struct SCameraKeyFrameData {
        float fTime = 0;  // ms of the glide
        glm::vec3 v3DestPosition{0};
        Obj objCamera;
    };
    struct SDropItemKeyFrameData {
        int nCount = 0;
        OrvekDropItems cItem;
        glm::vec3 v3Pos{0};
        glm::vec3 v3Dir{0};  // the pop's direction
        Obj objBelong;       // who may pick the drops up
    };
    struct SSetObjTransKeyFrameData {
        glm::vec3 position{0};
        glm::quat rotation{1, 0, 0, 0};
        Obj obj;
    };
    struct SMoveKeyFrameData {
        glm::vec3 v3From{0}, v3To{0};
        float fTime = 0;      // ms of the move
        std::string strAnim;  // empty: no clip
        Obj obj;              // what moves
        Obj objAnim;          // whose clip plays
    };
    struct SComponentKeyFrameData {
        bool bEnabled = false;
        engine::Handle<engine::Component> component;
    };
    struct SObjectKeyFrameData {
        bool bActive = false;
        Obj cObj;
    };
    struct SFuncKeyFrameData {
        Callback pFunc;
    };
    struct SUIGuideKeyFrameData {
        Obj objArrow, objDlgBox;
        glm::vec3 v3ArrowPos{0};
        glm::quat sArrowRot{1, 0, 0, 0};
        std::vector<std::string> arrTexts;
        float fTime = 0;  // ms; 0 takes the box clip's time
    };
    struct SAnimKeyFrameData {
        Obj obj;
        std::string strAnimName;
        int ePlayMode = 4;  // 0 stops the clips of the same layer, 4 all clips
    };
    struct SOrientationKeyFrameData {
        Obj transSrc, transDest;
    };
    using SKeyFrameData =
        std::variant<STextKeyFrameData, SCameraKeyFrameData, SDropItemKeyFrameData, SSetObjTransKeyFrameData,
                     SMoveKeyFrameData, SComponentKeyFrameData, SObjectKeyFrameData, SFuncKeyFrameData,
                     SUIGuideKeyFrameData, SAnimKeyFrameData, SOrientationKeyFrameData>;

    struct SKeyFrame {
        float fStartTime = 0;  // ms after the start of the play
        int eType = KFT_TEXT;
        SKeyFrameData sData;
    };

    struct STextZInfo {
        float fStart = 0;   // depth of the first line in the bubble
        float fOffset = 0;  // step from line to line
    };
    static constexpr int MAX_TEXT_COUNT = 3;

    /// The hero that every play stops; a handle, so a hero gone with its scene reads as none.
    static inline engine::Handle<engine::Component> playerCom;

    Orvek_Movie();

    /// Appends a frame; allowed at any time, also during a play. Always true.
    bool InsertKeyFrame(float fStartTime, int eType, SKeyFrameData sData);
    /// Plays for fTotalTime ms; a movie without frames does nothing at all.
    void Play(float fTotalTime);
    /// Plays for the start of its last frame plus the delay; a movie without frames does nothing.
    void Play();
    bool IsPlaying() const { return m_bPlaying; }
    /// Called by the owner once per frame.
    void Update();
    void SetEndCallback(Callback funcEnd) { m_funcEnd = std::move(funcEnd); }
    void SetPreStartCallback(Callback funcPreStart) { m_funcPreStart = std::move(funcPreStart); }
    void SetDelayEndTime(float time) { m_fDelayEndTime = time; }

    const std::vector<SKeyFrame>& KeyFrames() const { return m_arrKeyFrames; }
    static const STextZInfo& TextZInfo(int lines) { return m_arrTextZInfo[static_cast<size_t>(lines - 1)]; }
    /// Game milliseconds now.
    static double NowMs();

private:
    struct SCameraUpdateInfo {
        double fEndTime = 0;
        glm::vec3 v3PosOffset{0};  // velocity, units a second
        glm::vec3 v3DestPos{0};
        Obj objCamera;
    };
    struct SMoveUpdateInfo {
        double fStartTime = 0, fEndTime = 0;
        glm::vec3 v3From{0}, v3To{0};
        Obj obj;
    };

    void SortKeyFrames();
    void RunKeyFrame(const SKeyFrame& frame);
    void UpdateCamera();
    void UpdateMoves();
    /// Keeps the speech bubbles this play has shown inside the screen as the camera moves.
    void UpdateBubbles();

    static STextZInfo m_arrTextZInfo[3];
    std::vector<SKeyFrame> m_arrKeyFrames;
    std::vector<SMoveUpdateInfo> m_arrMoveUpdateInfo;
    std::vector<std::pair<Obj, glm::vec3>> m_speechBubbles;  // a bubble shown and its holder's local position
    Obj m_transformCameraParent;
    bool m_bCameraParentSaved = false;
    SCameraUpdateInfo m_sCameraUpdateInfo;
    bool m_bPlaying = false;
    double m_fStartTime = 0;
    float m_fTotalTime = 0;
    float m_fDelayEndTime = 0;
    size_t m_nCurKeyFrame = 0;
    bool m_bCameraUpdating = false;
    Callback m_funcEnd, m_funcPreStart;
};
