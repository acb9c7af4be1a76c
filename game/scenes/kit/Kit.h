#pragma once

#include "engine/physics/Physics.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/TextMesh.h"
#include "game/Common.h"

// What the scene builders make the world from.
namespace game {

/// The world height of the hospital's floor.
inline constexpr float kFloorLevel = 1.1f;
inline constexpr float kCeilingHeight = 3.4f;
inline constexpr float kWallThickness = 0.2f;
inline constexpr float kDoorHeight = 2.3f;

/// What the interaction ray can find.
inline constexpr int kInteractableLayer = 8;
/// Things that fall, but never block the player.
inline constexpr int kDebrisLayer = 9;
/// Walls and shut doors. Unlike furniture, they stop the interaction ray too.
inline constexpr int kWallLayer = 10;
/// Everything that blocks the way.
inline constexpr LayerMask kSolidLayers = MaskOf(0) | MaskOf(kWallLayer);

namespace palette {
inline const Color kPaper = Rgb(0xF7F9FA);
inline const Color kInk = Rgb(0x1F3442);
inline const Color kTeal = Rgb(0x1FA5A5);
inline const Color kMint = Rgb(0xA5DDD3);
inline const Color kBlue = Rgb(0x3B82D6);
inline const Color kGreen = Rgb(0x35B36B);
inline const Color kRed = Rgb(0xE5484D);
inline const Color kAmber = Rgb(0xF5A623);
inline const Color kViolet = Rgb(0x8E66D4);
inline const Color kSteel = Rgb(0xB4C0C8);
inline const Color kSlate = Rgb(0x4A5A66);
inline const Color kWood = Rgb(0xC8955F);
inline const Color kDarkWood = Rgb(0x7A5236);
inline const Color kLeaf = Rgb(0x47A04F);
}  // namespace palette

/// The colour that marks a kind of room on its floor, its sign and its button.
Color ColorOf(RoomType type);

/// An empty object at a local pose.
GameObject& Node(std::string name, GameObject* parent, Vec3 position = {}, Vec3 eulerAngles = {});
/// A marker on which characters stand or face.
Transform* Point(std::string name, GameObject& parent, Vec3 position, float yaw = 0);
/// An object that shows what the builder holds, which empties it.
GameObject& Prop(std::string name, GameObject& parent, MeshBuilder& mesh, Vec3 position = {}, Vec3 eulerAngles = {},
                 MaterialPtr material = nullptr);
/// Hides an object and hands it back.
GameObject* Hidden(GameObject& object);

/// An unseen box that the player and the patients walk around.
Collider& Obstacle(GameObject& parent, Vec3 center, Vec3 size);
/// Lets the interaction ray find an object.
Collider& MakeInteractable(GameObject& object, std::string tag, Shape shape,
                           Collider::Mode mode = Collider::Mode::Trigger);

/// Lettering that faces the way `yaw` points.
TextMesh& Lettering(GameObject& parent, std::string text, Vec3 position, float yaw, float height, Color color);
/// A board with white lettering that faces the way `yaw` points.
GameObject& Sign(GameObject& parent, const std::string& text, Vec3 position, float yaw, Vec2 size, Color color);
/// A free-standing board that reads the same from +z and -z.
GameObject& TwoSidedSign(GameObject& parent, const std::string& text, Vec3 position, Vec2 size, Color color);
/// A soft shadow on the floor, which seats a thing in the room.
GameObject& FloorShadow(GameObject& parent, Vec3 center, Vec2 size);

ClipPtr LoadEffect(const std::string& name);

MaterialPtr Glowing();
MaterialPtr Glazing();
/// A square floor tile with its joints, in shades of white.
TexturePtr TileTexture();
/// Adds a floor over a rectangle of x and z, with one tile every `tile` units.
void AddFloor(MeshBuilder& mesh, const Rect& area, Color color, float tile = 1);
/// Adds a red cross in the xy plane.
void AddCross(MeshBuilder& mesh, Vec3 center, float size, Color color = palette::kRed);
void AddPadlock(MeshBuilder& mesh, Vec3 center);
GameObject& PottedPlant(GameObject& parent, Vec3 position);

}  // namespace game
