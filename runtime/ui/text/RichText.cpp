/*
 * Turns a label's markup into a flat list of styled runs. Parse walks the text from left to right,
 * gathers plain characters in a buffer and passes what stands between '<' and the next '>' to
 * ApplyTag, which pushes or pops a style on the StyleStack. The value parsers answer with an empty
 * optional when they refuse a value, and that refusal travels back to Parse, which then keeps the
 * characters as text.
 */
#include "runtime/ui/text/RichText.h"

#include "runtime/render/ColorOps.h"

#include <charconv>
#include <optional>

namespace Runtime
{
namespace
{

struct NamedColor
{
    std::string_view name;
    Color color;
};

constexpr NamedColor NamedColors[] = {
    {"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}},      {"red", {1, 0, 0, 1}},
    {"green", {0, 1, 0, 1}},         {"blue", {0, 0, 1, 1}},       {"yellow", {1, 0.92f, 0.016f, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"orange", {1, 0.65f, 0, 1}},
};

// Needs at least two characters, which ParseColor's length check grants. The end pointer is tested
// as well as the error, since "1g" parses as 1 and stops early.
std::optional<int> HexByte(std::string_view _digits)
{
    int value = 0;
    const auto [end, error] = std::from_chars(_digits.data(), _digits.data() + 2, value, 16);
    if (error != std::errc() || end != _digits.data() + 2)
        return std::nullopt;
    return value;
}

std::optional<Color> ParseColor(std::string_view _value)
{
    for (const NamedColor& named : NamedColors)
        if (named.name == _value)
            return named.color;
    if (_value.size() != 7 && _value.size() != 9)
        return std::nullopt;
    if (_value[0] != '#')
        return std::nullopt;
    // Alpha is preset to opaque and replaced only by the nine-character form: #FF6B6B gives 255,
    // 107, 107 and keeps 255.
    int bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i * 2 + 1 < _value.size(); ++i)
    {
        const std::optional<int> byte = HexByte(_value.substr(1 + i * 2, 2));
        if (!byte)
            return std::nullopt;
        bytes[i] = *byte;
    }
    return ColorFromBytes(static_cast<std::uint8_t>(bytes[0]), static_cast<std::uint8_t>(bytes[1]),
                          static_cast<std::uint8_t>(bytes[2]), static_cast<std::uint8_t>(bytes[3]));
}

// The result is a scale on the label's font size: 28 in a label of 20 gives 1.4, and 150% gives
// 1.5 whatever the label. Zero, negative or empty values and trailing characters are refused; a
// plain number against a font size that is not positive gives 1.
std::optional<float> ParseSize(std::string_view _value, float _fontSize)
{
    const bool percent = !_value.empty() && _value.back() == '%';
    if (percent)
        _value.remove_suffix(1);
    float number = 0;
    const auto [end, error] = std::from_chars(_value.data(), _value.data() + _value.size(), number);
    if (error != std::errc() || end != _value.data() + _value.size() || number <= 0)
        return std::nullopt;
    if (percent)
        return number / 100.0f;
    return _fontSize > 0 ? number / _fontSize : 1.0f;
}

// The styles opened so far; closing a tag goes back to the style before it was opened.
struct StyleStack
{
    // The plain style at the bottom is never popped, so Top has an element to return even after
    // surplus closing tags.
    std::vector<TextRun> open{TextRun{}};

    const TextRun& Top() const { return open.back(); }
    void Push(TextRun _style) { open.push_back(std::move(_style)); }
    bool Pop()
    {
        if (open.size() == 1)
            return false;
        open.pop_back();
        return true;
    }
};

// Applies one tag; false when it is not a tag this markup knows, so it is shown as text.
bool ApplyTag(std::string_view _tag, float _fontSize, StyleStack& _stack)
{
    if (_tag == "/b" || _tag == "/i" || _tag == "/color" || _tag == "/size")
        return _stack.Pop();
    // Starting from the enclosing style lets tags add up: bold inside italic gives 2 | 1 = 3,
    // BoldItalic. Colour and size replace the outer value instead.
    TextRun style = _stack.Top();
    if (_tag == "b")
        style.style = static_cast<FontStyle>(static_cast<int>(style.style) | 1);
    else if (_tag == "i")
        style.style = static_cast<FontStyle>(static_cast<int>(style.style) | 2);
    else if (_tag.starts_with("color="))
    {
        const std::optional<Color> color = ParseColor(_tag.substr(6));
        if (!color)
            return false;
        style.color = *color;
    }
    else if (_tag.starts_with("size="))
    {
        const std::optional<float> scale = ParseSize(_tag.substr(5), _fontSize);
        if (!scale)
            return false;
        style.sizeScale = *scale;
    }
    else
        return false;
    _stack.Push(std::move(style));
    return true;
}

} // namespace

void RichText::Parse(std::string_view _markup, float _fontSize, std::vector<TextRun>& _runs)
{
    StyleStack stack;
    std::string pending;
    const auto flush = [&]
    {
        if (pending.empty())
            return;
        TextRun run = stack.Top();
        run.text = std::move(pending);
        _runs.push_back(std::move(run));
        pending.clear();
    };
    std::size_t i = 0;
    while (i < _markup.size())
    {
        if (_markup[i] == '<')
        {
            const std::size_t close = _markup.find('>', i + 1);
            if (close != std::string_view::npos)
            {
                const std::string_view tag = _markup.substr(i + 1, close - i - 1);
                StyleStack before = stack;
                // Flushed before the tag is applied, because the gathered text belongs to the
                // style in force up to here.
                flush();
                if (ApplyTag(tag, _fontSize, stack))
                {
                    i = close + 1;
                    continue;
                }
                stack = std::move(before);
            }
        }
        // One character is consumed, so a known tag that follows a stray '<' is still found at its
        // own '<'.
        pending.push_back(_markup[i]);
        ++i;
    }
    flush();
}

} // namespace Runtime
