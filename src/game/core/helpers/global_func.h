#pragma once
// Short texts in the 3D scenes (a speech bubble over a character, lines on a dialog box) and small helpers on
// scene objects, vectors and distances. One instance per process, made on first use.

#include <array>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Object;
}

class Orvek_GlobalFunc {
public:
    struct STextZInfo {
        float fStart = 0;   // local z of the first line
        float fOffset = 0;  // local z step between lines
    };
    static constexpr int MAX_TEXT_COUNT = 3;

    static Orvek_GlobalFunc& Instance();

    /// A speech bubble with up to three lines under obj, gone after fTime milliseconds.
    void ShowDialog(engine::Object* obj, const std::vector<std::string>* strText, float fTime, float fStartZ,
                    float fOffsetZ);
    /// Up to three lines on a dialog-box object, each gone after fTime seconds.
    void ShowText(engine::Object* cObjBk, const std::vector<std::string>* arrTexts, float fTime);
    void DeactivateObj(engine::Object* cObj, bool bActive, bool bDeactivateChilds);
    /// A cheap approximation of the distance, truncated to whole units.
    float FastDistance3D(glm::vec3 point1, glm::vec3 point2) const;
    engine::Object* GetParent(engine::Object* obj) const;
    /// The object's previous layer, or -1 for no object.
    int SetLayer(engine::Object* obj, int layer, bool setChilds);
    /// Three comma-separated numbers; zero for an empty text, nullopt when it holds fewer or a non-number.
    std::optional<glm::vec3> StringToVector3(const std::string& str) const;
    std::array<float, 3> Vector3ToFloatArray(glm::vec3 vec3) const { return {vec3.x, vec3.y, vec3.z}; }
    glm::vec3 FloatArrayToVector3(const std::vector<float>* floatArray) const;
    bool IsiPhone5() const { return false; }

    const std::array<STextZInfo, 3>& TextZInfo() const { return m_arrTextZInfo; }

private:
    Orvek_GlobalFunc();
    void InitTextZInfo();
    std::array<STextZInfo, 3> m_arrTextZInfo{};
};
