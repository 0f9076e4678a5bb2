// The page's service worker: keeps every file of one build so the game starts, and plays,
// with no network at all. scripts/web/site.py fills in the build's name and files.
//
// One cache per build. A new build is a new worker (this file changes with the build's name):
// it fills its own cache whole before it takes over, then deletes every other one, so a
// start never mixes the files of two builds. The game's files have names made of their
// contents, so a page always asks for exactly the files it was built with.
'use strict';
var BUILD = {{BUILD}};
var FILES = {{FILES}};
var PREFIX = 'stick-sandbox-';
var CACHE = PREFIX + BUILD;

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    // Past the browser's own cache: the page and the manifest must be this build's, never an
    // older copy the browser kept.
    return Promise.all(FILES.map(function (file) {
      return fetch(new Request(file, { cache: 'no-cache' })).then(function (answer) {
        if (!answer.ok) throw new Error(file + ': HTTP ' + answer.status);
        return cache.put(file, answer);
      });
    }));
  }).then(function () {
    return caches.open(CACHE).then(function (cache) { return cache.match('./'); })
      .then(function (answer) { return answer.text(); })
      .then(function (text) {
        // The host changed again while this worker was filling its cache: this cache is not
        // one build. The next visit's check installs the right worker.
        if (text.indexOf(BUILD) < 0) throw new Error('the page on the host is another build');
      });
  }).then(function () {
    return self.skipWaiting();
  }).catch(function (error) {
    return caches.delete(CACHE).then(function () { throw error; });
  }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.indexOf(PREFIX) === 0 && name !== CACHE;
    }).map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

// The path of a request under the worker's folder ('./' for the page itself), or null.
var scope = new URL('./', self.location).pathname;
function fileOf(url) {
  if (url.origin !== self.location.origin || url.pathname.indexOf(scope) !== 0) return null;
  var rest = url.pathname.slice(scope.length);
  return rest === '' || rest === 'index.html' ? './' : rest;
}

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET') return;
  var url = new URL(request.url);
  var file = fileOf(url);
  // Everything else (the promotion's downloads, another page of the host) goes to the
  // network as if there were no worker.
  if (file === null || FILES.indexOf(file) < 0) return;
  if (file !== './' && url.search) return;
  // The build's own files come from its cache; the network is asked only for what the
  // cache lacks (a cache the browser emptied to make room, or one a newer worker deleted: it is
  // not made again here).
  event.respondWith(caches.match(file, { cacheName: CACHE }).then(function (kept) {
    return kept || fetch(request);
  }));
});
