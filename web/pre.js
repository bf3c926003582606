// The page's side of the game: its command line from the address's query, the data folder
// kept in the browser's storage (IndexedDB) across reloads, and the run's report on the page.
(function() {
  var dataFolder = '/washday';
  var reportFile = '/washday-report.json';

  // Only these query parameters become options, each with a value of its own form.
  function argumentsFromQuery(query) {
    var args = ['--data-dir', dataFolder, '--set', 'level.endpoint=levels'];
    var params = new URLSearchParams(query);
    if (params.get('autoplay') === '1') args.push('--autoplay');
    var numbers = {days: /^[0-9]{1,4}$/, frames: /^[0-9]{1,7}$/, seconds: /^[0-9]{1,5}$/, seed: /^[0-9]{1,9}$/,
                   'fixed-dt': /^0\.[0-9]{1,6}$/};
    Object.keys(numbers).forEach(function(name) {
      var value = params.get(name);
      if (value !== null && numbers[name].test(value)) args.push('--' + name, value);
    });
    if (params.has('days') || params.has('frames') || params.has('seconds')) args.push('--report', reportFile);
    return args;
  }

  Module.arguments = argumentsFromQuery(window.location.search);
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function() {
    FS.mkdir(dataFolder);
    FS.mount(IDBFS, {}, dataFolder);
    addRunDependency('washday-data');
    FS.syncfs(true, function(error) {
      if (error) err('washday: the saved progress could not be read from the browser storage: ' + error);
      removeRunDependency('washday-data');
    });
  });

  Module.onFirstFrame = function() {
    Module.setStatus('');
    Module.firstFrameMs = performance.now();
    console.log('washday first frame: ' + Module.firstFrameMs.toFixed(0) + ' ms after the page began loading');
  };

  // The report goes on the page and to the console, where a test reads it.
  Module.onMainLoopEnd = function() {
    var text = '';
    try {
      text = FS.readFile(reportFile, {encoding: 'utf8'});
    } catch (e) {
      text = '';
    }
    document.getElementById('report').textContent = text;
    document.body.setAttribute('data-finished', '1');
    console.log('washday report: ' + text.replace(/\n/g, ' '));
  };
})();
