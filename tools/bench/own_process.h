#pragma once

#include <string>

namespace dollvane::bench {

/// Runs this program anew as `dollvane-bench OPTION ARGUMENT` and waits for it; throws if it fails. It is for figures
/// that the caches and the heap of earlier figures would spoil.
void runInOwnProcess(std::string option, std::string argument);

}  // namespace dollvane::bench
