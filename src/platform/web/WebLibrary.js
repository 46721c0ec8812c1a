// Helpers of emscripten's that SDL's own JavaScript calls (its audio resumes at the first tap,
// its timers call back into the engine) without naming them as its needs: named here.
mergeInto(LibraryManager.library, {
  web_sdl_needs__deps: ['$autoResumeAudioContext', '$dynCall'],
  web_sdl_needs: function () {},
});
