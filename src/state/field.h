#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace dollvane {

/// A reference to one field, whatever its type, that reads and writes it as a text or as a whole number.
class Field {
 public:
  Field(std::string& text) : storage_(&text), type_(Type::text) {}
  Field(double& real) : storage_(&real), type_(Type::real) {}

  template <class Whole>
  requires std::is_enum_v<Whole> || std::is_same_v<Whole, int> Field(Whole& whole)
      : storage_(&whole),
        type_(Type::whole),
        get_([](const void* storage) { return static_cast<int>(*static_cast<const Whole*>(storage)); }),
        set_([](void* storage, int value) { *static_cast<Whole*>(storage) = static_cast<Whole>(value); }) {}

  bool isText() const { return type_ == Type::text; }

  std::string text() const;
  /// A number field takes the text as toWhole() reads it.
  void setText(std::string_view text) const;

  int number() const;
  void setNumber(int value) const;

 private:
  enum class Type { text, real, whole };

  void* storage_;
  Type type_;
  int (*get_)(const void*) = nullptr;
  void (*set_)(void*, int) = nullptr;
};

}  // namespace dollvane
