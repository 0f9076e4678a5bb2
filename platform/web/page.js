// Runs inside the game's module before the game starts (emcc --pre-js): the settings folder on
// IndexedDB, sound that waits for the first touch, keys left to the browser, and a phone's
// life: the page put away and back, the phone turned, its back gesture, its notch.

// Settings live in /persist, copied from IndexedDB before main() runs, so the game reads the
// values it saved last time (platform/web/browser_settings.cpp copies them back).
Module['arguments'] = ['--data-dir', '/persist'].concat(Module['arguments'] || []);
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  if (Module['times']) Module['times']['settingsAsked'] = performance.now();
  FS.mkdir('/persist');
  FS.mount(IDBFS, {}, '/persist');
  addRunDependency('persist');
  FS.syncfs(true, function (error) {
    // Private browsing may refuse the database: the game then keeps its settings for this visit.
    if (error) console.warn('sandbox: saved settings cannot be read: ' + error);
    if (Module['times']) Module['times']['settingsRead'] = performance.now();
    removeRunDependency('persist');
  });
});

// Copies /persist (the settings, the saved scenes) to the database. A copy asked for while one
// runs is made once that one ends, so the last change always reaches the database and two
// copies never run at once.
Module['persist'] = function () {
  var state = Module['persistState'] || (Module['persistState'] = { running: false, again: false });
  if (state.running) {
    state.again = true;
    return;
  }
  state.running = true;
  state.again = false;
  FS.syncfs(false, function (error) {
    state.running = false;
    if (error) console.warn('sandbox: the data folder was not saved: ' + error);
    if (state.again) Module['persist']();
  });
};

// Whether the world runs: not while the page is hidden (the phone locked, another app or
// tab), nor behind the cover that asks for the phone to be turned sideways.
var pageLife = {
  upright: window.matchMedia('(orientation: portrait) and (hover: none)'),
  paused: false,
  soundWanted: false,   // the sound was playing when the page stopped it
  context: null         // SDL's audio context, once it has one
};

function worldShouldRun() {
  return document.visibilityState !== 'hidden' && !pageLife.upright.matches;
}

function updatePageLife() {
  if (!Module['calledRun']) return;
  var run = worldShouldRun();
  if (run === !pageLife.paused) return;
  pageLife.paused = !run;
  Module['_web_pause'](run ? 0 : 1);
  var context = pageLife.context;
  if (!run && context) {
    pageLife.soundWanted = pageLife.soundWanted || context.state === 'running';
    context.suspend();
  } else if (run && context && pageLife.soundWanted) {
    // Allowed once the page has been touched; otherwise the next touch starts it.
    context.resume().catch(function () {});
  }
}

function pageGoesAway() {
  // Maybe for good: a phone may end a hidden page without another word.
  if (Module['calledRun']) {
    Module['_web_save_now']();
    Module['persist']();
  }
  updatePageLife();
}

document.addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden') pageGoesAway();
  else updatePageLife();
});
window.addEventListener('pagehide', pageGoesAway);
window.addEventListener('pageshow', updatePageLife);
if (pageLife.upright.addEventListener) pageLife.upright.addEventListener('change', updatePageLife);
else pageLife.upright.addListener(updatePageLife);
Module['postRun'] = [].concat(Module['postRun'] || [], updatePageLife);
Module['onRuntimeInitialized'] = function () {
  if (Module['times']) Module['times']['main'] = performance.now();
};

// What the game last said on its error stream ("sandbox: ..."): the reason it gives when it
// cannot start, shown by the page. A game whose frames never began has stopped.
Module['printErr'] = function (text) {
  if (/^sandbox: /.test(text)) Module['lastSaid'] = text.slice(9);
  console.warn(text);
};
Module['postRun'].push(function () {
  if (!Module['framesRunning'] && Module['onStopped']) Module['onStopped']();
});

// Browsers hold sound back until the page is touched. SDL's audio hands us its context as
// soon as it makes it; it is resumed on every gesture that lets a page start sound (a tap
// ends, a click, a key) while it is not playing and the world runs: the first tap, and again
// after a phone has stopped the page's sound (a call, the page in the background).
function autoResumeAudioContext(context) {
  pageLife.context = context;
  ['touchend', 'pointerup', 'mousedown', 'keydown', 'click'].forEach(function (type) {
    document.addEventListener(type, function () {
      if (context.state !== 'running' && !pageLife.paused) {
        pageLife.soundWanted = true;
        context.resume().catch(function () {});
      }
    }, true);
  });
}

