// Lets the game start offline after a first visit: every file of the site is kept as it was
// last fetched. The network is asked first, so a new build is picked up whenever it is reachable.
'use strict';
const CACHE = 'tallorder-site';
const FILES = ['./', 'index.html', 'tallorder.js', 'tallorder.wasm', 'tallorder.data',
  'tallorder.data.js', 'tallorder-later.data', 'tallorder-later.json', 'manifest.webmanifest',
  'icon-192.png', 'icon-512.png', 'icon-maskable-512.png'];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) { return cache.addAll(FILES); }));
  self.skipWaiting();
});

self.addEventListener('activate', function (event) {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', function (event) {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(fetch(request).then(function (response) {
    if (response.ok) {
      const copy = response.clone();
      caches.open(CACHE).then(function (cache) { cache.put(request, copy); });
    }
    return response;
  }).catch(function () {
    // The page's address carries the game's options: any of them is the one page.
    return caches.match(request, { ignoreSearch: true });
  }));
});
