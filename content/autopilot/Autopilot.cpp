#include "content/autopilot/Autopilot.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/AppSettings.h"
#include "engine/prefs/Prefs.h"
#include "game/driving/ActiveCar.h"
#include "game/driving/CarSystem.h"
#include "game/run/GameManager.h"
#include "game/settings/SettingsManager.h"

namespace {
float Yaw(const Vector3& d) {
    return std::atan2(d.x, d.z) * Mathf::Rad2Deg;
}

Vector3 Flat(const Vector3& v) {
    return {v.x, 0.0f, v.z};
}

bool ArrowButtonsSteer(const CarSystem& car) {
    return car.settings && car.settings->ControlSettings.ArrowSmoothUI &&
           car.settings->ControlSettings.ArrowSmoothUI->activeInHierarchy();
}
}  // namespace

bool Autopilot::Enabled() {
    return AppSettings::Get("autopilot") == "1";
}

void Autopilot::AddIfEnabled(ActiveCar& front) {
    if (Enabled()) front.gameObject().AddComponent<Autopilot>().activeCar = &front;
}

void Autopilot::FixedUpdate() {
    CarSystem* car = activeCar ? activeCar->GetCar() : nullptr;
    if (!car || !car->carRB) return;
    const CarRun* run = activeCar->gameManager.get();
    if (run && run->RunEnded()) {
        Release(*car);
        return;
    }
    // The generator lays the track when the level starts; the line is read once it is there.
    if (line_.empty()) {
        line_ = DrivingLine::FromScene();
        along_ = line_.Locate(car->carRB->position(), 0.0f);
    }
    Apply(*car, Decide(*car));
}

Autopilot::Command Autopilot::Decide(const CarSystem& car) {
    const Rigidbody& body = *car.carRB;
    const Vector3 position = body.position();
    const Vector3 velocity = Flat(body.velocity());
    const float speed = glm::length(velocity);
    along_ = line_.Locate(position, along_);

    Command c;
    const float wanted = SpeedAhead(speed);
    const float forward = glm::dot(velocity, Vec3::Normalized(Flat(car.transform().forward())));
    // About half throttle holds a cruise against the body's drag; the error adds or brakes.
    c.throttle = Mathf::Clamp(0.55f + 0.25f * (wanted - forward), -1.0f, 1.0f);
    if (!car.grounded) return c;

    // Pure pursuit on the course (the way the car moves). The nose then leads the aim by the
    // slide that bends the course that much: the grip pushes the car sideways in proportion to
    // how fast it slides, and the drive pushes along the nose.
    const float reach = lookAhead + lookAheadPerSpeed * speed;
    const Vector3 target = line_.PointAt(along_ + reach);
    const float heading = Yaw(Flat(car.transform().forward()));
    const float course = speed > 2.0f ? Yaw(velocity) : heading;
    const float bearing = Yaw(Flat(target - position));
    const float alpha = Mathf::DeltaAngle(course, bearing) * Mathf::Deg2Rad;
    const float courseRate = 2.0f * speed * std::sin(alpha) / reach;
    float slip = 0.0f;
    if (!line_.JumpWithin(along_, reach)) {
        const float drive = std::max(0.0f, (car.acceleration * car.boost - car.decalaration) * car.moveInput);
        const float push = std::max(car.drag * speed + drive, 1.0f);
        slip = std::asin(Mathf::Clamp(courseRate * speed / push, -maxSlip, maxSlip)) * Mathf::Rad2Deg;
    }
    const float error = Mathf::DeltaAngle(heading, bearing + slip);
    const float yawRate = body.angularVelocity().y;
    c.steer = Mathf::Clamp(error / fullSteerError - yawDamping * (yawRate - courseRate), -1.0f, 1.0f);
    return c;
}

float Autopilot::SpeedAhead(float speed) const {
    return line_.JumpWithin(along_, 10.0f + 1.5f * speed) ? jumpSpeed : cruiseSpeed;
}

void Autopilot::Apply(CarSystem& car, const Command& command) {
    released_ = false;
    PressThrottle(car, command.throttle);
    PressSteering(car, command.steer);
}

void Autopilot::PressThrottle(CarSystem& car, float throttle) {
    if (car.PcMode) {
        Input::SetVirtualAxis("Vertical", throttle);
        return;
    }
    // With the brake held the pedal raises the throttle and letting go of it lowers it slowly;
    // letting go of both cuts it, and the brake alone then reverses.
    const bool cut = throttle < -0.2f;
    activeCar->OnBrake(!cut || throttle < -0.5f);
    activeCar->OnPadle(throttle > car.moveInput);
}

void Autopilot::PressSteering(CarSystem& car, float steer) {
    // The arrow buttons only ramp the steering, too slowly to hold a slide: like a player who
    // drifts, the autopilot picks the steering wheel, whose axis it turns.
    if (!car.PcMode && ArrowButtonsSteer(car)) {
        if (playerControls_ < 0) {
            controlsKey_ = car.settings->ControlSettings.saveKey;
            playerControls_ = Prefs::GetInt(controlsKey_, 0);
        }
        car.settings->ChnageToSteer();
    }
    Input::SetVirtualAxis("Horizontal", steer);
}

void Autopilot::OnDestroy() {
    if (playerControls_ >= 0) Prefs::SetInt(controlsKey_, playerControls_);
}

void Autopilot::Release(CarSystem& car) {
    if (released_) return;
    released_ = true;
    if (car.PcMode) {
        Input::SetVirtualAxis("Vertical", 0.0f);
    } else {
        activeCar->OnPadle(false);
        activeCar->OnBrake(false);
    }
    Input::SetVirtualAxis("Horizontal", 0.0f);
}
