/*
 * Keeps one GL texture per Texture2D, keyed by the object's address. Get checks in turn that the
 * entry still belongs to this object, that its pixels are current and that the global limit is
 * applied, and does GL work only for what changed. The weak references keep no Texture2D alive, so
 * Sweep has to free the textures whose owners are gone.
 */
#include "engine/render/gl/TextureCache.h"

#include <algorithm>

#include "engine/render/QualitySettings.h"

TextureCache::TextureCache() {
    const uint8_t px[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

TextureCache::~TextureCache() {
    for (auto& [key, e] : entries_) glDeleteTextures(1, &e.id);
    glDeleteTextures(1, &white_);
}

GLuint TextureCache::Get(const std::shared_ptr<Texture2D>& texture) {
    // GL reads width x height x 4 bytes in Upload, so a 2x2 texture with fewer than 16 bytes gets
    // the white one instead.
    if (!texture || texture->width <= 0 || texture->height <= 0 ||
        texture->pixels.size() <
            static_cast<size_t>(texture->width) * static_cast<size_t>(texture->height) * 4)
        return white_;
    Entry& e = entries_[texture.get()];
    // A new Texture2D can land at a freed one's address, so a matching key alone does not prove
    // ownership.
    if (e.owner.lock() != texture) {
        if (e.id) glDeleteTextures(1, &e.id);
        e = Entry{texture};
    }
    if (e.version != texture->version()) {
        Upload(*texture, e);
        e.version = texture->version();
        // The level count may have changed, so -1 makes the limit below apply anew.
        e.appliedLimit = -1;
    }
    // A limit of 5 on a 4x4 texture (3 levels) settles on 2, its 1x1 level.
    int limit = std::clamp(QualitySettings::masterTextureLimit, 0, e.levels - 1);
    if (limit != e.appliedLimit) {
        glBindTexture(GL_TEXTURE_2D, e.id);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, limit);
        e.appliedLimit = limit;
    }
    return e.id;
}

void TextureCache::Upload(const Texture2D& t, Entry& e) {
    if (!e.id) glGenTextures(1, &e.id);
    glBindTexture(GL_TEXTURE_2D, e.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 t.pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    e.levels = 1;
    // Counts halvings of the longer side: 256x64 gives 9 levels.
    for (int s = std::max(t.width, t.height); s > 1; s /= 2) ++e.levels;
    bool point = t.filterMode == FilterMode::Point;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    point ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    GLint wrap = t.wrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void TextureCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.owner.expired()) {
            ++it;
            continue;
        }
        glDeleteTextures(1, &it->second.id);
        it = entries_.erase(it);
    }
}
