// Installed at document start in every page of the program's own web views.
// window.__TALEWRIGHT__.invoke(name, args) sends one command to the shell and
// resolves with its JSON result, or rejects with the shell's plain error text.
(function () {
  "use strict";
  if (window.__TALEWRIGHT__) return;
  var handler = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.talewright;
  // Half an emoji (a lone surrogate) is not valid JSON text for the shell; it becomes U+FFFD
  // so one damaged character never makes a save fail.
  function wellFormed(key, value) {
    if (typeof value !== "string") return value;
    if (typeof value.toWellFormed === "function") return value.toWellFormed();
    return value.replace(/[\uD800-\uDBFF](?![\uDC00-\uDFFF])/g, "\uFFFD").replace(
      /(^|[^\uD800-\uDBFF])[\uDC00-\uDFFF]/g,
      "$1\uFFFD",
    );
  }
  function invoke(name, args) {
    if (!handler) return Promise.reject("the shell is not available");
    var message;
    try {
      message = JSON.stringify(
        { name: String(name), args: args === undefined || args === null ? {} : args },
        wellFormed,
      );
    } catch (e) {
      return Promise.reject("arguments are not JSON: " + e);
    }
    return handler.postMessage(message).then(function (reply) {
      var answer = JSON.parse(reply);
      if (answer.ok) return answer.value;
      throw answer.error;
    });
  }
  // The shell writes this window's label in place of the marker when it installs the script.
  var windowLabel = "__TW_WINDOW_LABEL__";
  Object.defineProperty(window, "__TALEWRIGHT__", {
    value: Object.freeze({ invoke: invoke, windowLabel: windowLabel }),
    writable: false,
    configurable: false,
  });
})();
