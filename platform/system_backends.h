// The backends that differ between the desktop build and the browser build: HTTP through
// libcurl or through the browser, settings and saved scenes in plain files or in ones the page
// keeps in IndexedDB.
#pragma once

#ifdef __EMSCRIPTEN__
#include "platform/web/browser_settings.h"
#include "platform/web/browser_storage.h"
#include "platform/web/browser_sharing.h"
#include "platform/web/fetch_http.h"
#else
#include "engine/settings.h"
#include "engine/storage.h"
#include "platform/http/curl_http.h"
#endif
#include "platform/sharing.h"

namespace platform {

#ifdef __EMSCRIPTEN__
using SystemHttp = FetchHttp;
using SystemSettings = BrowserSettings;
using SystemStorage = BrowserStorage;
#else
using SystemHttp = CurlHttp;
using SystemSettings = eng::FileSettings;
using SystemStorage = eng::FolderStorage;
#endif

}  // namespace platform
