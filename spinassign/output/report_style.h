// The style sheet of the assignment report (html_report.h), inline in the page so that it is
// one file that needs nothing else: system fonts only, colours that stay apart for the common
// forms of colour blindness (blue, bluish green, orange, vermillion) and a word beside every
// colour in the legend and the tables. Data only.
#pragma once

inline constexpr char report_style[] = R"(
:root { --fixed: #0072b2; --confident: #009e73; --tentative: #e69f00; --broken: #d55e00;
        --empty: #ffffff; --none: #e4e4e4; --ink: #1d1d1d; --muted: #666666; }
* { box-sizing: border-box; }
body { font-family: system-ui, -apple-system, "Segoe UI", Roboto, "DejaVu Sans", sans-serif;
       color: var(--ink); margin: 24px; font-size: 14px; line-height: 1.4; }
h1 { font-size: 22px; margin: 0 0 4px 0; }
h2 { font-size: 17px; margin: 28px 0 8px 0; border-bottom: 1px solid #ccc; padding-bottom: 3px; }
h3 { font-size: 14px; margin: 16px 0 6px 0; }
.summary { color: var(--muted); margin: 0 0 10px 0; }
.legend { display: flex; flex-wrap: wrap; gap: 6px 18px; align-items: center; margin: 6px 0; }
.legend span.item { display: inline-flex; align-items: center; gap: 6px; }
.swatch { display: inline-block; width: 18px; height: 14px; border: 1px solid #888; border-radius: 3px; }
.bar { display: inline-block; width: 18px; height: 6px; border-radius: 3px; }
.row { display: flex; align-items: center; margin: 0 0 6px 0; }
.rowlabel { width: 44px; text-align: right; padding-right: 8px; color: var(--muted);
            font-size: 12px; font-variant-numeric: tabular-nums; }
.res { position: relative; width: 46px; height: 66px; border: 1px solid #888; border-radius: 5px;
       text-align: center; font-size: 11px; line-height: 1.25; padding-top: 2px; cursor: default; }
.res .aa { display: block; font-weight: 700; font-size: 13px; }
.res .spin { display: block; font-family: ui-monospace, "DejaVu Sans Mono", monospace; }
.res .conf { display: block; font-variant-numeric: tabular-nums; }
.st-fixed { background: var(--fixed); color: #fff; border-color: #004f7c; }
.st-confident { background: var(--confident); color: #fff; border-color: #006b4f; }
.st-tentative { background: var(--tentative); color: #000; border-color: #a87400; }
.st-empty { background: var(--empty); border-style: dashed; color: var(--muted); }
.st-none { background: var(--none); border-color: #bbb; color: var(--muted); }
.link { width: 10px; height: 8px; flex: none; }
.lk-match { background: var(--confident); }
.lk-weak { background: var(--tentative); }
.lk-broken { background: var(--broken); height: 14px; }
.lk-none { background: transparent; border-top: 2px dotted #bbb; height: 0; }
.lk-start { background: transparent; }
.res .tip { display: none; position: absolute; z-index: 10; left: 0; top: 68px; width: 260px;
            background: #fffff4; color: var(--ink); border: 1px solid #999; border-radius: 4px;
            padding: 6px 8px; text-align: left; font-size: 12px; box-shadow: 0 2px 6px rgba(0,0,0,.25); }
.res:hover .tip, .res:focus .tip { display: block; }
table { border-collapse: collapse; font-size: 12.5px; margin: 4px 0 10px 0; }
th, td { border: 1px solid #ccc; padding: 3px 7px; text-align: left; vertical-align: top; }
th { background: #f0f0f0; }
td.num { text-align: right; font-variant-numeric: tabular-nums; }
td.mono, span.mono { font-family: ui-monospace, "DejaVu Sans Mono", monospace; }
.tag { display: inline-block; padding: 0 6px; border-radius: 3px; font-size: 11.5px; }
.tag.st-fixed, .tag.st-confident, .tag.st-tentative, .tag.st-empty { border: 1px solid transparent; }
.tag.lk-match, .tag.lk-weak, .tag.lk-broken { color: #fff; height: auto; }
.tag.lk-weak { color: #000; }
.tag.lk-none { border: 0; color: var(--muted); height: auto; }
.note { color: var(--muted); font-size: 12.5px; max-width: 900px; }
)";
