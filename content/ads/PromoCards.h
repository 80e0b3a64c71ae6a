#pragma once
// The game's own promotional cards, shown by the local advert layer.
#include <vector>

#include "engine/platform/ads/AdTypes.h"

std::vector<PromoCard> PromoCards();
