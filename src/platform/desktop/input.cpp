/*
 * Translates SDL's events into the game's own and queues them for `next`. `wait` gathers them,
 * `take` sorts them by type, and the helpers convert positions, keys and window changes. Window
 * changes go through `presence_`, which yields a lifecycle event only if it differs from the last
 * one told, so several SDL events for one change give one notice.
 */
#include "platform/desktop/input.h"

#include <SDL.h>

#include <utility>

#include "platform/desktop/window.h"

namespace dollvane::platform {
namespace {

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},
    {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},        {SDLK_ESCAPE, Key::Back},
    {SDLK_AC_BACK, Key::Back},  {SDLK_MENU, Key::Menu},      {SDLK_APPLICATION, Key::Menu},
};

// The test against 0x7F keeps Latin layouts out of the second rule. On Dvorak the key in the place
// of V types k, which must not paste, while on a Russian layout it gives a Cyrillic letter with a
// code above 0x7F, which may.
bool isPaste(SDL_Keycode key, int modifiers) {
  // On a keyboard without Latin letters, the key in the place of V does.
  const bool letterV = key == SDLK_v || (key > 0x7F && key == SDL_GetKeyFromScancode(SDL_SCANCODE_V));
  return key == SDLK_PASTE || (letterV && (modifiers & (KMOD_CTRL | KMOD_GUI))) ||
         (key == SDLK_INSERT && (modifiers & KMOD_SHIFT));
}

// Takes ownership of a string that SDL allocated: copies it, then frees it. Null becomes an empty
// text. Only for strings that the caller must free, unlike the arrays inside the plain text
// events.
std::string takeText(char* sdlText) {
  const std::string text = sdlText ? sdlText : "";
  SDL_free(sdlText);
  return text;
}

}  // namespace

void Input::wait(int milliseconds) {
  SDL_Event event;
  // Only the first call sleeps. The polls after it return at once and empty SDL's queue, and after
  // a timeout the loop does not run at all.
  for (int more = SDL_WaitEventTimeout(&event, milliseconds); more; more = SDL_PollEvent(&event)) take(event);
}

void Input::linkOpened() { presence_.linkOpened(SDL_GetTicks64()); }

void Input::take(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return takeTouch(event.button.state == SDL_PRESSED ? TouchPhase::Press : TouchPhase::Release, event.button.x,
                       event.button.y);
    case SDL_MOUSEMOTION: return takeTouch(TouchPhase::Move, event.motion.x, event.motion.y);
    case SDL_KEYDOWN: return takeKey(event.key.keysym.sym, event.key.keysym.mod);
    case SDL_TEXTINPUT: return queue_.push(TextTyped{event.text.text});
    case SDL_TEXTEDITING: return queue_.push(TextComposing{event.edit.text});
    case SDL_TEXTEDITING_EXT: return queue_.push(TextComposing{takeText(event.editExt.text)});
    case SDL_WINDOWEVENT: return takeWindowChange(event.window.event);
    case SDL_QUIT: return queue_.push(Lifecycle::Closing);
  }
}

void Input::takeTouch(TouchPhase phase, int x, int y) {
  // SDL reports the mouse in window units, while touches are in pixels. At a density of 2, a click
  // at (100, 50) becomes (200, 100).
  const double density = window_.density();
  queue_.push(Touch{phase, x * density, y * density});
}

void Input::takeKey(int key, int modifiers) {
  if (isPaste(key, modifiers)) return queue_.push(TextTyped{takeText(SDL_GetClipboardText())});
  // A key that is not in the table queues nothing here. Typed characters arrive separately, as
  // SDL_TEXTINPUT.
  for (const auto& [code, meaning] : kKeys) {
    if (code == key) queue_.push(KeyPress{meaning});
  }
}

void Input::takeWindowChange(int change) {
  switch (change) {
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: presence_.setHidden(true); break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: presence_.setHidden(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: presence_.focusGained(); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The button may be let go over another window. Lifting the finger here also puts the
      // release ahead of any Background event queued below.
      queue_.liftFinger();
      presence_.focusLost(SDL_GetTicks64());
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: window_.invalidate(); break;
  }
  if (const auto lifecycle = presence_.takeChange()) queue_.push(*lifecycle);
}

}  // namespace dollvane::platform
