/*
 * Start collects the positions of the children tagged GroundPiece; Fill then runs a coroutine that
 * places a copy at them, 0.2 seconds apart.
 */
#include "paint_maze/sc.h"

using namespace platform;

void Sc::Start() {
    instance.RegisterIfNoneLive(this);
    for (SceneObject* child : gameObject()->Children())
        if (child->tag == "GroundPiece") groundPieces.push_back(child->transform()->GetPosition());
}

void Sc::Fill() { StartCoroutine(Wait()); }

Routine Sc::Wait() {
    // Counts from 1, so the first position collected gets no copy.
    for (size_t i = 1; i < groundPieces.size(); ++i) {
        co_await WaitForSeconds(0.2);
        if (prefabs) Instantiate(prefabs, groundPieces[i], Quat::Identity(), nullptr);
    }
}
