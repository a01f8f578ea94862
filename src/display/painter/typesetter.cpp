/*
 * Turns the words of a text field into a picture made of outlines. Typesetter::set picks the
 * words, looks for a picture already made of them, and otherwise has Fonts lay them out with
 * Pango, fit them to the style's box, trace them through Cairo and move them to their anchor.
 * Lengths pass from Pango's units to layout pixels, and by the scale from fit to the text's own
 * coordinates. All texts share one Pango context and one Cairo context, so each must set its
 * language and clear the path first.
 */
#include "display/painter/typesetter.h"

#include <pango/pangocairo.h>

#include <algorithm>

#include "display/utf8.h"

namespace dollvane::display {
namespace {

constexpr const char* kFamilies = "Quicksand,Noto Sans,Noto Sans Arabic,Noto Sans Devanagari,Noto Sans Thai";
/// Text is laid out at this size and then scaled, so that rounding never shows.
constexpr double kLayoutSize = 64;
/// A text that would have to be smaller than this share of its size is cut short instead.
constexpr double kSmallest = 0.5;
constexpr std::size_t kMostBytes = 4000;
constexpr std::size_t kBytesAroundCaret = 300;
constexpr std::size_t kMostRemembered = 600;

/// What Pango is given: whole characters, and nothing from a NUL on, since it reads a text up to one.
std::string shown(std::string_view text) { return validUtf8(text.substr(0, text.find('\0'))); }

/// Han letters take one typeface throughout only if the language is known.
const char* guessLanguage(const std::string& text) {
  // Kana or Hangul settle it at once. Han alone only leans to Chinese and the search goes on,
  // since Japanese mixes Han with kana.
  const char* language = "en";
  for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at)) {
    const GUnicodeScript script = g_unichar_get_script(g_utf8_get_char(at));
    if (script == G_UNICODE_SCRIPT_HIRAGANA || script == G_UNICODE_SCRIPT_KATAKANA) return "ja";
    if (script == G_UNICODE_SCRIPT_HANGUL) return "ko";
    if (script == G_UNICODE_SCRIPT_HAN) language = "zh-cn";
  }
  return language;
}

/// Each language costs a search through all the system's fonts, so one is named only where it chooses the typeface.
std::string fontLanguage(const std::string& text, const std::string& language) {
  // The given language counts only beside Han, kana or Hangul: Latin text marked "fr" stays "en",
  // but Han text marked "ja" becomes "ja". A bare "zh" gives way to the guess.
  const std::string guess = guessLanguage(text);
  return guess == "en" || language.empty() || language == "zh" ? guess : language;
}

/// The words to show, and the caret's place in them.
struct Words {
  std::string text;
  std::optional<std::size_t> caret;
};

Words wordsOf(const TextField& field) {
  const std::string_view all = field.text;
  if (!field.caret) return {shown(all.substr(0, kMostBytes))};
  // The minimum keeps the unsigned subtraction from wrapping: a caret at 1000 starts at 700, one
  // at 120 at 0. A caret past the text's end makes substr throw.
  const std::size_t from = *field.caret - std::min(*field.caret, kBytesAroundCaret);
  const std::string before = shown(all.substr(from, *field.caret - from)) + shown(field.composing);
  // The caret follows the composed text, and its index is counted after `shown`, so it fits the
  // bytes that Pango gets.
  return {before + shown(all.substr(*field.caret, kBytesAroundCaret)), before.size()};
}

Box boxOf(const PangoRectangle& r) {
  return Matrix::scaling(1.0 / PANGO_SCALE, 1.0 / PANGO_SCALE) *
         Box{1.0 * r.x, 1.0 * r.y, 1.0 * r.x + r.width, 1.0 * r.y + r.height};
}

Box extentOf(PangoLayout* layout) {
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  return boxOf(logical);
}

