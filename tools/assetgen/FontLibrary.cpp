// Finds font files with fontconfig and hands them to cairo through FreeType.
#include "tools/assetgen/FontLibrary.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>
#include <strings.h>

namespace korv {
namespace {

// Cairo tells user data apart by the address of this key, not by its contents, so this one static
// object serves for every face.
const cairo_user_data_key_t kFaceKey{};

// Cairo calls this with the FT_Face when a face built in load() is finally released, so each
// FreeType face lives as long as its cairo face.
void DoneFace(void* face) { FT_Done_Face(static_cast<FT_Face>(face)); }

// freetype_ is stored as void*; this casts it back to the FreeType handle.
FT_Library Library(void* handle) { return static_cast<FT_Library>(handle); }

struct MatchedFont {
    std::string file;
    int index = 0;
};

// Fontconfig always answers with some font; only an exact family and style count as found.
MatchedFont Match(const std::string& family, const std::string& style, const std::string& package) {
    const std::string missing = "font \"" + family + " " + style + "\" not found: install the Debian package " + package;
    FcPattern* wanted = FcPatternCreate();
    FcPatternAddString(wanted, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddString(wanted, FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
    // Both substitution steps fill in the defaults that FcFontMatch expects before it matches.
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(nullptr, wanted, &result);
    FcPatternDestroy(wanted);
    if (found == nullptr) {
        throw std::runtime_error(missing);
    }
    FcChar8* foundFamily = nullptr;
    FcChar8* foundStyle = nullptr;
    FcChar8* file = nullptr;
    MatchedFont match;
    // foundFamily, foundStyle and file point into found's own storage, so the file name is copied
    // into match before found is destroyed below.
    const bool exact = FcPatternGetString(found, FC_FAMILY, 0, &foundFamily) == FcResultMatch &&
                       FcPatternGetString(found, FC_STYLE, 0, &foundStyle) == FcResultMatch &&
                       FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch &&
                       strcasecmp(reinterpret_cast<const char*>(foundFamily), family.c_str()) == 0 &&
                       strcasecmp(reinterpret_cast<const char*>(foundStyle), style.c_str()) == 0;
    if (exact) {
        match.file = reinterpret_cast<const char*>(file);
        // FC_INDEX picks the face inside a collection file; if the pattern lacks it, index stays
        // 0.
        FcPatternGetInteger(found, FC_INDEX, 0, &match.index);
    }
    FcPatternDestroy(found);
    if (!exact) {
        throw std::runtime_error(missing);
    }
    return match;
}

}  // namespace

// freetype_ must be set before the load calls, which open their faces with it; the brush face is
// loaded first.
FontLibrary::FontLibrary() : freetype_(nullptr), faces_{} {
    if (!FcInit()) {
        throw std::runtime_error("fontconfig cannot start");
    }
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        throw std::runtime_error("FreeType cannot start");
    }
    freetype_ = library;
    faces_.brush = load("Kaushan Script", "Regular", "fonts-kaushanscript");
    faces_.sansBold = load("DejaVu Sans", "Bold", "fonts-dejavu-core");
}

FontLibrary::~FontLibrary() {
    // The library drops its own references first, so only cairo's caches still hold the faces when
    // they are flushed.
    cairo_font_face_destroy(faces_.brush);
    cairo_font_face_destroy(faces_.sansBold);
    // Cairo keeps faces in its caches; flushing them runs DoneFace before FreeType goes.
    cairo_debug_reset_static_data();
    FT_Done_FreeType(Library(freetype_));
    FcFini();
}

cairo_font_face_t* FontLibrary::load(const std::string& family, const std::string& style, const std::string& package) {
    const MatchedFont match = Match(family, style, package);
    FT_Face face = nullptr;
    if (FT_New_Face(Library(freetype_), match.file.c_str(), match.index, &face) != 0) {
        throw std::runtime_error("cannot read font file " + match.file);
    }
    // Load flags of 0 keep FreeType's defaults.
    cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(face, 0);
    // Once attached, cairo owns the FT_Face through DoneFace; if attaching fails nothing owns it,
    // so both the cairo face and the FT_Face are released here by hand.
    if (cairo_font_face_set_user_data(cairoFace, &kFaceKey, face, DoneFace) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(cairoFace);
        FT_Done_Face(face);
        throw std::runtime_error("cannot attach font file " + match.file);
    }
    return cairoFace;
}

double TextWidth(cairo_t* cr, cairo_font_face_t* face, double size, const char* text) {
    // Saving and restoring leaves the caller's face and size as they were.
    cairo_save(cr);
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text, &extents);
    cairo_restore(cr);
    // x_advance is how far the pen moves, side bearings included, not the inked width; callers
    // centre text by it.
    return extents.x_advance;
}

}  // namespace korv
