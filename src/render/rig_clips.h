#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "render/layers.h"
#include "render/passes.h"

namespace dollvane::render {

/// What drawing a character put on a rig: the fields that its parts and its skin were drawn with.
struct Drawing {
  std::array<Part, kPartCount> parts;
  Passes passes;
  int coloralphax = 0;
  int linealphax = 0;
  Numbered<std::string, 3> skincolx;
  int skindisplayx = 0;
};

/// The clips of a rig that drawing a character writes to, found by their paths once and kept with the rig (the `char`
/// of a rig holder), and what the last drawing put there. What was found stays good until a clip is added to the rig
/// or removed from it; clips that only change places leave it good, since no two clips that one name could reach in a
/// rig share that name.
class RigClips {
 public:
  static RigClips& of(display::Clip& rig);
  display::Clip& rig() const { return *rig_; }

  /// The clip at one of a part's paths, with its layers.
  const Layered& part(const PartInfo& info, std::size_t path);
  /// The clip that holds the one at a part's path, at `holder`, which is always the same for that path.
  display::Clip& holder(const PartInfo& info, std::size_t path, std::string_view holder);
  /// Any clip by its path from the rig, with its layers; a missing one is an ArtError.
  const Layered& operator[](std::string_view path);
  /// The children of a clip of the rig by these names, in their order. The list of names must outlive the rig.
  std::span<display::Clip* const> children(std::string_view path, const std::vector<std::string_view>& names);

  /// The last drawing kept, while nothing in the rig has changed since.
  Drawing* lastDrawing();
  /// Until the next `keepDrawing`, there is none.
  void forgetDrawing() { drawingKept_ = false; }
  /// A drawing to fill from scratch: what it held counts for nothing.
  Drawing& newDrawing();
  /// The drawing is all on the rig now, as it is.
  void keepDrawing();

 private:
  struct Found {
    std::uint64_t layout = ~std::uint64_t{0};
    std::optional<Layered> clips;
    /// By the lists of names.
    std::vector<std::pair<const void*, std::vector<display::Clip*>>> children;
  };
  struct PartFound {
    Found clip;
    Found holder;
  };
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
  };

  const Layered& find(Found& found, std::string_view path);

  display::Clip* rig_ = nullptr;
  std::vector<std::vector<PartFound>> parts_;
  std::unordered_map<std::string, Found, Hash, std::equal_to<>> paths_;
  std::optional<Drawing> drawing_;
  bool drawingKept_ = false;
  std::uint64_t drawnRevision_ = 0;
};

}  // namespace dollvane::render
