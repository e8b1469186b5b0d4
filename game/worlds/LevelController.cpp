/*
 * Drives a world's levels from the distance in GameControl::yourScore. Each Update copies that
 * distance, refreshes the labels, turns level 0 into level 1, plays the current level's row and
 * then tests the reset distances. GoalPostControl calls levelWon on a crossing, and a later Update
 * pays the prize for the level reached. The prized flags and spawned keep these per-frame checks
 * from repeating a prize or a finish line.
 */
#include "game/worlds/LevelController.hpp"

#include <array>

#include "engine/animation/Animator.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Text.hpp"
#include "game/rewards/PrizeDispenser.hpp"
#include "game/run/GameControl.hpp"
#include "game/run/RemoveEnemies.hpp"
#include "game/state/Keys.hpp"

namespace game {

namespace {

// A level: the distance at which its finish line is placed and the distance from which the next
// one may be (neither for the free run), and the prize paid on reaching it by crossing a finish
// line in this visit.
struct Level {
    int goal;
    int resetAt;
    void (PrizeDispenser::*prize)();
};

// Row n - 1 holds level n. The distances rise from row to row (25, 28, 40, 45 and so on), so each
// reset clears spawned before the next goal needs it.
constexpr std::array<Level, 5> kLevels{{
    {25, 28, nullptr},
    {40, 45, &PrizeDispenser::chooseRandomLTPrize},
    {55, 60, &PrizeDispenser::chooseRandomMTPrize},
    {70, 80, &PrizeDispenser::chooseRandomTTPrize},
    {0, 0, &PrizeDispenser::levelunlock},
}};
constexpr int kFreeRun = int(kLevels.size());
constexpr int kTopLevel = kFreeRun - 1;

constexpr float kFreeRunSpawnRate = 2.0f;
// Spawning pauses after the world unlock, until the top level's reset distance.
constexpr float kUnlockSpawnRate = 20.0f;
constexpr float kAfterUnlockSpawnRate = 2.5f;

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

    if (level == kFreeRun && _GC) _GC->spawnRate = kFreeRunSpawnRate;
}

void LevelController::Update() {
    if (GameControl* gc = _GC.get()) distance = gc->yourScore;
    if (level <= kFreeRun) showLevel();
    if (level == 0) enterFirstLevel();

    for (int n = 1; n <= kFreeRun; ++n) {
        if (level == n) playLevel(n);
        // Tested for every row, not just the current level's: crossing the line placed at 25 makes
        // the level 2, yet row 1's reset at 28 still has to run.
        const int resetAt = kLevels[std::size_t(n - 1)].resetAt;
        if (resetAt > 0 && distance == resetAt) {
            resetFinishLine();
            if (n == kTopLevel) endUnlockPause();
        }
    }
}

void LevelController::showLevel() {
    setLabel(_levelText, "Level: " + std::to_string(level));
    setLabel(_goalText, "Goal: " + std::to_string(_goal));
    if (level == kFreeRun) {
        setLabel(_goalText, "Have Fun!");
        setLabel(_levelText, "Level: X");
    }
}

void LevelController::enterFirstLevel() {
    const IntKey key = keys::worldLevel(world);
    key.write(game().prefs(), 1);
    level = key.read(game().prefs());
    prized = false;
}

void LevelController::playLevel(int n) {
    const Level& row = kLevels[std::size_t(n - 1)];
    // The free run has no next level; prizePaid(6) would index past the four flags.
    if (n < kFreeRun) {
        prizePaid(n + 1) = false;
        _goal = row.goal;
    }
    // The null test must come first: level 1 has no prize, and prizePaid(1) would index before the
    // first flag. The flag is set even when there is no dispenser, so the clearing and the unlock
    // run once and not on every frame.
    if (row.prize != nullptr && !prizePaid(n)) {
        if (PrizeDispenser* pd = _pd.get()) (pd->*row.prize)();
        prizePaid(n) = true;
        clearEnemies();
        if (n == kFreeRun) unlockNextWorld();
    }
    if (n < kFreeRun && distance == row.goal) placeFinishLine();
}

// Level 2 maps to the first flag and level 5 to the fourth; other values are out of range.
bool& LevelController::prizePaid(int reached) {
    const std::array<bool*, 4> flags{&prized, &prized2, &prized3, &prized4};
    return *flags[std::size_t(reached - 2)];
}

// Raises the field itself, so with worldNum 1 it stores 1 under ULW(2). A second call would unlock
// the world after that, which the paid flag in playLevel prevents.
void LevelController::unlockNextWorld() {
    if (GameControl* gc = _GC.get()) gc->spawnRate = kUnlockSpawnRate;
    ++worldNum;
    keys::ULW(worldNum).write(game().prefs(), 1);
}

void LevelController::endUnlockPause() {
    // Only the pause rate is replaced: 20 becomes 2.5, while a visit that started in the free run
    // keeps its 2.
    if (GameControl* gc = _GC.get(); gc != nullptr && gc->spawnRate == kUnlockSpawnRate) {
        gc->spawnRate = kAfterUnlockSpawnRate;
    }
}

// The prize is not paid here. Going from level 1 to 2, the next Update finds prized still false
// and pays then.
void LevelController::levelWon() {
    ++level;
    keys::worldLevel(world).write(game().prefs(), level);
}

void LevelController::placeFinishLine() {
    // The distance can equal the goal for several frames, and spawned limits them to one line. If
    // the point or template is missing, spawned stays false and the next such frame tries again.
    if (spawned) return;
    const engine::Object* at = spawnpoint.get();
    if (at == nullptr || !_goalPost) return;
    game().instantiate(_goalPost, at->transform().position(), 0.0f);
    spawned = true;
}

// Reverses the pair of triggers that GoalPostControl::findZorvin sets near the line.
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
