/*
 * Plays a list of timed key frames against a clock in milliseconds. Play sorts the list, locks the
 * hero and notes the start; Update then either ends the play or runs the frames that are due.
 * RunKeyFrame acts at once or leaves work in the camera, move and bubble records, which Update
 * carries on step by step. The end is tested before the frames, so a frame at or past the total
 * time does not run, and a glide has to finish before it to give the camera back to its parent.
 */
#include "game/story/tutorial/movie.h"

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/assets/log.h"
#include "engine/scene/rotation.h"
#include "engine/scene/time.h"
#include "game/core/drops/common_operation.h"
#include "game/core/helpers/global_func.h"
#include "game/core/system/orvek_sys.h"
#include "game/hero/controller/player_com.h"
#include "game/story/speech/speech_bubble.h"

namespace {

// Quietly does nothing without an animation or clips. The fade takes 0.3 seconds; mode 4 stops all
// layers, other values only the clip's own.
void CrossFade(engine::Object* obj, const std::string& clip, int playMode) {
    auto* anim = obj ? obj->GetComponent<engine::Animation>() : nullptr;
    if (!anim || anim->ClipCount() == 0) return;
    anim->CrossFade(clip, 0.3f,
                    playMode == 4 ? engine::Animation::PlayMode::StopAll : engine::Animation::PlayMode::StopSameLayer);
}

/// The upright rotation whose forward points along the direction; world forward for a zero direction.
glm::quat FacingAlong(glm::vec3 dir) { return engine::LookRotation(dir, {0, 1, 0}).value_or(glm::quat(1, 0, 0, 0)); }

}  // namespace

Orvek_Movie::STextZInfo Orvek_Movie::m_arrTextZInfo[3];

Orvek_Movie::Orvek_Movie() {
    // Lines sit in the middle of the speech bubble's board, which spans depths -2.7 to -0.4.
    m_arrTextZInfo[0] = {-1.6f, 0};
    // An entry holds the first line's depth and the step to the next, so two lines lie at -1.9 and
    // -1.2, around the middle of the board.
    m_arrTextZInfo[1] = {-1.9f, 0.7f};
    m_arrTextZInfo[2] = {-2.1f, 0.6f};
}

double Orvek_Movie::NowMs() { return engine::Time::TimeSinceStart() * 1000.0; }

// The type is not checked against the data here; RunKeyFrame refuses a mismatch when the frame
// comes due.
bool Orvek_Movie::InsertKeyFrame(float fStartTime, int eType, SKeyFrameData sData) {
    m_arrKeyFrames.push_back({fStartTime, eType, std::move(sData)});
    return true;
}

void Orvek_Movie::SortKeyFrames() {
    // Frames less than a millisecond apart compare equal; their order among themselves is not promised.
    std::stable_sort(m_arrKeyFrames.begin(), m_arrKeyFrames.end(), [](const SKeyFrame& x, const SKeyFrame& y) {
        // The cast cuts toward zero, so 0.6 ms apart counts as equal. The tutorial's scripts use
        // whole milliseconds, so their ties are exact and the stable sort keeps them in the order
        // they were written.
        return static_cast<int>(x.fStartTime - y.fStartTime) < 0;
    });
}

void Orvek_Movie::Play(float fTotalTime) {
    // An empty movie returns before anything is locked, so the hero is not left fixed by a play
    // that never starts.
    if (m_arrKeyFrames.empty()) return;
    if (auto* hero = dynamic_cast<Orvek_PlayerCom*>(playerCom.Get())) hero->StartContinousMove(glm::vec2(0));
    Orvek_Sys::bFixed = true;
    Orvek_Sys::InNPC(true);
    engine::log::Info("=========================Play Movie");
    m_bPlaying = true;
    m_fTotalTime = fTotalTime;
    // Starting over from the first frame lets the same movie be played again, or restarted in the
    // middle.
    m_nCurKeyFrame = 0;
    m_bCameraUpdating = false;
    m_fStartTime = NowMs();
    m_transformCameraParent = {};
    m_bCameraParentSaved = false;
    // Runs before the sort, so frames that this callback inserts still fall into their places.
    if (m_funcPreStart) m_funcPreStart();
    SortKeyFrames();
}

