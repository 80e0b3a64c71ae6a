/*
 * Fills a bar with the car's distance along the driving line divided by the finish's. The line is
 * fetched on each update until it is not empty, and the finish is located once, right then.
 */
#include "content/hud/TrackProgress.h"

#include "content/hud/RunHud.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/driving/ActiveCar.h"
#include "game/driving/CarSystem.h"

void TrackProgress::AddTo(const RunHud& hud, ActiveCar& front, Transform& finish,
                          const std::string& levelName) {
    TrackProgress& progress = hud.levelName->gameObject().AddComponent<TrackProgress>();
    progress.activeCar = &front;
    progress.finish = &finish;
    progress.levelText = hud.levelName;
    progress.fill = hud.progressFill;
    progress.levelName = levelName;
}

void TrackProgress::Start() {
    if (levelText) levelText->text = levelName;
}

void TrackProgress::Update() {
    CarSystem* car = activeCar ? activeCar->GetCar() : nullptr;
    if (!car || !finish || !fill) return;
    if (line_.empty()) {
        line_ = DrivingLine::FromScene();
        if (line_.empty()) return;
        finishAlong_ = line_.Locate(finish->position(), line_.length());
    }
    // The last result goes back in as the starting value for the next search.
    along_ = line_.Locate(car->transform().position(), along_);
    // A car at 200 with the finish at 800 fills a quarter; a finish at 0 gives an empty bar, not a
    // division by zero.
    fill->fillAmount = finishAlong_ > 0.0f ? Mathf::Clamp01(along_ / finishAlong_) : 0.0f;
}
