/*
 * Builds a new list of four fixed cards on each call, pairing every line of text with a colour of
 * its own.
 */
#include "content/ads/PromoCards.h"

std::vector<PromoCard> PromoCards() {
    return {
        {"Sideslip: the second car is waiting in the garage", Color::Hex(0xc0392b)},
        {"Drift longer, combo higher: every threshold pays a diamond", Color::Hex(0x2471a3)},
        {"New paint, new spoiler: visit the customization shop", Color::Hex(0x7d3c98)},
        {"Upgrade the engine and leave the others in your smoke", Color::Hex(0x1e8449)},
    };
}
