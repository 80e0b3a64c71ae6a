#pragma once
// The suffixes that the item families append to the car key for their selection indices.
#include <string>

struct DataSavingKey {
    static const std::string stript_paint_key;
    static const std::string paint_key;
    static const std::string side_key;
    static const std::string bumper_key;
    static const std::string spoiler_key;
    static const std::string wheels_key;
    static const std::string licence_key;
};
