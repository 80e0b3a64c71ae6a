#pragma once
/// libcurl, opened at the first web request instead of at program start: most runs make none,
/// and its thirty-odd libraries (TLS, Kerberos, LDAP, ...) were a good part of the start-up's
/// loading. Its plain functions keep their names (CurlLibrary.cpp forwards them); the variadic
/// option and info calls get one typed entry per kind of value the transport passes.
#include <curl/curl.h>

#include <string>

namespace CurlLibrary {
/// Loads and initialises the library once, from any thread; false when it cannot be loaded.
bool Open();
/// Why the library could not be loaded (the loader's words); empty when it was.
const std::string& error();

CURLcode SetOption(CURL* easy, CURLoption option, long value);
CURLcode SetOption(CURL* easy, CURLoption option, const char* value);
/// Data pointers handed back to the callbacks.
CURLcode SetOption(CURL* easy, CURLoption option, void* value);
CURLcode SetOption(CURL* easy, CURLoption option, curl_write_callback value);
/// The `_LARGE` options, whose value is a curl_off_t.
CURLcode SetSizeOption(CURL* easy, CURLoption option, curl_off_t value);
CURLcode GetInfo(CURL* easy, CURLINFO info, long* value);
}  // namespace CurlLibrary
