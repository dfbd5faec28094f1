#pragma once

#include <cstddef>

namespace platform {

namespace fields_detail {
// Converts to any type, so the number of these that brace-initialise a plain struct is its field count.
struct AnyField {
    template <typename T>
    operator T() const;
};

template <typename T, typename... Given>
constexpr size_t Count() {
    if constexpr (requires { T{Given{}..., AnyField{}}; }) return Count<T, Given..., AnyField>();
    else return sizeof...(Given);
}
}  // namespace fields_detail

// How many fields a plain struct (an aggregate without bases) has.
template <typename T>
constexpr size_t FieldCount = fields_detail::Count<T>();

// Calls f with each field of a plain struct in declaration order. What is worked out over every field
// (a hash) follows the struct itself, so a field added to it is never left out.
template <typename T, typename F>
void ForEachField(const T& value, F&& f) {
    constexpr size_t n = FieldCount<T>;
    static_assert(n >= 1 && n <= 10, "ForEachField takes plain structs of 1 to 10 fields");
    auto each = [&f](const auto&... field) { (f(field), ...); };
    if constexpr (n == 1) {
        const auto& [a] = value;
        each(a);
    } else if constexpr (n == 2) {
        const auto& [a, b] = value;
        each(a, b);
    } else if constexpr (n == 3) {
        const auto& [a, b, c] = value;
        each(a, b, c);
    } else if constexpr (n == 4) {
        const auto& [a, b, c, d] = value;
        each(a, b, c, d);
    } else if constexpr (n == 5) {
        const auto& [a, b, c, d, e] = value;
        each(a, b, c, d, e);
    } else if constexpr (n == 6) {
        const auto& [a, b, c, d, e, g] = value;
        each(a, b, c, d, e, g);
    } else if constexpr (n == 7) {
        const auto& [a, b, c, d, e, g, h] = value;
        each(a, b, c, d, e, g, h);
    } else if constexpr (n == 8) {
        const auto& [a, b, c, d, e, g, h, i] = value;
        each(a, b, c, d, e, g, h, i);
    } else if constexpr (n == 9) {
        const auto& [a, b, c, d, e, g, h, i, j] = value;
        each(a, b, c, d, e, g, h, i, j);
    } else {
        const auto& [a, b, c, d, e, g, h, i, j, k] = value;
        each(a, b, c, d, e, g, h, i, j, k);
    }
}

}  // namespace platform
