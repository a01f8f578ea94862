#pragma once

#include <array>
#include <cstddef>

namespace dollvane {

/// A family of fields numbered from 1 to N, such as `gift1` to `gift200`.
///
/// Numbers often come from records and web replies, so any number is safe: one that names no member reads as an empty
/// T, and what is stored under it is lost.
template <class T, int N>
class Numbered {
 public:
  Numbered() = default;
  /// The first members, in order; the rest are empty.
  Numbered(std::initializer_list<T> values) {
    int number = 1;
    for (const T& value : values) (*this)[number++] = value;
  }

  static Numbered filled(const T& value) {
    Numbered family;
    family.members_.fill(value);
    return family;
  }

  static constexpr int size() { return N; }
  static constexpr bool has(int number) { return number >= 1 && number <= N; }

  const T& operator[](int number) const {
    static const T kNothing{};
    return has(number) ? members_[static_cast<std::size_t>(number - 1)] : kNothing;
  }
  T& operator[](int number) { return has(number) ? members_[static_cast<std::size_t>(number - 1)] : spare_ = T{}; }

  auto begin() { return members_.begin(); }
  auto end() { return members_.end(); }
  auto begin() const { return members_.begin(); }
  auto end() const { return members_.end(); }

  bool operator==(const Numbered& other) const { return members_ == other.members_; }

 private:
  std::array<T, N> members_{};
  T spare_{};
};

}  // namespace dollvane
