#pragma once
// The tip bubble of the guided overlays: a text and an arrow, placed in the overlay's own units (x right, y up,
// about two screen pixels each) over the board beneath.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class Orvek_TutorTips : public engine::Component {
public:
    float unit = 0.02f;                // board units per tip unit across
    float unitY = 0.02f;               // and up
    glm::vec2 halfSize{1.95f, 0.47f};  // the bubble's half width and height, board units

    void Describe(engine::Schema& schema) override;
    const std::string& textContent() const { return content; }
    void textContent(const std::string& value);
    void SetPosition(glm::vec3 pos);
    void SetArrowPosition(glm::vec3 pos);
    /// The arrow's turn in the screen's plane: the z of the Euler angles, in degrees, counter-clockwise.
    void SetArrowRotation(glm::vec3 euler);
    /// Shows or hides "Tap to continue" at the bubble's foot, for a tip that any touch moves on; the text rises
    /// above it. Nothing when the bubble has no "Cue" child.
    void SetCue(bool shown);
    engine::Object* Arrow() const { return arrow.Get(); }
    /// A tip position as a board position.
    glm::vec3 ToBoard(glm::vec3 pos) const;

private:
    void OnCreate() override;
    engine::Handle<engine::Object> text, arrow, cue;
    std::vector<engine::Handle<engine::Object>> extra;  // the text's second and later lines
    float baseZ = 0;
    glm::vec3 arrowAt{0, 0, 2};  // the arrow's place in tip units, before any shift of the bubble
    glm::vec3 shift{0};
    void PlaceArrow();
    std::string content;
    bool cued = false;
};
