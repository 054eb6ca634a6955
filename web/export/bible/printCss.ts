// The print style of the Story Bible: a cover page, one page per section, pill status tags.
export const STORY_BIBLE_CSS = `@page { margin: 18mm 20mm; }
body { font-family: Georgia, serif; font-size: 11pt; line-height: 1.6; color: #1a1a2e; margin: 0; }
.cover { text-align: center; margin: 60mm 0 40mm; page-break-after: always; break-after: page; }
.cover h1 { font-size: 32pt; color: #2c3e50; margin: 0 0 8px; }
.cover .sub { font-size: 14pt; color: #475569; }
.cover .date { font-size: 10pt; color: #64748b; margin-top: 12px; }
h2 { font-size: 18pt; color: #2c3e50; border-bottom: 2px solid #e2e8f0; padding-bottom: 4px; page-break-before: always; break-before: page; }
h2.no-break { page-break-before: auto; break-before: auto; }
h3 { font-size: 13pt; margin: 18px 0 6px; }
h4 { font-size: 11pt; margin: 12px 0 4px; }
h4.beat { font-size: 12.5pt; font-weight: bold; color: #111827; margin-top: 22px; }
.stacked { font-size: 10pt; color: #64748b; }
.tag { display: inline-block; font-family: system-ui, sans-serif; font-size: 8pt; padding: 1px 8px; border-radius: 999px; margin-left: 6px; vertical-align: middle; }
.tag.done { background: #dcfce7; color: #166534; }
.tag.progress { background: #fef9c3; color: #854d0e; }
.tag.draft { background: #f1f5f9; color: #475569; }
.note { background: #f8fafc; border-left: 3px solid #cbd5e1; padding: 6px 10px; font-style: italic; margin: 6px 0; }
blockquote { border-left: 3px solid #94a3b8; margin: 6px 0; padding: 2px 10px; color: #334155; }
table { width: 100%; border-collapse: collapse; margin: 8px 0; }
th, td { border: 1px solid #e2e8f0; padding: 4px 8px; text-align: left; vertical-align: top; }
th { background: #f8fafc; }
.stats { display: grid; grid-template-columns: 1fr 1fr; gap: 8px; }
.stat { border: 1px solid #e2e8f0; border-radius: 6px; padding: 8px; }
.stat b { display: block; font-size: 16pt; }
.meta { color: #475569; font-size: 10pt; }`;
