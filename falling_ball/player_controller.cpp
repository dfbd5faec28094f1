/*
 * Steers and drops the ball while a round runs, and handles what it touches. Update turns the
 * input and the last frame's fall speed into one velocity and moves the character body by it.
 * OnTriggerEnter sorts contacts by tag: "Dead" destroys this ball and either asks the spawn point
 * for the next one or ends the game, "life" is used up and may add health.
 */
#include "falling_ball/player_controller.h"

#include "falling_ball/game_manager.h"
#include "falling_ball/ui_manager.h"
#include "falling_ball/player_spawn.h"
#include "falling_ball/steering.h"
#include "platform/device/device.h"
#include "shell/app_delegate.h"

using namespace platform;

namespace Plummet {

void PlayerController::Start() { controller = GetComponent<CharacterController>(); }

void PlayerController::Update() {
    Input& input = GetEngine().input;
    if (input.GetKeyDown(KeyCode::Escape)) GetEngine().Extension<Application>().Quit();
    GameManager* game = GameManager::Instance.Get(GetEngine());
    if (!game || !game->isGameStarted || game->isGameOver) return;
    CharacterController* body = controller.Get();
    if (!body) return;

    const float dt = GetEngine().clock.deltaTime;
    moveDirection = Vec3{};
    const SteeringInput hands{input.GetAxis("Horizontal"), input.GetMouseButton(0), input.mousePosition().x, input.screenWidth};
    inputDirection = SteeringSpeed(hands, speed, pointerSpeed);
    verticalVelocity = FallingSpeed(verticalVelocity, body->isGrounded(), gravity, dt);
    moveDirection = Vec3{inputDirection, verticalVelocity, 0};
    // The velocity is per second, the step per frame: 3 sideways at a dt of 0.02 moves 0.06.
    body->Move(moveDirection * dt);
}

void PlayerController::OnTriggerEnter(SceneObject* other) {
    // A ball already dying this frame loses no second life.
    if (!other || gameObject()->IsDestroying()) return;
    UIManager* ui = UIManager::Instance.Get(GetEngine());
    if (other->tag == "Dead") {
        if (AppDelegate::SharedManager(GetEngine()).GetVibrationStatus()) GetEngine().Extension<Handheld>().Vibrate();
        // Health is read before the decrease below: at 2 a new ball is ordered, at 1 the game is
        // over. Without a UIManager the first hit ends it.
        if (ui && ui->health > 1) {
            if (PlayerSpawn* spawn = PlayerSpawn::Instance.Get(GetEngine())) spawn->SpawnPlayer();
        } else if (GameManager* game = GameManager::Instance.Get(GetEngine())) {
            game->GameOver();
        }
        if (ui) {
            ui->DecreaseHealth();
            ui->DeathEffect(*transform());
        }
        Destroy(gameObject());
    } else if (other->tag == "life" && !other->IsDestroying()) {  // one life per pick-up
        // At 4 the pick-up still adds health; at 5 it is only removed.
        if (ui && ui->health <= 4) {
            ui->IncreaseHealth();
            if (lifeEffect) {
                SceneObject* effect = Instantiate(lifeEffect, other->transform()->GetPosition(), transform()->GetRotation());
                if (effect) Destroy(effect, 1);
            }
        }
        Destroy(other);
    }
}

}  // namespace Plummet
