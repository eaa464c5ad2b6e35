#pragma once

#include <optional>
#include <string>

#include "platform/geometry/affine.h"
#include "platform/graphics/graphic.h"
#include "platform/text/text_layout.h"

namespace tarnwick {

/// A text in its object's rectangle. It is laid out only when it is drawn.
class Label : public Graphic {
public:
    /// The label's own `color` takes the place of the style's.
    TextStyle style;
    /// Off for what the player has typed, which must show as it is.
    bool markup = true;
    bool showsCaret = false;

    /// Shows `text` as it is.
    void SetText(std::string text);
    void SetNumber(int number) { SetText(std::to_string(number)); }
    /// Shows the key's translation, and follows the language; without one, `defaultText`.
    void SetKey(std::string key, std::optional<std::string> defaultText = std::nullopt);
    /// The key that the label follows, if it shows one.
    const std::optional<std::string>& Key() const { return _key; }
    /// What is shown, with its markup.
    const std::string& Text();

    /// Whether the text failed to fit when it was last drawn.
    bool Overflows() const { return _layout && _layout->overflows; }

    static constexpr const char* kMainField = "text";
    void Describe(Fields& fields) override;
    void Draw(Canvas& canvas) override;

private:
    /// How the letters get from their rasters to the screen.
    struct Raster {
        int pixelSize;
        /// Letters keep their size and sit on whole rows of pixels.
        bool exact;
    };

    void UpdateLayout(Canvas& canvas);
    Raster ChooseRaster(const Affine& toScreen);
    void DrawLetters(Canvas& canvas, Raster raster, int outlinePixels) const;

    std::string _text;
    std::optional<std::string> _key;
    std::optional<std::string> _defaultText;
    /// Of the language in which `_key` was last looked up.
    std::optional<int> _revision;

    std::optional<TextLayout> _layout;
    TextStyle _laidOutStyle;
    Rect _laidOutBox;
    float _lastPixelSize = 0;
};

}  // namespace tarnwick
