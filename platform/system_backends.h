// The backends that differ between the desktop build and the browser build: HTTP through
// libcurl or through the browser, settings in a plain file or in one the page keeps in
// IndexedDB.
#pragma once

#ifdef __EMSCRIPTEN__
#include "platform/web/browser_settings.h"
#include "platform/web/fetch_http.h"
#else
#include "engine/settings.h"
#include "platform/http/curl_http.h"
#endif

namespace platform {

#ifdef __EMSCRIPTEN__
using SystemHttp = FetchHttp;
using SystemSettings = BrowserSettings;
#else
using SystemHttp = CurlHttp;
using SystemSettings = eng::FileSettings;
#endif

}  // namespace platform
