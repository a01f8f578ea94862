#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/sound.h"

namespace dollvane::platform {

/// The speakers, opened when the first sound plays. With no sound device, or a file that cannot be read, it tells
/// `log` and stays silent. There is one at a time.
std::unique_ptr<Sound> makeMixer(std::function<void(const std::string&)> log);

}  // namespace dollvane::platform
