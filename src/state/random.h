#pragma once

#include <string>

namespace dollvane::platform {
class Platform;
}

namespace dollvane {

/// A whole number from 0 to `count` - 1, each as likely as the others.
int randomBelow(platform::Platform& platform, int count);

/// `length` random capital letters and digits.
std::string generateRandomString(platform::Platform& platform, int length);

}  // namespace dollvane
