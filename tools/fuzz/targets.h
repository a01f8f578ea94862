#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace dollvane::fuzz {

/// Gives one input, in the form that README.md describes, to the game. Whatever it throws is a fault.
using Target = std::function<void(std::string_view input)>;

// Each of these does the slow set-up once, and the target keeps it for all its inputs.
Target characterTarget();
Target poseTarget();
Target studioTarget();
Target storeTarget();
Target replyTarget();
Target requestTarget();
Target headTarget();

/// By the name of their folder in tests/fuzz.
inline const std::map<std::string, Target (*)()> kTargets = {
    {"character", characterTarget}, {"pose", poseTarget},       {"studio", studioTarget}, {"store", storeTarget},
    {"reply", replyTarget},         {"request", requestTarget}, {"head", headTarget},
};

inline void require(bool holds, const char* promise) {
  if (!holds) throw std::logic_error(std::string("it is not true that ") + promise);
}

}  // namespace dollvane::fuzz
