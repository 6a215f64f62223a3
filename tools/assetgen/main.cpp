// assetgen OUTDIR: draws and synthesizes every picture, tile, icon and sound cue of the game into OUTDIR;
// assetgen --desktop-icons OUTDIR: the PNG icons that the installed game gives the desktop.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <fstream>
#include <string>
#include <vector>

#include "tools/assetgen/Artwork.h"
#include "tools/assetgen/BmpFile.h"
#include "tools/assetgen/Cues.h"
#include "tools/assetgen/DesktopIcons.h"
#include "tools/assetgen/FontLibrary.h"
#include "tools/assetgen/IcoFile.h"
#include "tools/assetgen/JpegFile.h"
#include "tools/assetgen/Tiles.h"
#include "tools/assetgen/WaveFile.h"

namespace korv {
namespace {

// High enough that the one-pixel grid and panel lines stay crisp.
constexpr int kPictureQuality = 94;
// The guide bars are tiny and must come back red to within a few levels.
constexpr int kBarQuality = 100;

// Every asset name is a path relative to the output root, and may include subdirectories such as
// "main/" or "sounds/".
class AssetWriter {
public:
    explicit AssetWriter(std::filesystem::path root) : root_(std::move(root)) {}

    // Creates any missing parent directories, then replaces an existing file. The stream is
    // checked only after the write, which catches a failed open as well as a failed write. Either
    // one throws runtime_error naming the full path.
    void write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        const std::filesystem::path path = root_ / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            throw std::runtime_error("cannot write " + path.string());
        }
    }

    // All ordinary pictures share one JPEG layout, baseline with restarts, at kPictureQuality.
    void picture(const std::string& name, const RgbImage& image) const {
        write(name, EncodeJpeg(image, JpegLayout::BaselineWithRestarts, kPictureQuality));
    }

private:
    std::filesystem::path root_;
};

void WritePictures(const AssetWriter& out, const Typefaces& faces) {
    out.picture("main/achtergrond.jpg", MakeMainBackground());
    out.picture("main/knopsettings.jpg", MakeButtonFace(faces, "Settings"));
    out.picture("main/knopinfo.jpg", MakeButtonFace(faces, "Info"));
    out.picture("main/knopquit.jpg", MakeButtonFace(faces, "Quit"));
    // The two guide bars go through write rather than picture(), so they get the progressive
    // seven-scan layout at kBarQuality instead.
    out.write("main/zyk0.jpg", EncodeJpeg(MakeRowGuideBar(), JpegLayout::ProgressiveSevenScans, kBarQuality));
    out.write("main/bov0.jpg", EncodeJpeg(MakeColumnGuideBar(), JpegLayout::ProgressiveSevenScans, kBarQuality));
    // Tiles are stored as 24-bit BMP, so their pixels are written exactly instead of passing
    // through JPEG.
    out.write("tiles/leeg.bmp", EncodeBmp24(MakeEmptyTile()));
    out.write("tiles/vol.bmp", EncodeBmp24(MakeFullTile()));
    out.write("tiles/punt.bmp", EncodeBmp24(MakeDotTile()));
    out.picture("settings/bg.jpg", MakeSettingsBackground());
    out.picture("settings/knop_cancel.jpg", MakeButtonFace(faces, "Cancel"));
    out.picture("common/knop_ok.jpg", MakeButtonFace(faces, "Ok"));
    out.picture("info/bg.jpg", MakeInfoBackground(faces));
    out.picture("win/bg.jpg", MakeWinBackground(faces));
    // Frames are numbered from 1, giving win/image1.jpg through win/image5.jpg.
    for (int frame = 1; frame <= 5; ++frame) {
        out.picture("win/image" + std::to_string(frame) + ".jpg", MakeWinFrame(frame));
    }
    // The icon needs both its colour image and its opaque mask for EncodeIco.
    const IconImage icon = MakeProgramIcon();
    out.write("icon/mainicon.ico", EncodeIco(icon.colour, icon.opaque));
}

void WriteCues(const AssetWriter& out) {
    // Each cue names its own file and carries its own wave format.
    for (const Cue& cue : MakeCues()) {
        out.write("sounds/" + cue.fileName, EncodeWave(cue.samples, cue.format));
    }
}

}  // namespace
}  // namespace korv

int main(int argc, char** argv) {
    // The flag only counts when exactly OUTDIR follows it. For example, "assetgen --desktop-icons"
    // alone has argc 2 and is taken as the full run with OUTDIR "--desktop-icons".
    const bool desktopIcons = argc == 3 && std::string(argv[1]) == "--desktop-icons";
    if (argc != 2 && !desktopIcons) {
        std::fprintf(stderr, "usage: %s OUTDIR\n       %s --desktop-icons OUTDIR\n", argv[0], argv[0]);
        return 2;
    }
    // Any std::exception from drawing, encoding or writing ends the run with status 1; bad usage
    // gives 2.
    try {
        if (desktopIcons) {
            korv::WriteDesktopIcons(std::filesystem::path(argv[2]));
            return 0;
        }
        // Fonts are loaded only for the full run, since the desktop icons return before this. The
        // faces stay valid while fonts lives.
        const korv::FontLibrary fonts;
        const korv::AssetWriter out{std::filesystem::path(argv[1])};
        korv::WritePictures(out, fonts.faces());
        korv::WriteCues(out);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "assetgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
