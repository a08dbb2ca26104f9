#include "services/XmlRes.h"

#include <gmock/gmock.h>

#include "support/Driver.h"

namespace testing_support {
namespace {

using tessaroune::XmlRes;
using testing::ElementsAre;

struct Table : XmlRes {
    void readData(const Element* data) override {
        hadData = data != nullptr;
        getXMLintArray(child(data, "Value"), ints);
        large = getXMLLongLongValue(data, "Value");
        fraction = getXMLfloatValue(data, "Value");
    }

    std::optional<bool> hadData;
    std::array<int, 3> ints{-1, -1, -1};
    std::int64_t large = -1;
    float fraction = -1;
};

class XmlResTest : public testing::Test, public Driver {
protected:
    XmlResTest() { startEngine(); }

    Table load(const std::string& xml) {
        Table table;
        table.init(dataFolder.write("table.xml", xml));
        return table;
    }
};

TEST_F(XmlResTest, ReadsTheNumericStartOfEachValue) {
    struct Case {
        std::string text;
        std::array<int, 3> ints;
        std::int64_t large;
        float fraction;
    };
    for (const Case& c : {Case{" 10 ,\n20", {10, 20, -1}, 10, 10}, Case{"1,2,3,4", {1, 2, 3}, 1, 1},
                          Case{"1,,3", {1, 0, 3}, 1, 1}, Case{",2,", {0, 2, -1}, 0, 0},
                          Case{"12.5kg", {12, -1, -1}, 12, 12.5F}, Case{"many", {0, -1, -1}, 0, 0},
                          Case{"nan", {0, -1, -1}, 0, 0}, Case{"", {-1, -1, -1}, 0, 0},
                          Case{"5000000000", {2147483647, -1, -1}, 5'000'000'000, 5e9F}}) {
        const Table table = load("<other/><data><Value>" + c.text + "</Value><Value>9</Value></data>");
        EXPECT_EQ(table.ints, c.ints) << c.text;
        EXPECT_EQ(table.large, c.large) << c.text;
        EXPECT_EQ(table.fraction, c.fraction) << c.text;
    }
}

TEST_F(XmlResTest, AMissingFileIsNotReadAndAMalformedOneHasNoData) {
    Table missing;
    missing.init("gone.xml");
    EXPECT_EQ(missing.hadData, std::nullopt);

    for (const char* xml : {"", "<other/>", "<data><Value>1</Value></data><"}) {
        const Table table = load(xml);
        EXPECT_EQ(table.hadData, false) << xml;
        EXPECT_THAT(table.ints, ElementsAre(-1, -1, -1));
        tessaroune::SampleRes().init(dataFolder.path() / "table.xml");
    }
}

}  // namespace
}  // namespace testing_support
