#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"
#include "engine/ui/Text.hpp"
#include "game/state/StoreKey.hpp"

namespace engine {
class AudioSource;
}  // namespace engine

namespace game {

class AdManager;
class GameControl;
class LevelController;
class PowerUpMenuController;
class PrizeDispenser;
class Reward;

// What a world's challenge judge does whatever its catalogue: it reads the active challenge and
// the worn clothes when a run starts, rewrites the challenge label every frame, judges the active
// challenge by the rule of its kind, saves progress while the run stands still, and the first time
// the goal is met plays the drum roll, shows the completion text and pays the prize.
class WorldChallenge : public engine::Component {
public:
    using Prize = void (PrizeDispenser::*)();

    std::string _world;
    int _challenge = 0;
    engine::Ref<engine::Text> challengeText;
    engine::Ref<engine::AudioSource> _audio;
    std::shared_ptr<const engine::AudioClip> drumroll;
    engine::Ref<PrizeDispenser> _pd;
    engine::Ref<GameControl> _GC;
    engine::Ref<PowerUpMenuController> _PUMC;
    engine::Ref<AdManager> _adm;
    engine::Ref<LevelController> _LC;
    bool spawned = false;
    bool _flip = false;
    int distance = 0;
    int _running = 0;
    int _total = 0;
    int _difference = 0;
    int _shoes = 0;
    int _hair = 0;
    int _goggles = 0;
    int _pants = 0;
    int _shirt = 0;

    void Update() override;

    // Plays the drum roll once.
    void challengeComplete();

    template <class T>
    static void reflect(engine::ClassBuilder<T>& c) {
        c.field("challengeText",
                static_cast<engine::Ref<engine::Text> T::*>(&WorldChallenge::challengeText))
            .required()
            .field("drumroll", static_cast<std::shared_ptr<const engine::AudioClip> T::*>(
                                   &WorldChallenge::drumroll))
            .required()
            .operation("challengeComplete",
                       static_cast<void (T::*)()>(&WorldChallenge::challengeComplete));
    }

protected:
    // A distance run dressed as the challenge asks, over any number of runs.
    struct DressedRun {
        bool dressed;
        int base;              // the progress saved by earlier runs
        IntKey key;            // written while stopped
        int countedElsewhere;  // part of the base that other keys keep
        int goal;
        std::string idle;
        std::string progress;
        std::string done;
        Prize prize;
    };
    // Passes of one kind of enemy counted over any number of runs.
    struct Tally {
        int count;
        IntKey key;
        engine::Ref<engine::Object> counter;
        int goal;
        bool dressed;
        std::string before;  // count text: before + still to go + after
        std::string after;
        std::string undressed;  // shown first when set; the count text then only when dressed
        std::string done;
        Prize prize;
    };
    // Passes in this run, then a landing on the next one.
    struct Landing {
        int count;
        engine::Ref<engine::Object> counter;
        int goal;
        std::string suffix;
        std::string landText;
        bool* landed;
        Prize prize;
    };
    // A flag raised once during the run.
    struct Touch {
        bool* flag;
        std::string goalText;
        std::string done;
        Prize prize;
    };

    // Start-up shared by the judges: partners, the active challenge and the worn clothes.
    void startJudging(std::string world);
    // The rule of challenge `n` of the catalogue, for 1 up to lastChallenge().
    virtual void judge(int n) = 0;
    virtual int lastChallenge() const = 0;
    // A value that is neither 0 nor a challenge of the catalogue.
    virtual void judgeOther(int value);

    void say(std::string text);
    bool stopped() const;
    // Drum roll, completion text, prize, completion flag, choice cleared, the wallet saved.
    void complete(int n, const std::string& text, Prize prize);
    static void show(const engine::Ref<engine::Object>& counter, bool shown);

    // Each returns true in the frame it wins challenge `n`.
    bool runDressed(int n, const DressedRun& run);
    bool tallyPasses(int n, const Tally& tally);
    bool passThenLand(int n, const Landing& landing);
    bool touchOnce(int n, const Touch& touch);
    // Distance without a sauce: the power buttons stay away until the goal is met.
    void noSauceRun(int n, int goal, const std::string& done, Prize prize);
    // A sauce used while the distance is within [from, to].
    void sauceWindow(int n, int from, int to, const std::string& done, Prize prize);
    // Distance without collecting a coin.
    void noCoinRun(int n, int goal, const std::string& done, Prize prize);

private:
    engine::Ref<Reward> wallet_;
    // The sauce window's start has been seen and `used` cleared for it.
    bool windowOpened_ = false;
};

}  // namespace game
