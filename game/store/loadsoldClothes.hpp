#pragma once

#include "game/store/SoldSlotsLoader.hpp"

namespace game {

// The sold markers of the tops and pants page.
class loadsoldClothes : public SoldSlotsLoader {
public:
    static void reflect(engine::ClassBuilder<loadsoldClothes>& c) { reflectLoader(c); }

protected:
    std::optional<std::size_t> markerFor(std::string_view name) const override;
};

}  // namespace game
