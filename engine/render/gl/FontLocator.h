#pragma once
/// Where the UI's typeface lives: DejaVu Sans as fontconfig resolves it on this system (which may
/// substitute a similar sans face), else the file Debian's fonts-dejavu-core installs.
#include <string>

/// The font file for regular or bold text; empty when there is none. Looked up once per process.
const std::string& UiFontFile(bool bold);
