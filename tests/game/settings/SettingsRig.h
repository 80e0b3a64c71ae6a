#pragma once
// A scene with a SettingsManager whose groups are wired the way the settings screen wires them:
// every option button carries its selection marker at child 1 (hidden until chosen), the
// render-scale slider sits in a row whose child 2 holds the pending marker at its child 1, and
// the engine switches start from values no option gives, so an untouched switch shows.
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/settings/SettingsManager.h"
#include "support/WorldFixture.h"

class SettingsRig : public WorldFixture {
public:
    SettingsRig();

    /// Builds the scene (`extra` adds to it before anything wakes) and steps one frame: the start.
    void Build(const std::function<void(Scene&, SettingsManager&)>& extra = {});

    static Button& OptionButton(Scene& s, const char* name);
    /// Whether each button's marker shows.
    static std::vector<bool> Markers(std::initializer_list<Ref<Button>> buttons);
    bool PendingShown() const { return pending->activeSelf(); }

    SettingsManager* settings = nullptr;
    PostEffect* effect = nullptr;
    MeshRenderer* obstacle = nullptr;
    MeshRenderer* railing = nullptr;
    GameObject* fpsObject = nullptr;
    Slider* slider = nullptr;
    Text* percent = nullptr;
    GameObject* pending = nullptr;
};
