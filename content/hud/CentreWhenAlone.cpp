#include "content/hud/CentreWhenAlone.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

void CentreWhenAlone::LateUpdate() {
    if (!target) return;
    target->anchoredPosition.x = partner && partner->activeInHierarchy() ? pairedX : 0.0f;
}