/// Wraps or shrinks the layout into the style's box, and returns the scale from its units to the text's.
double fit(PangoLayout* layout, const TextStyle& style, bool scrolls) {
  const double full = style.size / kLayoutSize;
  const auto units = [](double length, double scale) { return static_cast<int>(length / scale * PANGO_SCALE); };
  if (!style.width || scrolls) return full;

  double scale = full;
  if (style.height) {
    // Line breaks depend on the scale, so the text is wrapped anew at up to twelve sizes, down to
    // about 0.506 of the full one. If none fits, the loop ends at about 0.476, where the text is
    // cut short.
    for (; scale > full * kSmallest; scale *= 0.94) {
      pango_layout_set_width(layout, units(*style.width, scale));
      if (extentOf(layout).height() * scale <= *style.height) return scale;
    }
    pango_layout_set_height(layout, units(*style.height, scale));
  } else {
    // No width is set yet, so this measures the unwrapped text; the floor of 1 keeps an empty one
    // from dividing by zero. With `full` 0.5 and a width of 100, 250 layout pixels get 0.4, while
    // 500 would need 0.2 and are cut at 0.25.
    scale = std::min(full, *style.width / std::max(1.0, extentOf(layout).width()));
    if (scale >= full * kSmallest) return scale;
    scale = full * kSmallest;
  }
  pango_layout_set_width(layout, units(*style.width, scale));
  pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
  return scale;
}

Path outlineOf(cairo_t* cr, PangoLayout* layout) {
  // Without this the outline would still hold the text before it. An empty path also has no
  // current point, so the layout starts at the origin.
  cairo_new_path(cr);
  pango_cairo_layout_path(cr, layout);
  cairo_path_t* copy = cairo_copy_path(cr);
  Path path;
  for (int i = 0; i < copy->num_data; i += copy->data[i].header.length) {
    const auto point = [&](int n) { return Point{copy->data[i + n].point.x, copy->data[i + n].point.y}; };
    // Cairo puts a move after each close, so an outline can end in one that draws nothing; it is
    // dropped.
    const bool last = i + copy->data[i].header.length == copy->num_data;
    switch (copy->data[i].header.type) {
      case CAIRO_PATH_MOVE_TO:
        if (!last) path.moveTo(point(1));
        break;
      case CAIRO_PATH_LINE_TO: path.lineTo(point(1)); break;
      case CAIRO_PATH_CURVE_TO: path.curveTo(point(1), point(2), point(3)); break;
      case CAIRO_PATH_CLOSE_PATH: path.close(); break;
    }
  }
  cairo_path_destroy(copy);
  return path;
}

/// From the layout's units to the text's own coordinates.
Matrix anchoring(PangoLayout* layout, const TextStyle& style, double scale) {
  const Box extent = extentOf(layout);
  // The anchor counts like Pango's alignments: 0, 1 and 2 give the left edge, the middle and the
  // right edge.
  const double x = extent.left + extent.width() * static_cast<int>(style.anchor) / 2;
  double y = 1.0 * pango_layout_get_baseline(layout) / PANGO_SCALE;
  if (style.centredVertically) {
    // Half way between the first line's capitals and the last baseline, whatever typeface supplied the letters.
    PangoLayoutIter* line = pango_layout_get_iter(layout);
    while (pango_layout_iter_next_line(line)) continue;
    // One line with its baseline at 68 gives (68 - 44.8 + 68) / 2 = 45.6, which is 22.4 above the
    // baseline.
    y = (y - 0.7 * kLayoutSize + 1.0 * pango_layout_iter_get_baseline(line) / PANGO_SCALE) / 2;
    pango_layout_iter_free(line);
  }
  return Matrix::scaling(scale, scale) * Matrix::translation(-x, -y);
}

Box caretOf(PangoLayout* layout, std::size_t index) {
  PangoRectangle strong;
  pango_layout_get_cursor_pos(layout, static_cast<int>(index), &strong, nullptr);
  const Box line = boxOf(strong);
  return {line.left, line.top + line.height() * 0.1, line.left + kLayoutSize / 12, line.bottom - line.height() * 0.1};
}

}  // namespace

