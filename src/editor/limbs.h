#pragma once

#include "state/parts.h"

namespace dollvane::editor {

/// One of the twelve parts that a pose places.
struct Limb {
  PartId part;
  const char* poseButton;
};

/// In the order of the pieces of the adjust page's puppet.
inline constexpr Limb kLimbs[] = {
    {PartId::head, "headbt"},   {PartId::body, "bodybt"},     {PartId::shoulder1, "lshoulderbt"},
    {PartId::arm1, "larmbt"},   {PartId::hand1, "lhandbt"},   {PartId::shoulder2, "rshoulderbt"},
    {PartId::arm2, "rarmbt"},   {PartId::hand2, "rhandbt"},   {PartId::thigh1, "lthighbt"},
    {PartId::foot1, "lfootbt"}, {PartId::thigh2, "rthighbt"}, {PartId::foot2, "rfootbt"},
};

}  // namespace dollvane::editor
