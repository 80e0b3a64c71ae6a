#pragma once
/// Sound through OpenAL Soft. Only this file's source includes the AL headers.
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

/// Opens the default device; null (with the reason in `error`) when none can be opened.
std::unique_ptr<AudioBackend> OpenOpenAlBackend(std::string* error);
