#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>

// Signed distance functions for the procedural pictures: negative inside, positive outside.
namespace platform::sdf {

struct Vec2 {
    float x = 0, y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Length(Vec2 a) { return std::sqrt(Dot(a, a)); }
inline Vec2 Abs(Vec2 a) { return {std::fabs(a.x), std::fabs(a.y)}; }

// Turns p counter-clockwise by the angle (radians).
inline Vec2 Rotate(Vec2 p, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}

inline float Circle(Vec2 p, float radius) { return Length(p) - radius; }

// A box of the given half extents with rounded corners.
inline float Box(Vec2 p, Vec2 half, float radius) {
    Vec2 q = Abs(p) - half + Vec2{radius, radius};
    Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// Distance to the segment a-b (subtract a radius for a capsule).
inline float Segment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 pa = p - a, ba = b - a;
    float h = std::clamp(Dot(pa, ba) / Dot(ba, ba), 0.0f, 1.0f);
    return Length(pa - ba * h);
}

// A closed polygon, either winding.
template <int N>
float Polygon(Vec2 p, const Vec2 (&v)[N]) {
    float d = Dot(p - v[0], p - v[0]);
    float sign = 1.0f;
    for (int i = 0, j = N - 1; i < N; j = i, ++i) {
        Vec2 e = v[j] - v[i];
        Vec2 w = p - v[i];
        Vec2 b = w - e * std::clamp(Dot(w, e) / Dot(e, e), 0.0f, 1.0f);
        d = std::min(d, Dot(b, b));
        bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(d);
}

// An arc of a circle of the given radius, centred on +y, spanning halfAperture either side,
// with round ends of the given half thickness.
inline float Arc(Vec2 p, float halfAperture, float radius, float halfThickness) {
    float s = std::sin(halfAperture), c = std::cos(halfAperture);
    p.x = std::fabs(p.x);
    float d = (c * p.x > s * p.y) ? Length(p - Vec2{s, c} * radius) : std::fabs(Length(p) - radius);
    return d - halfThickness;
}

inline float Union(std::initializer_list<float> ds) { return std::min(ds); }
inline float Subtract(float d, float hole) { return std::max(d, -hole); }

}  // namespace platform::sdf
