// The camera chosen in the run's settings, as a player chooses it: from the pause card, then a
// stretch of driving. Either camera watches the road ahead from behind the car.
#include <string>
#include <vector>

#include "ScenarioFixture.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/driving/ActiveCar.h"
#include "game/driving/CarSystem.h"
#include "game/settings/SettingsManager.h"
#include "support/Pointer.h"

namespace {
class CameraChoiceScenarioTest : public ScenarioFixture {
protected:
    Pointer pointer{world};
};

TEST_F(CameraChoiceScenarioTest, EitherCameraFollowsFromBehindTheCar) {
    for (const std::string option : {"Classic", "Chase"}) {
        SCOPED_TRACE(option);
        ASSERT_NE(StartTheSecondLevel(), nullptr);
        ASSERT_TRUE(pointer.Press("Pause Button"));
        ASSERT_TRUE(pointer.Press("Run Panels/Pause UI/Settings"));
        CameraSettings& cameras = FindObjectOfType<SettingsManager>()->CameraSettings;
        ASSERT_TRUE(pointer.Press(option == "Classic" ? *cameras.Classic : *cameras.Chase));
        ASSERT_TRUE(pointer.Press("Run Panels/Pause UI/Settings UI/Card/Close"));
        ASSERT_TRUE(pointer.Press("Run Panels/Pause UI/Card/Resume"));

        Input::state().KeyDown(KeyCode::UpArrow);
        StepSeconds(6.0f);
        Input::state().KeyUp(KeyCode::UpArrow);
        const Transform& car = FindObjectOfType<ActiveCar>()->GetCar()->transform();
        const Transform& lens = GameObject::Find("Main Camera")->transform();
        Vector3 toCar = car.position() - lens.position();
        toCar.y = 0.0f;
        Vector3 ahead = car.forward();
        ahead.y = 0.0f;
        // Within about 35 degrees of the car's heading.
        EXPECT_GT(glm::dot(glm::normalize(toCar), glm::normalize(ahead)), 0.8f);
    }
}
}  // namespace
