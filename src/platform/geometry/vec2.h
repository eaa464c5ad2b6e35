#pragma once

#include <cmath>

namespace tarnwick {

/// A point, a direction or a size. Y points up everywhere, also on the screen.
struct Vec2 {
    float x = 0;
    float y = 0;

    float Length() const { return std::sqrt(x * x + y * y); }
    /// The same direction at length 1; zero stays zero.
    Vec2 Normalized() const {
        const float length = Length();
        return length > 0 ? Vec2{x / length, y / length} : Vec2{};
    }
    /// Degrees anticlockwise from the x axis.
    float Angle() const { return std::atan2(y, x) / kRadiansPerDegree; }
    static Vec2 FromAngle(float degrees) {
        return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
    }

    Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    bool operator==(const Vec2&) const = default;

    static constexpr float kRadiansPerDegree = 3.14159265F / 180;
};

inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

/// Exactly `from` at 0 and exactly `to` at 1.
template <class T>
T Lerp(const T& from, const T& to, float fraction) {
    return from * (1 - fraction) + to * fraction;
}

}  // namespace tarnwick
