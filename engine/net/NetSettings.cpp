/*
 * Only the CA file is read from AppSettings; other fields keep their defaults.
 */
#include "engine/net/NetSettings.h"

#include "engine/platform/AppSettings.h"

NetSettings NetSettings::FromAppSettings() {
    NetSettings s;
    s.caFile = AppSettings::Get("ca_file");
    return s;
}
