/*
 * Draws a picture, a mask or plain colour into the rectangle of its object. `Draw` chooses the
 * way: plain colour goes straight to `DrawPiece`, a picture with a border is cut into nine by
 * `DrawSliced`, and the others are sized by `DrawFitted`. All ways end in `DrawPiece`, which alone
 * applies the fill amount, the cropping and the flips.
 */
#include "platform/graphics/image.h"

#include "platform/graphics/canvas.h"
#include "platform/screens/screen_fields.h"

namespace tarnwick {
namespace {

/// Where `point` lies in `rect`, in fractions of its size.
Vec2 FractionsOf(const Rect& rect, Vec2 point) {
    // Divides by the size, so `rect` needs both a width and a height.
    return (point - rect.min) * Vec2{1 / rect.Size().x, 1 / rect.Size().y};
}

}  // namespace

void Image::Describe(Fields& fields) {
    fields("picture", picture);
    fields("mask", mask);
    fields("color", color);
    fields("fit", fit);
    fields("flipX", flipX);
    fields("flipY", flipY);
    fields("additive", additive);
    fields("fillAmount", fillAmount);
    fields("fillFrom", fillFrom);
    fields("borderScale", borderScale);

    // This has to follow the fields above, which set the picture and the mask. The natural size is
    // taken only if no size is given and the anchors coincide, so that they span nothing either.
    GameObject& object = Object();
    const Picture* shape = mask ? mask : picture;
    const bool hasNoSize = object.size == Vec2{} && object.anchorMin == object.anchorMax;
    if (shape && hasNoSize) object.size = shape->size;
}

void Image::SetPicture(std::string_view name) {
    picture = &GetScene().Service<Pictures>().Get(name);
}

void Image::Draw(Canvas& canvas) {
    const Rect& rect = canvas.Place().rect;
    if (color.a <= 0 || rect.IsEmpty() || !canvas.CanSee(rect)) return;
    Paint paint{.color = color, .additive = additive};
    // A mask without a picture is drawn as if it were the picture.
    const Picture* shown = picture ? picture : mask;
    if (!shown) return DrawPiece(canvas, rect, paint);

    paint.texture = canvas.GetRenderer().TextureOf(*shown, picture ? mask : nullptr);
    if (!paint.texture) return;
    // `DrawSliced` uses `picture` unchecked. That holds because without a mask, `shown` can only
    // be the picture.
    if (!mask && shown->border.Total() != Vec2{}) return DrawSliced(canvas, paint);
    DrawFitted(canvas, paint);
}

void Image::DrawFitted(Canvas& canvas, Paint paint) const {
    const Rect& rect = canvas.Place().rect;
    if (fit == ImageFit::Stretch) return DrawPiece(canvas, rect, paint);
    const Vec2 natural = (mask ? mask : picture)->size;
    const float across = rect.Size().x / natural.x;
    const float down = rect.Size().y / natural.y;
    // For a square picture of 50 in a rectangle of 200 by 100, the ratios are 4 and 2: `Cover`
    // draws it at 200 by 200, which `DrawPiece` then crops, and `Contain` at 100 by 100.
    const float zoom = fit == ImageFit::Cover ? std::max(across, down) : std::min(across, down);
    DrawPiece(canvas, Rect::Around(rect.Center(), natural * zoom), paint);
}

void Image::DrawSliced(Canvas& canvas, Paint paint) const {
    const Rect& rect = canvas.Place().rect;
    const Margins& border = picture->border;
    // The rim keeps its shape: a bar's ends grow with its thickness, and a rim without room
    // shrinks.
    float zoom = borderScale;
    // No rim above or below means a horizontal bar: a picture 20 high that is drawn 40 high gets
    // ends twice as wide.
    if (border.Total().y == 0) zoom *= rect.Size().y / picture->size.y;
    if (border.Total().x == 0) zoom *= rect.Size().x / picture->size.x;
    // Rims that total 60 in a width of 30 are held to a zoom of 0.5, so that the cuts never cross.
    if (border.Total().x > 0) zoom = std::min(zoom, rect.Size().x / border.Total().x);
    if (border.Total().y > 0) zoom = std::min(zoom, rect.Size().y / border.Total().y);

    const Rect whole{{}, picture->size};
    const Rect middle = border.Inside(whole);
    // `cuts` are places in the object's space, and `parts` the matching fractions of the picture.
    // With a picture 30 wide, rims of 10, a zoom of 1 and a rectangle from 0 to 100, the cuts
    // across are 0, 10, 90, 100 and the parts 0, 1/3, 2/3, 1.
    const std::array<Vec2, 4> cuts{rect.min, rect.min + middle.min * zoom,
                                   rect.max - (whole.max - middle.max) * zoom, rect.max};
    const std::array<Vec2, 4> parts{Vec2{0, 0}, FractionsOf(whole, middle.min),
                                    FractionsOf(whole, middle.max), Vec2{1, 1}};
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            paint.part = {{parts[x].x, parts[y].y}, {parts[x + 1].x, parts[y + 1].y}};
            DrawPiece(canvas, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}}, paint);
        }
    }
}

Rect Image::FilledPart(const Rect& rect) const {
    if (fillAmount >= 1) return rect;
    switch (fillFrom) {
        case FillFrom::Left: return {rect.min, rect.At({fillAmount, 1})};
        // A quarter filled from the right of a rectangle from 0 to 200 leaves 150 to 200.
        case FillFrom::Right: return {rect.At({1 - fillAmount, 0}), rect.max};
        case FillFrom::Bottom: return {rect.min, rect.At({1, fillAmount})};
        case FillFrom::Top: return {rect.At({0, 1 - fillAmount}), rect.max};
    }
    return rect;
}

void Image::DrawPiece(Canvas& canvas, const Rect& piece, Paint paint) const {
    const Placement& place = canvas.Place();
    // The fill is measured on the whole object and not on the piece, so nine slices or a fitted
    // picture are cut along one common edge.
    const Rect drawn = piece.Intersection(FilledPart(place.rect));
    if (drawn.IsEmpty()) return;
    // The paint shrinks along with the piece, so the picture is cut and not squeezed: the left
    // half of a piece shows the left half of its part.
    paint.part = {paint.part.At(FractionsOf(piece, drawn.min)),
                  paint.part.At(FractionsOf(piece, drawn.max))};
    const Vec2 flip{flipX ? -1.0F : 1.0F, flipY ? -1.0F : 1.0F};
    const Vec2 center = place.rect.Center();
    // Mirrors about the centre: with the centre at 50, x becomes 100 - x, so 10 lands at 90. The
    // fill was cut before this, so an image filled from the left and flipped across shows its
    // filled part on the right.
    canvas.DrawRect(place.matrix * Affine::From(center - center * flip, 0, flip), drawn, paint);
}

}  // namespace tarnwick
