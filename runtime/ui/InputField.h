#pragma once

#include "runtime/input/KeyCode.h"
#include "runtime/object/Ref.h"
#include "runtime/ui/ListenerList.h"
#include "runtime/ui/Selectable.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace Runtime
{

class InputState;
class TextLabel;

// One line of text the player types: a room's or a player's name. While it is selected it has the
// keyboard: typed text (UTF-8, from the system's text input) goes in at the caret, arrows, Home and
// End move the caret (with Shift they extend the selection), Backspace and Delete remove, Ctrl+A
// selects all, Ctrl+C/X/V copy, cut and paste, Enter submits, Up, Down and Tab leave the field. A
// press places the caret and a drag selects. The length limit counts code points.
//
// The scene gives it its graphics: a text label (drawn middle left, not wrapped) whose rectangle is
// the text area, a placeholder shown while the text is empty, and a caret and a selection highlight,
// children of the text label. A RectMask on the field clips text that scrolls past its edges.
class InputField : public Selectable
{
public:
    InputField() { ReceiveUpdates(true); }
    InputField(const InputField& _other);

    // The text after each edit, and the text when the player submits it.
    ListenerList<const std::string&> onValueChanged;
    ListenerList<const std::string&> onSubmit;

    const std::string& Text() const { return text; }
    // Keeps the valid, printable code points of one line, cut to the limit; listeners hear a change.
    void Text(std::string_view _text) { Set(_text, true); }
    void SetTextWithoutNotify(std::string_view _text) { Set(_text, false); }
    // At most this many code points; 0 for no limit. A lower limit cuts the text.
    std::size_t CharacterLimit() const { return characterLimit; }
    void CharacterLimit(std::size_t _limit);

    TextLabel* TextComponent() const { return textComponent.Get(); }
    void TextComponent(TextLabel* _label);
    Graphic* Placeholder() const { return placeholder.Get(); }
    void Placeholder(Graphic* _placeholder);
    Graphic* Caret() const { return caret.Get(); }
    void Caret(Graphic* _caret) { caret = _caret; }
    Graphic* SelectionHighlight() const { return selectionHighlight.Get(); }
    void SelectionHighlight(Graphic* _highlight) { selectionHighlight = _highlight; }

    // The caret and the other end of the selection, in code points from the start.
    std::size_t CaretPosition() const;
    std::size_t SelectionAnchor() const;
    std::string_view SelectedText() const;
    void SelectAll();
    // Whether the field has the keyboard (it is the selected control).
    bool IsFocused() const { return focused; }

    void OnPointerDown(Vector2 _canvasPoint) override;
    void OnDrag(Vector2 _canvasPoint) override;
    void OnSubmit() override;
    void OnSelect() override;
    void OnDeselect() override;
    bool TakesDrag() const override { return true; }
    bool TakesText() const override { return true; }

protected:
    void OnDisable() override;
    void Update() override;
    void RemapReferences(const ReferenceRemap& _remap) override;

private:
    void Set(std::string_view _text, bool _notify);
    // The selection's first and last byte offsets.
    std::pair<std::size_t, std::size_t> Selection() const;
    void Edit(InputState& _input);
    void Stroke(KeyCode _key, bool _shift, bool _control, InputState& _input);
    // Replaces the selection with _inserted, cut to what the limit leaves room for.
    void Insert(std::string_view _inserted);
    void EraseSelection();
    void MoveCaret(std::size_t _to, bool _extend);
    void Changed();
    // The byte offset nearest to a point of the canvas along the text.
    std::size_t OffsetAt(Vector2 _canvasPoint) const;
    // The x of a byte offset in canvas units from the text's left edge.
    float XOf(std::size_t _offset) const;
    // The label's text, the placeholder, the scroll, the caret and the selection as of now.
    void Refresh();

    std::string text;
    std::size_t characterLimit = 0;
    Ref<TextLabel> textComponent;
    Ref<Graphic> placeholder;
    Ref<Graphic> caret;
    Ref<Graphic> selectionHighlight;

    // Byte offsets on code point boundaries.
    std::size_t caretOffset = 0;
    std::size_t anchorOffset = 0;
    float scroll = 0.0f; // how far the text is moved left, in canvas units
    double caretShownSince = 0.0;
    bool focused = false;
    bool dirty = true;
    float laidOutScale = 0.0f;
};

} // namespace Runtime
