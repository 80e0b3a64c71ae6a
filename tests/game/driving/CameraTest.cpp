/*
 * Runs the follow cameras, the drag turntable and the wall clearance in small scenes and compares
 * where they end up with positions worked out from their own fields. Follower loads a car and a
 * camera of the chosen type; the test then sets the camera's target and steps frames until the
 * motion has settled. Tests that need speed set the velocity of the car's body, and those that
 * need a drag feed the shared input state.
 */
#include <gtest/gtest.h>

#include "app/Systems.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "game/driving/CamFollow.h"
#include "game/driving/CamRotation.h"
#include "game/driving/CameraClearance.h"
#include "game/driving/CameraController.h"
#include "game/driving/ChaseCamera.h"
#include "game/driving/SimpleCarCamera.h"
#include "support/WorldFixture.h"

namespace {
class CameraTest : public WorldFixture {
protected:
    // Switches off the parts that these tests do not use. The mouse input they need is fed in
    // directly.
    CameraTest() {
        InstallSystems(world, {.uiInput = false, .adverts = false, .net = false, .notifications = false});
    }

    // Puts a car without gravity at height 1 and z = 20, and a T on a separate camera object. The
    // target is left for the caller to assign, since its field differs between types. Each call
    // loads a new scene, so references from an earlier call must not be used after it.
    template <class T>
    T& Follower(Vector3 cameraAt = Vec3::zero) {
        T* made = nullptr;
        Load([&](Scene& s) {
            GameObject& car = s.Create("Car");
            car.transform().SetPosition({0.0f, 1.0f, 20.0f});
            body = &car.AddComponent<Rigidbody>();
            body->useGravity = false;
            car.AddComponent<SphereCollider>();
            target = &car.transform();
            GameObject& cam = s.Create("Camera");
            cam.transform().SetPosition(cameraAt);
            made = &cam.AddComponent<T>();
        });
        return *made;
    }

