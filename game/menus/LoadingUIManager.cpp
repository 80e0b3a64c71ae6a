/*
 * Draws one index per enabling and sets every advert on or off against it, so the picture from the
 * previous time is cleared.
 */
#include "game/menus/LoadingUIManager.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/util/Random.h"

void LoadingUIManager::OpenURL(std::string _url) {
    Application::OpenURL(_url);
}

void LoadingUIManager::OnEnable() {
    if (adverts.empty()) return;
    const int shown = Random::Range(0, static_cast<int>(adverts.size()));
    for (int i = 0; i < static_cast<int>(adverts.size()); ++i)
        if (adverts[i]) adverts[i]->SetActive(i == shown);
}
