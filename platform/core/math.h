/*
 * Small value types for positions, directions and rotations, with the arithmetic the engine needs.
 * Angles come in as degrees and are turned into quaternions by AxisAngle, from which Euler and the
 * product build larger rotations; Rotate then applies the result to a vector.
 */
#pragma once

#include <cmath>

namespace platform {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float xx, float yy) : x(xx), y(yy) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float xx, float yy, float zz = 0) : x(xx), y(yy), z(zz) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    // Compares components exactly, with no tolerance for rounding.
    constexpr bool operator==(const Vec3&) const = default;
    constexpr float Dot(Vec3 o) const { return x * o.x + y * o.y + z * o.z; }
    constexpr Vec3 Cross(Vec3 o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    constexpr Vec3 Scaled(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
    float Length() const { return std::sqrt(Dot(*this)); }
    Vec3 Normalized() const {
        float l = Length();
        // A vector too short to have a usable direction gives zero instead of a division by almost
        // nothing.
        return l > 1e-9f ? *this * (1.0f / l) : Vec3{};
    }
    static constexpr Vec3 Zero() { return {0, 0, 0}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    static constexpr Vec3 Up() { return {0, 1, 0}; }
};

// The factor t is not clamped: from 0 to 10, a t of 1.5 gives 15.
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Unit quaternion for rotations of the 3D world.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    static Quat Identity() { return {}; }
    static Quat AxisAngle(Vec3 axis, float degrees);
    // Unity-style Euler angles in degrees: z, then x, then y.
    static Quat Euler(float xDeg, float yDeg, float zDeg);
    Quat operator*(const Quat& o) const;
    Vec3 Rotate(Vec3 v) const;
    bool operator==(const Quat&) const = default;
};

inline Quat Quat::AxisAngle(Vec3 axis, float degrees) {
    Vec3 n = axis.Normalized();
    // A quaternion holds half the angle, hence 360 rather than 180: 90 degrees gives pi/4. The
    // axis may have any length except zero.
    float half = degrees * 3.14159265358979f / 360.0f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

// The right operand acts first: (a * b).Rotate(v) equals a.Rotate(b.Rotate(v)). Order therefore
// matters.
inline Quat Quat::operator*(const Quat& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

inline Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
    return AxisAngle({0, 1, 0}, yDeg) * AxisAngle({1, 0, 0}, xDeg) * AxisAngle({0, 0, 1}, zDeg);
}

// Gives the same result as multiplying by the quaternion and its inverse, using two cross
// products. It holds only for unit length.
inline Vec3 Quat::Rotate(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = u.Cross(v) * 2.0f;
    return v + t * w + u.Cross(t);
}

}  // namespace platform
