#include "engine/web/PageNode.h"

#include <gumbo.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/web/PageContainer.h"

namespace engine {
namespace {

constexpr int maxTags = 10'000;
constexpr int maxDepth = 64;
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

bool nestsDeeperThan(const GumboNode& node, int levels) {
    if (node.type != GUMBO_NODE_ELEMENT) return false;
    const GumboVector& children = node.v.element.children;
    return levels == 0 ||
           std::ranges::any_of(std::span(children.data, children.length), [&](const void* child) {
               return nestsDeeperThan(*static_cast<const GumboNode*>(child), levels - 1);
           });
}

int toCssPixels(float units) {
    return static_cast<int>(std::ceil(units / unitsPerCssPixel));
}

litehtml::position toViewport(Size size) {
    return {0, 0, toCssPixels(size.width), toCssPixels(size.height)};
}

}  // namespace

struct PageNode::Document {
    PageContainer container;
    litehtml::context context{};
    litehtml::document::ptr tree{};
};

bool PageNode::isManageable(const std::string& html) {
    if (std::ranges::count(html, '<') > maxTags) return false;
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;
    GumboOutput* const parsed = gumbo_parse_with_options(&options, html.data(), html.size());
    const bool tooDeep = nestsDeeperThan(*parsed->root, maxDepth);
    gumbo_destroy_output(&options, parsed);
    return !tooDeep;
}

PageNode::PageNode(const std::shared_ptr<const PageSource>& source, Size viewport)
    : document_(std::make_unique<Document>(PageContainer(source))) {
    auto& [container, context, tree] = *document_;
    container.viewport = toViewport(viewport);
    context.load_master_stylesheet(defaultStyles);
    tree = litehtml::document::createFromUTF8(source->html.c_str(), &container, &context);
}

PageNode::~PageNode() = default;

const std::set<std::string>& PageNode::missingStyleSheets() const {
    return document_->container.missingStyleSheets;
}

const std::set<std::string>& PageNode::missingPictures() const {
    return document_->container.missingPictures;
}

void PageNode::layOut(Size viewport) {
    auto& [container, context, tree] = *document_;
    container.viewport = toViewport(viewport);
    tree->media_changed();
    tree->render(container.viewport.width);

    litehtml::position page = container.viewport;
    page.height = std::max(page.height, std::min(tree->height(), maxPageHeight));
    PagePainter painter({0, 0, static_cast<float>(page.width), static_cast<float>(page.height)});
    container.painter = &painter;
    tree->draw(0, 0, 0, &page);
    container.painter = nullptr;

    removeAllChildren();
    addChild(painter.result());
    setContentSize(painter.result()->contentSize());
}

std::string PageNode::linkAt(Point local) const {
    const int x = toCssPixels(local.x);
    const int y = toCssPixels(height() - local.y);
    for (auto element = document_->tree->root()->get_element_by_point(x, y, x, y); element;
         element = element->parent()) {
        const char* const link = element->get_attr("href");
        if (link && element->get_tagName() == std::string_view("a"))
            return document_->container.resolve(link);
    }
    return {};
}

}  // namespace engine
