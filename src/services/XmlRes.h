#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tinyxml2 {
class XMLElement;
}

namespace tessaroune {

/// Base of a tuning table that is stored as an XML asset, under a top-level "data" element.
///
/// A number is the longest numeric start of its text, or 0; one too large for its type is held to the
/// type's range. Every getter takes a null element as one that holds nothing.
class XmlRes {
public:
    using Element = tinyxml2::XMLElement;

    virtual ~XmlRes() = default;

    void init(const std::string& path) { loadXML(path); }

    /// Hands the file to `readData`, unless it is missing.
    void loadXML(const std::string& path);

    /// The number in the first child of that name.
    static std::int64_t getXMLLongLongValue(const Element* parent, const char* name);
    static float getXMLfloatValue(const Element* parent, const char* name);

    /// Fill `values` from the element's comma-separated list. Slots beyond the list keep their values.
    static void getXMLintArray(const Element* element, std::span<int> values);
    static void getXMLlonglongArray(const Element* element, std::span<std::int64_t> values);
    static void getXMLfloatArray(const Element* element, std::span<float> values);

protected:
    /// `data` is null when the file is malformed or has no such element, and is valid only in this call.
    virtual void readData(const Element* /*data*/) {}

    /// The first child of that name, or null.
    static const Element* child(const Element* parent, const char* name);
    static std::vector<const Element*> childrenOf(const Element* parent);
};

/// Shows how a table is written and read. It keeps nothing.
class SampleRes : public XmlRes {
protected:
    void readData(const Element* data) override;
};

/// Appends the pieces between the delimiters, empty ones included, except for an empty last one.
std::vector<std::string>& split(std::string_view text, char delimiter, std::vector<std::string>& items);
std::vector<std::string> split(std::string_view text, char delimiter);

}  // namespace tessaroune
