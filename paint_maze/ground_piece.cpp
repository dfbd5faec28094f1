/*
 * Recolours the tile and sets its flag before calling the manager, whose check would otherwise
 * still find this tile unpainted.
 */
#include "paint_maze/ground_piece.h"

#include "paint_maze/game_manager.h"
#include "platform/core/engine.h"
#include "platform/render/mesh_renderer.h"

using namespace platform;

void GroundPiece::Colored(Color color) {
    if (auto* renderer = GetComponent<MeshRenderer>()) renderer->material().color = color;
    isColored = true;
    if (auto* manager = GetEngine().FindObjectOfType<PM::GameManager>()) manager->CheckComplete();
}
