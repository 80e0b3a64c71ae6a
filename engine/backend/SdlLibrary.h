#pragma once
/// SDL, opened when first needed: SdlLibrary.cpp defines the SDL calls the backend makes and
/// forwards them to the library.
class LazyLibrary;

LazyLibrary& SdlLibrary();
