/*
 * Saved selections are found by these exact texts, so changing one makes that family's existing
 * saves read as index 0.
 */
#include "game/garage/customization/DataSavingKey.h"

const std::string DataSavingKey::stript_paint_key = "_strip_paint";
const std::string DataSavingKey::paint_key = "_paint";
const std::string DataSavingKey::side_key = "_side";
const std::string DataSavingKey::bumper_key = "_bumper";
const std::string DataSavingKey::spoiler_key = "_spoiler";
const std::string DataSavingKey::wheels_key = "_wheel";
const std::string DataSavingKey::licence_key = "_licence";
