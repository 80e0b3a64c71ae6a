#pragma once
/// libepoxy, opened when the first window or offscreen picture needs GL instead of at program
/// start: headless runs draw nothing, and relocating its thousands of entry points was the largest
/// share of loading left at start. EpoxyLibrary.cpp defines the GL entry points the renderer calls
/// (listed from its sources at build time) and forwards them to epoxy's.
class LazyLibrary;

LazyLibrary& EpoxyLibrary();
