#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/PhysicsComponents.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/prefs/MemoryPrefs.hpp"
#include "engine/reflect/Registry.hpp"

namespace {

// Drifts left like a hazard and comes back in on the right, so the scene never runs dry.
struct DriftLeft : engine::Component {
    void Update() override {
        engine::Vec2 p = transform().localPosition();
        p.x -= 4.0f * time().deltaTime;
        if (p.x < -13.0f) p.x += 24.0f;
        transform().setLocalPosition(p);
    }
};

struct HitCounter : engine::Component {
    int hits = 0;
    void OnTriggerEnter2D(engine::Collider2D&) override { ++hits; }
};

// 200 trigger hazards in three lanes drifting past a dynamic body that rests on the ground.
class RunnerScene {
public:
    RunnerScene() : world_(registry_, prefs_) {
        engine::registerPhysicsComponents(registry_);
        world_.log().setEcho(false);
        world_.addSystem(std::make_unique<engine::Physics2D>());

        engine::Object& ground = world_.createObject("Ground");
        ground.transform().setPosition({0.0f, -3.7f});
        ground.addComponent<engine::BoxCollider2D>().setSize({40.0f, 1.0f});

        engine::Object& dino = world_.createObject("Dino");
        dino.transform().setPosition({-5.5f, -2.4f});
        dino.addComponent<engine::BoxCollider2D>().setSize({1.3f, 1.6f});
        dino.addComponent<engine::Rigidbody2D>().setGravityScale(5.0f);
        hits_ = &dino.addComponent<HitCounter>();

        constexpr int kHazards = 200;
        constexpr float kLanes[] = {-2.8f, -1.2f, 0.3f};
        for (int i = 0; i < kHazards; ++i) {
            engine::Object& hazard = world_.createObject("Hazard(Clone)");
            hazard.transform().setPosition({-13.0f + 24.0f * float(i) / kHazards, kLanes[i % 3]});
            auto& collider = hazard.addComponent<engine::BoxCollider2D>();
            collider.setSize({0.8f, 0.8f});
            collider.setTrigger(true);
            hazard.addComponent<DriftLeft>();
        }
        for (int i = 0; i < 120; ++i) world_.step(1.0f / 60.0f);
    }

    engine::World& world() { return world_; }
    int hits() const { return hits_->hits; }

private:
    engine::Registry registry_;
    engine::MemoryPrefs prefs_;
    engine::World world_;
    HitCounter* hits_;
};

void runFrames(benchmark::State& state, float frameSeconds) {
    RunnerScene scene;
    const int before = scene.hits();
    for (auto _ : state) scene.world().step(frameSeconds);
    state.counters["contacts/frame"] =
        benchmark::Counter(double(scene.hits() - before), benchmark::Counter::kAvgIterations);
}

// The game's frame: five of every six frames hold one 0.02 s physics step.
void BM_PhysicsSceneFrame60Hz(benchmark::State& state) {
    runFrames(state, 1.0f / 60.0f);
}
// Every frame holds exactly one physics step: the worst frame of the 60 Hz run.
void BM_PhysicsSceneFrameWithStep(benchmark::State& state) {
    runFrames(state, 0.02f);
}

}  // namespace

BENCHMARK(BM_PhysicsSceneFrame60Hz)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsSceneFrameWithStep)->Unit(benchmark::kMicrosecond);
