// The dashboard window's own sheet: the whole window dark, a row of fixed-width panels that
// scrolls sideways and fills the window under the header, and no close buttons (the panels
// cannot be closed here).
export const PANEL_WIDTH = 300;

export const DASHBOARD_CSS = `
.dashboard-window{position:fixed;top:0;left:0;right:0;bottom:0;background:#0D1117;color:#e6edf3;font-family:var(--font-inter);display:flex;flex-direction:column}
.tw-dash-header{height:44px;flex:none;display:flex;align-items:center;gap:8px;padding:0 16px;border-bottom:1px solid rgba(255,255,255,0.08);font-size:13px}
.tw-dash-waiting{flex:1;display:flex;flex-direction:column;align-items:center;justify-content:center;gap:4px;text-align:center;font-size:14px}
.tw-dash-row{flex:1;min-height:0;display:flex;overflow-x:auto;overflow-y:hidden}
.tw-dash-panel{width:${PANEL_WIDTH}px;flex:none;border-right:1px solid rgba(255,255,255,0.08);align-self:stretch;overflow:hidden;display:flex}
.tw-dash-panel > *{height:100%;max-height:100%}
.dashboard-window button[title^="Close"],.dashboard-window button[aria-label^="Close"]{display:none}
`;
