// The hub's stylesheet. It travels with the printed document too, so the print rules live here.
const LIGHT = `--rh-bg:#eaebf6;--rh-bg-deep:#d7dae4;--rh-card:#ffffff;--rh-dark:#353640;--rh-dark-2:#292c33;--rh-text:#1b1e28;--rh-mid:#4a4e60;--rh-mute:#6e7282;--rh-faint:#909aaa;--rh-accent:#365690;--rh-good:#16a34a;--rh-warn:#d97706;--rh-crit:#dc2626;--rh-accent-bg:rgba(54,86,144,.12);--rh-good-bg:rgba(22,163,74,.12);--rh-warn-bg:rgba(217,119,6,.13);--rh-crit-bg:rgba(220,38,38,.11);`;
const DARK = `--rh-bg:#17171c;--rh-bg-deep:#232329;--rh-card:#1e1e24;--rh-dark:#26262e;--rh-dark-2:#131317;--rh-text:#eceef5;--rh-mid:#b4bccb;--rh-mute:#8a90a0;--rh-faint:#6b7181;--rh-accent:#6ea0d8;--rh-good:#4dbd86;--rh-warn:#e0a941;--rh-crit:#e0726c;--rh-accent-bg:rgba(110,160,216,.16);--rh-good-bg:rgba(77,189,134,.16);--rh-warn-bg:rgba(224,169,65,.16);--rh-crit-bg:rgba(224,114,108,.15);`;
const PRINT = `--rh-bg:#ffffff;--rh-bg-deep:#eef0f6;--rh-card:#ffffff;--rh-dark:#f4f6fb;--rh-dark-2:#f4f6fb;--rh-text:#1b1e28;--rh-mid:#4a4e60;--rh-mute:#5a6072;--rh-faint:#7a8090;--rh-accent:#365690;--rh-good:#16a34a;--rh-warn:#b26a12;--rh-crit:#dc2626;`;

