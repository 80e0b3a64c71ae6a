#pragma once
// A small scene with the two wallets and buttons that earn and spend, for trying the
// stored state before the garage exists.
inline constexpr const char* kSandboxScene = "Sandbox";
void RegisterSandboxScene(int buildIndex);
