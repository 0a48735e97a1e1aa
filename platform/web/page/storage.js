// Prepended to novela.js (--pre-js). The game's data folder (saves, settings, the log) lives in
// the browser's IndexedDB through Emscripten's IDBFS: it is read in before the game starts (while
// the wasm still downloads and compiles: preInit runs as soon as the script has been read), and
// the game asks for it to be written back each time it has replaced a file (save/AtomicFile.cpp),
// so a save survives a reload and a closed tab.
(function () {
  const folder = '/novela';
  let writing = false;
  let writeAgain = false;

  Module.preInit = [].concat(Module.preInit || [], function () {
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
