/*
 * Edits a single line of UTF-8 text and keeps its label, caret, highlight and placeholder in step.
 * caretOffset and anchorOffset are byte offsets into text, and the selection is the span between
 * them. Each Update feeds the frame's strokes and typed text to Edit while the field is focused,
 * then calls Refresh, which lays the parts out again only when dirty is set or the canvas scale
 * has changed. Code that changes the text or the offsets must therefore set dirty, and must leave
 * both offsets on code point boundaries.
 */
#include "runtime/ui/InputField.h"

#include "runtime/input/InputState.h"
#include "runtime/input/Utf8.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/ReferenceRemap.h"
#include "runtime/object/World.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/TextLabel.h"
#include "runtime/ui/text/FontLibrary.h"
#include "runtime/ui/text/TextImage.h"

#include <algorithm>
#include <cmath>

namespace Runtime
{
namespace
{

constexpr double BlinkHalfPeriod = 0.53; // seconds shown, then as long hidden
constexpr float CaretWidth = 2.0f;       // canvas units
constexpr float LineHeight = 1.2f;       // caret and highlight height per unit of font size

float ScaleOf(const Component& _component)
{
    const Canvas* canvas = _component.Owner().GetComponentInParent<Canvas>();
    return canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
}

// A rectangle inside the text label's, from _x for _width canvas units, centred on its height.
void PlaceSpan(Graphic* _graphic, float _x, float _width, float _height)
{
    if (_graphic == nullptr)
        return;
    if (RectTransform* rect = _graphic->Rect())
        rect->Place({0.0f, 0.5f}, {_x, 0.0f}, {_width, _height}, {0.0f, 0.5f});
}

void Show(Graphic* _graphic, bool _shown)
{
    // Enabled is set only on a real change, so calling this each frame does not toggle the graphic
    // again.
    if (_graphic != nullptr && _graphic->Enabled() != _shown)
        _graphic->Enabled(_shown);
}

} // namespace

// The offsets take their size from _other, so they are right whatever order the members are
// declared in; the copy's caret starts at the end with nothing selected.
InputField::InputField(const InputField& _other)
    : Selectable(_other), text(_other.text), characterLimit(_other.characterLimit),
      textComponent(_other.textComponent), placeholder(_other.placeholder), caret(_other.caret),
      selectionHighlight(_other.selectionHighlight), caretOffset(_other.text.size()),
      anchorOffset(_other.text.size())
{
    ReceiveUpdates(true);
}

void InputField::RemapReferences(const ReferenceRemap& _remap)
{
    Selectable::RemapReferences(_remap);
    _remap(textComponent);
    _remap(placeholder);
    _remap(caret);
    _remap(selectionHighlight);
}

// XOf measures plain text on one line from the left edge, so the label has to draw it that way or
// the caret would miss the glyphs.
void InputField::TextComponent(TextLabel* _label)
{
    textComponent = _label;
    if (_label != nullptr)
    {
        _label->Alignment(TextAnchor::MiddleLeft);
        _label->Wrap(false);
        _label->RichText(false); // typed '<' is text
    }
    dirty = true;
}

void InputField::Placeholder(Graphic* _placeholder)
{
    placeholder = _placeholder;
    dirty = true;
}

// Applies the new limit to the present text at once, and listeners hear of it if the text was cut.
// Zero means no limit.
void InputField::CharacterLimit(std::size_t _limit)
{
    characterLimit = _limit;
    Set(text, true);
}

// Converts bytes to code points: in "né", where é takes two bytes, an offset of 3 is position 2.
std::size_t InputField::CaretPosition() const
{
    return Utf8::CodePointCount(std::string_view(text).substr(0, caretOffset));
}

std::size_t InputField::SelectionAnchor() const
{
    return Utf8::CodePointCount(std::string_view(text).substr(0, anchorOffset));
}

std::pair<std::size_t, std::size_t> InputField::Selection() const
{
    // By value: std::minmax's references would follow the offsets as they change.
    return {std::min(caretOffset, anchorOffset), std::max(caretOffset, anchorOffset)};
}

std::string_view InputField::SelectedText() const
{
    const auto [from, to] = Selection();
    return std::string_view(text).substr(from, to - from);
}

void InputField::SelectAll()
{
    anchorOffset = 0;
    caretOffset = text.size();
    dirty = true;
}

// Cleans and cuts the text, then pulls both offsets back into it. Listeners are called last, when
// text and offsets agree, and not at all if the text is unchanged, so a listener may set the same
// value again without a loop.
void InputField::Set(std::string_view _text, bool _notify)
{
    std::string kept = Utf8::Sanitised(_text);
    if (characterLimit > 0)
        kept.resize(Utf8::PrefixBytes(kept, characterLimit));
    caretOffset = std::min(caretOffset, kept.size());
    anchorOffset = std::min(anchorOffset, kept.size());
    // A cut may leave an offset inside a code point of the new text.
    while (caretOffset > 0 && caretOffset < kept.size() && (kept[caretOffset] & 0xC0) == 0x80)
        --caretOffset;
    while (anchorOffset > 0 && anchorOffset < kept.size() && (kept[anchorOffset] & 0xC0) == 0x80)
        --anchorOffset;
    dirty = true;
    if (kept == text)
        return;
    text = std::move(kept);
    if (_notify)
        onValueChanged.Invoke(text);
}

void InputField::OnSelect()
{
    Selectable::OnSelect();
    focused = true;
    World().Input().TextInputWanted(true);
    caretOffset = anchorOffset = text.size();
    // Restarts the blink, so the caret shows at once.
    caretShownSince = World().Time().UnscaledTime();
    dirty = true;
}

void InputField::OnDeselect()
{
    Selectable::OnDeselect();
    focused = false;
    World().Input().TextInputWanted(false);
    anchorOffset = caretOffset;
    dirty = true;
}

void InputField::OnDisable()
{
    // Without this, text input would stay requested after a focused field is disabled.
    if (focused)
        World().Input().TextInputWanted(false);
    focused = false;
    Selectable::OnDisable();
}

void InputField::OnPointerDown(Vector2 _canvasPoint)
{
    Selectable::OnPointerDown(_canvasPoint);
    if (!IsInteractable())
        return;
    // Placed after the base call, so that if the press selects the field, the caret ends up under
    // the pointer and not at the end where OnSelect puts it.
    MoveCaret(OffsetAt(_canvasPoint), false);
}

void InputField::OnDrag(Vector2 _canvasPoint)
{
    // The anchor stays where the press put it, so dragging selects from there to the pointer.
    if (IsInteractable() && focused)
        MoveCaret(OffsetAt(_canvasPoint), true);
}

void InputField::OnSubmit()
{
    onSubmit.Invoke(text);
}

void InputField::Update()
{
    if (focused && IsInteractable())
        Edit(World().Input());
    Refresh();
}

// Replays text and keys in the order they came. A stroke with key None marks typed text up to byte
// textEnd: with "abcd" typed and the strokes None to 2, Backspace, None to 4, an empty field ends
// up as "acd".
void InputField::Edit(InputState& _input)
{
    const bool shift = _input.GetKey(KeyCode::LeftShift) || _input.GetKey(KeyCode::RightShift);
    const bool control = _input.GetKey(KeyCode::LeftControl) || _input.GetKey(KeyCode::RightControl);
    const std::string_view typed = _input.TextTyped();
    std::size_t textDone = 0;
    for (const KeyStroke& stroke : _input.KeyStrokes())
    {
        if (!focused)
            return; // a stroke left the field
        if (stroke.key != KeyCode::None)
        {
            Stroke(stroke.key, shift, control, _input);
            continue;
        }
        const std::size_t end = std::min<std::size_t>(stroke.textEnd, typed.size());
        Insert(typed.substr(textDone, end - textDone));
        textDone = end;
    }
    // Text after the last marker still has to go in, unless a stroke has taken the focus away.
    if (focused && textDone < typed.size())
        Insert(typed.substr(textDone));
}

void InputField::Stroke(KeyCode _key, bool _shift, bool _control, InputState& _input)
{
    switch (_key)
    {
    case KeyCode::LeftArrow:
        // Without Shift, a selection collapses to its start.
        MoveCaret(_shift || caretOffset == anchorOffset ? Utf8::Previous(text, caretOffset)
                                                        : std::min(caretOffset, anchorOffset),
                  _shift);
        break;
    case KeyCode::RightArrow:
        MoveCaret(_shift || caretOffset == anchorOffset ? Utf8::Next(text, caretOffset)
                                                        : std::max(caretOffset, anchorOffset),
                  _shift);
        break;
    case KeyCode::Home:
        MoveCaret(0, _shift);
        break;
    case KeyCode::End:
        MoveCaret(text.size(), _shift);
        break;
    case KeyCode::Backspace:
        // With nothing selected, the anchor is moved over the neighbouring code point, so one
        // erase path serves both cases.
        if (caretOffset == anchorOffset)
            anchorOffset = Utf8::Previous(text, caretOffset);
        EraseSelection();
        break;
    case KeyCode::Delete:
        if (caretOffset == anchorOffset)
            anchorOffset = Utf8::Next(text, caretOffset);
        EraseSelection();
        break;
    // Without Control these letter keys do nothing here; the letter itself comes in as typed text.
    case KeyCode::A:
        if (_control)
            SelectAll();
        break;
    case KeyCode::C:
    case KeyCode::X:
        // An empty selection leaves the clipboard as it was.
        if (_control && caretOffset != anchorOffset)
        {
            _input.ClipboardText(SelectedText());
            if (_key == KeyCode::X)
                EraseSelection();
        }
        break;
    case KeyCode::V:
        if (_control)
            Insert(_input.ClipboardText());
        break;
    case KeyCode::KeypadEnter: // Return arrives as the event system's submit
        OnSubmit();
        break;
    // The text has one line, so the vertical arrows and Tab move to another control; Shift and Tab
    // go up.
    case KeyCode::UpArrow:
        Selectable::OnMove({0.0f, 1.0f});
        break;
    case KeyCode::DownArrow:
        Selectable::OnMove({0.0f, -1.0f});
        break;
    case KeyCode::Tab:
        Selectable::OnMove({0.0f, _shift ? 1.0f : -1.0f});
        break;
    default:
        break;
    }
}

void InputField::Insert(std::string_view _inserted)
{
    std::string clean = Utf8::Sanitised(_inserted);
    if (clean.empty())
        return;
    if (characterLimit > 0)
    {
        // Selected text is about to be replaced, so it does not count against the limit: with a
        // limit of 10, 9 code points and 3 of them selected, 4 more fit.
        const std::size_t kept = Utf8::CodePointCount(text) - Utf8::CodePointCount(SelectedText());
        // The comparison keeps the unsigned subtraction from wrapping when the text is already at
        // or over the limit.
        clean.resize(Utf8::PrefixBytes(clean, characterLimit > kept ? characterLimit - kept : 0));
        if (clean.empty())
            return; // full: the selection stays
    }
    const auto [from, to] = Selection();
    text.replace(from, to - from, clean);
    caretOffset = anchorOffset = from + clean.size();
    Changed();
}

void InputField::EraseSelection()
{
    const auto [from, to] = Selection();
    // Collapses the offsets even when nothing is erased; listeners are called only when text was
    // removed.
    caretOffset = anchorOffset = from;
    if (from == to)
        return;
    text.erase(from, to - from);
    Changed();
}

// With _extend the anchor stays and the selection grows or shrinks; otherwise it follows the caret
// and the selection ends. _to must lie on a code point boundary, since only the upper bound is
// enforced.
void InputField::MoveCaret(std::size_t _to, bool _extend)
{
    caretOffset = std::min(_to, text.size());
    if (!_extend)
        anchorOffset = caretOffset;
    caretShownSince = World().Time().UnscaledTime();
    dirty = true;
}

// Call this once text and both offsets are final, as listeners run inside it and may read or set
// the field.
void InputField::Changed()
{
    caretShownSince = World().Time().UnscaledTime();
    dirty = true;
    onValueChanged.Invoke(text);
}

// Measures in whole pixels and converts back: font size 20 at scale 1.5 is measured at 30 pixels,
// and a width of 45 pixels becomes 30 canvas units.
float InputField::XOf(std::size_t _offset) const
{
    const TextLabel* label = textComponent.Get();
    if (label == nullptr || _offset == 0)
        return 0.0f;
    const float scale = ScaleOf(*this);
    // The pixel size the label draws with, so the caret lands between the glyphs drawn.
    const int pixelSize =
        std::clamp(static_cast<int>(std::lround(label->FontSize() * scale)), 1, TextImage::MaxPixelSize);
    return static_cast<float>(
               FontLibrary::Shared().TextWidth(std::string_view(text).substr(0, _offset), pixelSize)) /
           scale;
}

std::size_t InputField::OffsetAt(Vector2 _canvasPoint) const
{
    const TextLabel* label = textComponent.Get();
    const RectTransform* rect = label != nullptr ? label->Rect() : nullptr;
    if (rect == nullptr)
        return text.size();
    // Refresh shifts the label's rectangle by the scroll, so a distance from its left edge needs
    // no scroll added.
    const float x = _canvasPoint.x - rect->CanvasRect().x;
    std::size_t best = 0;
    float bestDistance = std::fabs(x);
    // Tries each code point boundary and keeps the nearest; on a tie the earlier one stays. After
    // the end has been tried, the offset becomes size + 1, which stops the loop. Empty text gives
    // 0.
    for (std::size_t offset = Utf8::Next(text, 0); offset <= text.size() && offset > 0;
         offset = offset < text.size() ? Utf8::Next(text, offset) : text.size() + 1)
        if (const float distance = std::fabs(XOf(offset) - x); distance < bestDistance)
        {
            best = offset;
            bestDistance = distance;
        }
    return best;
}

void InputField::Refresh()
{
    TextLabel* label = textComponent.Get();
    // Counted from the last caret move or edit: 0.7 seconds later the caret is hidden, and at 1.3
    // seconds, 0.24 into the second cycle, it shows again.
    const bool blinkOn = focused && std::fmod(World().Time().UnscaledTime() - caretShownSince,
                                              2 * BlinkHalfPeriod) < BlinkHalfPeriod;
    // Done before the early return, because the blink changes without anything being dirty.
    Show(caret.Get(), blinkOn && caretOffset == anchorOffset);
    const float scale = ScaleOf(*this);
    // A new scale changes the rounded pixel size and so the measured widths, even for the same
    // text.
    if (!dirty && scale == laidOutScale)
        return;
    dirty = false;
    laidOutScale = scale;
    Show(placeholder.Get(), text.empty() && !focused);
    if (label == nullptr)
        return;
    label->Text(text);
    const float fontHeight = label->FontSize() * LineHeight;
    const float caretX = XOf(caretOffset);
    // The text moves so the caret stays inside the text area.
    if (RectTransform* rect = label->Rect())
    {
        // Leaves room for the caret itself at the right edge.
        const float width = std::max(0.0f, rect->CanvasRect().width - CaretWidth);
        // With a width of 100 and the caret at 130, a scroll of 0 becomes 30; if the caret then
        // goes back to 20, the scroll drops to 20.
        scroll = std::clamp(scroll, std::max(0.0f, caretX - width), caretX);
        // If the text shrinks to 110 while the scroll is 30, only 80 of the 100 units are filled,
        // so the scroll falls to 10.
        if (XOf(text.size()) - scroll < width) // no empty room after the text's end
            scroll = std::max(0.0f, XOf(text.size()) - width);
        rect->AnchoredPosition({-scroll, rect->AnchoredPosition().y});
    }
    // Caret and highlight are placed by their offset in the text, without subtracting the scroll,
    // as they are positioned within the label's moved rectangle.
    PlaceSpan(caret.Get(), caretX, CaretWidth, fontHeight);
    const auto [from, to] = Selection();
    const float fromX = XOf(from);
    PlaceSpan(selectionHighlight.Get(), fromX, XOf(to) - fromX, fontHeight);
    Show(selectionHighlight.Get(), focused && from != to);
}

} // namespace Runtime
