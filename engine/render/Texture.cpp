#include "engine/render/Texture.hpp"

#include <string>

#include "engine/render/RenderError.hpp"

namespace engine {

Texture::Texture(SDL_Texture* texture, int width, int height)
    : texture_(texture), width_(width), height_(height) {}

Texture Texture::fromSurface(SDL_Renderer* renderer, SDL_Surface& surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, &surface);
    if (!texture) {
        throw RenderError(std::string("cannot create texture: ") + SDL_GetError());
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Sprites are rasterised at their on-screen size, but rotation and sub-pixel placement still
    // resample them.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return Texture(texture, surface.w, surface.h);
}

}  // namespace engine
