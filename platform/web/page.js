// Runs inside the game's module before the game starts (emcc --pre-js): the settings folder on
// IndexedDB, sound that waits for the first touch, and keys left to the browser.

// Settings live in /persist, copied from IndexedDB before main() runs, so the game reads the
// values it saved last time (platform/web/browser_settings.cpp copies them back).
Module['arguments'] = ['--data-dir', '/persist'].concat(Module['arguments'] || []);
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  FS.mkdir('/persist');
  FS.mount(IDBFS, {}, '/persist');
  addRunDependency('persist');
  FS.syncfs(true, function (error) {
    // Private browsing may refuse the database: the game then keeps its settings for this visit.
    if (error) console.warn('sandbox: saved settings cannot be read: ' + error);
    removeRunDependency('persist');
  });
});

// Browsers hold sound back until the page is touched. SDL's audio hands us its context as
// soon as it makes it; it is resumed on every gesture that lets a page start sound (a tap
// ends, a click, a key) while it is not playing: the first tap, and again after a phone has
// stopped the page's sound (a call, the page in the background).
function autoResumeAudioContext(context) {
  ['touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function (type) {
    document.addEventListener(type, function () {
      if (context.state !== 'running') context.resume();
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
    if (!gameKeys[e.key] && !(e.ctrlKey && undoKeys[e.key])) e.stopPropagation();
  }, true);
});
