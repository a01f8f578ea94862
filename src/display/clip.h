#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "display/geometry.h"
#include "display/tint.h"

namespace dollvane::display {

class Picture;
class Stage;
struct Placement;
struct Symbol;
struct TextField;

/// One object of the display tree: a picture or a text, child clips above it, and perhaps a timeline.
///
/// A `Clip&` stays good until the current event or frame is over, even if a handler removes the clip. To keep a clip
/// for longer, look it up again or hold its `weak_from_this()`. Setting a value that it already has costs nothing.
class Clip : public std::enable_shared_from_this<Clip> {
 public:
  using Handler = std::function<void()>;

  /// Clips are made by the stage, by timelines and by `add`.
  Clip(Stage& stage, Clip* parent, const Symbol& symbol, const Placement* placement, std::string name);
  ~Clip();

  // The tree

  const std::string& name() const { return name_; }
  /// Its names from the root down, joined by dots.
  std::string path() const;
  Stage& stage() const { return stage_; }
  /// Null for the root and for a removed clip. It may be a clip without a name.
  Clip* parent() const { return parent_; }
  bool onStage() const;
  /// From back to front.
  const std::vector<std::shared_ptr<Clip>>& children() const { return children_; }

  /// The clip at a path of names such as "custx.asset3.rightbt", skipping clips without a name; null if there is none.
  Clip* find(std::string_view path) const;
  /// The same, but a missing clip is an ArtError.
  Clip& operator[](std::string_view path) const;
  /// `numbered("slotx", 3)` is the child "slotx3".
  Clip& numbered(std::string_view stem, int number) const;

  /// Makes a new clip of a symbol such as "doll/rig.svg#chara", in front of the other children.
  Clip& add(const std::string& reference, std::string name);
  /// The same of what one of a symbol's placements places, where it places it: with the very art that the clips placed
  /// there show, read in their surroundings, which a reference read on its own is not.
  Clip& add(const Placement& placement, std::string name);
  void remove();
  void bringToFront();
  /// Puts these children in front of all the others, the first one foremost.
  void restack(std::span<Clip* const> frontToBack);

  // The timeline
  //
  // A move to another frame places that frame's children and runs its scripts before it returns. The one exception is
  // a move made while a script of the same clip is running: then the new frame's script waits until that one has
  // returned. A move to the frame already shown runs nothing. A frame outside the timeline is the nearest end, except
  // that numbered pictures take any number.

  int frame() const { return frame_; }
  int frameCount() const;
  /// An unknown label is an ArtError.
  int frameOf(std::string_view label) const;
  bool playing() const { return playing_; }
  void gotoAndStop(int frame) { moveTo(frame, false); }
  void gotoAndPlay(int frame) { moveTo(frame, true); }
  void gotoAndStop(std::string_view label) { moveTo(frameOf(label), false); }
  void gotoAndPlay(std::string_view label) { moveTo(frameOf(label), true); }
  void play() { moveTo(frame_, true); }
  void stop() { playing_ = false; }

  // Place and look, in the parent's coordinates

  double x() const { return placing_.x; }
  double y() const { return placing_.y; }
  Point position() const { return {placing_.x, placing_.y}; }
  const Placing& placing() const { return placing_; }
  const Matrix& matrix() const { return matrix_; }
  void setX(double x) { setPosition(x, y()); }
  void setY(double y) { setPosition(x(), y); }
  void setPosition(double x, double y);
  void setPosition(Point at) { setPosition(at.x, at.y); }
  void setScale(double scale) { setScale(scale, scale); }
  void setScale(double x, double y);
  void setRotation(double degrees);
  void setPlacing(const Placing& placing);
  void setMatrix(const Matrix& matrix);

  bool visible() const { return visible_; }
  void setVisible(bool visible) { change(visible_, visible); }
  void show() { setVisible(true); }
  void hide() { setVisible(false); }
  /// Whether it is on the stage and neither it nor a clip around it is hidden.
  bool shown() const;

  /// Opacity and strength are held to 0..1. Neither changes the other.
  double alpha() const { return alpha_; }
  void setAlpha(double alpha);
  const Tint& tint() const { return tint_; }
  void setTint(Rgb colour, double strength = 1);

  // Text. On a clip that is not a text these are ArtErrors.

  bool isText() const { return field_ != nullptr; }
  const std::string& text() const;
  void setText(std::string text);
  const TextField& field() const;
  /// For setting an input's limits and its Enter handler.
  TextField& editField();

  // Touch. Points are in design coordinates.

