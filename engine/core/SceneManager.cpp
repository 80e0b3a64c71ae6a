/*
 * Keeps a process-wide list of scene builders and turns a name or build index into a load on the
 * current world. Register fills the list, Find looks an entry up, and the load calls pass its
 * builder to World::BeginLoad, which does the building later. LoadScene takes the same path and
 * drops the returned operation. Without a world or a matching entry, a load logs an error and
 * changes nothing.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <map>

#include "engine/core/Debug.h"
#include "engine/core/World.h"

namespace {
struct Entry {
    SceneInfo info;
    SceneManager::Builder builder;
};
// A function-local static is built on first use, so a registration made during another file's
// static initialisation finds it ready.
std::vector<Entry>& Registry() {
    static std::vector<Entry> r;
    return r;
}
std::vector<SceneInfo>& Infos() {
    static std::vector<SceneInfo> i;
    return i;
}
// Already done, so code waiting on a failed load does not wait forever.
AsyncOperation Failed() {
    AsyncOperation op;
    op.state()->done = true;
    return op;
}
}  // namespace

void SceneManager::Register(std::string name, int buildIndex, Builder builder) {
    auto& r = Registry();
    // A clash on either key evicts the old entry, so one call can drop two: with A at 0 and B at
    // 1, registering A at 1 removes both.
    std::erase_if(r, [&](const Entry& e) { return e.info.name == name || e.info.buildIndex == buildIndex; });
    r.push_back({{std::move(name), buildIndex}, std::move(builder)});
    std::sort(r.begin(), r.end(),
              [](const Entry& a, const Entry& b) { return a.info.buildIndex < b.info.buildIndex; });
    Infos().clear();
    for (auto& e : r) Infos().push_back(e.info);
}

bool SceneManager::Has(const std::string& name) {
    return Find(name, nullptr) != nullptr;
}
int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(Registry().size());
}
const std::vector<SceneInfo>& SceneManager::registered() {
    return Infos();
}

// The result points into the registry's vector and holds only until the next Register or
// ClearRegistry. On a miss `info` is left as it was.
const SceneManager::Builder* SceneManager::Find(const std::string& name, SceneInfo* info) {
    for (auto& e : Registry())
        if (e.info.name == name) {
            if (info) *info = e.info;
            return &e.builder;
        }
    return nullptr;
}

const SceneManager::Builder* SceneManager::Find(int buildIndex, SceneInfo* info) {
    for (auto& e : Registry())
        if (e.info.buildIndex == buildIndex) {
            if (info) *info = e.info;
            return &e.builder;
        }
    return nullptr;
}

void SceneManager::ClearRegistry() {
    Registry().clear();
    Infos().clear();
}

AsyncOperation SceneManager::LoadSceneAsync(const std::string& name) {
    SceneInfo info;
    const Builder* b = Find(name, &info);
    World* w = World::current();
    if (!b || !w) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it is not registered");
        return Failed();
    }
    return w->BeginLoad(info.name, info.buildIndex, *b);
}

AsyncOperation SceneManager::LoadSceneAsync(int buildIndex) {
    SceneInfo info;
    const Builder* b = Find(buildIndex, &info);
    World* w = World::current();
    if (!b || !w) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded because it is not registered");
        return Failed();
    }
    return w->BeginLoad(info.name, info.buildIndex, *b);
}

void SceneManager::LoadScene(const std::string& name) {
    LoadSceneAsync(name);
}
void SceneManager::LoadScene(int buildIndex) {
    LoadSceneAsync(buildIndex);
}

SceneInfo SceneManager::GetActiveScene() {
    World* w = World::current();
    if (!w) return {};
    return {w->activeScene().name(), w->activeScene().buildIndex()};
}