void Orvek_Movie::Play() {
    if (m_arrKeyFrames.empty()) return;  // no last frame to measure the play by
    // Sorted first so that back() is the latest frame and not merely the last one inserted.
    SortKeyFrames();
    Play(m_arrKeyFrames.back().fStartTime + m_fDelayEndTime);
}

void Orvek_Movie::Update() {
    if (!m_bPlaying) return;
    // Set again on each update, so the lock holds even if something else cleared it during the
    // play.
    Orvek_Sys::bFixed = true;
    const double elapsed = NowMs() - m_fStartTime;
    if (elapsed >= m_fTotalTime) {
        // The state is cleared before the callback, so that a movie started from m_funcEnd keeps
        // the lock its own Play sets.
        m_bPlaying = false;
        Orvek_Sys::bFixed = false;
        Orvek_Sys::InNPC(false);
        if (m_funcEnd) m_funcEnd();
        return;
    }
    // Frames appended during the play sit at the end of the list and run once the index reaches them.
    while (m_nCurKeyFrame < m_arrKeyFrames.size()) {
        // The list is in time order, so the first frame not yet due ends the search; after a slow
        // update several due frames run in one go.
        if (m_arrKeyFrames[m_nCurKeyFrame].fStartTime > elapsed) break;
        const SKeyFrame frame = m_arrKeyFrames[m_nCurKeyFrame];  // a copy: a kind may change its own record
        // Advanced before the frame runs: if its call restarts this movie, Play's index of 0 must
        // not be raised afterwards.
        ++m_nCurKeyFrame;
        RunKeyFrame(frame);
        if (!m_bPlaying) return;  // a frame's call may have ended or restarted the play
    }
    UpdateCamera();
    UpdateMoves();
    // Comes after the camera and the moves, since both change where a bubble falls on the screen.
    UpdateBubbles();
}

void Orvek_Movie::UpdateBubbles() {
    // Bubbles that are gone are removed first, which is what lets the loop below use the handle
    // without a test.
    std::erase_if(m_speechBubbles, [](const auto& shown) { return !shown.first.Get(); });
    for (auto& [bubble, rest] : m_speechBubbles)
        if (engine::Object* box = bubble.Get()->Find("DIALOGBOX")) story::KeepOnScreen(*bubble.Get(), *box, rest);
}

