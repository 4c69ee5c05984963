/*
 * Checks two helpers for scene and plain objects: an identity check that throws an error naming
 * both sides when two references differ, and a conversion of a canvas rectangle to screen
 * coordinates. The checks compare objects, not classes or names, so equal-looking twins must fail.
 */
#include "core/System/Utilities/GameObjectUtilities.h"

#include "core/System/Utilities/ArgumentError.h"
#include "runtime/object/World.h"

#include <gtest/gtest.h>

namespace Quorvel::Core::CoreSystem
{
namespace
{

// The virtual destructor makes the class polymorphic, so the real class of an object can be found
// through a pointer to this base.
struct Piece
{
    virtual ~Piece() = default;
};
struct Listener
{
    virtual ~Listener() = default;
};
// A class seen through its second base has another address than through its first.
struct Both : Listener, Piece
{
};

TEST(GameObjectUtilitiesTest, SameObjectPassesThroughAnyOfItsBases)
{
    Both both;
    const Piece* asPiece = &both;
    const Listener* asListener = &both;
    EXPECT_NO_THROW(GameObjectUtilities::ObjectReferenceCheck(asPiece, asListener));
}

TEST(GameObjectUtilitiesTest, DistinctObjectsOfOneClassFailWithBothClassNames)
{
    Piece owner;
    Both caller;
    // The pointer's type is Piece, yet the message must say Both: the name comes from the object
    // itself.
    const Piece* other = &caller;
    try
    {
        GameObjectUtilities::ObjectReferenceCheck(&owner, other);
        FAIL() << "expected an ArgumentError";
    }
    catch (const ArgumentError& error)
    {
        EXPECT_STREQ(error.what(),
                     "Parameter must be an instance of [Piece], we go an instance of [Both] instead!");
        EXPECT_EQ(error.ParamName(), "_callerGameObject");
    }
    Piece twin;
    // Also shows that the error can be caught as the standard invalid_argument.
    EXPECT_THROW(GameObjectUtilities::ObjectReferenceCheck(&owner, &twin), std::invalid_argument);
}

TEST(GameObjectUtilitiesTest, SceneObjectsAreComparedByIdentityAndNamedInTheError)
{
    Runtime::World world;
    Runtime::GameObject& board = world.CreateGameObject("Board");
    // Shares its name with the first object, so a comparison by name would wrongly accept it.
    Runtime::GameObject& twin = world.CreateGameObject("Board");
    EXPECT_NO_THROW(GameObjectUtilities::GameObjectReferenceCheck(&board, &board));
    try
    {
        GameObjectUtilities::GameObjectReferenceCheck(&board, &twin);
        FAIL() << "expected an ArgumentError";
    }
    catch (const ArgumentError& error)
    {
        EXPECT_STREQ(error.what(),
                     "Parameter must be an instance of [Board], we go an instance of [Board] instead!");
    }
}

// The shape of a user-interface rectangle transform, as the conversion reads it.
struct BannerSlot
{
    struct Rectangle
    {
        float x, y, width, height;
    };
    Runtime::World* world;
    Runtime::Vector2 anchoredPosition;
    Runtime::Vector2 pivot;
    Rectangle rect;

    Runtime::World& World() const { return *world; }
    Runtime::Vector2 AnchoredPosition() const { return anchoredPosition; }
    Runtime::Vector2 Pivot() const { return pivot; }
    Rectangle CanvasRect() const { return rect; }
};

TEST(GameObjectUtilitiesTest, RectTransformToScreenSpaceMeasuresFromTheTopLeftWithAnUnscaledSize)
{
    Runtime::World world;
    world.ViewportSize() = {800, 600};
    BannerSlot slot{&world, {10.0f, -250.0f}, {0.5f, 0.5f}, {0.0f, 0.0f, 320.0f, 50.0f}};
    auto screen = GameObjectUtilities::RectTransformToScreenSpace(slot, 2.0f);
    // Works out as 20 + 400 - 320 = 100: scaled offset, half the viewport width, then the pivot's
    // share of the scaled width.
    EXPECT_FLOAT_EQ(screen.x, 10.0f * 2 + 400.0f - 320.0f * 0.5f * 2);
    // Canvas y grows upwards and screen y downwards, so -250 adds: 300 + 500 - 50 = 750.
    EXPECT_FLOAT_EQ(screen.y, 300.0f + 250.0f * 2 - 50.0f * 0.5f * 2);
    // The scale of 2 moves the corner but leaves the size as it was.
    EXPECT_FLOAT_EQ(screen.width, 320.0f);
    EXPECT_FLOAT_EQ(screen.height, 50.0f);
}

} // namespace
} // namespace Quorvel::Core::CoreSystem
