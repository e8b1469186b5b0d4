#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

class justclick;

// Paints the camera's background for the chosen sky ("Bground": 1 day, 2 evening, 3 night),
// shows the clouds by day and evening and the stars at night, and offers the sky buttons.
class camerabackgroudn : public engine::Component {
public:
    engine::Color color1{0.0f, 0.0f, 1.0f, 1.0f};
    engine::Color color2{0.0f, 0.0f, 1.0f, 1.0f};
    engine::Color color3{0.0f, 0.0f, 0.0f, 1.0f};
    int Bground = 0;
    std::vector<engine::Ref<engine::Object>> clouds;
    std::vector<engine::Ref<engine::Object>> stars;
    engine::Ref<engine::Camera> cm;
    engine::Ref<justclick> Soundz;

    void Start() override;
    void Update() override;

    void daytimeColor();
    void eveningColor();
    void nightColor();
    void cloudsON();
    void StarsON();
    void StarsFF();

    static void reflect(engine::ClassBuilder<camerabackgroudn>& c);

private:
    void choose(int sky);
    void paint(const engine::Color& colour);
};

}  // namespace game
