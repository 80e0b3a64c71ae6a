/*
 * Copies the source's interactable state to its followers, skipping references that are unset.
 */
#include "engine/ui/InteractableLink.h"

#include "engine/ui/Button.h"

void InteractableLink::LateUpdate() {
    if (!source) return;
    for (const Ref<Button>& follower : followers)
        if (follower) follower->interactable = source->interactable;
}
