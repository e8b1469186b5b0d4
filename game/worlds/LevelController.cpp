#include "game/worlds/LevelController.hpp"

#include "engine/core/World.hpp"
#include "engine/render/Animator.hpp"
#include "engine/ui/Text.hpp"
#include "game/rewards/PrizeDispenser.hpp"
#include "game/run/GameControl.hpp"
#include "game/run/RemoveEnemies.hpp"
#include "game/state/Keys.hpp"

namespace game {

namespace {

void setLabel(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* t = label.get()) t->text = std::move(text);
}

}  // namespace

void LevelController::Start() {
    engine::Prefs& prefs = game().prefs();
    keys::VR.write(prefs, 1);
    level = keys::worldLevel(world).read(prefs);

    _pd = game().componentWithTag<PrizeDispenser>("PrizeDispenser");
    _GC = game().componentWithTag<GameControl>("GameControl");
    _anim = game().componentWithTag<engine::Animator>("Bill");

    // No prize for the level this visit starts at: each flag is cleared only while the level
    // before it is current.
    prized = true;
    prized2 = true;
    prized3 = true;
    prized4 = true;

    if (level == 5 && _GC) _GC->spawnRate = 2.0f;
}

void LevelController::Update() {
    if (GameControl* gc = _GC.get()) distance = gc->yourScore;

    if (level <= 5) {
        setLabel(_levelText, "Level: " + std::to_string(level));
        setLabel(_goalText, "Goal: " + std::to_string(_goal));
        if (level == 5) {
            setLabel(_goalText, "Have Fun!");
            setLabel(_levelText, "Level: X");
        }
        if (level == 0) {
            const IntKey key = keys::worldLevel(world);
            key.write(game().prefs(), 1);
            level = key.read(game().prefs());
            prized = false;
        }
        if (level == 1) {
            prized = false;
            _goal = 25;
            if (distance == 25) placeFinishLine();
        }
    }

    if (distance == 28) resetFinishLine();

    if (level == 2) {
        prized2 = false;
        _goal = 40;
        if (!prized) {
            if (PrizeDispenser* pd = _pd.get()) pd->chooseRandomLTPrize();
            prized = true;
            clearEnemies();
        }
        if (distance == 40) placeFinishLine();
    }

    if (distance == 45) resetFinishLine();

    if (level == 3) {
        prized3 = false;
        _goal = 55;
        if (!prized2) {
            if (PrizeDispenser* pd = _pd.get()) pd->chooseRandomMTPrize();
            prized2 = true;
            clearEnemies();
        }
        if (distance == 55) placeFinishLine();
    }

    if (distance == 60) resetFinishLine();

    if (level == 4) {
        prized4 = false;
        _goal = 70;
        if (!prized3) {
            if (PrizeDispenser* pd = _pd.get()) pd->chooseRandomTTPrize();
            prized3 = true;
            clearEnemies();
        }
        if (distance == 70) placeFinishLine();
    }

    if (distance == 80) {
        resetFinishLine();
        if (GameControl* gc = _GC.get(); gc != nullptr && gc->spawnRate == 20.0f) {
            gc->spawnRate = 2.5f;
        }
    }

    if (level == 5 && !prized4) {
        if (PrizeDispenser* pd = _pd.get()) pd->levelunlock();
        prized4 = true;
        clearEnemies();
        if (GameControl* gc = _GC.get()) gc->spawnRate = 20.0f;
        ++worldNum;
        keys::ULW(worldNum).write(game().prefs(), 1);
    }
}

void LevelController::levelWon() {
    ++level;
    keys::worldLevel(world).write(game().prefs(), level);
}

void LevelController::placeFinishLine() {
    if (spawned) return;
    const engine::Object* at = spawnpoint.get();
    if (at == nullptr || !_goalPost) return;
    game().instantiate(_goalPost, at->transform().position(), 0.0f);
    spawned = true;
}

void LevelController::resetFinishLine() {
    spawned = false;
    if (engine::Animator* anim = _anim.get()) {
        anim->setTrigger("notwinning");
        anim->resetTrigger("winning");
    }
}

void LevelController::clearEnemies() {
    removeEnemies(game());
}

void LevelController::reflect(engine::ClassBuilder<LevelController>& c) {
    c.field("world", &LevelController::world)
        .field("worldNum", &LevelController::worldNum)
        .field("spawnpoint", &LevelController::spawnpoint)
        .field("_goalPost", &LevelController::_goalPost)
        .field("_levelText", &LevelController::_levelText)
        .field("_goalText", &LevelController::_goalText)
        .operation("levelWon", &LevelController::levelWon);
}

}  // namespace game
