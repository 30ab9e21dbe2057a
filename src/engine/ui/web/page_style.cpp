#include "engine/ui/web/page_style.h"

namespace ui {

// Text is 20 design pixels by default, the least that reads well in the game's windows; the engine scales headings from
// it as the page's own styles would.
const std::string_view kPageDefaultStyle = R"css(
html, address, blockquote, body, dd, div, dl, dt, fieldset, form, frame, frameset, h1, h2, h3, h4, h5, h6, noframes,
ol, p, ul, center, dir, hr, menu, pre, header, footer, main, nav, section, article, aside, figure, figcaption, details,
summary { display: block; }
head, script, style, link, meta, title, template, noscript, iframe, object, embed, base { display: none; }
html { color: #3b2f2a; background-color: transparent; }
body { margin: 8px; font-size: 20px; line-height: 1.5; font-family: sans-serif; }
h1 { font-size: 2em; margin: .5em 0; font-weight: bold; }
h2 { font-size: 1.5em; margin: .6em 0; font-weight: bold; }
h3 { font-size: 1.2em; margin: .8em 0; font-weight: bold; }
h4, h5, h6 { font-size: 1em; margin: 1em 0; font-weight: bold; }
p, blockquote, ul, ol, dl, figure, pre { margin: .6em 0; }
blockquote, figure { margin-left: 2em; margin-right: 2em; }
ul, ol, dir, menu { padding-left: 1.6em; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
ul ul, ol ul { list-style-type: circle; }
ol ol, ul ol, ul ul, ol ul, ul ol, ol ol { margin-top: 0; margin-bottom: 0; }
li { display: list-item; }
dd { margin-left: 2em; }
b, strong, th { font-weight: bold; }
i, em, cite, var, dfn { font-style: italic; }
u, ins { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
small { font-size: .83em; }
big { font-size: 1.17em; }
sub { vertical-align: sub; font-size: .83em; }
sup { vertical-align: super; font-size: .83em; }
pre, code, kbd, samp, tt { font-family: monospace; }
pre { white-space: pre; }
center { text-align: center; }
hr { border: 1px inset; margin: .5em auto; }
a:link, a { color: #1f6f78; text-decoration: underline; }
img { display: inline-block; }
br { display: block; }
table { display: table; border-collapse: separate; border-spacing: 2px; }
thead { display: table-header-group; vertical-align: middle; }
tbody { display: table-row-group; vertical-align: middle; }
tfoot { display: table-footer-group; vertical-align: middle; }
tr { display: table-row; vertical-align: inherit; }
td, th { display: table-cell; vertical-align: inherit; padding: 1px; }
th { text-align: center; }
caption { display: table-caption; text-align: center; }
col { display: table-column; }
colgroup { display: table-column-group; }
)css";

}  // namespace ui
