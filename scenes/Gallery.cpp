// "Gallery": every drawing feature and control of the engine on one screen, for tests and for anyone
// who wants to see the look. The left half is world space (a 3 x 3 board's tiles, lines and pieces);
// the right half is a canvas on the "Menu" layer with buttons, toggles, text, icons and a scroll view.
#include "runtime/audio/AudioMixer.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/audio/ClipSynthesizer.h"
#include "runtime/object/World.h"
#include "runtime/render/LineRenderer.h"
#include "runtime/render/SpriteRenderer.h"
#include "runtime/render/SpriteShapes.h"
#include "runtime/render/TilemapRenderer.h"
#include "runtime/scene/SceneRegistry.h"
#include "runtime/space/Camera.h"
#include "runtime/space/Tilemap.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/InputModule.h"
#include "runtime/ui/LayoutGroup.h"
#include "runtime/ui/RectMask.h"
#include "runtime/ui/ScrollRect.h"
#include "runtime/ui/Scrollbar.h"
#include "runtime/ui/TextLabel.h"
#include "runtime/ui/Toggle.h"
#include "runtime/ui/ToggleGroup.h"

#include <string>

namespace
{

using namespace Runtime;

const Color Background{0.09f, 0.10f, 0.13f, 1};
const Color PanelColor{0.16f, 0.18f, 0.23f, 0.95f};
const Color Cell{0.24f, 0.27f, 0.34f, 1};
// Marks the selection in two places: the tinted tile and the ring around a piece.
const Color SelectedCell{0.95f, 0.74f, 0.22f, 1};
const Color BoardLine{0.93f, 0.88f, 0.75f, 1};
const Color Green{0.18f, 0.78f, 0.42f, 1};
const Color Red{0.89f, 0.27f, 0.27f, 1};
const Color Accent{0.27f, 0.53f, 0.93f, 1};
// The disabled colour of the "Joined" button, which is shown at full strength there.
const Color LobbyGreen{0, 1, 0.2598448f, 1};

// The scene's mixer: an asset that lives as long as the program, as the sources need.
AudioMixer& Mixer()
{
    // Built once, on the first call, and shared by later ones. The group names must match those
    // BuildSound looks up, because it takes the front of the result without testing for an empty
    // one.
    static AudioMixer mixer = []
    {
        AudioMixer made("Gallery");
        made.AddGroup("Music");
        made.AddGroup("Effects");
        made.ExposeVolume("MasterVolume", "Master");
        return made;
    }();
    return mixer;
}

// A rectangle placed from the top left corner of its parent, in canvas units with y downwards.
RectTransform& Place(GameObject& _object, float _x, float _y, float _width, float _height)
{
    RectTransform& rect = _object.AddComponent<RectTransform>();
    // Anchor and pivot are both the top left corner, and y is negated because the transform's own
    // y points up. Place(object, 24, 52, ...) thus puts the corner 24 right of and 52 below the
    // parent's.
    rect.Place({0, 1}, {_x, -_y}, {_width, _height}, {0, 1});
    return rect;
}

TextLabel& Label(GameObject& _parent, const std::string& _text, float _x, float _y, float _width,
                 float _height, float _size = 20, TextAnchor _alignment = TextAnchor::MiddleLeft)
{
    GameObject& object = _parent.CreateChild("Label");
    Place(object, _x, _y, _width, _height);
    TextLabel& label = object.AddComponent<TextLabel>();
    label.Text(_text);
    label.FontSize(_size);
    label.Alignment(_alignment);
    // The text does not catch the pointer, so a click on a button's caption reaches the button's
    // image behind it.
    label.RaycastTarget(false);
    return label;
}

Image& Panel(GameObject& _parent, const char* _name, float _x, float _y, float _width, float _height,
             Color _color)
{
    GameObject& object = _parent.CreateChild(_name);
    Place(object, _x, _y, _width, _height);
    Image& image = object.AddComponent<Image>();
    // A small sprite serves panels of any size: sliced drawing stretches the middle and keeps the
    // rounded corners in shape.
    image.Sprite(SpriteShapes::RoundedRect(32, 32, 10));
    image.Type(Image::ImageType::Sliced);
    image.Color(_color);
    return image;
}

Button& MakeButton(GameObject& _parent, const std::string& _text, float _x, float _y, float _width)
{
    Image& image = Panel(_parent, "Button", _x, _y, _width, 44, Accent);
    // The label is the first child of the button's object; BuildCanvas reaches the caption of
    // "Joined" as Child(0).
    Label(image.Owner(), _text, 0, 0, _width, 44, 20, TextAnchor::MiddleCenter);
    return image.Owner().AddComponent<Button>();
}

Toggle& MakeToggle(GameObject& _parent, const std::string& _text, float _x, float _y, bool _on)
{
    GameObject& object = _parent.CreateChild("Toggle");
    // The row is 170 wide: a box of 32, a gap of 10 and a caption of 128. BuildCanvas spaces its
    // toggles by 176, which leaves 6 between neighbours.
    Place(object, _x, _y, 170, 32);
    Image& box = Panel(object, "Box", 0, 0, 32, 32, {0.85f, 0.87f, 0.92f, 1});
    GameObject& check = box.Owner().CreateChild("Check");
    // Insets of 4 on each side leave a mark of 24 x 24 inside the box of 32.
    check.AddComponent<RectTransform>().Stretch(4, 4, 4, 4);
    Image& mark = check.AddComponent<Image>();
    mark.Sprite(SpriteShapes::Icon(IconKind::Check, 48));
    mark.Color(Accent);
    mark.RaycastTarget(false);
    Label(object, _text, 42, 0, 128, 32, 18);
    Toggle& toggle = object.AddComponent<Toggle>();
    toggle.TargetGraphic(&box);
    toggle.CheckGraphic(&mark);
    // Sets the starting state without raising onValueChanged, so building the scene plays no sound
    // and mutes nothing.
    toggle.SetIsOnWithoutNotify(_on);
    return toggle;
}

void BuildBoard(World& _world)
{
    // Cells of 1.7 units around (-5, 0.3); the board's points are cells (0..2, 0..-2).
    GameObject& board = _world.CreateGameObject("Board");
    // The origin is the lower left corner of cell (0, 0), the top left cell. With cells of 1.7,
    // the middle of column 1 lies at -7.55 + 1.5 * 1.7 = -5, and the middle of row -1 at 1.15 -
    // 0.5 * 1.7 = 0.3.
    board.Transform().Position({-7.55f, 1.15f, 0});
    board.Transform().LocalScale({1.7f, 1.7f, 1});
    Tilemap& tiles = board.AddComponent<Tilemap>();
    TilemapRenderer& tileRenderer = board.AddComponent<TilemapRenderer>();
    tileRenderer.SortingLayerName("Board");
    // One tile object is shared by all nine cells, so a change to its data would concern the whole
    // board.
    auto tile = std::make_shared<Tile>();
    tile->data.sprite = "RoundedRect";
    tile->data.color = Cell;
    for (int x = 0; x < 3; ++x)
        for (int y = -2; y <= 0; ++y)
            tiles.SetTile({x, y, 0}, tile);
    // The selected look is set on the cell and not on the shared tile, so the top right cell alone
    // changes. Its flags are cleared first, as a tile's flags can lock the colour.
    tiles.SetTileFlags({2, 0, 0}, TileFlags::None);
    tiles.SetColor({2, 0, 0}, SelectedCell);

    // The board's drawn lines: the square, both diagonals, the middle column and the middle row.
    const Vector3Int path[] = {{0, -2, 0}, {0, 0, 0},  {2, 0, 0},  {2, -2, 0}, {0, -2, 0},
                               {2, 0, 0},  {0, 0, 0},  {2, -2, 0}, {1, -2, 0}, {1, 0, 0},
                               {0, 0, 0},  {0, -1, 0}, {2, -1, 0}};
    // The 13 points form one unbroken stroke, so some edges are passed twice on the way to the
    // next line: after the first diagonal the path runs back along the top edge to start the
    // second. The count is set before the points are filled in.
    LineRenderer& lines = _world.CreateGameObject("Lines").AddComponent<LineRenderer>();
    lines.PositionCount(static_cast<int>(std::size(path)));
    for (std::size_t i = 0; i < std::size(path); ++i)
        lines.SetPosition(static_cast<int>(i), tiles.GetCellCenterWorld(path[i]));
    lines.Width(0.12f);
    lines.StartColor(BoardLine);
    lines.EndColor(BoardLine);
    lines.SortingLayerName("Board");
    // Lines and tiles share the "Board" layer; order 1 draws the lines over the tiles, whose order
    // is left unset.
    lines.SortingOrder(1);

    const SpritePtr disc = SpriteShapes::Disc(128);
    const struct
    {
        Vector3Int cell;
        Color color;
    } pieces[] = {{{0, 0, 0}, Green}, {{1, -1, 0}, Green}, {{0, -2, 0}, Red}, {{2, -1, 0}, Red}};
    for (const auto& piece : pieces)
    {
        SpriteRenderer& renderer = _world.CreateGameObject("Piece").AddComponent<SpriteRenderer>();
        renderer.Sprite(disc);
        renderer.Color(piece.color);
        renderer.SortingLayerName("Pieces");
        // The pieces are not children of the board, so they take world positions from the tilemap,
        // and the board's scale of 1.7 does not multiply theirs.
        renderer.Transform().Position(tiles.GetCellCenterWorld(piece.cell));
        renderer.Transform().LocalScale({0.75f, 0.75f, 1});
    }
    SpriteRenderer& ring = _world.CreateGameObject("Selection").AddComponent<SpriteRenderer>();
    ring.Sprite(SpriteShapes::Ring(128, 12));
    ring.Color(SelectedCell);
    ring.SortingLayerName("Pieces");
    ring.SortingOrder(1);
    ring.Transform().Position(tiles.GetCellCenterWorld({1, -1, 0}));
    // Larger than the 0.75 of the pieces, so the ring goes around the green disc on the middle
    // cell instead of covering it.
    ring.Transform().LocalScale({0.95f, 0.95f, 1});
}

void BuildScrollView(GameObject& _parent, float _x, float _y)
{
    Image& frame = Panel(_parent, "Scroll View", _x, _y, 250, 150, {0.11f, 0.12f, 0.16f, 1});
    GameObject& view = frame.Owner();
    // Clips the rows to the frame; without it the list would run on over the panel below.
    view.AddComponent<RectMask>();
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    GameObject& content = view.CreateChild("Content");
    RectTransform& contentRect = content.AddComponent<RectTransform>();
    // Anchored along the top edge and hung from its top centre, so the content grows downwards.
    // The width is 250 - 24 = 226, and the shift of -12 puts it at 0 to 226, which leaves the
    // right-hand 24 units to the scrollbar.
    contentRect.AnchorMin({0, 1});
    contentRect.AnchorMax({1, 1});
    contentRect.Pivot({0.5f, 1});
    contentRect.SizeDelta({-24, 0});
    contentRect.AnchoredPosition({-12, 0});
    LayoutGroup& layout = content.AddComponent<LayoutGroup>();
    // The content was given a height of 0 and gets its real one from its rows. Twelve rows of 30
    // with eleven gaps of 4 need 404 units before padding, against a view of 150, so there is
    // something to scroll.
    layout.FitContent(true);
    layout.Spacing(4);
    layout.Padding(6);
    const char* names[] = {"Ann", "Bo", "Cyd", "Dee", "Eli", "Fay", "Gus", "Hal", "Ivy", "Jo", "Kim", "Lou"};
    // The count must match the names array. Scores fall by 75 a row, from 1200 to 375, and index
    // 4, "Eli", is the highlighted row.
    for (int i = 0; i < 12; ++i)
    {
        GameObject& row = content.CreateChild(std::string("Row_") + names[i]);
        row.AddComponent<RectTransform>().SizeDelta({0, 30});
        Image& background = row.AddComponent<Image>();
        background.Color(i == 4 ? Accent : Color{0.2f, 0.22f, 0.28f, 1});
        Label(row, std::to_string(i + 1) + ".  " + names[i], 8, 0, 150, 30, 17);
        Label(row, std::to_string(1200 - i * 75), 150, 0, 64, 30, 17, TextAnchor::MiddleRight);
    }
    scroll.Content(&contentRect);

    GameObject& bar = view.CreateChild("Scrollbar");
    RectTransform& track = bar.AddComponent<RectTransform>();
    // Pinned to the right edge over the full height: 16 wide and 4 in from the edge, the track
    // covers 230 to 246 of the 250, clear of the content that ends at 226. Its height is 150 - 8 =
    // 142.
    track.AnchorMin({1, 0});
    track.AnchorMax({1, 1});
    track.Pivot({1, 0.5f});
    track.SizeDelta({16, -8});
    track.AnchoredPosition({-4, 0});
    bar.AddComponent<Image>().Color({0.22f, 0.24f, 0.3f, 1});
    Scrollbar& scrollbar = bar.AddComponent<Scrollbar>();
    GameObject& handle = bar.CreateChild("Handle");
    // The handle gets no size or position here; placing it is left to the scrollbar.
    scrollbar.HandleRect(&handle.AddComponent<RectTransform>());
    Image& handleImage = handle.AddComponent<Image>();
    handleImage.Sprite(SpriteShapes::RoundedRect(16, 16, 6));
    handleImage.Type(Image::ImageType::Sliced);
    handleImage.Color({0.75f, 0.78f, 0.85f, 1});
    scrollbar.TargetGraphic(&handleImage);
    // Connected before the value is set, so that the view hears of the change.
    scroll.VerticalScrollbar(&scrollbar);
    scrollbar.Value(0.7f); // the view follows: a few rows down
}

struct Sounds
{
    // References and not plain pointers, because the listeners made from them test Get for null
    // before use and stay silent when a source is gone.
    Ref<AudioSource> music;
    Ref<AudioSource> effects;
};

// Music loops through the mixer's "Music" group; the controls' sounds play as one-shots through "Effects".
Sounds BuildSound(World& _world)
{
    GameObject& object = _world.CreateGameObject("Sound");
    // Both sources sit on one object, so they cannot be told apart by type alone; the returned
    // struct keeps track of which is which.
    AudioSource& music = object.AddComponent<AudioSource>();
    music.Clip(ClipSynthesizer::Music());
    music.Loop(true);
    music.PlayOnAwake(true);
    music.OutputAudioMixerGroup(Mixer().FindMatchingGroups("Music").front());
    music.Volume(0.6f);
    AudioSource& effects = object.AddComponent<AudioSource>();
    effects.OutputAudioMixerGroup(Mixer().FindMatchingGroups("Effects").front());
    return {&music, &effects};
}

void BuildCanvas(World& _world, const Sounds& _sounds)
{
    const Ref<AudioSource> effects = _sounds.effects, music = _sounds.music;
    const AudioClipPtr select = ClipSynthesizer::Select(), place = ClipSynthesizer::Place();
    // Captured by value, as the listeners outlive this function: they hold their own reference to
    // the source and their own share of the clip.
    const auto clickSound = [=]
    {
        if (AudioSource* source = effects.Get())
            source->PlayOneShot(select);
    };
    // The new state is ignored, so the sound is the same for switching on and off.
    const auto toggleSound = [=](bool)
    {
        if (AudioSource* source = effects.Get())
            source->PlayOneShot(place);
    };
    Canvas& canvas = _world.CreateGameObject("Canvas").AddComponent<Canvas>();
    canvas.SortingLayerName("Menu");
    GameObject& root = canvas.Owner();
    Label(root, "Gallery", 40, 24, 400, 56, 44).Color({0.95f, 0.95f, 0.97f, 1});
    Label(root, "Tiles, lines and pieces in world space", 40, 640, 560, 30, 18).Color({0.7f, 0.73f, 0.8f, 1});

    // Positions inside the panel count from its own corner: "Play" at (24, 52) stands at (674, 76)
    // on the canvas.
    GameObject& panel = Panel(root, "Panel", 650, 24, 600, 672, PanelColor).Owner();
    Label(panel, "Buttons", 24, 16, 200, 28, 22);
    Button& play = MakeButton(panel, "Play", 24, 52, 130);
    play.onClick.AddListener(clickSound);
    MakeButton(panel, "Options", 170, 52, 130).onClick.AddListener(clickSound);
    Button& joined = MakeButton(panel, "Joined", 316, 52, 130);
    // A copy is changed and handed back, so the other state colours of the button stay as they
    // were.
    ColorBlock colors = joined.Colors();
    colors.disabledColor = LobbyGreen;
    joined.Colors(colors);
    joined.Interactable(false);
    // The state colour multiplies the image's own. Over the Accent colour that MakeButton sets,
    // LobbyGreen would darken to about (0, 0.53, 0.24).
    joined.GetComponent<Image>()->Color(Color::White()); // the disabled colour shows as it is
    joined.Owner().Child(0).GetComponent<TextLabel>()->Color({0.05f, 0.2f, 0.1f, 1});

    Label(panel, "Toggles", 24, 116, 200, 28, 22);
    MakeToggle(panel, "Sound effects", 24, 152, true).onValueChanged.AddListener(toggleSound);
    Toggle& musicToggle = MakeToggle(panel, "Music", 200, 152, true);
    musicToggle.onValueChanged.AddListener(toggleSound);
    // A second listener beside the sound: on means not muted. The toggle starts on, which matches
    // music that starts unmuted.
    musicToggle.onValueChanged.AddListener(
        [music](bool _on)
        {
            if (AudioSource* source = music.Get())
                source->Mute(!_on);
        });
    ToggleGroup& sizes = panel.AddComponent<ToggleGroup>();
    const char* sizeNames[] = {"3 x 3", "5 x 5", "7 x 7"};
    for (int i = 0; i < 3; ++i)
    {
        // Columns start at 24, 200 and 376. Just "5 x 5" starts on, so the group begins with a
        // single choice; the two sound toggles above do not join it.
        Toggle& size = MakeToggle(panel, sizeNames[i], 24 + 176.0f * i, 196, i == 1);
        size.Group(&sizes);
        size.onValueChanged.AddListener(toggleSound);
    }

    Label(panel, "Text", 24, 246, 200, 28, 22);
    Label(panel, "Plain text in DejaVu Sans, wrapped at the width of its rectangle when it runs long.", 24,
          278, 552, 52, 17, TextAnchor::UpperLeft);
    TextLabel& rich =
        Label(panel, "<b>Bold</b>, <i>italic</i>, <color=#FF6B6B>red</color> and <size=28>large</size>", 24,
              332, 552, 40, 20);
    // Without this the tags would show as typed. The size of 28 in this label of 20 draws the word
    // at 1.4 times the rest.
    rich.RichText(true);

    Label(panel, "Icons", 24, 384, 200, 28, 22);
    float x = 24;
    for (IconKind kind : AllIconKinds)
    {
        GameObject& icon = panel.CreateChild("Icon");
        Place(icon, x, 418, 36, 36);
        icon.AddComponent<Image>().Sprite(SpriteShapes::Icon(kind, 64));
        // Icons of 36 in steps of 46 leave gaps of 10; a new icon kind lengthens the row to the
        // right without wrapping.
        x += 46;
    }

    Label(panel, "Scroll view", 24, 466, 200, 28, 22);
    BuildScrollView(panel, 24, 498);
    Label(panel, "Rows of a list in a masked viewport; the scrollbar and the wheel move it.", 300, 498, 276,
          90, 16, TextAnchor::UpperLeft)
        .Color({0.7f, 0.73f, 0.8f, 1});

    GameObject& events = _world.CreateGameObject("EventSystem");
    // "Play" starts out selected, so input that moves a selection has a place to begin.
    events.AddComponent<EventSystem>().FirstSelected(&play.Owner());
    events.AddComponent<InputModule>();
}

// Registered while the program's globals are initialised; the lambda holds the building work, so
// nothing is created until the scene is asked for.
const SceneRegistration gallery("Gallery",
                                [](World& _world)
                                {
                                    Camera& camera =
                                        _world.CreateGameObject("Main Camera").AddComponent<Camera>();
                                    camera.backgroundColor = Background;
                                    BuildBoard(_world);
                                    // BuildSound runs first, as the argument, because the canvas
                                    // listeners need its sources.
                                    BuildCanvas(_world, BuildSound(_world));
                                });

} // namespace
