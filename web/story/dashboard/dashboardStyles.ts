// The dashboard window's own sheet: the whole window dark, a row of fixed-width panels that
// scrolls sideways, and no close buttons (the panels cannot be closed here).
export const PANEL_WIDTH = 300;

export const DASHBOARD_CSS = `
.tw-dashboard{position:fixed;inset:0;background:#0D1117;color:#e6edf3;font-family:Inter,system-ui,sans-serif;display:flex;flex-direction:column}
.tw-dash-header{height:44px;flex:none;display:flex;align-items:center;gap:8px;padding:0 16px;border-bottom:1px solid rgba(255,255,255,0.08);font-size:13px}
.tw-dash-waiting{flex:1;display:flex;flex-direction:column;align-items:center;justify-content:center;gap:4px;text-align:center;font-size:14px}
.tw-dash-row{flex:1;display:flex;overflow-x:auto;overflow-y:hidden}
.tw-dash-panel{width:${PANEL_WIDTH}px;flex:none;border-right:1px solid rgba(255,255,255,0.08);height:calc(100vh - 54px);overflow:hidden;display:flex}
.tw-dash-panel > *{height:100%;max-height:100%}
.tw-dashboard button[title^="Close"],.tw-dashboard button[aria-label^="Close"]{display:none}
`;
