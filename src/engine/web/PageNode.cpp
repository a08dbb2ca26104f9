/*
 * Turns markup into a litehtml document and that document into scene nodes, with a check on the
 * cost ahead of each heavy step. Markup goes through canParse before a node is built from it, and
 * the finished tree through canLayOut before layOut. The constructor builds the tree once; layOut
 * can then run again for another viewport, replacing what was painted before. linkAt searches the
 * boxes as the latest layout placed them.
 */
#include "engine/web/PageNode.h"

#include <gumbo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>

#include "engine/web/PageContainer.h"

namespace engine {
namespace {

// Compared with the number of '<' characters, so closing tags count too. It also bounds the number
// an ordered list starts at.
constexpr int maxTags = 10'000;
constexpr int maxDepth = 64;
constexpr int maxColumnSpan = 100;
// A double, because the estimate triples with each nested table cell: 64 levels come to more than
// 3^64, beyond a 64-bit integer.
constexpr double maxLayoutSteps = 500'000;
constexpr int maxPageHeight = 100'000;

/// How elements look before a page has said anything; litehtml has no rules of its own.
constexpr const char* defaultStyles = R"(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, pre, hr, form, center, address, blockquote,
article, aside, figure, figcaption, footer, header, main, nav, section, br { display: block }
head, title, meta, link, base, style, script, template, iframe, input, select, textarea { display: none }
html { width: 100%; height: 100%; position: relative; color: black }
body { margin: 8px }
p, ul, ol, dl, pre, blockquote, figure { margin-top: 1em; margin-bottom: 1em }
h1 { font-size: 2em; margin: 0.67em 0 }
h2 { font-size: 1.5em; margin: 0.83em 0 }
h3 { font-size: 1.17em; margin: 1em 0 }
h1, h2, h3, h4, h5, h6, b, strong, th { font-weight: bold }
small { font-size: 0.83em }
center, th { text-align: center }
pre { white-space: pre }
hr { margin: 0.5em 0; border-top: 1px solid gray }
a[href] { color: #0000ee }
a[href], u, ins { text-decoration: underline }
s, del, strike { text-decoration: line-through }
img, button { display: inline-block }
ul, ol { padding-left: 40px }
dd, blockquote { margin-left: 40px }
ul { list-style-type: disc }
ol { list-style-type: decimal }
li { display: list-item }
table { display: table; border-collapse: separate; border-spacing: 2px }
caption { display: table-caption }
thead, tbody, tfoot { display: table-row-group }
tr { display: table-row }
td, th { display: table-cell; padding: 1px; vertical-align: middle }
)";

bool exceeds(const GumboElement& element, const char* attribute, long limit) {
    // A missing or non-numeric value passes, as strtol reads the latter as 0. A number too large
    // for a long is clamped to the largest one and so still exceeds the limit.
    const GumboAttribute* const found = gumbo_get_attribute(&element.attributes, attribute);
    return found && std::strtol(found->value, nullptr, 10) > limit;
}

/// litehtml recurses into every element, and takes memory for each column spanned and numeral written.
bool isExcessive(const GumboNode& node, int depth) {
    if (node.type != GUMBO_NODE_ELEMENT) return false;
    const GumboElement& element = node.v.element;
    // The depth is tested before the children are visited, so this recursion is itself bounded.
    // The root counts as depth 1.
    if (depth > maxDepth || exceeds(element, "colspan", maxColumnSpan) || exceeds(element, "start", maxTags))
        return true;
    return std::ranges::any_of(
        std::span(element.children.data, element.children.length),
        [&](const void* child) { return isExcessive(*static_cast<const GumboNode*>(child), depth + 1); });
}

/// A box that shrinks to fit is laid out several times over, so nesting such boxes multiplies the work.
double layoutSteps(const litehtml::element& element) {
    // A leaf costs 1, a table cell around it 3 * (1 + 1) = 6, and a cell around that one 3 * (1 +
    // 6) = 21.
    double steps = 1;
    for (std::size_t i = 0; i < element.get_children_count(); ++i) {
        steps += layoutSteps(*element.get_child(static_cast<int>(i)));
    }
    const auto display = element.get_display();
    if (display == litehtml::display_table_cell) return 3 * steps;
    // The comparison of positions relies on litehtml's order of them, in which fixed follows
    // absolute. A box with several of these traits is still doubled only once.
    const bool shrinks = display == litehtml::display_inline_block ||
                         display == litehtml::display_table_caption ||
                         element.get_float() != litehtml::float_none ||
                         element.get_element_position() >= litehtml::element_position_absolute;
    return shrinks ? 2 * steps : steps;
}

int toCssPixels(float units) {
    // Rounded up, so that a viewport of 641 units becomes 321 CSS pixels and leaves no strip
    // uncovered.
    return static_cast<int>(std::ceil(units / unitsPerCssPixel));
}

litehtml::position toViewport(Size size) {
    return {0, 0, toCssPixels(size.width), toCssPixels(size.height)};
}

}  // namespace

// The tree points to the container and the context. It is declared last so that it is destroyed
// first, and the structured bindings below depend on this order as well.
struct PageNode::Document {
    PageContainer container;
    litehtml::context context{};
    litehtml::document::ptr tree{};
};

bool PageNode::canParse(const std::string& html) {
    // This costs one pass over the text and keeps markup with too many tags away from the parser.
    if (std::ranges::count(html, '<') > maxTags) return false;
    GumboOptions options = kGumboDefaultOptions;
    // Gumbo then keeps no list of errors, which broken markup could make long.
    options.max_errors = 0;
    GumboOutput* const parsed = gumbo_parse_with_options(&options, html.data(), html.size());
    // The nodes belong to the parser's output, so the verdict is reached before that is destroyed.
    const bool excessive = isExcessive(*parsed->root, 1);
    gumbo_destroy_output(&options, parsed);
    return !excessive;
}

PageNode::PageNode(const std::shared_ptr<const PageSource>& source, Size viewport)
    : document_(std::make_unique<Document>(PageContainer(source))) {
    auto& [container, context, tree] = *document_;
    // litehtml may question the container while it parses, so the viewport and the default styles
    // are in place first. The document lives on the heap, which keeps the addresses passed here
    // valid for as long as the tree.
    container.viewport = toViewport(viewport);
    context.load_master_stylesheet(defaultStyles);
    tree = litehtml::document::createFromUTF8(source->html.c_str(), &container, &context);
}

// Defined here because Document is an incomplete type in the header, where unique_ptr could not
// delete it.
PageNode::~PageNode() = default;

const std::set<std::string>& PageNode::missingStyleSheets() const {
    return document_->container.missingStyleSheets;
}

const std::set<std::string>& PageNode::missingPictures() const {
    return document_->container.missingPictures;
}

bool PageNode::canLayOut() const {
    return layoutSteps(*document_->tree->root()) <= maxLayoutSteps;
}

void PageNode::layOut(Size viewport) {
    auto& [container, context, tree] = *document_;
    container.viewport = toViewport(viewport);
    // Media queries are judged again for the new viewport before the boxes are measured.
    tree->media_changed();
    tree->render(container.viewport.width);

    litehtml::position page = container.viewport;
    // With a viewport 480 high, a tree of 300 gives a page of 480, one of 2,000 gives 2,000, and
    // one of 250,000 is cut off at 100,000.
    page.height = std::max(page.height, std::min(tree->height(), maxPageHeight));
    PagePainter painter({0, 0, static_cast<float>(page.width), static_cast<float>(page.height)});
    // The painter lives on the stack, so the container may hold its address only for the duration
    // of the drawing.
    container.painter = &painter;
    tree->draw(0, 0, 0, &page);
    container.painter = nullptr;

    removeAllChildren();
    addChild(painter.result());
    setContentSize(painter.result()->contentSize());
}

std::string PageNode::linkAt(Point local) const {
    const int x = toCssPixels(local.x);
    // Nodes measure y upwards and the page downwards: in a node 960 units high, a point at 900
    // lies 60 units below the top, at CSS pixel 30.
    const int y = toCssPixels(height() - local.y);
    // The innermost element at the point is often a child of the link, such as bold text, so its
    // ancestors are tried in turn. An anchor without an address is passed over.
    for (auto element = document_->tree->root()->get_element_by_point(x, y, x, y); element;
         element = element->parent()) {
        const char* const link = element->get_attr("href");
        if (link && element->get_tagName() == std::string_view("a"))
            return document_->container.resolve(link);
    }
    return {};
}

}  // namespace engine
