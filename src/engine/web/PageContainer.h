#pragma once

#include <litehtml/litehtml.h>

#include <set>
#include <string>
#include <vector>

#include "engine/web/PagePainter.h"
#include "engine/web/PageSource.h"

namespace engine {

/// Answers litehtml's questions about a page from what has been fetched, notes what has not been, and
/// hands its paint to a `PagePainter`.
class PageContainer final : public litehtml::document_container {
public:
    explicit PageContainer(std::shared_ptr<const PageSource> source);

    /// In CSS pixels.
    litehtml::position viewport;
    /// Set while the document is drawn.
    PagePainter* painter = nullptr;

    std::set<std::string> missingStyleSheets;
    std::set<std::string> missingPictures;

    /// `base` is that of the style sheet that names the link; null or empty for the page's own.
    std::string resolve(const char* link, const char* base = nullptr) const;

    // Text
    litehtml::uint_ptr create_font(const char* family, int size, int weight, litehtml::font_style style,
                                   unsigned decoration, litehtml::font_metrics* metrics) override;
    void delete_font(litehtml::uint_ptr /*font*/) override {}
    int text_width(const char* text, litehtml::uint_ptr font) override;
    void split_text(const char* text, const std::function<void(const char*)>& onWord,
                    const std::function<void(const char*)>& onSpace) override;
    void transform_text(std::string& text, litehtml::text_transform transform) override;
    int pt_to_px(int points) const override;
    int get_default_font_size() const override;
    const char* get_default_font_name() const override { return "sans-serif"; }

    // What the page refers to
    void set_base_url(const char* url) override { baseUrl_ = resolve(url); }
    void import_css(std::string& text, const std::string& url, std::string& base) override;
    void load_image(const char* url, const char* base, bool redrawWhenReady) override;
    void get_image_size(const char* url, const char* base, litehtml::size& size) override;

    // Paint
    void draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr font, litehtml::web_color color,
                   const litehtml::position& box) override;
    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override;
    void draw_background(litehtml::uint_ptr, const litehtml::background_paint& background) override;
    void draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& box,
                      bool isRoot) override;
    void set_clip(const litehtml::position& box, const litehtml::border_radiuses&, bool, bool) override;
    void del_clip() override { painter->popClip(); }

    // The device
    void get_client_rect(litehtml::position& client) const override { client = viewport; }
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(std::string& /*language*/, std::string& /*culture*/) const override {}

    // Of no use without a title bar, a pointer or elements of our own
    void set_caption(const char*) override {}
    void set_cursor(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override {
        return nullptr;
    }

private:
    const PageFont& fontOf(litehtml::uint_ptr handle) const { return fonts_.at(handle - 1); }
    std::shared_ptr<Picture> pictureAt(const char* url, const char* base) const;

    std::shared_ptr<const PageSource> source_;
    std::string baseUrl_;
    std::vector<PageFont> fonts_;
    std::set<std::string> importedStyleSheets_;
};

}  // namespace engine
