#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Template.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Text.hpp"
#include "game/powerups/ForceFieldController.hpp"
#include "game/powerups/LiftBoots.hpp"
#include "game/powerups/PowerUpMenuController.hpp"
#include "game/powerups/SlowmoField.hpp"
#include "game/rewards/Reward.hpp"
#include "game/run/GameControl.hpp"
#include "game/sound/SoundArray.hpp"
#include "game/worlds/GoalPostControl.hpp"
#include "game/worlds/LevelController.hpp"
#include "harness/GameFixtures.hpp"
#include "harness/TestWorld.hpp"

namespace gametest {

// A play scene as the power buttons see it: the sound services, the wallet, a running run
// controller, a level controller for the garden, the character with its emitter points, the
// power canvas with its two buttons, and the four effect templates. Nothing steps until the
// test does, so stocks and slots can be stored first.
class PowerUpStage : public ::testing::Test {
protected:
    static constexpr float kStart = 1.0f;

    PowerUpStage() {
        engine::Object& sounds =
            *w.soundManager(harness::GameFixtures::SoundManagerShape::arrayOnManager(15)).object;

        wallet = &harness::GameFixtures::wallet(w.world());
        wallet->Soundz = engine::refTo(sounds.getComponent<game::SoundArray>());
        wallet->CoinsText = engine::refTo(&w.object("Coins").addComponent<engine::Text>());

        gc = &harness::GameFixtures::runController(w.world(), "Run");
        gc->_TS = kStart;

        level = &harness::GameFixtures::idleLevelController(w.world());
        level->world = "Garden";
        level->level = 2;

        dino = &w.object("Dino", {-6.0f, -2.0f});
        dino->setTag("Bill");
        dino->addComponent<engine::SpriteRenderer>();
        w.floatingBody(*dino);
        dino->addComponent<engine::BoxCollider2D>();
        head = &w.object("HeadEmitter", {-5.8f, -1.0f}, &dino->transform());
        bill = &w.object("BillEmitter", {-6.0f, -2.0f}, &dino->transform());
        feet = &w.object("BootSpawner", {-6.0f, -2.8f}, &dino->transform());

        canvas = &w.object("PowerCanvas");
        button1 = &w.object("Power1", {}, &canvas->transform());
        button2 = &w.object("Power2", {}, &canvas->transform());

        engine::Object& holder = w.object("Powers");
        holder.setTag("PUMC");
        pumc = &holder.addComponent<game::PowerUpMenuController>();
        pumc->power1Button = button1->ref();
        pumc->power2Button = button2->ref();
        pumc->powerupcanvas = canvas->ref();
        pumc->heademitter = head->ref();
        pumc->billemitter = bill->ref();
        pumc->bootspawner = feet->ref();
        pumc->rewardz = engine::refTo(wallet);
        pumc->gamez = engine::refTo(gc);
        pumc->soundz = engine::refTo(sounds.getComponent<game::SoundArray>());
        pumc->farthead = templ("Fart");
        pumc->bubble = effect<game::ForceFieldController>("Bubble", "bubble");
        pumc->liftboots = effect<game::LiftBoots>("LiftBoots", "Liftboots");
        pumc->invincibleField = effect<game::SlowmoField>("Field", "Untagged");
        pumc->invincibleField.get()->getComponent<game::SlowmoField>()->children.resize(16);
    }

    engine::Template templ(const std::string& name) {
        return engine::Template{w.world().createTemplate(name).ref(), name};
    }

    // An effect template as the scene data makes it: its behaviour, an audio source, a trigger
    // reaching the enemies, and the two start-up clips.
    template <class T>
    engine::Template effect(const std::string& name, const std::string& tag) {
        engine::Template made = templ(name);
        engine::Object& o = *made.get();
        o.setTag(tag);
        o.addComponent<engine::AudioSource>();
        auto& box = o.addComponent<engine::BoxCollider2D>();
        box.setSize({2.0f, 2.0f});
        box.setTrigger(true);
        T& behaviour = o.addComponent<T>();
        behaviour.shield = w.clip("shield");
        behaviour.wawa = w.clip("wawa");
        return made;
    }

    // Stores both slots and the five stocks, then runs the start-up frame.
    void begin(int slot1, int slot2, int stock = 3) {
        w.prefs().setInt("equipslot1", slot1);
        w.prefs().setInt("equipslot2", slot2);
        for (const char* key :
             {"SauceBottlez", "GreenSauce", "BlueSauce", "YellowSauce", "OrangeSauce"}) {
            w.prefs().setInt(key, stock);
        }
        w.step();
    }

    // Steps until the scaled clock has moved on by `seconds`.
    void stepScaled(double seconds) {
        const double until = w.time().time + seconds;
        for (int i = 0; i < 100000 && w.time().time < until; ++i) w.step();
    }

    bool hazardsHitPlayer() { return !w.physics().getIgnoreLayerCollision(8, 9); }

    int copies(const std::string& name) {
        int n = 0;
        w.world().forEachObject([&](engine::Object& o) { n += o.name() == name; });
        return n;
    }

    harness::TestWorld w{harness::WorldSetup::run()};
    game::Reward* wallet = nullptr;
    game::GameControl* gc = nullptr;
    game::LevelController* level = nullptr;
    engine::Object* dino = nullptr;
    engine::Object* head = nullptr;
    engine::Object* bill = nullptr;
    engine::Object* feet = nullptr;
    engine::Object* canvas = nullptr;
    engine::Object* button1 = nullptr;
    engine::Object* button2 = nullptr;
    game::PowerUpMenuController* pumc = nullptr;
};

}  // namespace gametest
