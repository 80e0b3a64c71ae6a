#pragma once
/// Fontconfig, opened when first needed: FontconfigLibrary.cpp defines the calls the font lookup
/// makes and forwards them to the library.
class LazyLibrary;

LazyLibrary& FontconfigLibrary();