void Orvek_Movie::RunKeyFrame(const SKeyFrame& frame) {
    // The KFT_ values must follow the order of the variant's alternatives. This test keeps each
    // std::get below from throwing on the wrong kind.
    const bool matches =
        frame.eType >= 0 && frame.eType <= KFT_ORIENTATION && static_cast<size_t>(frame.eType) == frame.sData.index();
    if (!matches) {
        engine::log::Error("Unknow key frame type");
        return;
    }
    switch (frame.eType) {
        case KFT_TEXT: {
            const auto& d = std::get<STextKeyFrameData>(frame.sData);
            // A text frame without lines is allowed and passes in silence.
            if (d.strText.empty()) return;
            engine::Object* who = d.objCharacter.Get();
            if (!who) {
                engine::log::Error("Key frame data: objCharacter is null");
                return;
            }
            const int n = std::min(static_cast<int>(d.strText.size()), MAX_TEXT_COUNT);
            const STextZInfo& z = TextZInfo(n);
            Orvek_GlobalFunc::Instance().ShowDialog(who, &d.strText, d.fTime, z.fStart, z.fOffset);
            // The bubble reads toward the play camera, which always looks toward -z, whichever way its speaker
            // has turned to face someone.
            const auto& kids = who->Children();
            // Searched from the end, so that of several bubbles under one speaker the latest in
            // the list is taken.
            for (auto it = kids.rbegin(); it != kids.rend(); ++it)
                if ((*it)->Name().starts_with("DialogBox_pfb")) {
                    (*it)->SetRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
                    // Fitted once, as the lines stay the same; the place on the screen is
                    // corrected at each update instead, from the rest position stored here.
                    if (engine::Object* box = (*it)->Find("DIALOGBOX")) story::FitBoardToLines(*box);
                    m_speechBubbles.emplace_back(*it, (*it)->LocalPosition());
                    break;
                }
            return;
        }
        case KFT_CAMERA: {
            auto d = std::get<SCameraKeyFrameData>(frame.sData);
            engine::Object* camera = d.objCamera.Get();
            if (!camera) {
                engine::log::Error("Key frame data: objCamera is null");
                return;
            }
            // Saved once per play: a second camera frame that came during a glide would otherwise
            // store the detached camera's null parent.
            if (!m_bCameraParentSaved) {
                m_bCameraParentSaved = true;
                m_transformCameraParent = camera->Parent();
                camera->SetParent(nullptr, true);
            }
            // Keeps the speed below from being divided by zero; the frame becomes a jump.
            if (d.fTime == 0) d.fTime = 0.1f;
            // Counted from now and not from the frame's own time, so a frame that runs late still
            // gets its full glide.
            m_sCameraUpdateInfo.fEndTime = NowMs() + d.fTime;
            // Units per second: 3 units in 2000 ms give 1.5.
            m_sCameraUpdateInfo.v3PosOffset = (d.v3DestPosition - camera->Position()) * 1000.0f / d.fTime;
            m_sCameraUpdateInfo.v3DestPos = d.v3DestPosition;
            m_sCameraUpdateInfo.objCamera = camera;
            m_bCameraUpdating = true;
            return;
        }
        case KFT_DROPITEM: {
            const auto& d = std::get<SDropItemKeyFrameData>(frame.sData);
            if (d.nCount == 0) {
                engine::log::Error("Drop item count is zero");
                return;
            }
            for (int i = 0; i < d.nCount; ++i)
                Orvek_CommonOperation::DropItems_Equip(d.cItem, d.v3Pos, d.v3Dir, d.objBelong.Get());
            return;
        }
        case KFT_OBJTRANS: {
            const auto& d = std::get<SSetObjTransKeyFrameData>(frame.sData);
            engine::Object* o = d.obj.Get();
            if (!o) {
                engine::log::Error("Set trans key frame data: obj is null");
                return;
            }
            o->SetPosition(d.position);
            o->SetRotation(d.rotation);
            return;
        }
        case KFT_MOVE: {
            const auto& d = std::get<SMoveKeyFrameData>(frame.sData);
            engine::Object* o = d.obj.Get();
            if (!o) {
                engine::log::Error("Move key frame data: obj is null");
                return;
            }
            // The run is timed from the moment the frame is handled, so a late start shifts the
            // whole move instead of cutting it short.
            const double now = NowMs();
            m_arrMoveUpdateInfo.push_back({now, now + d.fTime, d.v3From, d.v3To, d.obj});
            o->SetRotation(FacingAlong(d.v3To - d.v3From));
            // The animated object may differ from the moved one, as with the hero's root and
            // model.
            if (!d.strAnim.empty()) CrossFade(d.objAnim.Get(), d.strAnim, 0);
            return;
        }
        case KFT_COMPONENT: {
            const auto& d = std::get<SComponentKeyFrameData>(frame.sData);
            engine::Component* c = d.component.Get();
            if (!c) {
                engine::log::Error("Component key frame data: component is null");
                return;
            }
            c->SetEnabled(d.bEnabled);
            return;
        }
        case KFT_OBJECT: {
            const auto& d = std::get<SObjectKeyFrameData>(frame.sData);
            // A missing object is no error here, so a scene without a tutorial arrow can still
            // play its scripts.
            if (engine::Object* o = d.cObj.Get()) Orvek_GlobalFunc::Instance().DeactivateObj(o, d.bActive, true);
            return;
        }
        case KFT_FUNC: {
            const auto& d = std::get<SFuncKeyFrameData>(frame.sData);
            if (d.pFunc) d.pFunc();
            return;
        }
        case KFT_UIGUIDE: {
            auto d = std::get<SUIGuideKeyFrameData>(frame.sData);
            engine::Object* arrow = d.objArrow.Get();
            engine::Object* box = d.objDlgBox.Get();
            if (!arrow || !box || d.arrTexts.empty()) return;
            if (auto* anim = box->GetComponent<engine::Animation>(); anim && anim->ClipCount() > 0) {
                if (anim->Find("Anim_dialogbox")) {
                    anim->Stop("Anim_dialogbox");
                    anim->Play("Anim_dialogbox");
                    if (d.fTime == 0) d.fTime = anim->State("Anim_dialogbox").time * 1000.0f;
                }
            }
            arrow->SetLocalPosition(d.v3ArrowPos);
            arrow->SetLocalRotation(d.sArrowRot);
            // ShowText is given seconds, while ShowDialog above gets the frame's milliseconds
            // unchanged.
            Orvek_GlobalFunc::Instance().ShowText(box, &d.arrTexts, d.fTime * 0.001f);
            return;
        }
        case KFT_ANIM: {
            const auto& d = std::get<SAnimKeyFrameData>(frame.sData);
            CrossFade(d.obj.Get(), d.strAnimName, d.ePlayMode);
            return;
        }
        case KFT_ORIENTATION: {
            const auto& d = std::get<SOrientationKeyFrameData>(frame.sData);
            engine::Object* src = d.transSrc.Get();
            engine::Object* dest = d.transDest.Get();
            if (!src || !dest) return;
            // A single turn at this moment; it does not follow the target if that moves later.
            src->SetRotation(FacingAlong(dest->Position() - src->Position()));
            return;
        }
        default:
            return;
    }
}