struct Typesetter::Fonts {
  /// Unbounded, because Cairo leaves out the letters that lie far outside a surface.
  cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
  cairo_t* cr = cairo_create(surface);
  PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());

  Fonts() {
    cairo_font_options_t* options = cairo_font_options_create();
    // Hinting would bend the letters to the pixel grid of the layout size, and scaling would then
    // show it.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, FALSE);
  }
  ~Fonts() {
    g_object_unref(context);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }

  PangoLayout* layOut(const TextStyle& style, const std::string& text, const std::string& language) {
    pango_context_set_language(context, pango_language_from_string(fontLanguage(text, language).c_str()));
    PangoLayout* layout = pango_layout_new(context);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, kFamilies);
    pango_font_description_set_weight(font, static_cast<PangoWeight>(std::clamp(style.weight, 100, 900)));
    pango_font_description_set_absolute_size(font, kLayoutSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout, static_cast<PangoAlignment>(style.anchor));
    pango_layout_set_text(layout, text.c_str(), -1);
    return layout;
  }

  Picture draw(const TextStyle& style, const Words& words, const std::string& language) {
    PangoLayout* layout = layOut(style, words.text, language);
    const bool scrolls = style.input && !style.height;
    // fit sets the wrapping and the cut, so extents, caret and outline are right only when read
    // after it.
    Matrix matrix = anchoring(layout, style, fit(layout, style, scrolls));
    const Box caret = caretOf(layout, words.caret.value_or(0));

    std::shared_ptr<const Stencil> window;
    if (scrolls) {
      const Box box{style.box().left, -2 * style.size, style.box().right, 2 * style.size};
      const Box at = matrix * caret;
      // Moves the text just far enough to bring the caret into the box: with the right edge at 200
      // and the caret ending at 260, 60 to the left. It must come before the letters and caret are
      // transformed below.
      matrix.tx += std::min(0.0, box.right - at.right) + std::max(0.0, box.left - at.left);
      window = std::make_shared<Stencil>(Stencil{.path = Path::rectangle(box), .bounds = box});
    }

    Picture picture;
    const auto letters = std::make_shared<const Path>(outlineOf(cr, layout).transformed(matrix));
    if (style.halo) {
      picture.add({.path = letters,
                   .stroke = style.halo,
                   .pen = {style.haloWidth, Pen::Cap::Round, Pen::Join::Round},
                   .stencil = window});
    }
    picture.add({.path = letters, .fill = style.fill, .stencil = window});
    if (words.caret) picture.add({.path = std::make_shared<Path>(Path::rectangle(matrix * caret)), .fill = style.fill});
    g_object_unref(layout);
    return picture;
  }
};

Typesetter::Typesetter(bool remembers) : remembers_(remembers) {}
Typesetter::~Typesetter() = default;

std::shared_ptr<const Picture> Typesetter::set(const std::shared_ptr<const TextStyle>& style, const TextField& field) {
  if ((field.text.empty() && !field.caret) || style->size <= 0) return nullptr;
  if (!fonts_) fonts_ = std::make_unique<Fonts>();
  if (known_.size() > kMostRemembered) {
    // Drops the pictures that only this map still holds. Those in use elsewhere stay, so the map
    // can outgrow the limit.
    std::erase_if(known_, [](const auto& entry) { return entry.second.use_count() == 1; });
  }
  const Words words = wordsOf(field);
  if (!remembers_) return std::make_shared<Picture>(fonts_->draw(*style, words, field.language));
  const std::string caret = words.caret ? std::to_string(*words.caret) : "";
  // The key takes the words as cut, so texts that differ only beyond the cut share a picture. The
  // caret belongs to it because it is drawn too. A new key starts with a null picture, which is
  // filled below.
  auto& picture = known_[{style, field.language + '|' + caret + '|' + words.text}];
  if (picture) {
    ++hits_;
  } else {
    picture = std::make_shared<Picture>(fonts_->draw(*style, words, field.language));
  }
  return picture;
}

}  // namespace dollvane::display
