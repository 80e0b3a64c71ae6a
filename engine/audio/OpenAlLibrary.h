#pragma once
/// OpenAL Soft, opened when an audio device is first asked for instead of at program start:
/// headless runs play without a device, and it pulls in the sound servers' client libraries.
/// OpenAlLibrary.cpp defines the backend's AL and ALC calls, forwarding to the library; without
/// it they all fail, so no device opens.
class LazyLibrary;

LazyLibrary& OpenAlLibrary();
