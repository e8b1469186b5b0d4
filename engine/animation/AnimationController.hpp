#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

// What an Animator plays: named parameters, states with keyed child properties and sprite swaps,
// and transitions between states. Read from content/animations/*.json.
struct AnimationController {
    enum class ParameterKind { Bool, Trigger };
    enum class Property { PositionX, PositionY, Rotation, ScaleX, ScaleY, Sprite };

    struct Key {
        float time = 0.0f;
        float value = 0.0f;  // numeric properties
        std::string sprite;  // sprite swaps
    };
    struct Track {
        std::string target;  // child path from the animator's object; "" is the object itself
        Property property = Property::Rotation;
        std::vector<Key> keys;  // by time
    };
    struct State {
        std::string name;
        float duration = 1.0f;
        bool loop = true;
        std::vector<Track> tracks;
    };
    struct Condition {
        std::string parameter;
        bool value = true;  // for bools; a trigger condition holds while the trigger is set
    };
    struct Transition {
        std::string from;  // a state name, or "Any"
        std::string to;
        std::vector<Condition> conditions;
        float exitTime = -1.0f;  // fraction of the state's duration; < 0 means none
    };

    std::string name;
    std::map<std::string, ParameterKind> parameters;
    std::vector<State> states;
    std::string defaultState;
    std::vector<Transition> transitions;

    const State* state(const std::string& stateName) const;

    // Reads and checks a controller; throws std::runtime_error naming the file and the field.
    static AnimationController parse(const nlohmann::json& data, const std::string& fileName);
    static AnimationController load(const std::string& path);

    static float sample(const Track& track, float time);
    static const Key& spriteKeyAt(const Track& track, float time);
};

}  // namespace engine
