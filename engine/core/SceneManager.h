#pragma once
/// The registry of scenes by name and build index, and scene loading.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"

class Scene;

struct SceneInfo {
    std::string name;
    int buildIndex = -1;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    /// Registers a scene builder; build indices are unique and names are unique.
    static void Register(std::string name, int buildIndex, Builder builder);
    static bool Has(const std::string& name);
    static int sceneCountInBuildSettings();
    static const std::vector<SceneInfo>& registered();

    /// Loads in the background; the old scene is replaced at the end of the frame in which the
    /// load is ready and allowed to activate. An unknown scene logs an error and returns a done op.
    static AsyncOperation LoadSceneAsync(const std::string& name);
    static AsyncOperation LoadSceneAsync(int buildIndex);
    /// The same as an async load with activation allowed.
    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);

    static SceneInfo GetActiveScene();

    /// For the world: the builder and info of a registered scene.
    static const Builder* Find(const std::string& name, SceneInfo* info);
    static const Builder* Find(int buildIndex, SceneInfo* info);
    /// Forgets every registration (tests).
    static void ClearRegistry();
};
