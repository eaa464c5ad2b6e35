#pragma once

#include <string_view>

#include "platform/base/named_enum.h"
#include "platform/geometry/rect.h"
#include "platform/graphics/graphic.h"

namespace tarnwick {

struct Paint;
struct Picture;

/// `Cover` crops the picture to fill the rectangle; `Contain` shows it whole, in its own shape.
TARNWICK_ENUM(ImageFit, Stretch, Cover, Contain)
TARNWICK_ENUM(FillFrom, Left, Right, Bottom, Top)

/// Fills its object's rectangle with a picture, or without one with plain colour.
class Image : public Graphic {
public:
    const Picture* picture = nullptr;
    /// The picture covers this shape and is cut to it.
    const Picture* mask = nullptr;
    ImageFit fit = ImageFit::Stretch;
    bool flipX = false;
    bool flipY = false;
    bool additive = false;
    /// How much of the image is drawn, from 0 to 1.
    float fillAmount = 1;
    FillFrom fillFrom = FillFrom::Left;
    /// Thickens or thins the rim of a nine-slice picture.
    float borderScale = 1;

    void SetPicture(std::string_view name);

    static constexpr const char* kMainField = "picture";
    void Describe(Fields& fields) override;
    void Draw(Canvas& canvas) override;

private:
    Rect FilledPart(const Rect& rect) const;
    void DrawFitted(Canvas& canvas, Paint paint) const;
    void DrawSliced(Canvas& canvas, Paint paint) const;
    void DrawPiece(Canvas& canvas, const Rect& piece, Paint paint) const;
};

}  // namespace tarnwick
