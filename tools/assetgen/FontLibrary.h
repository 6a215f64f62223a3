// The typefaces of the artwork, found through fontconfig and loaded from their Debian packages' files.
#pragma once

#include <cairo.h>

#include <string>

namespace korv {

struct Typefaces {
    cairo_font_face_t* brush;      // button words and the win lettering
    cairo_font_face_t* sansBold;   // link names of the info window
};

// Loads every face at construction and throws, naming the font and its package, if one is missing.
class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    const Typefaces& faces() const { return faces_; }

private:
    cairo_font_face_t* load(const std::string& family, const std::string& style, const std::string& package);

    void* freetype_;
    Typefaces faces_;
};

// The width of text at the given size in the given face.
double TextWidth(cairo_t* cr, cairo_font_face_t* face, double size, const char* text);

}  // namespace korv
