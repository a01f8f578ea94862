#pragma once

#include <optional>
#include <string_view>

#include "state/field.h"

namespace dollvane {

struct GameFields;

/// The registry: the field of that name, such as "gems", "gift12", "fcolor2x17", "maxhat" or "hat1xpos". It is for
/// scripts and for the operations that really compose a name; all other code names the member.
std::optional<Field> findField(GameFields& game, std::string_view name);

}  // namespace dollvane