void Orvek_Movie::UpdateCamera() {
    if (!m_bCameraUpdating) return;
    engine::Object* camera = m_sCameraUpdateInfo.objCamera.Get();
    if (!camera) return;
    // A step never carries the camera past its destination, however short the glide.
    const glm::vec3 step = m_sCameraUpdateInfo.v3PosOffset * engine::Time::DeltaTime();
    const glm::vec3 left = m_sCameraUpdateInfo.v3DestPos - camera->Position();
    // Squared lengths are enough to compare. At 1.5 units a second a step of 0.02 s covers 0.03,
    // so with 0.01 left the camera is set on its destination.
    if (glm::dot(step, step) >= glm::dot(left, left))
        camera->SetPosition(m_sCameraUpdateInfo.v3DestPos);
    else
        camera->Translate(step);
    // Time decides the end: the camera is put on its destination even if the steps fell short, and
    // goes back under its saved parent.
    if (NowMs() >= m_sCameraUpdateInfo.fEndTime) {
        m_bCameraUpdating = false;
        camera->SetPosition(m_sCameraUpdateInfo.v3DestPos);
        if (m_bCameraParentSaved) camera->SetParent(m_transformCameraParent.Get(), true);
    }
}

void Orvek_Movie::UpdateMoves() {
    const double now = NowMs();
    // The index moves on only when nothing was erased, because an erase shifts the next move into
    // the same place.
    for (size_t i = 0; i < m_arrMoveUpdateInfo.size();) {
        SMoveUpdateInfo& m = m_arrMoveUpdateInfo[i];
        engine::Object* o = m.obj.Get();
        if (!o) {
            m_arrMoveUpdateInfo.erase(m_arrMoveUpdateInfo.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // A move of no length counts as finished at once, which also avoids dividing zero by zero.
        const double t = m.fEndTime == m.fStartTime ? 1.0 : (now - m.fStartTime) / (m.fEndTime - m.fStartTime);
        // Keeps a late update from running past the end: 1500 ms into a 3000 ms move over 7 units
        // gives 0.5 and 3.5 units, and 3100 ms still gives 7.
        const float f = static_cast<float>(std::clamp(t, 0.0, 1.0));
        o->SetPosition(m.v3From + (m.v3To - m.v3From) * f);
        // Tested after the position was set, so a move reaches its exact end before it is dropped.
        if (t >= 1)
            m_arrMoveUpdateInfo.erase(m_arrMoveUpdateInfo.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}
