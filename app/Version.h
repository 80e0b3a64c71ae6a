#pragma once
// The version the build was made from; the source is generated at build time.

/// The project's version, e.g. "0.1.0".
extern const char* const kVersion;
/// The git revision ("-dirty" when the tree had changes), or empty outside a git checkout.
extern const char* const kRevision;
