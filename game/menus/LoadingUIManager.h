#pragma once
// Sits on the loading panel: shows one promotional picture at random each time the panel comes
// up; each picture's button opens its link in the desktop's browser.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

class GameObject;

class LoadingUIManager : public Behaviour {
public:
    std::vector<Ref<GameObject>> adverts;

    void OpenURL(std::string _url);

protected:
    void OnEnable() override;
};