// The game takes only its own keys from the keyboard: Esc (its back button), Space (pause),
// the right arrow (a step while paused) and Ctrl+Z / Ctrl+Y (undo, redo; the Control and Shift
// keys themselves reach it too, so it knows they are down). Every other key stays the
// browser's: F11 for fullscreen, F5 and the other shortcuts; SDL would swallow them all
// otherwise.
var gameKeys = { 'Escape': true, ' ': true, 'ArrowRight': true, 'Control': true, 'Shift': true };
var undoKeys = { 'z': true, 'Z': true, 'y': true, 'Y': true };
['keydown', 'keyup', 'keypress'].forEach(function (type) {
  window.addEventListener(type, function (e) {
    // Typing in the search box is the box's own: the game hears it as text (see below), and
    // only its Enter and Escape as keys.
    if (e.target === searchBox()) {
      e.stopPropagation();
      if (type === 'keydown' && (e.key === 'Enter' || e.key === 'Escape') && Module['calledRun']) {
        e.preventDefault();
        Module['ccall']('web_search_key', null, ['string'], [e.key]);
        searchBox().blur();
      }
      return;
    }
    if (!gameKeys[e.key] && !(e.ctrlKey && undoKeys[e.key])) e.stopPropagation();
  }, true);
});

// The search field takes a phone's keyboard: a real text box, invisible, lies over the
// game's field wherever the game draws it (the game draws the text and the caret). A tap on
// it gives the game's field the keyboard, what is typed in it becomes the field's text, and
// the keyboard closing (or a tap elsewhere) leaves the field as Enter does.
function searchBox() { return document.getElementById('search'); }
Module['onSearch'] = function (rect, text, typing) {
  var box = searchBox();
  if (!box) return;
  box.hidden = !rect;
  if (rect) {
    box.style.left = rect[0] + 'px';
    box.style.top = rect[1] + 'px';
    box.style.width = rect[2] + 'px';
    box.style.height = rect[3] + 'px';
  }
  if (box.value !== text) box.value = text;
  if (!typing && document.activeElement === box) box.blur();
};
(function () {
  var box = searchBox();
  if (!box) return;
  box.addEventListener('focus', function () { if (Module['calledRun']) Module['_web_search_focus'](1); });
  box.addEventListener('blur', function () { if (Module['calledRun']) Module['_web_search_focus'](0); });
  box.addEventListener('input', function () {
    if (Module['calledRun']) Module['ccall']('web_search_text', null, ['string'], [box.value]);
  });
})();

// The back gesture (a phone's back button, the browser's back). The sandbox puts an entry in
// the page's history, so going back from it lands on the menu, in the page; the menu has none
// of its own, so going back from there leaves the page as it would any other.
var backState = { leaving: false };
Module['onScene'] = function (index) {
  var inSandbox = !!(history.state && history.state.sandbox);
  if (index > 0 && !inSandbox) {
    history.pushState({ sandbox: true }, '');
  } else if (index === 0 && inSandbox) {
    // Back in the menu some other way (Esc, a reload): the sandbox's entry goes too.
    backState.leaving = true;
    history.back();
  }
};
window.addEventListener('popstate', function () {
  if (backState.leaving) {
    backState.leaving = false;
    return;
  }
  if (Module['calledRun'] && !Module['_web_back']()) {
    // The game had gone to the menu meanwhile: this entry was the sandbox's, go on out.
    history.back();
  }
});

// The settings sheet over the menu has an entry of its own while it is open, so going back
// closes it (the game closes it in web_back) and only then leaves the page.
Module['onSheet'] = function (open) {
  var inSheet = !!(history.state && history.state.sheet);
  if (open && !inSheet) {
    history.pushState({ sheet: true }, '');
  } else if (!open && inSheet) {
    // Closed in the game (Done, Esc): its entry goes too.
    backState.leaving = true;
    history.back();
  }
};

// The screen's safe area, read from the CSS insets of an element made for it (index.html),
// handed to the game in CSS pixels whenever it may have changed.
function tellSafeArea() {
  var probe = document.getElementById('safe-area');
  if (!probe || !Module['calledRun']) return;
  var s = getComputedStyle(probe);
  Module['_web_set_safe_area'](parseFloat(s.paddingLeft) || 0, parseFloat(s.paddingTop) || 0,
                               parseFloat(s.paddingRight) || 0, parseFloat(s.paddingBottom) || 0);
}
window.addEventListener('resize', tellSafeArea);
window.addEventListener('orientationchange', tellSafeArea);
Module['postRun'].push(tellSafeArea);

// The page's own full-screen button keeps off the promotion card: while the card shows, the
// button sits under it, at the card's right edge or inside the safe area, whichever is further in.
Module['onCard'] = function (rect) {
  Module['card'] = rect;
  var button = document.getElementById('fullscreen');
  if (!button) return;
  button.style.top = '';
  button.style.right = '';
  if (!rect) return;
  var safeRight = parseFloat(getComputedStyle(button).right) || 0;
  button.style.top = (rect[1] + rect[3] + 8) + 'px';
  button.style.right = Math.max(safeRight, window.innerWidth - rect[0] - rect[2]) + 'px';
};
