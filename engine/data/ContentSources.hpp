#pragma once

namespace engine {

class ClipCache;
class Registry;
class SpriteCatalog;
class TemplateCatalog;

// What the readers and checkers of content files consult: the component classes, the
// templates, the audio clips and the sprites.
struct ContentSources {
    const Registry& registry;
    TemplateCatalog& templates;
    ClipCache& clips;
    const SpriteCatalog& sprites;
};

}  // namespace engine
