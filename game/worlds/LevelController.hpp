#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Template.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {
class Animator;
class Text;
class World;
}  // namespace engine

namespace game {

class GameControl;
class PrizeDispenser;

// A world's five levels: distance goals, finish-line placement, level-up prizes, the unlock of
// the next world, and the contact flags the world's challenges read and clear.
class LevelController : public engine::Component {
public:
    int level = 0;
    int _goal = 0;
    std::string world;
    int worldNum = 0;
    engine::Ref<engine::Object> spawnpoint;
    engine::Template _goalPost;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Text> _goalText;
    int distance = 0;
    engine::Ref<GameControl> _GC;
    bool spawned = false;
    bool prized = false;
    bool prized2 = false;
    bool prized3 = false;
    bool prized4 = false;
    engine::Ref<engine::Animator> _anim;
    engine::Ref<PrizeDispenser> _pd;

    // Contact flags, set by the player and the coins, read and cleared by the challenges.
    bool _hitCoin = false;
    int _dimehit = 0;
    bool _hitcarrot = false;
    bool _hitbeet = false;
    bool _hitRobin = false;
    bool _hitBear = false;
    bool _hitOwl = false;

    void Start() override;
    void Update() override;

    // The finish line was crossed: one level up, saved at once.
    void levelWon();

    static void reflect(engine::ClassBuilder<LevelController>& c);

private:
    // The field `world` (the world's name) hides the component's own world().
    engine::World& game() const { return Component::world(); }
    void showLevel();
    void enterFirstLevel();
    // What level `n` does in each frame while it is current: its goal, its prize, its finish line.
    void playLevel(int n);
    // The flag of the prize for reaching level `reached` (2 to 5).
    bool& prizePaid(int reached);
    void unlockNextWorld();
    void endUnlockPause();
    void placeFinishLine();
    void resetFinishLine();
    void clearEnemies();
};

}  // namespace game
