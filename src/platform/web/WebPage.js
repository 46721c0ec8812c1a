// The engine's side of the page, run before the engine starts. It keeps the saves in the
// browser's storage (loaded before the game starts, written back after every save and when the
// page is hidden), lets one page at a time own them, turns the page's address into the command
// line, and answers the calls the engine makes to the page (Module.web). The page itself (its
// look and words) hooks in through Module.onOwnerElsewhere, Module.onRunEnded and
// Module.onSavesWritten.
Module.web = (function () {
  const saves = '/saves';
  const report = '/report.json';
  let syncing = false;
  let again = false;
  let wake = null;

  // Copies the saves folder to IndexedDB; a save made while a copy runs is copied after it.
  function persist() {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.warn('the saves could not be written to the browser storage: ' + err);
      if (again) {
        again = false;
        persist();
      } else if (Module.onSavesWritten) {
        Module.onSavesWritten();
      }
    });
  }

  // One page owns the saves: a second page of the same site touches nothing. The Web Locks
  // API holds the claim for as long as the page lives; where a page lacks it (an address that
  // is not a secure context), the pages of the site ask each other over a broadcast channel.
  function claim(granted, refused) {
    const name = 'saves:' + location.pathname;
    if (navigator.locks) {
      navigator.locks.request(name, { ifAvailable: true }, function (lock) {
        if (!lock) {
          refused();
          return undefined;
        }
        granted();
        return new Promise(function () {});
      });
      return;
    }
    if (typeof BroadcastChannel === 'undefined') {
      granted();
      return;
    }
    const channel = new BroadcastChannel(name);
    let owner = false;
    let answered = false;
    channel.onmessage = function (e) {
      if (e.data === 'who' && owner) channel.postMessage('mine');
      if (e.data === 'mine' && !owner) answered = true;
    };
    channel.postMessage('who');
    setTimeout(function () {
      if (answered) {
        refused();
        return;
      }
      owner = true;
      granted();
    }, 250);
  }

  // The query "?a&b=5" is the command line "--a --b 5". The page chooses where the saves and the
  // report go; a run given one of the options the page names in Module.endingOptions ends by
  // itself, and writes its report.
  function commandLine() {
    const args = ['--data-dir', saves];
    let ended = false;
    new URLSearchParams(location.search).forEach(function (value, key) {
      if (key === 'data-dir' || key === 'report') return;
      args.push('--' + key);
      if (value !== '') args.push(value);
      if ((Module.endingOptions || []).indexOf(key) >= 0) ended = true;
    });
    if (ended) args.push('--report', report);
    return args;
  }

  // The back gesture walks the browser's history, so the page keeps one entry of its own for
  // each press of the back key the game would answer (Module.web.backSteps: a page, a window, a
  // round) and none beyond: each entry's state holds its depth above the page's own entry. A
  // press of the browser's back takes one and reaches the game as the back key; what the game
  // closes by itself, the page steps back over; with none left the browser's back leaves.
  // Chromium's back button skips every entry of a page that added one without the player's
  // activation (a tap, a click, a key) since the browser last walked its history, until the
  // player's next activation, so that no page traps the player. So a press that leaves the game
  // wanting as many steps as before (a round's pause) is answered by stepping forward again into
  // the entry it took, which adds none; entries are added only after an activation.
  let depth = 0;
  let top = 0; // the deepest entry of ours that stands, at or ahead of the current one
  let wanted = 0;
  let ownMove = false;
  let mayAdd = false;
  let leaving = false;
  // Whether the game has had a frame since the player's last press: until then what it wants is
  // what it wanted before the press.
  let answered = true;
  history.replaceState({ depth: 0 }, '');

  function settle() {
    if (ownMove || leaving || !answered || wanted === depth) return;
    if (wanted < depth || top > depth) {
      // The popstate of our own move is no press of the player's.
      ownMove = true;
      history.go(Math.min(wanted, top) - depth);
      return;
    }
    if (!mayAdd) return;
    while (depth < wanted) {
      depth++;
      history.pushState({ depth: depth }, '');
    }
    top = depth;
  }
  window.addEventListener('popstate', function (e) {
    const at = (e.state && e.state.depth) || 0;
    const back = at < depth;
    depth = at;
    top = Math.max(top, at);
    if (ownMove) {
      ownMove = false;
    } else if (!leaving) {
      mayAdd = false;
      if (back) {
        answered = false;
        Module._WebPressBack();
      }
    }
    // A press forward, past what the game shows, is stepped back over.
    settle();
  });
  function activated(e) {
    // Escape is no activation to the browser.
    if (e.type === 'keydown' && e.key === 'Escape') return;
    mayAdd = true;
    settle();
  }
  ['pointerup', 'touchend', 'mousedown', 'keydown'].forEach(function (type) {
    window.addEventListener(type, activated, true);
  });

  // Browsers refuse sound before the first tap: the audio starts at it.
  function firstTouch() {
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state === 'suspended') audio.resume();
  }
  ['pointerdown', 'touchend', 'keydown'].forEach(function (type) {
    window.addEventListener(type, firstTouch, true);
  });

  function hidden() {
    if (document.visibilityState === 'hidden') persist();
    else if (wake !== null) keepAwake();
  }
  document.addEventListener('visibilitychange', hidden);
  window.addEventListener('pagehide', persist);

  function keepAwake() {
    if (!navigator.wakeLock || document.visibilityState !== 'visible') return;
    navigator.wakeLock.request('screen').then(
      function (lock) {
        wake = lock;
      },
      function () {
        wake = null;
      }
    );
  }

  // What the first frame does not need (the sounds) is fetched after it, into the same folder
  // the engine reads its assets from; the engine takes it in once it is all there. The page
  // names the package (Module.laterAssets: NAME.json lists the files of NAME.data).
  let later = false;
  function loadLater() {
    const name = Module.laterAssets;
    if (!name) {
      later = true;
      return;
    }
    const ok = function (r) {
      if (!r.ok) throw new Error(r.url + ': ' + r.status);
      return r;
    };
    Promise.all([
      fetch(name + '.json').then(ok).then(function (r) { return r.json(); }),
      fetch(name + '.data').then(ok).then(function (r) { return r.arrayBuffer(); }),
    ]).then(function (got) {
      const bytes = got[1];
      got[0].files.forEach(function (f) {
        FS.mkdirTree(f.name.substring(0, f.name.lastIndexOf('/')));
        FS.writeFile(f.name, new Uint8Array(bytes, f.start, f.end - f.start));
      });
    }).catch(function (e) {
      // The game goes on without them, and says which of them it misses.
      console.warn('the sounds could not be loaded: ' + e);
    }).then(function () {
      later = true;
    });
  }

  // The file system's writes look at the engine's memory, which exists only once its code is
  // instantiated: saves read before then would fail to be written, and the game would start
  // on a fresh store and later save it over the player's. Instantiation ends by taking its run
  // dependency away, which the runtime reports here.
  function whenMemory(then) {
    if (typeof HEAP8 !== 'undefined') {
      then();
      return;
    }
    const before = Module.monitorRunDependencies;
    Module.monitorRunDependencies = function (left) {
      if (before) before(left);
      if (typeof HEAP8 === 'undefined') return;
      Module.monitorRunDependencies = before;
      then();
    };
  }

  Module.arguments = commandLine();
  // As soon as the runtime's file system exists, before the engine's code is ready: reading the
  // saves from the browser's storage runs beside its compiling and the assets' download.
  Module.preInit = [].concat(Module.preInit || []);
  Module.preInit.push(function () {
    addRunDependency('saves');
    claim(
      function () {
        FS.mkdir(saves);
        FS.mount(IDBFS, {}, saves);
        whenMemory(function () {
          FS.syncfs(true, function (err) {
            if (err) console.warn('the saves could not be read from the browser storage: ' + err);
            removeRunDependency('saves');
          });
        });
      },
      function () {
        if (Module.onOwnerElsewhere) Module.onOwnerElsewhere();
      }
    );
  });

  return {
    persist: persist,
    savesWritten: persist,
    // Told every frame, after the frame's input.
    backSteps: function (steps) {
      wanted = steps;
      answered = true;
      settle();
    },
    // The back key on the game's last step (a key, not the browser's back): past our entries
    // to the page before the game. Where there is none, the page stays and answers again.
    leave: function () {
      leaving = true;
      history.go(-depth - 1);
      setTimeout(function () {
        leaving = false;
      }, 1000);
    },
    openTab: function (url) {
      window.open(url, '_blank', 'noopener');
    },
    keepAwake: keepAwake,
    // The time of the first frame, for the page, its tests and its benchmark.
    firstFrame: null,
    frameShown: function () {
      Module.web.firstFrame = performance.now();
      loadLater();
      if (Module.onFrameShown) Module.onFrameShown();
    },
    laterLoaded: function () {
      return later;
    },
    vibrate: function (ms) {
      if (navigator.vibrate) navigator.vibrate(ms);
    },
    runEnded: function (status, path) {
      let text = '';
      if (path) {
        try {
          text = FS.readFile(path, { encoding: 'utf8' });
        } catch (e) {
          text = '';
        }
      }
      if (Module.onRunEnded) Module.onRunEnded(status, text);
    },
  };
})();
Module.savesWritten = Module.web.savesWritten;
