#pragma once

#include <SDL.h>

#include <memory>

namespace engine {

// An owned SDL texture with its pixel size. An empty Texture (no pixels, e.g. empty text) draws
// nothing.
class Texture {
public:
    Texture() = default;
    Texture(SDL_Texture* texture, int width, int height);

    // Uploads a surface; throws RenderError when SDL refuses.
    static Texture fromSurface(SDL_Renderer* renderer, SDL_Surface& surface);

    SDL_Texture* sdl() const { return texture_.get(); }
    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return texture_ == nullptr; }

private:
    struct Destroy {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    std::unique_ptr<SDL_Texture, Destroy> texture_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
