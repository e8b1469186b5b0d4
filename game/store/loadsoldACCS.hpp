#pragma once

#include "game/store/SoldSlotsLoader.hpp"

namespace game {

// The sold markers of the eyewear, shoes and the single accessories page.
class loadsoldACCS : public SoldSlotsLoader {
public:
    static void reflect(engine::ClassBuilder<loadsoldACCS>& c) { reflectLoader(c); }

protected:
    std::optional<std::size_t> markerFor(std::string_view name) const override;
};

}  // namespace game
