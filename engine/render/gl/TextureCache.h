#pragma once
/// Textures on the GPU, uploaded with mip levels on first use and again when their version
/// changes. The global texture limit (QualitySettings::masterTextureLimit) skips top levels.
#include <memory>
#include <unordered_map>

#include "engine/render/Texture.h"
#include "engine/render/gl/Gl.h"

class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The GL texture, or a white one for no texture.
    GLuint Get(const std::shared_ptr<Texture2D>& texture);
    GLuint white() const { return white_; }
    void Sweep();

private:
    struct Entry {
        std::weak_ptr<Texture2D> owner;
        unsigned long long version = 0;
        int levels = 1;
        int appliedLimit = -1;
        GLuint id = 0;
    };
    static void Upload(const Texture2D& t, Entry& e);

    std::unordered_map<const Texture2D*, Entry> entries_;
    GLuint white_ = 0;
};
