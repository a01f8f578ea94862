#pragma once

#include <functional>
#include <string>

#include "community/reply.h"
#include "state/game_state.h"

namespace dollvane::community {

/// Asks the web service; `done` runs between two later frames. Callers raise the waiting overlay first and clear it at
/// the end. It takes every touch meanwhile, so the reply finds the scene, the page and the slot as they were.
void request(GameState& game, const std::string& url, const platform::Query& query,
             std::function<void(const Reply&)> done);

/// Ends a request that failed: tells the player, clears the overlay, and has the feed's version asked for again.
void handleIOError(GameState& game, const std::string& error);

}  // namespace dollvane::community
