/*
 * Opens one font file at each pixel size and style asked for and keeps the handles in a map that
 * owns them. Font() fills the map on demand, and CloseAll() empties it and raises the revision,
 * which tells cached text that it is stale. A handle from Font() therefore holds only until the
 * path changes or the library is destroyed, and callers must not close it.
 */
#include "runtime/ui/text/FontLibrary.h"

#include "runtime/log/Log.h"

#include <SDL_ttf.h>
#include <filesystem>

namespace Runtime
{

FontLibrary::FontLibrary()
{
    initialised = TTF_Init() == 0;
    if (!initialised)
        Log::Warning(std::string("Text is disabled: SDL_ttf did not start (") + TTF_GetError() + ")");
    ChooseFile();
}

FontLibrary::~FontLibrary()
{
    // Closed first, because the fonts must not outlive the TTF_Quit below.
    CloseAll();
    if (initialised)
        TTF_Quit();
}

FontLibrary& FontLibrary::Shared()
{
    static FontLibrary library;
    return library;
}

void FontLibrary::FontPath(const std::string& _path)
{
    if (_path == requestedPath)
        return;
    requestedPath = _path;
    CloseAll();
    ChooseFile();
}

void FontLibrary::ChooseFile()
{
    // With an error code, a path that cannot be examined counts as missing instead of throwing.
    std::error_code error;
    if (std::filesystem::is_regular_file(requestedPath, error))
    {
        loadedPath = requestedPath;
        return;
    }
    const bool defaultExists = std::filesystem::is_regular_file(DefaultFontPath, error);
    Log::Warning("The font file '" + requestedPath + "' of the setting FontPath does not exist; " +
                 (defaultExists ? "using the default font instead" : "text will not be drawn"));
    loadedPath = defaultExists ? DefaultFontPath : "";
}

void FontLibrary::CloseAll()
{
    for (auto& [key, font] : fonts)
        if (font != nullptr)
            TTF_CloseFont(font);
    fonts.clear();
    ++revision;
}

TTF_Font* FontLibrary::Font(int _pixelSize, FontStyle _style)
{
    if (!initialised || loadedPath.empty() || _pixelSize < 1)
        return nullptr;
    const auto key = std::make_pair(_pixelSize, _style);
    if (const auto found = fonts.find(key); found != fonts.end())
        return found->second;
    TTF_Font* font = TTF_OpenFont(loadedPath.c_str(), _pixelSize);
    // The style is tested bit by bit: BoldItalic is 3, so 3 & 1 and 3 & 2 both hold and both flags
    // are set.
    if (font == nullptr)
        Log::Warning("Cannot open the font '" + loadedPath + "' (setting FontPath): " + TTF_GetError());
    else
        TTF_SetFontStyle(font, (static_cast<int>(_style) & 1 ? TTF_STYLE_BOLD : 0) |
                                   (static_cast<int>(_style) & 2 ? TTF_STYLE_ITALIC : 0));
    // A failure is remembered too, so a broken file is not opened again every frame.
    fonts.emplace(key, font);
    return font;
}

int FontLibrary::TextWidth(std::string_view _text, int _pixelSize, FontStyle _style)
{
    TTF_Font* font = _text.empty() ? nullptr : Font(_pixelSize, _style);
    int width = 0, height = 0;
    // SDL_ttf needs a terminated string, which a view does not promise, hence the copy.
    if (font == nullptr || TTF_SizeUTF8(font, std::string(_text).c_str(), &width, &height) != 0)
        return 0;
    return width;
}

} // namespace Runtime