    Transform* target = nullptr;
    Rigidbody* body = nullptr;
};

TEST_F(CameraTest, SimpleCarCameraRestsAtItsOffsetBehindAStandingCar) {
    auto& cam = Follower<SimpleCarCamera>();
    cam.target = target;
    StepSeconds(5.0f);
    EXPECT_NEAR(glm::distance(cam.transform().position(), target->position() + cam.followOffset), 0.0f,
                1e-3f);
    const Vector3 look = Vec3::Normalized(target->position() - cam.transform().position());
    EXPECT_GT(glm::dot(cam.transform().forward(), look), 0.999f);
}

TEST_F(CameraTest, SimpleCarCameraSwingsAsideWhenTheCarRollsBackEvenSlowly) {
    auto& cam = Follower<SimpleCarCamera>();
    cam.target = target;
    // Pushed every frame, so that the physics world does not put so slow a body to sleep.
    for (int i = 0; i < 240; ++i) {
        body->SetVelocity({0.0f, 0.0f, -0.05f});
        Step();
    }
    const Vector3 offset = cam.transform().position() - target->position();
    // The offset grows by 1.5 times a speed ratio. At 0.05 units per second the ratio is 0.005,
    // giving 1.0075; a full ratio of 1 gives 2.5.
    const float m = 0.005f * 1.5f + 1.0f;
    // Even this slow a roll backwards brings the full swing of 10 degrees about the vertical.
    const Vector3 expected = Quat::AngleAxis(10.0f, Vec3::up) * (cam.followOffset * m);
    EXPECT_NEAR(glm::distance(offset, expected), 0.0f, 0.02f);
}

TEST_F(CameraTest, SimpleCarCameraStretchesItsOffsetWithSpeed) {
    auto& cam = Follower<SimpleCarCamera>();
    cam.target = target;
    Step();
    body->SetVelocity({0.0f, 0.0f, 30.0f});
    StepSeconds(3.0f);
    const Vector3 offset = cam.transform().position() - target->position();
    EXPECT_GT(glm::length(offset), 2.0f * glm::length(cam.followOffset)) << "2.5 times at rest, less the lag";
}

TEST_F(CameraTest, CameraControllerStartsAtTheOffsetHeightThenGlidesToItsHeight) {
    auto& cam = Follower<CameraController>();
    cam.carTransform = target;
    cam.offset = {0.0f, 2.0f, -8.0f};
    cam.height = 6.0f;
    cam.smoothSpeed = 2.0f;
    Step();
    const float startY = cam.transform().position().y;
    // The camera starts at car height 1 plus offset 2, then covers a share of the remaining 4 in
    // the same frame. With a frame of 1/60 s that is 4 * 2 / 60 = 0.13, so about 3.13. It settles
    // at 1 + 6 = 7, with z at 20 - 8 = 12.
    EXPECT_NEAR(startY, 1.0f + 2.0f + (6.0f - 2.0f) * 2.0f * kFrame, 1e-3f);
    StepSeconds(6.0f);
    EXPECT_NEAR(cam.transform().position().y, 7.0f, 1e-2f);
    EXPECT_NEAR(cam.transform().position().z, 12.0f, 1e-2f);
}

TEST_F(CameraTest, AtTimeScaleZeroOnlyCamFollowKeepsMoving) {
    auto& controller = Follower<CameraController>({50.0f, 0.0f, 0.0f});
    controller.carTransform = target;
    GameObject& followObject = scene().Create("Follow");
    auto& follow = followObject.AddComponent<CamFollow>();
    follow.target = target;
    GameObject& simpleObject = scene().Create("Simple");
    auto& simple = simpleObject.AddComponent<SimpleCarCamera>();
    simple.target = target;
    GameObject& turntable = scene().Create("Turntable");
    turntable.AddComponent<CamRotation>();
    Step();
    Time::timeScale = 0.0f;
    const Vector3 c0 = controller.transform().position(), f0 = follow.transform().position();
    const Vector3 s0 = simple.transform().position();
    // A held button and a 200-pixel drag would turn the turntable in running time, so its zero
    // angle shows that the stopped clock holds it.
    Input::state().MouseButton(0, true, {100.0f, 100.0f});
    Step();
    Input::state().MouseMove({300.0f, 100.0f});
    Step(5);
    EXPECT_EQ(controller.transform().position(), c0);
    EXPECT_EQ(simple.transform().position(), s0);
    EXPECT_EQ(turntable.transform().eulerAngles().y, 0.0f);
    const Vector3 goal = target->position() + follow.offset;
    // Six frames have run since f0, and each leaves seven eighths of the gap: 0.875^6 is about
    // 0.45, just under the half allowed.
    EXPECT_LT(glm::distance(follow.transform().position(), goal), 0.5f * glm::distance(f0, goal))
        << "an eighth of the way each frame";
}

TEST_F(CameraTest, CamFollowWithoutATargetWarnsEveryFrame) {
    Follower<CamFollow>();
    Step(3);
    // One warning for each of the three frames; the message is not limited to the first.
    EXPECT_EQ(log.Count("Target is not assigned!"), 3);
}

TEST_F(CameraTest, CamRotationTurnsWithAHorizontalDrag) {
    Load([](Scene& s) { s.Create("Turntable").AddComponent<CamRotation>(); });
    Transform& t = scene().rootObjects()[0]->transform();
    // Parks the pointer a frame before the press, so that the press itself brings no movement.
    Input::state().MouseMove({100.0f, 100.0f});
    Step();
    Input::state().MouseButton(0, true, {100.0f, 100.0f});
    Step();
    const float before = t.eulerAngles().y;
    Input::state().MouseMove({140.0f, 100.0f});
    Step();
    // 40 pixels read as 4 on "Mouse X": 4 * 200 degrees per second for one frame.
    EXPECT_NEAR(Mathf::DeltaAngle(before, t.eulerAngles().y), 4.0f * 200.0f * kFrame, 0.5f);
    Input::state().MouseButton(0, false, {140.0f, 100.0f});
    Step();
    Input::state().MouseMove({400.0f, 100.0f});
    const float y = t.eulerAngles().y;
    Step();
    EXPECT_EQ(t.eulerAngles().y, y) << "no turn without the button held";
}
// The chase camera swings round behind the car's nose whichever way the car turns.
TEST_F(CameraTest, ChaseCameraSitsBehindTheCarWhicheverWayItHeads) {
    // 200 degrees lies past the half turn, where the shorter way round is the other direction.
    // Every heading starts from a new scene with the camera settled behind an unturned car.
    for (float yaw : {0.0f, 90.0f, 200.0f}) {
        auto& cam = Follower<ChaseCamera>({0.0f, 3.0f, 0.0f});
        cam.target = target;
        StepSeconds(1.0f);
        target->SetRotation(Quat::Euler({0.0f, yaw, 0.0f}));
        StepSeconds(4.0f);
        const Vector3 behind = target->position() - target->forward() * cam.distance + Vec3::up * cam.height;
        EXPECT_NEAR(glm::distance(cam.transform().position(), behind), 0.0f, 0.05f) << "yaw " << yaw;
        EXPECT_GT(glm::dot(cam.transform().forward(), target->forward()), 0.9f) << "yaw " << yaw;
    }
}

TEST_F(CameraTest, ChaseCameraPullsBackAndWidensItsViewWithSpeed) {
    auto& cam = Follower<ChaseCamera>({0.0f, 3.0f, 0.0f});
    Camera& lens = cam.gameObject().AddComponent<Camera>();
    cam.target = target;
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(lens.fieldOfView, cam.fieldOfView);
    for (int i = 0; i < 120; ++i) {
        // Sets the speed again before each frame, so that nothing in the physics can slow the car
        // while the camera catches up.
        body->SetVelocity(target->forward() * cam.fastSpeed);
        Step();
    }
    Vector3 gap = target->position() - cam.transform().position();
    // Drops the height, because the pull-back is measured along the ground.
    gap.y = 0.0f;
    EXPECT_NEAR(glm::length(gap), cam.distance + cam.speedPullBack, 0.5f);
    EXPECT_FLOAT_EQ(lens.fieldOfView, cam.fastFieldOfView);
    cam.SetEnabled(false);
    EXPECT_FLOAT_EQ(lens.fieldOfView, cam.fieldOfView) << "the classic camera gets the resting view back";
}

TEST_F(CameraTest, ClearancePullsTheCameraInFrontOfAWallBetweenItAndTheCar) {
    auto& cam = Follower<ChaseCamera>({0.0f, 3.0f, 0.0f});
    cam.target = target;
    auto& clearance = cam.gameObject().AddComponent<CameraClearance>();
    clearance.target = target;
    StepSeconds(2.0f);
    const float free = glm::distance(cam.transform().position(), target->position());
    GameObject& wall = scene().Create("Wall");
    // The car is at z = 20, so the wall's centre is at 17 and, being 0.5 deep, its near face at
    // 17.25. The camera would rest behind it and has to come forward past that face.
    wall.transform().SetPosition(target->position() - Vector3(0.0f, 0.0f, 3.0f));
    wall.AddComponent<BoxCollider>().size = {10.0f, 10.0f, 0.5f};
    Step(2);
    const Vector3 at = cam.transform().position();
    EXPECT_GT(at.z, wall.transform().position().z + 0.25f)
        << "the camera stays on the car's side of the wall";
    EXPECT_LT(glm::distance(at, target->position()), free);
}
}  // namespace
