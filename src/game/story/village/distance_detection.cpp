/*
 * Keeps a list of watched objects and a list of callbacks, and each Update runs the callbacks for
 * every object within its own distance of transMain, as long as it stays there.
 */
#include "game/story/village/distance_detection.h"

#include <glm/geometric.hpp>

Orvek_DistanceDetection& Orvek_DistanceDetection::GetInstance() {
    static Orvek_DistanceDetection instance;
    return instance;
}

void Orvek_DistanceDetection::AddInfo(engine::Object* trans, float dis, const std::string& tag) {
    if (!trans) return;
    auto info = std::make_shared<Info>();
    info->transObj = trans;
    info->tag = tag;
    info->distance = dis;
    alInfos.push_back(std::move(info));
}

void Orvek_DistanceDetection::AddCallbackFunc(CallbackFunc func) {
    if (func) alCallbackFuncs.push_back(std::move(func));
}

void Orvek_DistanceDetection::Add(engine::Object* trans, float dis, const std::string& tag, CallbackFunc func) {
    // Entries and callbacks aren't paired: two Adds in range can make four calls in one pass, and
    // the Info passed tells a callback which entry it is for.
    AddInfo(trans, dis, tag);
    AddCallbackFunc(std::move(func));
}

void Orvek_DistanceDetection::RemoveInfo(Info* info) {
    // Only marks the entry; Update erases it when it next reaches it, so its walk isn't disturbed.
    if (info) info->remove = true;
}

void Orvek_DistanceDetection::Clear() {
    alInfos.clear();
    alCallbackFuncs.clear();
}

void Orvek_DistanceDetection::Update() {
    engine::Object* main = transMain.Get();
    if (!main || alInfos.empty() || alCallbackFuncs.empty()) return;
    // Sizes are read again on every turn: a callback may add or remove entries and callbacks as it runs.
    for (size_t i = 0; i < alInfos.size();) {
        // This copy, like that of func below, stays alive even if a callback calls Clear.
        std::shared_ptr<Info> info = alInfos[i];
        if (info->remove) {
            alInfos.erase(alInfos.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        engine::Object* watched = info->transObj.Get();
        if (watched && glm::distance(main->Position(), watched->Position()) <= info->distance) {
            for (size_t k = 0; k < alCallbackFuncs.size();) {
                CallbackFunc func = alCallbackFuncs[k];
                // Returning false drops the callback for all entries, not just this one.
                if (func(*info)) {
                    ++k;
                } else if (k < alCallbackFuncs.size()) {
                    alCallbackFuncs.erase(alCallbackFuncs.begin() + static_cast<std::ptrdiff_t>(k));
                }
            }
        }
        ++i;
    }
}
