#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

typedef struct _TTF_Font TTF_Font;

namespace Runtime
{

enum class FontStyle : std::uint8_t
{
    Normal = 0,
    Bold = 1,
    Italic = 2,
    BoldItalic = 3,
};

// The open fonts, one per pixel size and style, all from the font file of the setting `FontPath`.
// A missing file is reported once, naming the setting, and the default font is used instead;
// without any font the library hands out nothing and text draws as empty.
class FontLibrary
{
public:
    static constexpr const char* DefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The one library of the process; text components draw with it.
    static FontLibrary& Shared();

    // Changing the path closes every open font; text made with them is made again when next drawn.
    void FontPath(const std::string& _path);
    const std::string& FontPath() const { return requestedPath; }
    // The file actually read: the setting's, or the default when that one is missing.
    const std::string& LoadedPath() const { return loadedPath; }
    std::uint64_t Revision() const { return revision; }

    // Null when no font could be opened.
    TTF_Font* Font(int _pixelSize, FontStyle _style);
    // The width in pixels of one line of plain text; 0 without a font.
    int TextWidth(std::string_view _text, int _pixelSize, FontStyle _style = FontStyle::Normal);

    // Glyph runs rasterised so far, counted by the text code; a steady frame adds none.
    std::uint64_t Rasterisations() const { return rasterisations; }
    void CountRasterisation() { ++rasterisations; }

private:
    void CloseAll();
    void ChooseFile();

    std::string requestedPath = DefaultFontPath;
    std::string loadedPath;
    std::map<std::pair<int, FontStyle>, TTF_Font*> fonts;
    std::uint64_t revision = 1;
    std::uint64_t rasterisations = 0;
    bool initialised = false;
};

} // namespace Runtime
