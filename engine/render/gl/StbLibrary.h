#pragma once
/// stb's font and image code, opened when first needed: StbLibrary.cpp defines the calls the UI's
/// font, the screenshots and the tests' picture checks make, and forwards them to the library.
/// Without it a font does not load and a picture is not written, each with its own log line.
class LazyLibrary;

LazyLibrary& StbLibrary();
