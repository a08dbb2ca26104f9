#include "services/XmlRes.h"

#include <tinyxml2.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "services/Clamp.h"

namespace tessaroune {
namespace {

const char* textOf(const XmlRes::Element* element) {
    const char* text = element ? element->GetText() : nullptr;
    return text ? text : "";
}

std::int64_t toLongLong(const char* text) {
    return std::strtoll(text, nullptr, 10);
}

int toInt(const char* text) {
    return clampToInt(toLongLong(text));
}

float toFloat(const char* text) {
    return engine::leadingReal<float>(text);
}

template <class Number>
void readList(const XmlRes::Element* element, std::span<Number> values, Number (*convert)(const char*)) {
    const auto pieces = split(textOf(element), ',');
    for (std::size_t i = 0; i < std::min(values.size(), pieces.size()); ++i) {
        values[i] = convert(pieces[i].c_str());
    }
}

}  // namespace

void XmlRes::loadXML(const std::string& path) {
    if (!engine::files().exists(path)) return;
    const std::string text = engine::files().read(path);
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    const bool parsed = document.Parse(text.data(), text.size()) == tinyxml2::XML_SUCCESS;
    readData(parsed ? document.FirstChildElement("data") : nullptr);
}

const XmlRes::Element* XmlRes::child(const Element* parent, const char* name) {
    return parent ? parent->FirstChildElement(name) : nullptr;
}

std::vector<const XmlRes::Element*> XmlRes::childrenOf(const Element* parent) {
    std::vector<const Element*> found;
    for (const Element* each = child(parent, nullptr); each; each = each->NextSiblingElement()) {
        found.push_back(each);
    }
    return found;
}

std::int64_t XmlRes::getXMLLongLongValue(const Element* parent, const char* name) {
    return toLongLong(textOf(child(parent, name)));
}

float XmlRes::getXMLfloatValue(const Element* parent, const char* name) {
    return toFloat(textOf(child(parent, name)));
}

void XmlRes::getXMLintArray(const Element* element, std::span<int> values) {
    readList(element, values, toInt);
}

void XmlRes::getXMLlonglongArray(const Element* element, std::span<std::int64_t> values) {
    readList(element, values, toLongLong);
}

void XmlRes::getXMLfloatArray(const Element* element, std::span<float> values) {
    readList(element, values, toFloat);
}

void SampleRes::readData(const Element* data) {
    std::array<int, 5> ints{};
    std::array<float, 5> floats{};
    std::array<std::int64_t, 5> longLongs{};
    getXMLintArray(child(data, "IntArray"), ints);
    getXMLfloatArray(child(data, "FloatArray"), floats);
    getXMLlonglongArray(child(data, "LongLongArray"), longLongs);
    getXMLLongLongValue(data, "LongLongValue");
    getXMLfloatValue(data, "FloatValue");
    for (const Element* item : childrenOf(child(data, "ItemArray"))) getXMLLongLongValue(item, "Id");
}

std::vector<std::string>& split(std::string_view text, char delimiter, std::vector<std::string>& items) {
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(delimiter), text.size());
        items.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return items;
}

std::vector<std::string> split(std::string_view text, char delimiter) {
    std::vector<std::string> items;
    split(text, delimiter, items);
    return items;
}

}  // namespace tessaroune
