/*
 * Builds an animation controller from JSON and reads values out of its tracks. load() reads a file
 * and passes it to parse(), which checks parameters, states, tracks and transitions and stops at
 * the first mistake with an exception naming the file and the place. The sampling functions do no
 * checks of their own: they rely on parseTrack() having refused empty or unordered key lists.
 * Which state is playing is not kept here; callers pass in a track and a time.
 */
#include "engine/animation/AnimationController.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/data/JsonFile.hpp"

namespace engine {

namespace {

using Json = nlohmann::json;
using Controller = AnimationController;

// Being noreturn, it lets callers carry on without an else or a return after a failed check. A
// message reads like "hero.json: states.Run: duration must be above 0".
[[noreturn]] void fail(const std::string& file, const std::string& where, const std::string& what) {
    throw std::runtime_error(file + ": " + where + ": " + what);
}

Controller::Property parseProperty(const std::string& text, const std::string& file,
                                   const std::string& where) {
    static const std::map<std::string, Controller::Property> names = {
        {"x", Controller::Property::PositionX},       {"y", Controller::Property::PositionY},
        {"rotation", Controller::Property::Rotation}, {"scaleX", Controller::Property::ScaleX},
        {"scaleY", Controller::Property::ScaleY},     {"sprite", Controller::Property::Sprite},
    };
    auto it = names.find(text);
    if (it == names.end()) {
        fail(file, where,
             "unknown property '" + text + "' (x, y, rotation, scaleX, scaleY, sprite)");
    }
    return it->second;
}

Controller::Track parseTrack(const Json& data, const std::string& file, const std::string& where) {
    Controller::Track track;
    if (!data.is_object()) fail(file, where, "a track is an object");
    // The target is optional and is left empty when the track names none.
    track.target = data.value("target", "");
    if (!data.contains("property") || !data["property"].is_string()) {
        fail(file, where, "missing \"property\"");
    }
    // The property has to be known before the keys are read, because it decides whether their
    // values must be sprite names or numbers.
    track.property = parseProperty(data["property"].get<std::string>(), file, where);
    if (!data.contains("keys") || !data["keys"].is_array() || data["keys"].empty()) {
        fail(file, where, "\"keys\" must be a non-empty list of [time, value]");
    }
    for (const auto& k : data["keys"]) {
        if (!k.is_array() || k.size() != 2 || !k[0].is_number()) {
            fail(file, where, "each key is [time, value]");
        }
        Controller::Key key;
        key.time = k[0].get<float>();
        if (track.property == Controller::Property::Sprite) {
            if (!k[1].is_string()) fail(file, where, "a sprite key's value is a sprite name");
            key.sprite = k[1].get<std::string>();
        } else {
            if (!k[1].is_number()) fail(file, where, "a key's value is a number");
            key.value = k[1].get<float>();
        }
        // Equal times are allowed and make a sudden step: times 0, 0.5, 0.5 pass, while 0.5, 0.4
        // is refused.
        if (!track.keys.empty() && key.time < track.keys.back().time) {
            fail(file, where, "keys must be in time order");
        }
        track.keys.push_back(std::move(key));
    }
    return track;
}

}  // namespace

// Returns null for an unknown name. The pointer leads into the states vector, so adding or
// removing states can invalidate it.
const Controller::State* Controller::state(const std::string& stateName) const {
    auto it = std::find_if(states.begin(), states.end(),
                           [&](const State& s) { return s.name == stateName; });
    return it == states.end() ? nullptr : &*it;
}

// The order matters: parameters and states are read first, because the default state and the
// transitions are checked against them by name.
Controller Controller::parse(const Json& data, const std::string& file) {
    Controller c;
    c.name = file;
    if (!data.is_object()) fail(file, "top level", "expected an object");
    // items() of a temporary would outlive it: keep the values alive for the loops.
    const Json parameters = data.value("parameters", Json::object());
    for (const auto& [name, kind] : parameters.items()) {
        if (kind == "bool")
            c.parameters[name] = ParameterKind::Bool;
        else if (kind == "trigger")
            c.parameters[name] = ParameterKind::Trigger;
        else
            fail(file, "parameters." + name, "kind must be \"bool\" or \"trigger\"");
    }
    if (!data.contains("states") || !data["states"].is_object() || data["states"].empty()) {
        fail(file, "states", "at least one state is needed");
    }
    for (const auto& [name, s] : data["states"].items()) {
        const std::string where = "states." + name;
        State state;
        state.name = name;
        state.duration = s.value("duration", 1.0f);
        state.loop = s.value("loop", true);
        // Written as a negation so that a NaN would be refused along with zero and negative
        // values.
        if (!(state.duration > 0.0f)) fail(file, where, "duration must be above 0");
        for (const auto& t : s.value("tracks", Json::array())) {
            state.tracks.push_back(parseTrack(t, file, where));
        }
        c.states.push_back(std::move(state));
    }
    // The JSON library keeps object members sorted by name, so without a "default" the first state
    // is the alphabetically first, not the first written: "Idle" comes before "Run" in either
    // order.
    c.defaultState = data.value("default", c.states.front().name);
    if (!c.state(c.defaultState)) fail(file, "default", "no state named '" + c.defaultState + "'");
    for (const auto& t : data.value("transitions", Json::array())) {
        Transition tr;
        // A transition without "from" applies to "Any", which is not looked up as a state. An
        // exitTime of -1 stands for none given.
        tr.from = t.value("from", "Any");
        tr.to = t.value("to", "");
        tr.exitTime = t.value("exitTime", -1.0f);
        const std::string where = "transition " + tr.from + " -> " + tr.to;
        if (tr.from != "Any" && !c.state(tr.from))
            fail(file, where, "unknown state '" + tr.from + "'");
        if (!c.state(tr.to)) fail(file, where, "unknown state '" + tr.to + "'");
        const Json when = t.value("when", Json::object());
        for (const auto& [param, value] : when.items()) {
            auto p = c.parameters.find(param);
            if (p == c.parameters.end()) fail(file, where, "unknown parameter '" + param + "'");
            if (p->second == ParameterKind::Bool && !value.is_boolean()) {
                fail(file, where, "bool parameter '" + param + "' needs true or false");
            }
            // A trigger's value need not be a boolean, and anything else counts as true: {"jump":
            // 1} is stored as jump = true.
            tr.conditions.push_back({param, value.is_boolean() ? value.get<bool>() : true});
        }
        // An exitTime of 0 counts as given; only a negative one leaves the transition with nothing
        // to start it.
        if (tr.conditions.empty() && tr.exitTime < 0.0f) {
            fail(file, where, "a transition needs a condition or an exitTime");
        }
        c.transitions.push_back(std::move(tr));
    }
    return c;
}

Controller Controller::load(const std::string& path) {
    std::string error;
    const auto json = JsonFile::read(path, path, error);
    // A failed read is thrown as the same exception type that fail() uses.
    if (!json) throw std::runtime_error(error);
    return parse(*json, path);
}

// Interpolates linearly between the two keys around the time, and holds the first or last value
// outside them. With keys (0, 0) and (2, 10), time 0.5 gives t = 0.25 and the value 2.5. The track
// must have at least one key.
float Controller::sample(const Track& track, float time) {
    const auto& keys = track.keys;
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        // Where two keys share a time, that exact time gives the earlier key's value, and any
        // later time starts from the second key.
        if (time <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            const float t = span > 0.0f ? (time - keys[i - 1].time) / span : 1.0f;
            return keys[i - 1].value + (keys[i].value - keys[i - 1].value) * t;
        }
    }
    return keys.back().value;
}

// Sprites are not blended: the last key at or before the time holds until the next one. With keys
// at 0, 0.2 and 0.4, time 0.3 gives the key at 0.2. A time before the first key gives the first
// key, and of two keys at the same time the later one wins, unlike in sample(). The reference
// points into the track, which must outlive it.
const Controller::Key& Controller::spriteKeyAt(const Track& track, float time) {
    const Key* current = &track.keys.front();
    for (const auto& key : track.keys) {
        if (key.time <= time) current = &key;
    }
    return *current;
}

}  // namespace engine