  /// Whether its shapes, or those of its children, cover the point, whether they are visible or not.
  bool hitTest(Point point) const;
  /// Whether its shapes cover the point where the finger is, or last was.
  bool underFinger() const;
  /// The topmost visible, touchable clip of this subtree whose own shape covers the point.
  Clip* topmostAt(Point point);
  void setTouchable(bool touchable) { touchable_ = touchable; }
  /// From its own coordinates to design coordinates.
  Matrix toStage() const;
  /// A point of the stage in its own coordinates.
  Point toLocal(Point point) const;
  /// The box around what is visible in it, in its own coordinates.
  Box bounds() const;

  /// A clip has one handler of each kind: attaching another replaces it, and null removes it. Touches rise from the
  /// shape under the finger through the clips around it. Handlers end with their clip.
  void onPress(Handler handler) { handlers().press = std::move(handler); }
  void onRelease(Handler handler) { handlers().release = std::move(handler); }
  void onTick(Handler handler);
  /// `onPress(slotbtx, game, 3)` calls `slotbtx(game, 3)`.
  template <class Function, class Owner, class... Values>
  void onPress(Function function, Owner& owner, Values... values) {
    onPress([=, &owner] { function(owner, values...); });
  }
  template <class Function, class Owner, class... Values>
  void onRelease(Function function, Owner& owner, Values... values) {
    onRelease([=, &owner] { function(owner, values...); });
  }

  // For painters

  /// Unique among all the clips that the process ever makes.
  std::uint64_t id() const { return id_; }
  /// Changes whenever anything changes in it or below it.
  std::uint64_t revision() const { return revision_; }
  /// Changes whenever a clip is added below it or one below it is removed, but not when clips only change places.
  std::uint64_t layout() const { return layout_; }

  /// What the code that works on this clip keeps with it, such as the clips that it found below: one value of one
  /// type, made on the first call. It goes with the clip.
  template <class Kept>
  Kept& kept() {
    if (auto* found = std::any_cast<Kept>(&kept_)) return *found;
    return kept_.emplace<Kept>();
  }
  const Symbol& symbol() const { return symbol_; }
  /// What it shows beneath its children on this frame; null for a text or for nothing.
  const std::shared_ptr<const Picture>& picture() const;
  /// The sibling that it shows through, if any.
  const Clip* mask() const;

 private:
  friend class Stage;
  struct OwnHandlers {
    Handler press, release, tick;
  };
  using Clips = std::vector<std::shared_ptr<Clip>>;

  template <class Value>
  void change(Value& member, const Value& value) {
    if (member == value) return;
    member = value;
    markChanged();
  }
  void markChanged();
  /// Puts a new clip in front of the other children, and runs its first frame.
  Clip& adopt(const std::shared_ptr<Clip>& child);
  /// Called whenever the list of children changes: its members, or only their order.
  void childrenChanged(bool members = true);
  OwnHandlers& handlers();
  Clip* childNamed(std::string_view name) const;

  void moveTo(int frame, bool play);
  void advance();
  /// Brings the children in line with a frame of the timeline that governs them, noting new clips that have their own.
  void showFrame(int frame, Clips& born);
  void placeChild(const Placement& placement, int frame, Clips& born);
  void applyTween(int frame);
  /// Fills a clip that was just made, and starts the timelines in it.
  void begin();
  void runScripts();

  bool coversOwn(Point local) const;
  bool admits(Point inParent, Point& local) const;
  bool coversFromParent(Point inParent) const;
  Clip* topmostFromParent(Point inParent);
  Point inParent(Point point) const;

  Stage& stage_;
  Clip* parent_;
  const Symbol& symbol_;
  const Placement* placement_;
  std::string name_;
  std::uint64_t id_;
  std::uint64_t revision_ = 0;
  std::uint64_t layout_ = 0;
  Clips children_;
  std::vector<bool> placed_;  ///< For each of the symbol's placements: whether the frame shown has it.

  Placing placing_;
  Matrix matrix_;
  Tint tint_;
  double alpha_;
  bool visible_;
  bool touchable_;

  int frame_ = 1;
  bool playing_ = false;
  bool ticking_ = false;  ///< The stage has it on its list.
  bool inScript_ = false;
  bool scriptDue_ = false;
  std::uint64_t movedOnTick_ = 0;

  mutable std::shared_ptr<const Picture> item_;
  mutable bool itemKnown_ = false;
  std::unique_ptr<TextField> field_;
  std::unique_ptr<OwnHandlers> handlers_;
  /// What `childNamed` finds for each name, for a clip of many children; made when first asked, dropped when they
  /// change.
  struct Names;
  mutable std::unique_ptr<Names> names_;
  std::any kept_;
};

}  // namespace dollvane::display
