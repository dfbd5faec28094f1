// The offline copy of one build. Every file of the build goes into one cache named after the build at
// install, all or nothing; a newer build's worker fills its own cache (with the older copy's files
// that kept their names, and the rest from the network), takes over and deletes the
// older caches, so a page never mixes files of two builds. The page is asked of the network first (a
// new build shows on the next visit) and taken from the cache when the network fails or is slow; the
// other files, whose names carry a hash or are fetched fresh at install, come from the cache.
// scripts/web-package fills in @BUILD@ and @FILES@.
'use strict';
const build = '@BUILD@';
const files = @FILES@;
const page = 'pastime.html';
const cacheName = 'pastime-' + build;
// A page that has not answered by then is taken from the cache: a weak signal must not hold the start.
const pageWaitMs = 4000;
const hashed = /\.[0-9a-f]{12}\./;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(cacheName);
    // A hashed name is the same bytes wherever they come from: one an older build's copy holds is
    // taken from there, so a new build downloads only the files that changed. The others are asked
    // again (the server answers "not modified" for the same bytes).
    const kept = [], fetched = [];
    for (const f of files) {
      const old = hashed.test(f) ? await caches.match(f) : undefined;
      if (old) kept.push(cache.put(f, old));
      else fetched.push(new Request(f, { cache: hashed.test(f) ? 'default' : 'no-cache' }));
    }
    await Promise.all(kept);
    await cache.addAll(fetched);
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    // The page's request starts while the worker itself is still starting.
    if (self.registration.navigationPreload) await self.registration.navigationPreload.enable();
    for (const key of await caches.keys()) {
      if (key.startsWith('pastime-') && key !== cacheName) await caches.delete(key);
    }
    await self.clients.claim();
  })());
});

async function fromCache(request) {
  const cache = await caches.open(cacheName);
  return cache.match(request, { ignoreSearch: true });
}

async function navigate(event) {
  const request = event.request;
  const network = Promise.resolve(event.preloadResponse).then((early) => early || fetch(request));
  network.catch(() => {});  // once the cache has answered, a late network failure needs no handling
  const late = new Promise((resolve) => setTimeout(resolve, pageWaitMs));
  try {
    const answer = await Promise.race([network, late]);
    if (answer && answer.ok) return answer;
  } catch (e) {
    // offline: the cached page below
  }
  const cached = await fromCache(new Request(page));
  return cached || network;
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    event.respondWith(navigate(event));
    return;
  }
  event.respondWith(fromCache(request).then((hit) => hit || fetch(request)));
});
