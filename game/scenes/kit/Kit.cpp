/*
 * Makes the parts from which scenes are put together. Node creates an object at a pose relative to
 * its parent; Prop gives such an object a mesh, and Sign and PottedPlant build on Prop. The Add
 * functions put shapes into a caller's builder instead, and these show once something like Prop
 * builds it. The shadow's blot and the floor tile are painted on first use and shared from then
 * on.
 */
#include "game/scenes/kit/Kit.h"

#include "engine/platform/Assets.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/LocalizedText.h"

namespace game {

using namespace palette;

Color ColorOf(RoomType type) {
    switch (type) {
        case RoomType::Clinic:
            return kBlue;
        case RoomType::Surgery:
            return kGreen;
        case RoomType::Psychiatrist:
            return kViolet;
        case RoomType::SwimingPool:
            return Rgb(0x2FB1E8);
        default:
            return kAmber;
    }
}

GameObject& Node(std::string name, GameObject* parent, Vec3 position, Vec3 eulerAngles) {
    GameObject& object = GameObject::Create(std::move(name), parent);
    object.transform().SetLocalPosition(position);
    object.transform().SetLocalEulerAngles(eulerAngles);
    return object;
}

Transform* Point(std::string name, GameObject& parent, Vec3 position, float yaw) {
    return &Node(std::move(name), &parent, position, {0, yaw, 0}).transform();
}

GameObject& Prop(std::string name, GameObject& parent, MeshBuilder& mesh, Vec3 position, Vec3 eulerAngles,
                 MaterialPtr material) {
    GameObject& object = Node(std::move(name), &parent, position, eulerAngles);
    object.AddComponent<MeshRenderer>(mesh.Build(), std::move(material));
    return object;
}

GameObject* Hidden(GameObject& object) {
    object.SetActive(false);
    return &object;
}

Collider& Obstacle(GameObject& parent, Vec3 center, Vec3 size) {
    GameObject& object = Node("Obstacle", &parent, center);
    object.isStatic = true;
    return object.AddComponent<Collider>(Shape::Box(size));
}

// Replaces the object's tag and layer. The new layer is not among kSolidLayers, so a thing that
// must also block the way needs an Obstacle besides.
Collider& MakeInteractable(GameObject& object, std::string tag, Shape shape, Collider::Mode mode) {
    object.tag = std::move(tag);
    object.layer = kInteractableLayer;
    return object.AddComponent<Collider>(std::move(shape), mode);
}

TextMesh& Lettering(GameObject& parent, std::string text, Vec3 position, float yaw, float height, Color color) {
    // The half turn is needed because the text reads from its own -z side.
    GameObject& lettering = Node("Lettering", &parent, position, {0, yaw + 180, 0});
    auto& mesh = lettering.AddComponent<TextMesh>(text, height, color);
    // What the builders write is a term, as on the display's labels.
    if (!text.empty()) lettering.AddComponent<LocalizedText>(std::move(text));
    return mesh;
}

// The lettering takes the smaller of two heights. On a board of 2 by 0.5, 12 letters fit the width
// at 1.8 / (0.62 * 12) = 0.24, while 7 would fit at 0.41 and are held to 0.5 * 0.72 = 0.36.
GameObject& Sign(GameObject& parent, const std::string& text, Vec3 position, float yaw, Vec2 size, Color color) {
    GameObject& sign =
        Prop("Sign " + text, parent, MeshBuilder().RoundedBox({}, {size, 0.06f}, 0.025f, color), position, {0, yaw, 0});
    // Bold letters are about 0.62 of the line height wide.
    const float fits = size.x * 0.9f / (0.62f * static_cast<float>(text.size()));
    // A translation may be longer than the text it was sized for.
    Lettering(sign, text, {0, 0, 0.035f}, 0, std::min(size.y * 0.72f, fits), kWhite).maxWidth = size.x * 0.9f;
    return sign;
}

GameObject& TwoSidedSign(GameObject& parent, const std::string& text, Vec3 position, Vec2 size, Color color) {
    // The back board is a child of the front one, so moving the returned object moves both. They
    // lie 0.015 to either side of `position`.
    GameObject& front = Sign(parent, text, position + kForward * 0.015f, 0, size, color);
    Sign(front, text, kForward * -0.03f, 180, size, color);
    return front;
}

GameObject& FloorShadow(GameObject& parent, Vec3 center, Vec2 size) {
    // Fades out by 0.48 from the centre, short of the texture's edge at 0.5, so no square outline
    // shows.
    static const Sprite blot = Texture::Paint(32, [](Vec2 uv) {
        return Color(0, 0.03f, 0.08f, 1 - glm::smoothstep(0.2f, 0.48f, glm::distance(uv, Vec2(0.5f))));
    });
    GameObject& shadow = Node("Shadow", &parent, center + kUp * 0.012f, {90, 0, 0});
    shadow.AddComponent<SpriteRenderer>(blot, size, Color(1, 1, 1, 0.24f));
    return shadow;
}

ClipPtr LoadEffect(const std::string& name) {
    return AudioClip::Load(Assets::Path("sounds/" + name + ".wav"), name);
}

MaterialPtr Glowing() {
    return MakeMaterial({.unlit = true});
}

MaterialPtr Glazing() {
    return MakeMaterial({.color = Rgb(0xBFE6F5, 0.38f), .transparent = true});
}

TexturePtr TileTexture() {
    // Holds two by two tiles, with one diagonal pair slightly darker. `cell` runs from 0 at a
    // tile's centre to 0.5 at its edge, so the joint takes the outer 0.015, about one of a tile's
    // 64 pixels on each side.
    static const TexturePtr tile = Texture::Paint(128, [](Vec2 uv) {
        const Vec2 cell = glm::abs(glm::fract(uv * 2.f) - 0.5f);
        const bool joint = std::max(cell.x, cell.y) > 0.485f;
        return Color(Vec3(joint ? 0.84f : (uv.x < 0.5f) == (uv.y < 0.5f) ? 1 : 0.955f), 1);
    });
    return tile;
}

// Divides by two tiles because TileTexture holds two each way: x from -3 to 5 with a tile of 1
// gives u from -1.5 to 2.5, which is eight tiles. Counting from the origin, not the area's corner,
// lets the joints of adjoining floors meet.
void AddFloor(MeshBuilder& mesh, const Rect& area, Color color, float tile) {
    mesh.Quad({area.min.x, 0, area.min.y}, {area.min.x, 0, area.max.y}, {area.max.x, 0, area.max.y},
              {area.max.x, 0, area.min.y}, color, {area.min / (2 * tile), area.max / (2 * tile)});
}

void AddCross(MeshBuilder& mesh, Vec3 center, float size, Color color) {
    mesh.Box(center, {size, size / 3, size / 12}, color).Box(center, {size / 3, size, size / 12}, color);
}

void AddPadlock(MeshBuilder& mesh, Vec3 center) {
    mesh.RoundedBox(center, {0.24f, 0.2f, 0.08f}, 0.03f, kAmber);
    // The first and last points lie inside the body, whose top is at 0.1, so the shackle's ends
    // stay hidden.
    const Vec3 corners[] = {{-0.07f, 0.08f, 0}, {-0.06f, 0.2f, 0}, {0, 0.235f, 0}, {0.06f, 0.2f, 0}, {0.07f, 0.08f, 0}};
    for (size_t i = 1; i < std::size(corners); ++i)
        mesh.Capsule(center + corners[i - 1], center + corners[i], 0.018f, 0.018f, kSteel);
}

GameObject& PottedPlant(GameObject& parent, Vec3 position) {
    MeshBuilder mesh;
    mesh.Cone({}, {0, 0.45f, 0}, 0.17f, 0.24f, Rgb(0xD9805A))
        .Cylinder({0, 0.45f, 0}, {0, 0.46f, 0}, 0.2f, Rgb(0x4A3222));
    // Later leaves are shorter and lean out further, from 6 degrees to 36. Steps of 137 degrees,
    // close to the golden angle, keep them from lining up.
    for (int leaf = 0; leaf < 7; ++leaf) {
        const auto i = static_cast<float>(leaf);
        const float length = 0.55f - 0.04f * i;
        mesh.At({0, 0.42f, 0}, {6 + 5 * i, 137 * i, 0})
            .Ellipsoid({0, length, 0}, {0.09f, length, 0.025f}, leaf % 2 ? kLeaf : Rgb(0x2F8447));
    }
    GameObject& plant = Prop("Plant", parent, mesh, position);
    Obstacle(plant, {0, 0.4f, 0}, {0.4f, 0.8f, 0.4f});
    FloorShadow(plant, {}, Vec2(0.9f));
    return plant;
}

}  // namespace game
