#pragma once

#include <string>

#include "GardenBot.hpp"

namespace harness {
class TestWorld;
}

namespace content {

// How forgiving one hazard is: it is sent alone down an empty track at a fixed game speed, again
// and again, and the move is started one frame later each time. The span of start frames that
// clear it is the player's window, in real seconds.
class HazardWindow {
public:
    using Move = GardenBot::Move;

    struct Result {
        // Real seconds between the first and the last start that clears, one frame counted per
        // clearing start; 0 when none clears.
        float seconds = 0.0f;
        // Distances from the dinosaur to the hazard, in world units, at the earliest and the
        // latest start that clears (for a duck: the latest start, and where the hazard comes
        // into view).
        float farthest = 0.0f;
        float nearest = 0.0f;
        // Clearing starts that were not next to each other: a window with holes in it.
        int gaps = 0;
    };

    HazardWindow(harness::TestWorld& game, int scene, float timeScale);

    Result measure(const std::string& hazard, Move move);

    // Whether the move started at this distance clears the hazard.
    bool clears(const std::string& hazard, Move move, float distance);

private:
    void load();
    void settle();
    float speedOf(const std::string& hazard);

    harness::TestWorld& game_;
    int scene_;
    float timeScale_;
};

}  // namespace content
