#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Template.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class Reward;

// Pays prizes during a run: coins and sauce bottles from three tiers, the jackpot and the world
// unlock. Each payout credits the wallet in memory at once and is announced by a floating label,
// a rising prize bubble, a particle burst and sounds; some go on in a waiting routine.
class PrizeDispenser : public engine::Component {
public:
    std::vector<engine::Template> LTPrizes;
    std::vector<engine::Template> MTPrizes;
    std::vector<engine::Template> TTPrizes;
    std::vector<engine::Template> emitter;
    engine::Ref<engine::AudioSource> _audio;
    std::shared_ptr<const engine::AudioClip> spawn;
    std::shared_ptr<const engine::AudioClip> redsauce;
    std::shared_ptr<const engine::AudioClip> greensauce;
    std::shared_ptr<const engine::AudioClip> bubblespopping;
    std::shared_ptr<const engine::AudioClip> bluesauce;
    std::shared_ptr<const engine::AudioClip> yellowsauce;
    // A label template with a Text component; its text is set, then a copy is shown.
    engine::Template prizevalue;
    engine::Ref<engine::Object> Spawnpoint;
    engine::Ref<engine::Object> spawnpoint2;
    engine::Ref<Reward> rewardz;

    int LTRange = 0;
    int MTRange = 0;
    int TTRange = 0;
    int JPRange = 0;
    int dice = 0;
    int dice2 = 0;
    int dice3 = 0;

    void Start() override;

    void chooseRandomLTPrize();
    void chooseRandomMTPrize();
    void chooseRandomTTPrize();
    void winLTPrize();
    void winMTPrize();
    void winTTPrize();
    void Jackpot();
    void levelunlock();
    void winRedSauce();
    void winGreenSauce();
    void win2packsauce1();
    void win2packsauce2();
    void winTT2packSauce1();
    void winTT2packSauce2();
    void winTT2packSauce3();
    void winTT2packSauce4();

    static void reflect(engine::ClassBuilder<PrizeDispenser>& c);

private:
    engine::Routine Load2packsauce1();
    engine::Routine Load2packsauce2();
    engine::Routine LoadTTsauce1();
    engine::Routine LoadTTsauce2();
    engine::Routine LoadTTsauce3();
    engine::Routine LoadTTsauce4();
    engine::Routine LoadJP();
    engine::Routine LoadText();
    // One second bottle announced 0.8 s after its pack.
    engine::Routine secondBottle(std::string label, std::shared_ptr<const engine::AudioClip> clip);

    // Steps 2 to 6 of a payout: label text, bubble, label, burst, first clip and the pop.
    void announce(const std::string& label, const std::vector<engine::Template>& bubbles,
                  std::size_t bubble, std::size_t burst,
                  const std::shared_ptr<const engine::AudioClip>& firstClip);
    int payCoins(int low, int high);
    void setLabel(const std::string& text);
    void showLabel();
    void copyAtSpawnpoint(const std::vector<engine::Template>& templates, std::size_t index);
    void play(const std::shared_ptr<const engine::AudioClip>& clip);
};

}  // namespace game
