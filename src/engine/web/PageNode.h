#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/scene/Node.h"
#include "engine/web/PageSource.h"

namespace engine {

/// A parsed page, anchored at its bottom-left corner. It is empty until it is laid out.
class PageNode : public Node {
public:
    /// False for markup that is too large or too deeply nested to be parsed safely.
    static bool canParse(const std::string& html);

    /// Sizes are in design units.
    PageNode(const std::shared_ptr<const PageSource>& source, Size viewport);
    ~PageNode() override;

    /// What the page refers to and its source lacked when it was parsed.
    const std::set<std::string>& missingStyleSheets() const;
    const std::set<std::string>& missingPictures() const;

    /// False for a page whose layout would keep the game waiting.
    bool canLayOut() const;

    /// The node becomes as wide as the viewport, and at least as high.
    void layOut(Size viewport);

    /// The absolute address of the link at a point of the node; empty when there is none.
    std::string linkAt(Point local) const;

private:
    struct Document;
    std::unique_ptr<Document> document_;
};

}  // namespace engine
