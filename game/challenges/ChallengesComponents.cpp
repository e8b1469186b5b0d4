#include "game/challenges/ChallengesComponents.hpp"

#include "engine/reflect/Registry.hpp"
#include "game/challenges/BonusButton.hpp"
#include "game/challenges/ChallengeDoneMark.hpp"
#include "game/challenges/ChallengesCanvasController.hpp"
#include "game/challenges/SetResetChalleng.hpp"
#include "game/challenges/worldchallenges.hpp"

namespace game {

void registerChallengesComponents(engine::Registry& registry) {
    registry.add<ChallengesCanvasController>("ChallengesCanvasController");
    registry.add<worldchallenges>("worldchallenges");
    registry.add<BonusButton>("BonusButton");
    registry.add<SetResetChalleng>("SetResetChalleng");
    registry.add<ChallengeDoneMark>("ChallengeDoneMark");
}

}  // namespace game