export const REPORT_CSS = `
.rh{${LIGHT}font-family:Inter,system-ui,sans-serif;color:var(--rh-text);}
.rh.rh-theme-dark{${DARK}}
.report-overlay{position:fixed;inset:0;z-index:9998;display:flex;flex-direction:column;background:var(--rh-bg);}
/* The desktop window's drag strip covers the top 28 pixels. */
html.native-desktop .report-overlay{padding-top:28px;}
.rh *{box-sizing:border-box;}
.rh-head{height:60px;flex:none;display:flex;align-items:center;gap:14px;padding:0 18px;background:var(--rh-dark-2);color:#eceef5;}
.rh-back,.rh-close,.rh-pdf{border:1px solid rgba(255,255,255,.18);background:transparent;color:inherit;border-radius:8px;padding:6px 12px;font:inherit;font-size:13px;cursor:pointer;}
.rh-close{width:32px;height:32px;padding:0;font-size:18px;}
.rh-pdf:disabled{opacity:.35;cursor:default;}
.rh-mark{width:30px;height:30px;border-radius:7px;background:var(--rh-accent);display:grid;place-items:center;}
.rh-brand{display:flex;flex-direction:column;line-height:1.2;}
.rh-brand b{font-variant:small-caps;letter-spacing:.06em;font-size:15px;}
.rh-brand span{font-size:12px;opacity:.75;}
.rh-spacer{flex:1;}
.rh-pill{display:flex;align-items:center;gap:8px;padding:4px 12px 4px 4px;border-radius:999px;background:rgba(255,255,255,.08);font-size:12px;line-height:1.2;}
.rh-pill b{display:block;}
.rh-body{flex:1;display:flex;min-height:0;}
.rh-rail{width:230px;flex:none;overflow-y:auto;padding:14px 10px;background:var(--rh-bg-deep);display:flex;flex-direction:column;}
.rh-group{font-variant:small-caps;letter-spacing:.08em;font-size:12px;color:var(--rh-mute);margin:12px 8px 4px;}
.rh-nav{display:flex;align-items:center;justify-content:space-between;width:100%;text-align:left;border:0;background:transparent;color:var(--rh-mid);font:inherit;font-size:13.5px;padding:7px 10px;border-radius:7px;cursor:pointer;}
.rh-nav:hover{background:var(--rh-accent-bg);}
.rh-nav[aria-current="true"]{background:var(--rh-accent);color:#fff;}
.rh-tag{background:var(--rh-crit);color:#fff;border-radius:999px;font-size:11px;padding:0 7px;}
.rh-rail-foot{margin-top:auto;padding:16px 8px 4px;font-size:11.5px;color:var(--rh-mute);line-height:1.45;}
.rh-canvas{flex:1;overflow-y:auto;padding:24px 30px 48px;}
.rh-print-head{display:none;}
.rh-h2{font-size:24px;margin:0 0 4px;}
.rh-sub{color:var(--rh-mid);margin:0 0 18px;font-size:14px;max-width:820px;line-height:1.5;}
.rh-info{background:var(--rh-card);border-radius:10px;margin-bottom:18px;border:1px solid var(--rh-bg-deep);}
.rh-info-toggle{display:flex;align-items:center;gap:10px;width:100%;border:0;background:transparent;color:var(--rh-mid);font:inherit;font-size:13px;padding:10px 14px;cursor:pointer;text-align:left;}
.rh-info-i{width:18px;height:18px;border-radius:50%;background:var(--rh-accent);color:#fff;display:grid;place-items:center;font-size:11px;font-weight:700;}
.rh-info-body{display:grid;grid-template-columns:repeat(3,1fr);gap:18px;padding:4px 16px 16px;font-size:13px;line-height:1.5;}
.rh-info-body h4{margin:0 0 4px;font-size:12px;text-transform:uppercase;letter-spacing:.05em;color:var(--rh-mute);}
.rh-info-body ul{margin:0;padding-left:18px;}
.rh-tiles{display:grid;grid-template-columns:repeat(4,1fr);gap:14px;margin-bottom:18px;}
@media (max-width:1000px){.rh-tiles{grid-template-columns:repeat(2,1fr);}}
.rh-tile{background:var(--rh-card);border-radius:10px;padding:14px 16px;box-shadow:0 1px 3px rgba(0,0,0,.08);}
.rh-tile-lab{font-size:12px;color:var(--rh-mute);}
.rh-tile-big{font-size:28px;font-weight:700;margin:4px 0 2px;}
.rh-tile-big small{font-size:14px;font-weight:500;color:var(--rh-mute);}
.rh-tile-sub{font-size:12px;color:var(--rh-mid);}
.rh-panel{background:var(--rh-card);border-radius:10px;margin-bottom:18px;box-shadow:0 1px 3px rgba(0,0,0,.08);overflow:hidden;}
.rh-panel-head{display:flex;align-items:baseline;justify-content:space-between;gap:12px;padding:12px 16px 0;}
.rh-panel-head h3{margin:0;font-size:15px;}
.rh-note{font-family:ui-monospace,monospace;font-size:11px;color:var(--rh-mute);}
.rh-link{border:0;background:transparent;color:var(--rh-accent);font:inherit;font-size:12.5px;cursor:pointer;}
.rh-panel-body{padding:12px 16px 16px;}
.rh-two{display:grid;grid-template-columns:1fr 1fr;gap:18px;}
.rh-two>.rh-panel{margin-bottom:18px;}
.rh-dark{background:var(--rh-dark);color:#e6e9f2;border-radius:8px;padding:10px;}
.rh-dark svg{display:block;width:100%;}
.rh-insight{display:flex;gap:10px;align-items:flex-start;font-size:13.5px;line-height:1.5;padding:6px 0;}
.rh-dot{width:9px;height:9px;border-radius:50%;flex:none;margin-top:6px;}
.rh-k-good{background:var(--rh-good);}.rh-k-info{background:var(--rh-accent);}.rh-k-warn{background:var(--rh-warn);}.rh-k-crit{background:var(--rh-crit);}
.rh-empty{text-align:center;color:var(--rh-mute);padding:28px 20px;border:1px dashed var(--rh-faint);border-radius:10px;font-size:14px;line-height:1.5;}
.rh-bar{height:8px;background:var(--rh-bg-deep);border-radius:4px;overflow:hidden;display:flex;flex:1;}
.rh-bar>i{display:block;height:100%;background:var(--rh-accent);transition:width .4s;}
.rh-row{display:flex;align-items:center;gap:10px;padding:5px 0;font-size:13px;}
.rh-row-lab{width:150px;flex:none;overflow:hidden;text-overflow:ellipsis;white-space:nowrap;}
.rh-row-val{width:130px;flex:none;text-align:right;color:var(--rh-mid);font-size:12px;}
.rh-chip{display:inline-block;border-radius:999px;padding:1px 9px;font-size:11.5px;background:var(--rh-bg-deep);color:var(--rh-mid);margin:2px 4px 2px 0;}
.rh-chip-crit{background:var(--rh-crit-bg);color:var(--rh-crit);}
.rh-chip-good{background:var(--rh-good-bg);color:var(--rh-good);}
.rh-chip-warn{background:var(--rh-warn-bg);color:var(--rh-warn);}
.rh-list-row{display:flex;align-items:center;gap:10px;width:100%;padding:7px 4px;border:0;border-bottom:1px solid var(--rh-bg-deep);background:transparent;color:inherit;font:inherit;font-size:13px;text-align:left;cursor:pointer;}
.rh-code{font-family:ui-monospace,monospace;font-size:11.5px;color:var(--rh-mute);width:48px;flex:none;}
.rh-table{width:100%;border-collapse:collapse;font-size:13px;}
.rh-table th{text-align:left;font-size:11.5px;color:var(--rh-mute);font-weight:600;padding:6px;}
.rh-table td{padding:6px;border-top:1px solid var(--rh-bg-deep);}
.rh-table tbody tr{cursor:pointer;}
.rh-table tfoot td{font-weight:600;}
.rh-matrix{border-collapse:separate;border-spacing:3px;font-size:11.5px;}
.rh-matrix td{width:18px;height:18px;padding:0;}
.rh-cell{width:16px;height:16px;border-radius:4px;border:0;padding:0;cursor:pointer;display:block;}
.rh-cell-pov{box-shadow:0 0 0 2px #f0b25a;}
.rh-btn{border:1px solid var(--rh-faint);background:var(--rh-card);color:var(--rh-text);border-radius:8px;padding:7px 14px;font:inherit;font-size:13px;cursor:pointer;margin-right:8px;}
.rh-btn-on{border-color:var(--rh-accent);box-shadow:0 0 0 1px var(--rh-accent);}
.rh-btn-accent{background:var(--rh-accent);border-color:var(--rh-accent);color:#fff;}
.rh-error{color:var(--rh-crit);margin-top:8px;font-size:13px;}
.rh-card{border:1px solid var(--rh-bg-deep);border-radius:8px;padding:12px 14px;margin-bottom:10px;break-inside:avoid;}
.rh-grid{display:grid;grid-template-columns:1fr 1fr;gap:4px 18px;font-size:12.5px;margin-top:6px;}
.rh-lbl{color:var(--rh-accent);}
.rh-legend{display:flex;flex-wrap:wrap;gap:14px;font-size:12px;color:var(--rh-mid);margin-top:10px;}
.rh-legend i{display:inline-block;width:10px;height:10px;border-radius:2px;margin-right:5px;vertical-align:-1px;}
.rh-lane-cap{font-family:ui-monospace,monospace;text-transform:uppercase;font-size:10.5px;letter-spacing:.06em;color:#aab2c4;margin:8px 0 2px;}
.rh-lane-cap span{text-transform:none;opacity:.7;margin-left:8px;}
.rh-scroll{overflow-x:auto;}
.rh-scrim{position:fixed;left:0;right:0;bottom:0;z-index:9999;background:rgba(10,12,20,.45);animation:rh-fade .2s;}
.rh-drawer{position:fixed;right:0;z-index:10000;width:min(440px,93vw);background:var(--rh-card);display:flex;flex-direction:column;box-shadow:-8px 0 30px rgba(0,0,0,.25);animation:rh-slide .26s;}
.rh-drawer-head{background:var(--rh-dark-2);color:#eceef5;padding:16px 18px;position:relative;}
.rh-drawer-head h3{margin:4px 0 8px;font-size:19px;}
.rh-drawer-x{position:absolute;top:12px;right:12px;width:30px;height:30px;border-radius:50%;border:1px solid rgba(255,255,255,.25);background:transparent;color:inherit;cursor:pointer;}
.rh-drawer-body{flex:1;overflow-y:auto;padding:16px 18px;font-size:13.5px;}
.rh-drawer-body h4{margin:14px 0 6px;font-size:11.5px;text-transform:uppercase;letter-spacing:.05em;color:var(--rh-mute);}
.rh-purpose{border-left:3px solid var(--rh-accent);background:var(--rh-bg);padding:6px 10px;border-radius:4px;margin-bottom:6px;}
.rh-purpose-conflict{border-left-color:var(--rh-crit);}.rh-purpose-outcome{border-left-color:var(--rh-good);}
.rh-open-beat{margin:14px 18px 18px;padding:11px;border:0;border-radius:8px;background:var(--rh-accent);color:#fff;font:inherit;font-size:14px;cursor:pointer;}
.rh-embed{padding:22px 24px 40px;background:var(--rh-bg);overflow-y:auto;}
@keyframes rh-fade{from{opacity:0}to{opacity:1}}
@keyframes rh-slide{from{transform:translateX(100%)}to{transform:none}}
@media (prefers-reduced-motion:reduce){.rh-scrim,.rh-drawer{animation:none;}.rh-bar>i{transition:none;}}
.rh-badge{display:inline-block;border-radius:999px;padding:3px 10px;font-size:12px;font-weight:600;background:var(--rh-bg-deep);color:var(--rh-mute);}
.rh-badge-on{background:var(--rh-good-bg);color:var(--rh-good);}
.rh-btn-crit{background:var(--rh-crit);border-color:var(--rh-crit);color:#fff;}
.rh-record-invite h3{margin:0 0 8px;font-size:18px;}
.rh-integrity{display:flex;gap:12px;align-items:flex-start;}
.rh-integrity-mark{font-size:22px;font-weight:700;width:28px;text-align:center;}
.rh-integrity-intact .rh-integrity-mark{color:var(--rh-good);}
.rh-integrity-broken .rh-integrity-mark,.rh-integrity-broken b{color:var(--rh-crit);}
.rh-figures{display:flex;gap:24px;flex-wrap:wrap;margin-top:10px;}
.rh-figures div{display:flex;flex-direction:column;}
.rh-figures b{font-size:20px;}
.rh-figures span{font-size:12px;color:var(--rh-mute);}
.rh-calendar{display:grid;grid-template-rows:repeat(7,12px);grid-auto-flow:column;grid-auto-columns:12px;gap:3px;overflow-x:auto;}
.rh-calendar i{border-radius:2px;display:block;}
.rh-cal-blank{visibility:hidden;}
.rh-cal-foot{margin-top:10px;font-size:12.5px;color:var(--rh-mute);}
.rh-timelapse-head{display:flex;gap:12px;align-items:baseline;font-size:13px;}
.rh-timelapse-controls{display:flex;gap:10px;align-items:center;}
.rh-timelapse-controls input{flex:1;}
@media print{
@page{margin:14mm;}
body>*:not(.report-overlay){display:none!important;}
.rh,.rh.rh-theme-dark{${PRINT}}
.report-overlay,html.native-desktop .report-overlay{position:static;display:block;background:#fff;padding-top:0;}
.rh-body{display:block;}
.rh-canvas{overflow:visible;padding:0;}
.rh-head,.rh-rail,.rh-rail-foot,.rh-info,.rh-note,.rh-link,.rh-close,.rh-back,.rh-pill,.rh-pdf,.rh-scrim,.rh-drawer{display:none!important;}
.rh-print-head{display:block;border-bottom:2px solid var(--rh-text);margin-bottom:16px;padding-bottom:6px;}
.rh-print-head h1{font-size:22px;font-weight:700;margin:0;}
.rh-print-head div{font-size:12px;color:var(--rh-mid);}
.rh-dark{background:#f4f6fb;color:#1e2230;}
.rh-panel,.rh-tile{break-inside:avoid;box-shadow:none;border:1px solid #d5d8e0;}
*{-webkit-print-color-adjust:exact;print-color-adjust:exact;}
}
`;
