#pragma once

#include <string>

#include "shell/bridge/CommonFunction.h"

namespace tessaroune {

/// A slot for one banner that the Java side draws. It remembers whether the game wants it visible, so
/// that hiding every banner for a while can be undone.
class AdsBanner {
public:
    virtual ~AdsBanner() = default;

    virtual void show(bool remember) { visible = visible || remember; }
    virtual void hide(bool remember) { visible = visible && !remember; }

    bool isVisible() const { return visible; }
    void setVisible(bool wanted) { visible = wanted; }

    /// The Java side knows the banner by the same id.
    int getId() const { return id; }
    void setId(int slot) { id = slot; }

private:
    bool visible = false;
    int id = -1;
};

/// A slot that one network's pair of Java methods shows and hides. Making one creates its banner.
class AdsNetworkBanner : public AdsBanner {
public:
    void show(bool remember) override;
    void hide(bool remember) override;

protected:
    using Operation = void (CommonFunction::*)(int slot);

    AdsNetworkBanner(int slot, Operation show, Operation hide);

private:
    Operation show_;
    Operation hide_;
};

class AdsBannerAdGeneration : public AdsNetworkBanner {
public:
    AdsBannerAdGeneration(int slot, const std::string& locationId, const AdGeometry& geometry, bool flag);
};

class AdsBannerAdmob : public AdsNetworkBanner {
public:
    AdsBannerAdmob(int slot, const std::string& unit, const AdGeometry& geometry, bool flag);
};

class AdsBannerMintegral : public AdsNetworkBanner {
public:
    AdsBannerMintegral(int slot, const std::string& unit, const AdGeometry& geometry);
};

class AdsBannerUnion : public AdsNetworkBanner {
public:
    AdsBannerUnion(int slot, const std::string& unit, const AdGeometry& geometry);
};

/// A slot with nothing behind it: the Java side has no native ad of this network.
class AdsNativeAdGeneration : public AdsBanner {
public:
    AdsNativeAdGeneration(int /*slot*/, const std::string& /*unit*/, const AdGeometry& /*geometry*/,
                          const std::string& /*text*/) {}

    void hide(bool /*remember*/) override {}

    /// The decimal number at the start of a text; -1 when there is none or it does not fit.
    static int stoi(const std::string& text);
};

}  // namespace tessaroune
