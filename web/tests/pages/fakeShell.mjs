// The page's view of the desktop shell, for pages tested in a plain browser: every call is
// recorded, and the release-notice check is answered by the service stand-in's copy of it.
export function installFakeShell({ stubUrl, label, seed }) {
  if (seed && !sessionStorage.getItem("__tw_seeded")) {
    sessionStorage.setItem("__tw_seeded", "1");
    for (const [key, value] of Object.entries(seed)) localStorage.setItem(key, value);
  }
  const calls = [];
  window.__shellCalls = calls;
  window.__TALEWRIGHT__ = {
    windowLabel: label,
    async invoke(name, args) {
      calls.push({ name, args: args ?? {}, at: Date.now() });
      if (name === "verify_release_notice") {
        const res = await fetch(stubUrl + "/__test/verify-release-notice", {
          method: "POST",
          body: JSON.stringify(args),
        });
        const body = await res.json();
        if (!res.ok) throw body.error;
        return body;
      }
      return null;
    },
  };
}
