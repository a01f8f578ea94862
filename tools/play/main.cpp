/*
 * Runs one script on a headless player, from a file or from standard input, with options as pairs
 * of name and value before it. The script is opened before the player is built, so a wrong name
 * fails first. A standard exception ends in main as a message and exit status 1.
 */
#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>

#include "play/arguments.h"
#include "play/player.h"
#include "play/script.h"

namespace dollvane::play {
namespace {

constexpr char kUsage[] = "usage: dollvane-play [--store DIR] [--seed N] [--screen WxH] [--service URL] SCRIPT";
constexpr int kLongestSide = 16'384;

platform::PixelSize parseSize(std::string_view text) {
  const std::size_t cross = text.find('x');
  if (cross == text.npos) throw std::runtime_error(kUsage);
  const int width = parseNumber<int>(text.substr(0, cross));
  const int height = parseNumber<int>(text.substr(cross + 1));
  if (std::min(width, height) < 1 || std::max(width, height) > kLongestSide) {
    throw std::runtime_error("there is no screen of " + std::string(text));
  }
  return {width, height};
}

PlayerOptions parseOptions(std::span<char*> words) {
  PlayerOptions options;
  // An unknown name, or a last word without a value, stays in the span and so brings up the usage.
  for (; words.size() >= 2; words = words.subspan(2)) {
    const std::string_view name = words[0];
    if (name == "--store") {
      options.device.store = words[1];
    } else if (name == "--seed") {
      options.device.seed = parseNumber<std::uint64_t>(words[1]);
    } else if (name == "--screen") {
      options.device.screen = parseSize(words[1]);
    } else if (name == "--service") {
      options.service = words[1];
    } else {
      break;
    }
  }
  if (!words.empty()) throw std::runtime_error(kUsage);
  return options;
}

void play(std::span<char*> words) {
  if (words.empty() || std::string_view(words.back()).starts_with("--")) throw std::runtime_error(kUsage);
  const std::string name = words.back();
  std::ifstream file;
  if (name != "-") {
    file.open(name);
    // Opening a directory as a stream succeeds on some systems, so that is checked on its own.
    if (!file || std::filesystem::is_directory(name)) throw std::runtime_error("cannot read " + name);
  }
  Player player(parseOptions(words.first(words.size() - 1)));
  runScript(player, file.is_open() ? file : std::cin, std::cout);
  // Closing makes the game save, so that a later run can go on from the same store. A script that
  // throws never gets this far.
  player.send(platform::Lifecycle::Closing);
}

}  // namespace
}  // namespace dollvane::play

int main(int count, char** words) {
  try {
    dollvane::play::play({words + 1, words + count});
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "dollvane-play: " << error.what() << '\n';
    return 1;
  }
}
