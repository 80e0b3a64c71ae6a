/*
 * Builds the scene that the settings tests share and keeps pointers to the objects they inspect.
 * The constructor puts the engine's global switches in a known state; Build then creates the
 * objects, wires them into the manager, lets the caller add more and steps one frame so the start
 * runs. Preferences belong between the two. A second Build redirects the pointers to the new
 * scene's objects, so a test should not hold on to old ones.
 */
#include "SettingsRig.h"

#include "engine/platform/Screen.h"
#include "engine/render/QualitySettings.h"

// These switches are global and outlive a test, so each test sets them again. The values match no
// option: 45 is neither 30 nor 60 fps, the texture limit of 2 is neither 0 nor 1, and medium
// shadows go with a distance of 65, not 60.
SettingsRig::SettingsRig() {
    Screen::currentResolution = {1280, 720};
    Screen::renderScale = 1.0f;
    Screen::targetFrameRate = 45;
    QualitySettings::shadows = ShadowQuality::HardOnly;
    QualitySettings::shadowResolution = ShadowResolution::Medium;
    QualitySettings::shadowDistance = 60.0f;
    QualitySettings::masterTextureLimit = 2;
}

// Creation order fixes the child index: the label becomes child 0 and the marker child 1, where
// Markers looks for it.
Button& SettingsRig::OptionButton(Scene& s, const char* name) {
    GameObject& g = s.Create(name);
    s.Create("Label", &g.transform());
    s.Create("Marker", &g.transform()).SetActive(false);
    return g.AddComponent<Button>();
}

std::vector<bool> SettingsRig::Markers(std::initializer_list<Ref<Button>> buttons) {
    std::vector<bool> shown;
    // Results keep the order of the list passed in. Each button must be set and have at least two
    // children, since neither is checked here.
    for (const Ref<Button>& b : buttons) shown.push_back(b->gameObject().GetChild(1)->activeSelf());
    return shown;
}

void SettingsRig::Build(const std::function<void(Scene&, SettingsManager&)>& extra) {
    Load([&](Scene& s) {
        effect = &s.Create("Camera").AddComponent<PostEffect>();
        // The three effect flags are the opposite of what a first start chooses (bloom off,
        // vignette and contrast on), so each has to be changed actively.
        effect->bloom = true;
        effect->vignette = false;
        effect->brightnessContrast = false;
        obstacle = &s.Create("Obstacle").AddComponent<MeshRenderer>();
        railing = &s.Create("Railing").AddComponent<MeshRenderer>();
        fpsObject = &s.Create("Fps");
        // Starts hidden because a first start shows the display.
        fpsObject->SetActive(false);

        SettingsManager& m = s.Create("Settings").AddComponent<SettingsManager>();
        settings = &m;
        m.FpsSettings.Fps30 = &OptionButton(s, "30");
        m.FpsSettings.Fps60 = &OptionButton(s, "60");
        m.ResSettings.ResHalf = &OptionButton(s, "Half");
        m.ResSettings.ResFull = &OptionButton(s, "Full");
        m.ShadowSettings.ShadowOn = &OptionButton(s, "Shadows On");
        m.ShadowSettings.ShadowOff = &OptionButton(s, "Shadows Off");
        m.ShadowQualitySettings.ShadowLowQ = &OptionButton(s, "Low");
        m.ShadowQualitySettings.ShadowMidQ = &OptionButton(s, "Mid");
        m.ShadowQualitySettings.ShadowHighQ = &OptionButton(s, "High");
        // The three groups share one effect, and each drives its own flag on it.
        for (auto* group : {&m.BloomSettings._pp, &m.BlackEffectSettings._pp, &m.ConBrSettings._pp})
            *group = effect;
        m.BloomSettings.BloomOn = &OptionButton(s, "Bloom On");
        m.BloomSettings.BloomOff = &OptionButton(s, "Bloom Off");
        m.BlackEffectSettings.BEOn = &OptionButton(s, "Vignette On");
        m.BlackEffectSettings.BEOff = &OptionButton(s, "Vignette Off");
        m.ConBrSettings.CBOn = &OptionButton(s, "Contrast On");
        m.ConBrSettings.CBOff = &OptionButton(s, "Contrast Off");
        m.ObstacleShadow.Obstacles = {obstacle};
        m.ObstacleShadow.ObstacleShadowOn = &OptionButton(s, "Obstacles On");
        m.ObstacleShadow.ObstacleShadowOff = &OptionButton(s, "Obstacles Off");
        m.RailingShadow.Railing = {railing};
        m.RailingShadow.RailingShadowOn = &OptionButton(s, "Railing On");
        m.RailingShadow.RailingShadowOff = &OptionButton(s, "Railing Off");
        m.ShowFpsSettings.ShowFpsBtn = &OptionButton(s, "Show Fps");
        m.ShowFpsSettings.DontShowFpsBtn = &OptionButton(s, "Hide Fps");
        m.ShowFpsSettings.FpsObject = fpsObject;

        GameObject& row = s.Create("Render Scale");
        // The order of these children matters: Caption is 0, Slider 1 and Apply 2. The manager is
        // handed only the slider and the text, so the pending marker has to be found by its
        // position.
        s.Create("Caption", &row.transform());
        slider = &s.Create("Slider", &row.transform()).AddComponent<Slider>();
        // Sets a value other than the first-start 0.75 without raising a change, so no listener
        // takes it for a choice by the player.
        slider->SetValueWithoutNotify(1.0f);
        GameObject& apply = s.Create("Apply", &row.transform());
        s.Create("Label", &apply.transform());
        pending = &s.Create("Pending", &apply.transform());
        percent = &s.Create("Percent", &row.transform()).AddComponent<Text>();
        m.PixleSettings.PixleSlider = slider;
        m.PixleSettings.Pixletxt = percent;

        // Runs last so a caller can replace wiring made above. The check is needed because calling
        // an empty std::function throws.
        if (extra) extra(s, m);
    });
    Step();
}
