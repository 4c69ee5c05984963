/*
 * Drives a single-line text field through simulated keys, typed text, mouse and clipboard, and
 * checks its text, caret, selection and notices. The fixture builds the field with its label,
 * placeholder, caret and highlight, and records what the change and submit listeners receive.
 * Input is queued on the world and takes effect when a frame runs, so the helpers pair their input
 * with frames. Positions in the text count code points, while the strings themselves are UTF-8
 * bytes. Tests that depend on glyph widths skip themselves when no font can be measured.
 */
#include "runtime/ui/InputField.h"

#include "runtime/ui/TextLabel.h"
#include "runtime/ui/text/FontLibrary.h"
#include "tests/runtime/ui/UiFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Runtime
{
namespace
{

constexpr float FieldX = 100, FieldY = 300, FieldWidth = 300, FieldHeight = 40, Inset = 8;

// A name field as a scene builds one: background, text label, placeholder, caret and highlight.
class InputFieldFixture : public UiFixture
{
public:
    InputFieldFixture()
    {
        field = &Add<InputField>("Name", FieldX, FieldY, FieldWidth, FieldHeight);
        GameObject& labelObject = field->Owner().CreateChild("Text");
        // Leaves 8 units free at the left and right and none above or below, so the text starts at
        // x = 108 and its area ends at 392.
        labelObject.AddComponent<RectTransform>().Stretch(Inset, 0, Inset, 0);
        label = &labelObject.AddComponent<TextLabel>();
        // XAfter and the font checks measure at size 20 too; change them together or the expected
        // positions drift from the drawn glyphs.
        label->FontSize(20);
        field->TextComponent(label);
        GameObject& hint = field->Owner().CreateChild("Placeholder");
        hint.AddComponent<RectTransform>().Stretch(Inset, 0, Inset, 0);
        field->Placeholder(&hint.AddComponent<TextLabel>());
        field->Caret(&Span(labelObject, "Caret"));
        field->SelectionHighlight(&Span(labelObject, "Selection"));
        // The listeners capture this, so the fixture must stay at the address where it was built.
        field->onValueChanged.AddListener([this](const std::string& _text) { changes.push_back(_text); });
        field->onSubmit.AddListener([this](const std::string& _text) { submitted.push_back(_text); });
        Frame();
    }

    // Clicks at x = 396, inside the field but in the right inset, past the label's area.
    void Focus() { Click(FieldX + FieldWidth - 4, FieldY + FieldHeight / 2); }
    void Type(std::string_view _text)
    {
        world.Input().TypeText(_text);
        Frame();
    }
    // A key press with modifiers held.
    void Press(KeyCode _key, std::initializer_list<KeyCode> _held = {})
    {
        // Modifiers go down before the key, so the frame that sees the key press also sees them
        // held.
        for (const KeyCode held : _held)
            world.Input().PressKey(held);
        world.Input().PressKey(_key);
        Frame();
        world.Input().ReleaseKey(_key);
        for (const KeyCode held : _held)
            world.Input().ReleaseKey(held);
        // Gives the release a frame of its own, so that pressing the same key again counts as a
        // new press.
        Frame();
    }
    void Press(KeyCode _key, int _times)
    {
        for (int i = 0; i < _times; ++i)
            Press(_key);
    }
    // The screen x of a code point boundary of the field's text.
    float XAfter(std::string_view _prefix) const
    {
        return label->Rect()->CanvasRect().x +
               static_cast<float>(FontLibrary::Shared().TextWidth(_prefix, 20));
    }

    InputField* field = nullptr;
    TextLabel* label = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> submitted;

private:
    static Image& Span(GameObject& _parent, const char* _name)
    {
        GameObject& object = _parent.CreateChild(_name);
        object.AddComponent<RectTransform>();
        Image& image = object.AddComponent<Image>();
        // Caret and highlight lie over the text; as raycast targets they could take the presses
        // meant for the field.
        image.RaycastTarget(false);
        return image;
    }
};

TEST(InputField, TypesAndEditsWholeCodePointsAtTheCaret)
{
    InputFieldFixture ui;
    ui.Focus();
    ASSERT_TRUE(ui.field->IsFocused());
    EXPECT_TRUE(ui.world.Input().TextInputWanted());

    ui.Type("Room");
    ui.Press(KeyCode::Home);
    ui.Type("My ");
    EXPECT_EQ(ui.field->Text(), "My Room");
    ui.Press(KeyCode::End);
    ui.Type("\xC3\xA9\xF0\x9F\x98\x80"); // é, then an emoji of four bytes
    // Removes the emoji's four bytes as one code point and leaves the two bytes of é before it.
    ui.Press(KeyCode::Backspace);
    EXPECT_EQ(ui.field->Text(), "My Room\xC3\xA9");
    // The text has 8 code points, so the caret goes from 8 to 6, just before the "m". Delete takes
    // that letter and leaves the caret at 6.
    ui.Press(KeyCode::LeftArrow, 2);
    ui.Press(KeyCode::Delete);
    EXPECT_EQ(ui.field->Text(), "My Roo\xC3\xA9");
    EXPECT_EQ(ui.field->CaretPosition(), 6u);
    ui.Press(KeyCode::Home);
    ui.Press(KeyCode::Backspace); // nothing before the caret
    ui.Press(KeyCode::End);
    ui.Press(KeyCode::Delete); // nothing after it
    EXPECT_EQ(ui.field->Text(), "My Roo\xC3\xA9");
    // The five are "Room", "My ", the é with its emoji as one typed piece, the Backspace and the
    // Delete.
    EXPECT_EQ(ui.changes.size(), 5u) << "one notice per edit, none for edits that change nothing";
    EXPECT_EQ(ui.label->Text(), ui.field->Text());

    // A backspace typed after text in the same frame applies after it.
    ui.world.Input().TypeText("xy");
    ui.world.Input().PressKey(KeyCode::Backspace);
    ui.Frame();
    ui.world.Input().ReleaseKey(KeyCode::Backspace);
    EXPECT_EQ(ui.field->Text(), "My Roo\xC3\xA9x");
}

TEST(InputField, ShiftSelectsAndTheClipboardCopiesCutsAndPastesOneLine)
{
    InputFieldFixture ui;
    ui.Focus();
    ui.Type("Alice Bob");
    ui.Press(KeyCode::Home);
    for (int i = 0; i < 5; ++i)
        ui.Press(KeyCode::RightArrow, {KeyCode::LeftShift});
    EXPECT_EQ(ui.field->SelectedText(), "Alice");
    EXPECT_TRUE(ui.field->SelectionHighlight()->Enabled());
    EXPECT_FALSE(ui.field->Caret()->Enabled()) << "a selection shows no caret";
    ui.Press(KeyCode::C, {KeyCode::LeftControl});
    EXPECT_EQ(ui.world.Input().ClipboardText(), "Alice");
    EXPECT_EQ(ui.field->Text(), "Alice Bob");

    // The caret goes to boundary 5 and not on to 6: the arrow only drops the selection.
    ui.Press(KeyCode::RightArrow); // collapses to the selection's end
    EXPECT_EQ(ui.field->CaretPosition(), 5u);
    EXPECT_TRUE(ui.field->SelectedText().empty());
    ui.Press(KeyCode::End);
    // Pastes with the right Control key, where the copy used the left one.
    ui.Press(KeyCode::V, {KeyCode::RightControl});
    EXPECT_EQ(ui.field->Text(), "Alice BobAlice");

    ui.Press(KeyCode::Home, {KeyCode::LeftShift}); // from the end to the start
    EXPECT_EQ(ui.field->SelectedText(), "Alice BobAlice");
    ui.Type("Z"); // typing replaces the selection
    EXPECT_EQ(ui.field->Text(), "Z");
    ui.Press(KeyCode::A, {KeyCode::LeftControl});
    ui.Press(KeyCode::X, {KeyCode::LeftControl});
    EXPECT_EQ(ui.field->Text(), "");
    EXPECT_EQ(ui.world.Input().ClipboardText(), "Z");
    EXPECT_TRUE(ui.field->Placeholder()->Enabled() == false) << "the placeholder waits for the focus to go";

    // The line break, the tab and the control character are dropped from the paste, and the rest
    // joins up without spaces.
    ui.world.Input().ClipboardText("two\nlines\t\x01ok");
    ui.Press(KeyCode::V, {KeyCode::LeftControl});
    EXPECT_EQ(ui.field->Text(), "twolinesok");
}

TEST(InputField, TheLimitCountsCodePoints)
{
    InputFieldFixture ui;
    ui.field->CharacterLimit(5);
    ui.Focus();
    ui.Type("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"); // seven é
    EXPECT_EQ(ui.field->Text(), "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");
    ui.Type("x");
    // size() counts bytes: five é at two bytes make 10.
    EXPECT_EQ(ui.field->Text().size(), 10u) << "a full field takes nothing more";

    ui.Press(KeyCode::LeftArrow, {KeyCode::LeftShift});
    ui.Press(KeyCode::LeftArrow, {KeyCode::LeftShift});
    // With two of five code points selected, three stay and the limit leaves room for 5 - 3 = 2,
    // so "c" is cut off.
    ui.world.Input().ClipboardText("abc");
    ui.Press(KeyCode::V, {KeyCode::LeftControl});
    // The literal is split because a hex escape takes in every hex digit after it, and "a" and "b"
    // are hex digits.
    EXPECT_EQ(ui.field->Text(), "\xC3\xA9\xC3\xA9\xC3\xA9"
                                "ab")
        << "a paste fills the room a selection leaves";

    // Lowering the limit cuts text already there and pulls the caret back to the new end.
    ui.field->CharacterLimit(2);
    EXPECT_EQ(ui.field->Text(), "\xC3\xA9\xC3\xA9");
    EXPECT_EQ(ui.field->CaretPosition(), 2u);
    ui.field->Text("Bob the Builder");
    EXPECT_EQ(ui.field->Text(), "Bo");
    // Zero means no limit.
    ui.field->CharacterLimit(0);
    ui.Type("b the Builder");
    EXPECT_EQ(ui.field->Text(), "Bob the Builder");
}

TEST(InputField, EnterSubmitsAndOnlyArrowsUpDownAndTabLeave)
{
    InputFieldFixture ui;
    Button& below = ui.Add<Button>("Join", FieldX, FieldY - 100, FieldWidth, FieldHeight);
    ui.Frame();
    ui.Focus();
    ui.Type("wasd");
    // These are bare key presses without typed text. They must neither move the selection to the
    // button nor change "wasd".
    for (const KeyCode key : {KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D, KeyCode::LeftArrow})
        ui.Press(key);
    EXPECT_TRUE(ui.field->IsFocused()) << "letters and side arrows are the field's";
    ui.Press(KeyCode::Return);
    // The second submit arrives because Enter leaves the field focused.
    ui.Press(KeyCode::KeypadEnter);
    EXPECT_EQ(ui.submitted, (std::vector<std::string>{"wasd", "wasd"}));

    ui.Press(KeyCode::DownArrow);
    EXPECT_EQ(ui.events->CurrentSelected(), &below.Owner());
    EXPECT_FALSE(ui.field->IsFocused());
    EXPECT_FALSE(ui.world.Input().TextInputWanted());
    ui.Type("ignored");
    EXPECT_EQ(ui.field->Text(), "wasd");
    ui.Press(KeyCode::UpArrow);
    EXPECT_TRUE(ui.field->IsFocused()) << "the button navigates back up";
    ui.Press(KeyCode::Tab);
    EXPECT_EQ(ui.events->CurrentSelected(), &below.Owner());

    ui.field->Interactable(false);
    ui.field->Select();
    ui.Type("x");
    EXPECT_EQ(ui.field->Text(), "wasd") << "a field that is not interactable takes no text";
}

TEST(InputField, APressPlacesTheCaretByTheGlyphsAndADragSelects)
{
    // A zero width for a plain letter means that nothing can be measured, and the positions below
    // would all coincide.
    if (FontLibrary::Shared().TextWidth("x", 20) == 0)
        GTEST_SKIP() << "no font";
    InputFieldFixture ui;
    ui.field->Text("abcdef");
    ui.Frame();
    const float y = FieldY + FieldHeight / 2;
    // One unit past the boundary after "ab" is still closest to that boundary, so the caret lands
    // at 2.
    ui.Click(ui.XAfter("ab") + 1, y);
    EXPECT_EQ(ui.field->CaretPosition(), 2u);
    // The press lands at boundary 4 and the drag ends at 1. Dragging leftwards still selects
    // "bcd", and the highlight starts at its left end.
    ui.world.Input().MoveMouse({ui.XAfter("abcd") - 1, y});
    ui.world.Input().PressMouseButton(0);
    ui.Frame();
    ui.world.Input().MoveMouse({ui.XAfter("a"), y});
    ui.Frame();
    ui.world.Input().ReleaseMouseButton(0);
    ui.Frame();
    EXPECT_EQ(ui.field->SelectedText(), "bcd");
    ui.Frame();
    EXPECT_EQ(ui.field->SelectionHighlight()->Rect()->CanvasRect().x, ui.XAfter("a"));
}

TEST(InputField, LongTextScrollsSoTheCaretStaysInTheField)
{
    if (FontLibrary::Shared().TextWidth("x", 20) == 0)
        GTEST_SKIP() << "no font";
    InputFieldFixture ui;
    ui.Focus();
    ui.Type("a name far too long to be seen whole in this field at once");
    Canvas::ForceUpdateCanvases();
    // Reads the caret's rectangle anew at each call. The allowed span is the label's area, 108 to
    // 392, with half a unit of tolerance on the right.
    const auto inside = [&]
    {
        const Rect caret = ui.field->Caret()->Rect()->CanvasRect();
        return caret.x >= FieldX + Inset && caret.x + caret.width <= FieldX + FieldWidth - Inset + 0.5f;
    };
    EXPECT_TRUE(inside()) << "at the end";
    ui.Press(KeyCode::Home);
    Canvas::ForceUpdateCanvases();
    EXPECT_TRUE(inside()) << "at the start";
    // Back at the start the text is fully unscrolled, so the caret sits exactly at the left inset.
    EXPECT_EQ(ui.field->Caret()->Rect()->CanvasRect().x, FieldX + Inset);
}

} // namespace
} // namespace Runtime
