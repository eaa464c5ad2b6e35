/*
 * Keeps the visible world height on its object and shakes that object for a while. Shake starts a
 * countdown, and OnUpdate jolts the position until it runs out.
 */
#include "platform/graphics/camera.h"

#include "platform/screens/screen_fields.h"

namespace tarnwick {

void Camera::Describe(Fields& fields) {
    fields.Required("height", Object().worldHeight);
    if (Object().worldHeight <= 0) fields.Entry().At("height").Fail("must be above 0");
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
    return Object().ScreenToLocal(point);
}

void Camera::Shake(float seconds, float strength) {
    // A shake under way is neither prolonged nor strengthened by another.
    if (IsShaking() || !Object().IsShown()) return;
    _shakeLeft = seconds;
    _strength = strength;
}

void Camera::OnUpdate(float seconds) {
    if (!IsShaking()) return;
    _shakeLeft -= seconds;
    // Not the scene's chance, or the frame rate would change the course of the game.
    Random jolt(static_cast<std::uint64_t>(GetScene().clock.Now()));
    const Vec2 direction = Vec2::FromAngle(jolt.Range(0.0F, 360.0F));
    // The update that ends the shake sets the position to zero, not to where it was before, so an
    // offset placed on this object would be lost.
    Object().position = IsShaking() ? direction * jolt.Range(0.0F, _strength) : Vec2{};
}

void Camera::OnHidden() {
    _shakeLeft = 0;
    Object().position = {};
}

}  // namespace tarnwick
