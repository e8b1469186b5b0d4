#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

class justclick;

// The camera of a scene with a fixed day sky: its start puts the stored sky back to day.
class Solidstatebackground : public engine::Component {
public:
    engine::Color color1{0.0f, 0.0f, 1.0f, 1.0f};
    int Bground = 0;
    engine::Ref<engine::Camera> cm;
    engine::Ref<justclick> Soundz;

    void Start() override;
    void Update() override;

    static void reflect(engine::ClassBuilder<Solidstatebackground>& c);
};

}  // namespace game
