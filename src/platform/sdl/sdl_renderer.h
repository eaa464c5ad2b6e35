#pragma once

#include "platform/sdl/glyph_atlas.h"
#include "platform/sdl/texture_cache.h"

namespace tarnwick {

/// Draws into a window with OpenGL.
class SdlRenderer : public Renderer {
public:
    SdlRenderer(SDL_Window& window, const std::filesystem::path& fontFolder, Log& log);

    /// In pixels.
    Vec2 Size() const;
    void Present();
    /// Waits until all that was sent to OpenGL has been drawn.
    void Finish();
    /// Writes what has been drawn, and not yet presented, as a PNG file.
    void SavePicture(const std::filesystem::path& file);

    float Advance(Font font, char32_t character) override;
    float Kerning(Font font, char32_t first, char32_t second) override;
    InkHeight Ink(Font font, char32_t character) override;
    const Texture* TextureOf(const Picture& picture, const Picture* mask) override;
    Glyph GlyphOf(const GlyphKey& key) override;

    /// Whether the frame just composed lacks so many pictures that it should be composed again.
    bool IsMissingMuch() const { return _textures.IsMissingMuch(); }
    /// Waits for every picture asked for, and lets this frame rasterise all its text.
    void CatchUp();
    void Render(const DrawList& frame);
    const std::set<char32_t>& MissingCharacters() const { return _fonts.MissingCharacters(); }
    bool CanDraw(char32_t character) const { return _fonts.CanDraw(character); }

private:
    void DrawRun(const DrawList::Run& run, const Vertex* vertices);
    void SetClip(const Rect& clip);

    SdlOwned<SDL_Renderer, SDL_DestroyRenderer> _renderer;
    FontSet _fonts;
    GlyphAtlas _glyphs;
    TextureCache _textures;
    /// Two triangles for each quad of the longest run so far.
    std::vector<int> _indices;
};

}  // namespace tarnwick
