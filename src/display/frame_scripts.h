#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace dollvane::display {

class Clip;

/// Code that runs whenever a clip of some kind (its `id` in the art) arrives on a frame. A new clip arrives on frame
/// 1, after its children have.
class FrameScripts {
 public:
  using Script = std::function<void(Clip&)>;

  void add(std::string kind, int frame, Script script);
  void add(std::string kind, std::string label, Script script);

  /// `add("optionsopen_49", 3, openOptions, game)` calls `openOptions(game, clip)`, or `openOptions(game)`.
  template <class Frame, class Function, class Owner>
  void add(std::string kind, Frame frame, Function function, Owner& owner) {
    add(std::move(kind), frame, [function, &owner]([[maybe_unused]] Clip& clip) {
      if constexpr (std::is_invocable_v<Function, Owner&, Clip&>) {
        function(owner, clip);
      } else {
        function(owner);
      }
    });
  }

  void run(Clip& clip) const;

 private:
  struct Entry {
    int frame;
    std::string label;
    Script script;
  };
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view kind) const { return std::hash<std::string_view>{}(kind); }
  };
  /// By kind, each in the order added.
  std::unordered_map<std::string, std::vector<Entry>, Hash, std::equal_to<>> entries_;
};

}  // namespace dollvane::display
