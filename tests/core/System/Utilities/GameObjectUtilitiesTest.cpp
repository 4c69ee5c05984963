#include "core/System/Utilities/GameObjectUtilities.h"

#include "core/System/Utilities/ArgumentError.h"
#include "runtime/object/World.h"

#include <gtest/gtest.h>

namespace Quorvel::Core::CoreSystem
{
namespace
{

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
    EXPECT_THROW(GameObjectUtilities::ObjectReferenceCheck(&owner, &twin), std::invalid_argument);
}

TEST(GameObjectUtilitiesTest, SceneObjectsAreComparedByIdentityAndNamedInTheError)
{
    Runtime::World world;
    Runtime::GameObject& board = world.CreateGameObject("Board");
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

} // namespace
} // namespace Quorvel::Core::CoreSystem
