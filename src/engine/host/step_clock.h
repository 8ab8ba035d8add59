#pragma once
// How many fixed steps a picture runs. Real time accumulates; each 1/60 s of it is one step. A slow display
// runs several steps for one picture, but never more than 20: past that the backlog is dropped and the game
// runs slower than real time rather than falling ever further behind.

namespace engine::host {

class StepClock {
public:
    static constexpr int kMaxStepsPerPicture = 20;

    explicit StepClock(double stepSeconds = 1.0 / 60.0) : step(stepSeconds) {}

    /// Adds the real time since the last picture and answers how many steps to run now.
    int Advance(double elapsedSeconds) {
        if (elapsedSeconds > 0) owed += elapsedSeconds;
        int steps = static_cast<int>(owed / step);
        if (steps > kMaxStepsPerPicture) {
            owed = 0;
            return kMaxStepsPerPicture;
        }
        owed -= steps * step;
        return steps;
    }
    /// Seconds of real time until the next step is due.
    double UntilNextStep() const { return owed >= step ? 0 : step - owed; }
    /// Forgets time owed, as after the application was in the background.
    void Reset() { owed = 0; }

private:
    double step;
    double owed = 0;
};

}  // namespace engine::host
