/*
 * Builds the objects a MazeHint works with and hands them to it through its handles: the button
 * and its label, an arrow made of three bars, and the tag beside the stars. The button is left
 * switched off here, since MazeHint::Update shows it once play begins; the arrow and the tag are
 * hidden by MazeHint::Start.
 */
#include "paint_maze/hint_screen.h"

#include <memory>

#include "paint_maze/hint.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/ui_builder.h"

using namespace platform;
using namespace platform::ui;

namespace {

// Searches depth first, the object itself before its children, and returns the first match; a null
// object gives null.
SceneObject* FindDeep(SceneObject* object, const std::string& name) {
    if (!object) return nullptr;
    if (object->name == name) return object;
    for (SceneObject* child : object->Children())
        if (SceneObject* found = FindDeep(child, name)) return found;
    return nullptr;
}

void Bar(Engine& engine, SceneObject* arrow, const std::shared_ptr<Material>& paint, Vec3 at, Vec3 size, float degrees) {
    SceneObject* bar = engine.CreateObject("HintArrowBar", arrow);
    bar->transform()->localPosition = at;
    bar->transform()->localScale = size;
    bar->transform()->localRotation = Quat::AxisAngle(Vec3{0, 1, 0}, degrees);
    auto* renderer = bar->AddComponent<MeshRenderer>();
    renderer->mesh = Mesh::Box();
    renderer->SetSharedMaterial(paint);
}

// A flat arrow lying on the tiles, pointing along its own +x: a shaft and two barbs.
SceneObject* BuildArrow(Engine& engine) {
    // No parent is passed, so the arrow does not hang under the screen's root and can be placed by
    // world position.
    SceneObject* arrow = engine.CreateObject("HintArrow");
    auto paint = std::make_shared<Material>();
    paint->color = palette::primary;  // reads on bare tiles and on every paint colour
    paint->smooth = false;
    // If the box is one unit long, the shaft runs from x -0.44 to 0.28.
    Bar(engine, arrow, paint, Vec3{-0.08f, 0, 0}, Vec3{0.72f, 0.1f, 0.18f}, 0);
    // Each barb's front end meets the shaft's tip.
    Bar(engine, arrow, paint, Vec3{0.16f, 0, 0.14f}, Vec3{0.44f, 0.1f, 0.17f}, 40);
    // The mirror image of the barb above: both the z offset and the turn change sign, and must be
    // changed together.
    Bar(engine, arrow, paint, Vec3{0.16f, 0, -0.14f}, Vec3{0.44f, 0.1f, 0.17f}, -40);
    return arrow;
}

}  // namespace

MazeHint* BuildMazeHint(Engine& engine, SceneObject* root, SceneObject* completePanel) {
    SceneObject* holder = CreateUIObject("MazeHint", root);
    Fill(holder);
    auto* hint = holder->AddComponent<MazeHint>();

    Button* button = CreateButton("btnHint", holder, "Hint", palette::accent, 0, -880, 420, 110, 46);
    // Must be set before MazeHint::Start runs, the one place where the tap listener is added.
    hint->btnHint = button;
    if (SceneObject* label = button->gameObject()->FindChild("Text")) hint->txtHint = label->GetComponent<Text>();
    button->gameObject()->SetActive(false);

    hint->arrow = BuildArrow(engine);

    if (SceneObject* stars = FindDeep(completePanel, "starBg")) {
        Image* tag = CreatePanel("imgHintUsed", stars, palette::secondary, 290, 130, 250, 64, 32);
        // The text below goes under the same parent as the image, so switching that parent shows
        // or hides both.
        SceneObject* note = tag->gameObject()->Parent();
        CreateText("txtHintUsed", note, "Hint used", 38, LabelColorOn(palette::secondary), 0, 0, 230, 60, true);
        hint->hintedNote = note;
    }
    return hint;
}
