// Prepended to novela.js (--pre-js). The game's data folder (saves, settings) lives in the
// browser's IndexedDB through Emscripten's IDBFS: it is read in before the game starts, and the
// game asks for it to be written back each time it has replaced a file (save/AtomicFile.cpp), so
// a save survives a reload and a closed tab. It is read in preRun, once the wasm is running: the
// file system writes what it reads into the wasm's memory, and read any sooner (preInit, while
// the wasm still compiles) it fails whenever IndexedDB answers first.
(function () {
  const folder = '/novela';
  let writing = false;
  let writeAgain = false;

  Module.preRun = [].concat(Module.preRun || [], function () {
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
    ENV.NOVELA_DATA_DIR = folder;
    addRunDependency('novela-data');
    FS.syncfs(true, function (error) {
      if (error) err('novela: cannot read the saved data from the browser: ' + error);
      removeRunDependency('novela-data');
    });
  });

  Module.dataFolder = folder;
  // Resolves once everything written so far is in IndexedDB.
  Module.persistDataFolder = function () {
    if (writing) {
      writeAgain = true;
      return Module.persisted;
    }
    writing = true;
    Module.persisted = new Promise(function (resolve) {
      FS.syncfs(false, function (error) {
        if (error) err('novela: cannot keep the saved data in the browser: ' + error);
        writing = false;
        if (writeAgain) {
          writeAgain = false;
          Module.persistDataFolder().then(resolve);
        } else {
          resolve();
        }
      });
    });
    return Module.persisted;
  };
  Module.persisted = Promise.resolve();
})();
